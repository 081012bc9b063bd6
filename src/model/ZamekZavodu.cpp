/*
 * Keeps two running copies of the program from writing the same race file by using a sibling
 * ".lock" file. zamknout creates that file only where none exists and fills it with this process's
 * details, which drzitelNaBajty turns into bytes. If a lock is already there, najity reads it with
 * drzitelZBajtu, and drzitelSkoncil decides whether its holder is gone (Opusteny) or still holds
 * the race (DrziJiny). prevzit removes an abandoned lock only when its bytes still equal the bytes
 * the caller saw, and then calls zamknout again. A ZamekZavodu object keeps the bytes it wrote,
 * and its destructor deletes the lock only while those bytes are still in the file.
 */
#include "model/ZamekZavodu.h"

#include "model/DuvodChyby.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <limits>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace {

// First line of every lock; drzitelZBajtu rejects content whose first line differs, so any other
// file counts as damaged.
const QByteArray Hlavicka = QByteArrayLiteral("Trasomat");
const QString FormatCasu = QStringLiteral("d. M. yyyy H:mm:ss");

// Reads at most 4096 bytes. A missing or unopenable file gives an empty array, which never equals
// written lock content and parses to no holder.
QByteArray precistMalySoubor(const QString& cesta) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return {};
    return soubor.read(4096);
}

// Empty where the file cannot be read; drzitelSkoncil then skips the comparison of computer
// starts.
QString spusteniPocitace() {
    return QString::fromLatin1(
        precistMalySoubor(QStringLiteral("/proc/sys/kernel/random/boot_id")).trimmed());
}

// Field 22 of /proc/<pid>/stat; the name before it may hold spaces and brackets.
qint64 startProcesu(qint64 pid) {
    const QByteArray stat = precistMalySoubor(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype konecJmena = stat.lastIndexOf(')');
    if (konecJmena < 0)
        return 0;
    // Skipping ") " makes the state field element 0, so field 22 of the whole line is element 19
    // (field 22 minus the pid, name and state fields).
    const QList<QByteArray> pole = stat.mid(konecJmena + 2).split(' ');
    // Too few fields give 0, which every caller treats as unknown.
    return pole.size() > 19 ? pole[19].toLongLong() : 0;
}

QString uzivatel() {
#ifdef Q_OS_UNIX
    // The account name from the user database comes first; the environment variables are used only
    // when that lookup fails or off Unix.
    if (const passwd* zaznam = getpwuid(getuid()))
        return QString::fromLocal8Bit(zaznam->pw_name);
#endif
    for (const char* promenna : {"USER", "LOGNAME", "USERNAME"})
        if (const QString jmeno = qEnvironmentVariable(promenna); !jmeno.isEmpty())
            return jmeno;
    return {};
}

qint64 tentoPid() {
    return QCoreApplication::applicationPid();
}

bool procesBezi(qint64 pid) {
#ifdef Q_OS_UNIX
    // kill with 0 or a negative id addresses a process group, and a larger value does not fit
    // pid_t, so such ids count as not running.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    // Signal 0 only probes for the process; EPERM means it exists under another user, so it still
    // counts as running.
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#else
    Q_UNUSED(pid);
    return true; // unknown: the holder is taken for running
#endif
}

// A damaged lock (no holder) or a holder that is gone gives Opusteny; otherwise DrziJiny. The raw
// bytes go into nalezeny for a later prevzit.
ZamekZavodu::Pokus najity(const QString& cestaZavodu) {
    ZamekZavodu::Pokus pokus;
    pokus.nalezeny = precistMalySoubor(cestaZamku(cestaZavodu));
    pokus.drzitel = drzitelZBajtu(pokus.nalezeny);
    pokus.stav = !pokus.drzitel || drzitelSkoncil(*pokus.drzitel) ? ZamekZavodu::Stav::Opusteny
                                                                  : ZamekZavodu::Stav::DrziJiny;
    return pokus;
}

} // namespace

QString cestaZamku(const QString& cestaZavodu) {
    return cestaZavodu + QStringLiteral(".lock");
}

QByteArray drzitelNaBajty(const DrzitelZamku& d) {
    QByteArray bajty = Hlavicka + '\n';
    const auto radek = [&bajty](const char* klic, const QString& hodnota) {
        bajty += klic;
        bajty += '=';
        bajty += hodnota.toUtf8();
        bajty += '\n';
    };
    radek("pocitac", d.pocitac);
    radek("uzivatel", d.uzivatel);
    radek("pid", QString::number(d.pid));
    // The time is converted to a fixed offset from UTC, so the ISO text carries that offset and
    // drzitelZBajtu reads back the same instant.
    radek("od", d.od.toOffsetFromUtc(d.od.offsetFromUtc()).toString(Qt::ISODate));
    radek("spusteni", d.spusteniPocitace);
    radek("start", QString::number(d.startProcesu));
    return bajty;
}

