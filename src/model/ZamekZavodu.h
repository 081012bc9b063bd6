#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

// A race file is held by the copy of the program that opened it: the lock file
// "<race file>.lock" beside it, created only when no such file exists, names the
// computer, the user, the process and since when. Another copy that finds it is
// told who holds the race; a lock whose copy can be seen to be gone (the same
// computer, started since, or its process no longer running) may be taken over.

struct DrzitelZamku {
    QString pocitac;
    QString uzivatel;
    qint64 pid = 0;
    QDateTime od;
    // Changes with every start of the computer; empty where unknown.
    QString spusteniPocitace;
    // The process's start in clock ticks since the computer started; 0 where
    // unknown. Tells a reused process id from the holder.
    qint64 startProcesu = 0;
};

QString cestaZamku(const QString& cestaZavodu);

QByteArray drzitelNaBajty(const DrzitelZamku& drzitel);
// None for anything not written by drzitelNaBajty (an empty or damaged lock).
std::optional<DrzitelZamku> drzitelZBajtu(const QByteArray& bajty);

// This running copy of the program, holding since `ted`.
DrzitelZamku tentoProces(const QDateTime& ted);

// The holder ran on this computer and is gone: the computer started again
// since, or no process of that id runs, or another one runs under it.
bool drzitelSkoncil(const DrzitelZamku& drzitel);

// "Počítač: …", "Uživatel: …", "Otevřen od: …" on three lines; for a damaged
// lock a line that says so.
QString popisDrzitele(const std::optional<DrzitelZamku>& drzitel);

// The refusal to write over a race another copy holds.
QString zpravaNelzePrepsat(const QString& cestaZavodu, const std::optional<DrzitelZamku>& drzitel);

class ZamekZavodu {
    Q_DISABLE_COPY_MOVE(ZamekZavodu)

public:
    enum class Stav {
        Zamceno,  // this copy holds the race now
        DrziJiny, // another running copy, or one on another computer
        Opusteny, // left by a copy that is gone, or damaged: may be taken over
        Chyba,    // the lock file cannot be made (a read-only folder)
    };

    struct Pokus {
        Stav stav = Stav::Chyba;
        std::unique_ptr<ZamekZavodu> zamek; // when Zamceno
        // The lock found (DrziJiny, Opusteny): its holder (none when damaged) and
        // its bytes, which a takeover checks are still there.
        std::optional<DrzitelZamku> drzitel;
        QByteArray nalezeny;
        QString chyba; // the reason in Czech (Chyba)
    };

    static Pokus zamknout(const QString& cestaZavodu, const QDateTime& ted);
    // Replaces a lock judged abandoned, provided it still holds `nalezeny`
    // (nobody took it over meanwhile), and locks.
    static Pokus prevzit(const QString& cestaZavodu, const QByteArray& nalezeny,
                         const QDateTime& ted);

    // The lock goes with its holder, unless somebody took it over meanwhile.
    ~ZamekZavodu();

    const QString& cestaZavodu() const { return m_cestaZavodu; }

private:
    ZamekZavodu(QString cestaZavodu, QByteArray obsah);

    QString m_cestaZavodu;
    QByteArray m_obsah;
};
