#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Points the user's home at `slozka` for one test, so that the documents
// folder is `slozka`/Documents and nothing is written into the real one. The
// user-dirs file is looked for in the new home only.
class DomovskaSlozka {
public:
    explicit DomovskaSlozka(const QString& slozka)
        : m_home(qgetenv("HOME")), m_mamHome(qEnvironmentVariableIsSet("HOME")),
          m_config(qgetenv("XDG_CONFIG_HOME")),
          m_mamConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        qputenv("HOME", slozka.toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
    }
    ~DomovskaSlozka() {
        obnovit("HOME", m_home, m_mamHome);
        obnovit("XDG_CONFIG_HOME", m_config, m_mamConfig);
    }
    DomovskaSlozka(const DomovskaSlozka&) = delete;
    DomovskaSlozka& operator=(const DomovskaSlozka&) = delete;

private:
    static void obnovit(const char* nazev, const QByteArray& hodnota, bool byla) {
        if (byla)
            qputenv(nazev, hodnota);
        else
            qunsetenv(nazev);
    }

    QByteArray m_home;
    bool m_mamHome;
    QByteArray m_config;
    bool m_mamConfig;
};
