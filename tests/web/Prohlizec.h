#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWebSocket>
#include <memory>

// `trasomat-cli web` on a race, on a free port; its address once it serves.
class SpustenyWeb final {
public:
    explicit SpustenyWeb(const QString& zavod, const QProcessEnvironment& prostredi = {});
    ~SpustenyWeb();

    // http://127.0.0.1:PORT/ ; empty when it did not start (the reason in chyby()).
    const QString& url() const { return m_url; }
    int port() const;
    QString chyby() const { return m_chyby; }

private:
    QProcess m_proces;
    QString m_url;
    QString m_chyby;
};

// Headless Chromium with one page, driven through the DevTools protocol.
class Prohlizec final {
public:
    Prohlizec();
    ~Prohlizec();

    // Empty when the browser is ready, else why not.
    const QString& chyba() const { return m_chyba; }

    void otevrit(const QString& url);
    // The value of a JavaScript expression in the page (null on failure).
    QJsonValue vyhodnotit(const QString& vyraz);
    // Waits up to `casMs` for the expression to be true; the time it took, or -1.
    qint64 pockat(const QString& vyraz, int casMs);
    // The viewport `sirka` × `vyska` CSS pixels (a phone's when narrow).
    void nastavitOkno(int sirka, int vyska);
    // A PNG of the whole page at the current width.
    QByteArray snimek();
    // The page as a PDF, as printing it would give.
    QByteArray pdf();

private:
    QJsonValue poslat(const QString& metoda, const QJsonObject& parametry);

    QTemporaryDir m_profil;
    QProcess m_proces;
    QWebSocket m_spojeni;
    int m_dalsiId = 1;
    QString m_chyba;
};
