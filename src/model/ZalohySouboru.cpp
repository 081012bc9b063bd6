/*
 * Keeps the replaced race file as a numbered backup when a save changes it. ulozitSeZalohou reads
 * the current file and compares it with the new bytes and with the newest backup found by
 * najitZalohy. It then picks the next counted name and gives the old bytes that name before the
 * atomic save, or writes them there after it. Finally prorezat removes the oldest backups beyond
 * PocetZaloh. najitZalohy recognises counted names and names of earlier versions and sorts them,
 * and zalohyZavodu and prorezat both rely on that order.
 */
#include "model/ZalohySouboru.h"

#include "model/AtomickyZapis.h"
#include "model/DuvodChyby.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <tuple>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

const QString FormatCasu = QStringLiteral("yyyyMMdd-HHmmss");

// An order of 1 or less gives the bare name; base "a" with order 3 gives "a-3.dat".
QString nazevSPoradim(const QString& slozka, const QString& zaklad, int poradi) {
    const QString nazev = poradi <= 1 ? zaklad + QStringLiteral(".dat")
                                      : QStringLiteral("%1-%2.dat").arg(zaklad).arg(poradi);
    return QDir(slozka).filePath(nazev);
}

// Sorted by cislo, then cas, then poradi. Earlier-version names have cislo 0 and come first, and a
// time text in yyyyMMdd-HHmmss order sorts as the times do.
struct Zaloha {
    QString nazev;
    qint64 cislo; // 0: a name of earlier versions, before every counted one
    QString cas;  // earlier names: their time and suffix give the order
    int poradi = 1;
};

// The race name is escaped so characters such as "." in it match only themselves. A file name that
// matches neither pattern is not a backup of this race.
QList<Zaloha> najitZalohy(const QString& slozka, const QString& jmenoZavodu) {
    const QString jmeno = QRegularExpression::escape(jmenoZavodu);
    const QRegularExpression pocitana(
        QStringLiteral("^%1-\\d{8}-\\d{6}-z(\\d+)\\.dat$").arg(jmeno));
    const QRegularExpression drivejsi(
        QStringLiteral("^%1-(\\d{8}-\\d{6})(?:-(\\d+))?\\.dat$").arg(jmeno));
    QList<Zaloha> zalohy;
    for (const QString& nazev : QDir(slozka).entryList(QDir::Files)) {
        if (const auto shoda = pocitana.match(nazev); shoda.hasMatch())
            zalohy.append({nazev, shoda.captured(1).toLongLong(), {}});
        else if (const auto shoda2 = drivejsi.match(nazev); shoda2.hasMatch())
            zalohy.append({nazev, 0, shoda2.captured(1),
                           shoda2.captured(2).isEmpty() ? 1 : shoda2.captured(2).toInt()});
    }
    std::sort(zalohy.begin(), zalohy.end(), [](const Zaloha& a, const Zaloha& b) {
        return std::tie(a.cislo, a.cas, a.poradi) < std::tie(b.cislo, b.cas, b.poradi);
    });
    return zalohy;
}

// A second name for the file's bytes; false where the file system has none.
bool pridatNazev(const QString& soubor, const QString& novyNazev) {
#ifdef Q_OS_UNIX
    // Creates a hard link; it fails when the new name exists, among other cases.
    return link(QFile::encodeName(soubor).constData(), QFile::encodeName(novyNazev).constData()) ==
           0;
#else
    Q_UNUSED(soubor);
    Q_UNUSED(novyNazev);
    return false;
#endif
}

// Keeps the last PocetZaloh names of the sorted list: with 32 backups it removes the two oldest. A
// failed removal is ignored.
void prorezat(const QString& slozka, const QString& jmeno) {
    const QStringList zalohy = zalohyZavodu(slozka, jmeno);
    for (qsizetype i = 0; i + PocetZaloh < zalohy.size(); ++i)
        QFile::remove(QDir(slozka).filePath(zalohy[i]));
}

} // namespace

QString slozkaZaloh(const QString& cestaSouboru) {
    return QFileInfo(cestaSouboru).absoluteDir().filePath(QStringLiteral("zalohy"));
}

QStringList zalohyZavodu(const QString& slozka, const QString& jmenoZavodu) {
    QStringList nazvy;
    for (const Zaloha& z : najitZalohy(slozka, jmenoZavodu))
        nazvy.append(z.nazev);
    return nazvy;
}

// Only checks that no file exists yet, so the loop ends at the first free order.
QString volnyNazev(const QString& slozka, const QString& zaklad) {
    for (int poradi = 1;; ++poradi) {
        const QString cesta = nazevSPoradim(slozka, zaklad, poradi);
        if (!QFileInfo::exists(cesta))
            return cesta;
    }
}

VysledekUlozeni ulozitSeZalohou(const QString& cesta, const QByteArray& bajty,
                                const QDateTime& cas) {
    VysledekUlozeni vysledek;
    const QFileInfo soubor(cesta);
    const QString slozka = slozkaZaloh(cesta);
    const QString jmeno = soubor.completeBaseName();
    QByteArray puvodni;
    QString zaloha; // where the replaced file is to be kept; empty: nowhere
    if (soubor.isFile()) {
        // An unreadable current file gives a backup error and no backup, but the save still goes
        // ahead.
        if (!precistSoubor(cesta, puvodni)) {
            vysledek.chybaZalohy =
                duvodChybySouboru(zjistitStavCesty(cesta), PraceSeSouborem::Cteni, 0);
        } else if (puvodni != bajty) {
            // A folder that cannot be made leaves the backup name empty; the save still goes
            // ahead.
            vysledek.chybaZalohy = vytvoritSlozku(slozka);
            const QList<Zaloha> zalohy = najitZalohy(slozka, jmeno);
            QByteArray posledni;
            const bool uzJeVZaloze =
                !zalohy.isEmpty() &&
                precistSoubor(QDir(slozka).filePath(zalohy.last().nazev), posledni) &&
                posledni == puvodni;
            if (vysledek.chybaZalohy.isEmpty() && !uzJeVZaloze) {
                // A newest backup z0007 gives 8, written "0008"; with only earlier-version names
                // the newest cislo is 0, so counting starts at 1.
                const qint64 cislo = zalohy.isEmpty() ? 1 : zalohy.last().cislo + 1;
                zaloha = volnyNazev(slozka, QStringLiteral("%1-%2-z%3")
                                                .arg(jmeno, cas.toString(FormatCasu))
                                                .arg(cislo, 4, 10, QLatin1Char('0')));
            }
        }
    }

    // The link must be made before the save: afterwards the path names the new bytes, while the
    // link keeps the old ones.
    const bool zalohaPredem = !zaloha.isEmpty() && pridatNazev(cesta, zaloha);
    vysledek.chyba = zapsatAtomicky(cesta, bajty);
    // Only the failed save is reported; a backup error means nothing when the file was not
    // replaced.
    if (!vysledek.chyba.isEmpty()) {
        // The file is still the one the backup names: no backup of it is needed.
        if (zalohaPredem)
            QFile::remove(zaloha);
        vysledek.chybaZalohy.clear();
        return vysledek;
    }
    // Without a link, the old bytes read before the save are written as the backup.
    if (!zaloha.isEmpty() && !zalohaPredem)
        vysledek.chybaZalohy = zapsatAtomicky(zaloha, puvodni);
    if (!zaloha.isEmpty())
        prorezat(slozka, jmeno);
    return vysledek;
}
