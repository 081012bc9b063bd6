#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QSettings;

// The races last opened or saved under a path of their own, newest first, for
// "Soubor > Naposledy otevřené" and the panel of the no-race state. The list
// is kept between runs in the settings given; without them, for this run only.
class NaposledyOtevrene {
public:
    static constexpr int Nejvice = 8;
    // The key of the list in the settings.
    static const QString Klic;
    // Follows an entry whose file is not there now.
    static const QString ZnackaChybejiciho;

    struct Polozka {
        QString cesta;
        bool existuje = false;
    };

    explicit NaposledyOtevrene(QSettings* nastaveni = nullptr);

    // `cesta` in front of `seznam`: an older entry of the same file goes, and
    // the oldest entries beyond Nejvice drop off.
    static QStringList pridat(const QStringList& seznam, const QString& cesta);
    // A race counts once it lives under its own path: a race still at a path
    // ending with "New.dat" (new, imported, never saved elsewhere) does not.
    static bool patriDoSeznamu(const QString& cesta);

    // Remembers the race at `cesta`, when it belongs in the list.
    void zaznamenat(const QString& cesta);
    // The list now, newest first, with whether each file is there.
    QList<Polozka> polozky() const;

private:
    QStringList cesty() const;

    QSettings* m_nastaveni;
    QStringList m_cesty;
};
