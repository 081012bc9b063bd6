#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class QLockFile;

// What a recovery file holds: the whole race as it stood after the last change,
// and the path of the race file it belongs to (empty for a race never saved).
struct ZaznamObnovy {
    QByteArray zavod;
    QString cesta;
};

// The file: the race's bytes, the path's length (4 bytes, little endian) and the
// path in UTF-8. Anything else, a file of another size among it, is no record.
QByteArray zaznamObnovyNaBajty(const ZaznamObnovy& zaznam);
std::optional<ZaznamObnovy> zaznamObnovyZBajtu(const QByteArray& bajty);

// The recovery files of the running copies of the program in one folder. Each
// copy writes its own file "obnovaN.dat" and holds the lock "obnovaN.lock"
// while it runs, so a file whose lock nobody holds was left by a run that did
// not end normally. A copy never offers, takes or removes a file another
// running copy holds.
class ObnovaZavodu {
    Q_DISABLE_COPY_MOVE(ObnovaZavodu)

public:
    // An empty folder: no recovery files at all (the command line, tests that
    // do not look at them).
    explicit ObnovaZavodu(QString slozka);
    ~ObnovaZavodu();

    const QString& slozka() const { return m_slozka; }
    bool zapnuta() const { return !m_slozka.isEmpty(); }

    // A file left by a run that did not end normally; its lock is held while
    // this object lives, so that no other copy offers it meanwhile.
    struct Opusteny {
        QString soubor;
        // None when the file cannot be read or is no record.
        std::optional<ZaznamObnovy> zaznam;
        std::shared_ptr<QLockFile> zamek;
        // When the state it holds was written.
        QDateTime cas;
    };
    QList<Opusteny> najitOpustene() const;

    // Writes this run's file atomically. Empty on success, else the reason in
    // Czech, and then the file is gone: it held an older state than the race's.
    QString zapsat(const ZaznamObnovy& zaznam);
    // The normal end of a race: this run's file goes.
    void odstranit();
    // This run's file; empty until the first write.
    const QString& soubor() const { return m_soubor; }

    // Keeps a left file's race as `cil` (a race file anyone can open) and removes
    // the left file; a damaged file is kept whole. Empty on success, else the
    // reason in Czech, and then the left file stays where it was.
    static QString odlozit(const Opusteny& opusteny, const QString& cil);

    // Keeps a left file where the user finds it: beside the race's backups, or
    // among the recovery files for a race never saved, a damaged file, or a
    // race whose folder cannot take it. `cil` gets the path it was kept as;
    // the result is as odlozit's.
    QString uschovat(const Opusteny& opusteny, const QDateTime& ted, QString& cil) const;

private:
    QString zabratMisto();

    QString m_slozka;
    QString m_soubor;
    std::unique_ptr<QLockFile> m_zamek;
};

// Names of kept recovery files, with their time.
QString nazevOdlozeneObnovy(const QString& jmenoZavodu, const QDateTime& cas);
