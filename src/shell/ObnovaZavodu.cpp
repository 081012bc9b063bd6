/*
 * Keeps one recovery file per running copy of the program and finds files left by runs that ended
 * abnormally. A record is the race's bytes of fixed size, a 4-byte little-endian path length, and
 * the path in UTF-8. ObnovaZavodu claims a numbered slot lazily on the first zapsat and holds its
 * lock for its whole life. najitOpustene lists other slots whose locks it can take and keeps those
 * locks in the results. odlozit and uschovat then save a left race as a plain race file, either
 * beside its backups or in the recovery folder.
 */
#include "shell/ObnovaZavodu.h"

#include "model/AtomickyZapis.h"
#include "model/DuvodChyby.h"
#include "model/SouborZavodu.h"
#include "model/ZalohySouboru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtEndian>

namespace {

constexpr qsizetype DelkaDelkyCesty = 4;

QString cestaSouboru(const QString& slozka, int cislo) {
    // For example, cislo 3 gives "obnova3.dat" in the folder.
    return QDir(slozka).filePath(QStringLiteral("obnova%1.dat").arg(cislo));
}

QString cestaZamku(const QString& soubor) {
    QString zamek = soubor;
    // Dropping ".dat" turns "obnova3.dat" into "obnova3.lock".
    zamek.chop(4);
    return zamek + QStringLiteral(".lock");
}

std::unique_ptr<QLockFile> zamknout(const QString& soubor) {
    auto zamek = std::make_unique<QLockFile>(cestaZamku(soubor));
    // A lock of a program that no longer runs is taken over; age alone never
    // makes a lock stale, the race day may be long.
    zamek->setStaleLockTime(0);
    // tryLock(0) does not wait: a lock held by a running copy gives null at once.
    if (!zamek->tryLock(0))
        return nullptr;
    return zamek;
}

} // namespace

QByteArray zaznamObnovyNaBajty(const ZaznamObnovy& zaznam) {
    const QByteArray cesta = zaznam.cesta.toUtf8();
    QByteArray bajty = zaznam.zavod;
    char delka[DelkaDelkyCesty];
    // The length is always little-endian, whatever the platform. A path of 8 UTF-8 bytes is stored
    // as the bytes 08 00 00 00.
    qToLittleEndian(static_cast<quint32>(cesta.size()), delka);
    bajty.append(delka, DelkaDelkyCesty);
    bajty.append(cesta);
    return bajty;
}

std::optional<ZaznamObnovy> zaznamObnovyZBajtu(const QByteArray& bajty) {
    // Too short to hold the race and the length field.
    if (bajty.size() < VelikostSouboruZavodu + DelkaDelkyCesty)
        return std::nullopt;
    const auto delka = qFromLittleEndian<quint32>(bajty.constData() + VelikostSouboruZavodu);
    // The length must match the bytes that remain exactly: a stored length of 10 with 11 bytes
    // left is rejected.
    if (bajty.size() - VelikostSouboruZavodu - DelkaDelkyCesty != static_cast<qsizetype>(delka))
        return std::nullopt;
    // The path is read back as written: a leading byte-order mark is part of it,
    // and a character cut off at its end is an error, not kept for more input.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    QString cesta = utf8(bajty.sliced(VelikostSouboruZavodu + DelkaDelkyCesty));
    if (utf8.hasError())
        return std::nullopt;
    return ZaznamObnovy{bajty.first(VelikostSouboruZavodu), std::move(cesta)};
}

ObnovaZavodu::ObnovaZavodu(QString slozka) : m_slozka(std::move(slozka)) {}

ObnovaZavodu::~ObnovaZavodu() = default;

QList<ObnovaZavodu::Opusteny> ObnovaZavodu::najitOpustene() const {
    QList<Opusteny> opustene;
    // A disabled recovery reports nothing left.
    if (!zapnuta())
        return opustene;
    const QRegularExpression vzor(QStringLiteral("^obnova\\d+\\.dat$"));
    const QDir slozka(m_slozka);
    for (const QString& nazev : slozka.entryList(QDir::Files, QDir::Name)) {
        const QString soubor = slozka.filePath(nazev);
        // "obnova12.dat" matches the pattern, while "obnova.dat" and lock files do not. This
        // copy's own file is never offered.
        if (!vzor.match(nazev).hasMatch() || soubor == m_soubor)
            continue;
        // The unique_ptr becomes shared so that copies of an Opusteny share one lock, released
        // when the last copy goes.
        std::shared_ptr<QLockFile> zamek = zamknout(soubor);
        if (!zamek)
            continue; // another copy runs with it
        QByteArray bajty;
        std::optional<ZaznamObnovy> zaznam;
        // An unreadable or malformed file is still listed, with no record, so that it can be kept
        // whole.
        if (precistSoubor(soubor, bajty))
            zaznam = zaznamObnovyZBajtu(bajty);
        opustene.append(
            {soubor, std::move(zaznam), std::move(zamek), QFileInfo(soubor).lastModified()});
    }
    return opustene;
}