std::optional<DrzitelZamku> drzitelZBajtu(const QByteArray& bajty) {
    // Lines are "key=value". The header line has no '=' and is skipped by the loop, unknown keys
    // are ignored and a repeated key keeps its last value. Empty input splits into one empty line
    // and fails the header test.
    const QList<QByteArray> radky = bajty.split('\n');
    if (radky.isEmpty() || radky.front() != Hlavicka)
        return std::nullopt;
    DrzitelZamku d;
    for (const QByteArray& radek : radky) {
        const qsizetype rovnitko = radek.indexOf('=');
        if (rovnitko < 0)
            continue;
        const QByteArray klic = radek.left(rovnitko);
        const QString hodnota = QString::fromUtf8(radek.mid(rovnitko + 1));
        if (klic == "pocitac")
            d.pocitac = hodnota;
        else if (klic == "uzivatel")
            d.uzivatel = hodnota;
        else if (klic == "pid")
            d.pid = hodnota.toLongLong();
        else if (klic == "od")
            d.od = QDateTime::fromString(hodnota, Qt::ISODate);
        else if (klic == "spusteni")
            d.spusteniPocitace = hodnota;
        else if (klic == "start")
            d.startProcesu = hodnota.toLongLong();
    }
    // A lock without a positive pid counts as damaged, and najity then reports it as Opusteny.
    if (d.pid <= 0)
        return std::nullopt;
    return d;
}

DrzitelZamku tentoProces(const QDateTime& ted) {
    DrzitelZamku d;
    d.pocitac = QSysInfo::machineHostName();
    d.uzivatel = uzivatel();
    d.pid = tentoPid();
    d.od = ted;
    d.spusteniPocitace = spusteniPocitace();
    d.startProcesu = startProcesu(d.pid);
    return d;
}

bool drzitelSkoncil(const DrzitelZamku& d) {
    // Of a copy on another computer nothing can be seen from here.
    if (d.pocitac != QSysInfo::machineHostName())
        return false;
    const QString spusteni = spusteniPocitace();
    // A differing start id means the computer restarted since the lock was written; if either side
    // is empty, this test is skipped.
    if (!d.spusteniPocitace.isEmpty() && !spusteni.isEmpty() && d.spusteniPocitace != spusteni)
        return true;
    if (!procesBezi(d.pid))
        return true;
    // The same pid with a different start time means another process reuses the id. An unknown
    // start on either side keeps the holder as running.
    const qint64 start = startProcesu(d.pid);
    return d.startProcesu != 0 && start != 0 && start != d.startProcesu;
}

QString popisDrzitele(const std::optional<DrzitelZamku>& d) {
    if (!d)
        return QStringLiteral("Zámek je poškozený, nelze z něj zjistit, kdo závod otevřel.");
    return QStringLiteral("Počítač: %1\nUživatel: %2\nOtevřen od: %3")
        .arg(d->pocitac, d->uzivatel, d->od.toLocalTime().toString(FormatCasu));
}

QString zpravaNelzePrepsat(const QString& cestaZavodu, const std::optional<DrzitelZamku>& drzitel) {
    return QStringLiteral("Soubor závodu je otevřen v jiné kopii programu, nelze ho přepsat:"
                          "\n\n%1\n\n%2")
        .arg(cestaZavodu, popisDrzitele(drzitel));
}

ZamekZavodu::ZamekZavodu(QString cestaZavodu, QByteArray obsah)
    : m_cestaZavodu(std::move(cestaZavodu)), m_obsah(std::move(obsah)) {}

// Comparing the bytes first leaves in place a lock that another copy took over and rewrote.
ZamekZavodu::~ZamekZavodu() {
    if (precistMalySoubor(cestaZamku(m_cestaZavodu)) == m_obsah)
        QFile::remove(cestaZamku(m_cestaZavodu));
}

ZamekZavodu::Pokus ZamekZavodu::zamknout(const QString& cestaZavodu, const QDateTime& ted) {
    const QString cesta = cestaZamku(cestaZavodu);
    const QByteArray obsah = drzitelNaBajty(tentoProces(ted));
    QFile soubor(cesta);
    // Created only where no lock is: the one test and claim no two copies can pass together.
    errno = 0;
    if (!soubor.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const int cisloChyby = errno;
        // If the open fails while the path exists, someone else's lock is there. Otherwise the
        // result is Chyba, with the reason built from the saved errno.
        if (QFileInfo::exists(cesta))
            return najity(cestaZavodu);
        Pokus pokus;
        pokus.chyba =
            duvodChybySouboru(zjistitStavCesty(cesta), PraceSeSouborem::Zapis, cisloChyby);
        return pokus;
    }
    errno = 0;
    // A short write or failed flush deletes the partial file, so other copies never find it as a
    // damaged lock.
    if (soubor.write(obsah) != obsah.size() || !soubor.flush()) {
        const int cisloChyby = errno;
        soubor.close();
        QFile::remove(cesta);
        Pokus pokus;
        pokus.chyba = duvodChybySouboru(zjistitStavCesty(cesta), PraceSeSouborem::Zapis, cisloChyby,
                                        obsah.size());
        return pokus;
    }
    soubor.close();
    Pokus pokus;
    pokus.stav = Stav::Zamceno;
    // The constructor is private, so the object is created with new inside this member.
    pokus.zamek.reset(new ZamekZavodu(cestaZavodu, obsah));
    return pokus;
}

ZamekZavodu::Pokus ZamekZavodu::prevzit(const QString& cestaZavodu, const QByteArray& nalezeny,
                                        const QDateTime& ted) {
    const QString cesta = cestaZamku(cestaZavodu);
    if (QFileInfo::exists(cesta)) {
        // Changed bytes mean someone took the lock over meanwhile, so it is examined again rather
        // than removed. If the lock is already gone, zamknout runs directly; if another copy
        // creates one before that, the NewOnly open fails and that lock is reported.
        if (precistMalySoubor(cesta) != nalezeny)
            return najity(cestaZavodu);
        QFile::remove(cesta);
    }
    return zamknout(cestaZavodu, ted);
}