QString ObnovaZavodu::zabratMisto() {
    if (const QString duvod = vytvoritSlozku(m_slozka); !duvod.isEmpty())
        return duvod;
    // The first place no running copy holds and no left file fills.
    for (int cislo = 1;; ++cislo) {
        const QString soubor = cestaSouboru(m_slozka, cislo);
        if (QFile::exists(soubor))
            continue;
        auto zamek = zamknout(soubor);
        if (!zamek) {
            if (QFile::exists(cestaZamku(soubor)))
                continue;
            // Locking failed with no lock file present, so the folder cannot take one; the reason
            // is reported instead of moving on to the next slot.
            return duvodChybySouboru(zjistitStavCesty(cestaZamku(soubor)), PraceSeSouborem::Zapis,
                                     0);
        }
        m_soubor = soubor;
        m_zamek = std::move(zamek);
        return {};
    }
}

QString ObnovaZavodu::zapsat(const ZaznamObnovy& zaznam) {
    if (!zapnuta())
        return {};
    // Only the first write claims a slot; later writes reuse m_soubor.
    if (!m_zamek)
        if (const QString duvod = zabratMisto(); !duvod.isEmpty())
            return duvod;
    // Each write replaces the whole record.
    const QString chyba = zapsatAtomicky(m_soubor, zaznamObnovyNaBajty(zaznam));
    // An older state must not be offered after a crash as if it were the last.
    if (!chyba.isEmpty())
        QFile::remove(m_soubor);
    return chyba;
}

void ObnovaZavodu::odstranit() {
    // Only the file goes; the lock stays held until the object is destroyed.
    if (!m_soubor.isEmpty())
        QFile::remove(m_soubor);
}

QString ObnovaZavodu::odlozit(const Opusteny& opusteny, const QString& cil) {
    // The target's folder is created first, so that the race's missing backup folder can be made.
    if (const QString duvod = vytvoritSlozku(QFileInfo(cil).absolutePath()); !duvod.isEmpty())
        return duvod;
    // Only the race's bytes are written, so the kept file opens as an ordinary race. The left file
    // is removed only once that write has succeeded.
    if (opusteny.zaznam) {
        if (const QString duvod = zapsatAtomicky(cil, opusteny.zaznam->zavod); !duvod.isEmpty())
            return duvod;
        QFile::remove(opusteny.soubor);
        return {};
    }
    // A damaged file is moved whole, and on failure it stays where it was.
    if (!QFile::rename(opusteny.soubor, cil))
        return duvodChybySouboru(zjistitStavCesty(cil), PraceSeSouborem::Zapis, 0);
    return {};
}

QString ObnovaZavodu::uschovat(const Opusteny& opusteny, const QDateTime& ted, QString& cil) const {
    // There are three cases: no record goes to the recovery folder as "poskozeny", a race never
    // saved goes there as "neulozeny", and a saved race goes to its backup folder under its own
    // name.
    const QString cesta = opusteny.zaznam ? opusteny.zaznam->cesta : QString();
    if (!opusteny.zaznam)
        cil = volnyNazev(m_slozka, nazevOdlozeneObnovy(QStringLiteral("poskozeny"), ted));
    else if (cesta.isEmpty())
        cil = volnyNazev(m_slozka, nazevOdlozeneObnovy(QStringLiteral("neulozeny"), ted));
    else
        cil = volnyNazev(slozkaZaloh(cesta),
                         nazevOdlozeneObnovy(QFileInfo(cesta).completeBaseName(), ted));
    QString chyba = odlozit(opusteny, cil);
    // Only a saved race has a second place to try, which is the recovery folder under the same
    // name.
    if (!chyba.isEmpty() && opusteny.zaznam && !cesta.isEmpty()) {
        // The race's folder may be gone or read-only; the recovery folder is not.
        cil = volnyNazev(m_slozka, nazevOdlozeneObnovy(QFileInfo(cesta).completeBaseName(), ted));
        chyba = odlozit(opusteny, cil);
    }
    return chyba;
}

QString nazevOdlozeneObnovy(const QString& jmenoZavodu, const QDateTime& cas) {
    // The name is the race's name, "-obnova-", then the time as year, month, day, a dash, and
    // hours, minutes and seconds, so kept files sort by time.
    return jmenoZavodu + QStringLiteral("-obnova-") +
           cas.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}
