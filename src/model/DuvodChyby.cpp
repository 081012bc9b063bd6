/*
 * Turns a failed file operation into a Czech sentence. zjistitStavCesty samples the path and its
 * folder, and duvodChybySouboru checks that state in a fixed order before falling back to
 * duvodPodleCislaChyby, which maps the error number alone. The caller must take errno before
 * calling in here, because zjistitStavCesty itself queries the file system. vytvoritSlozku skips
 * the path state and goes from errno straight to the number's reason.
 */
#include "model/DuvodChyby.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>

StavCesty zjistitStavCesty(const QString& cesta) {
    StavCesty stav;
    const QFileInfo soubor(cesta);
    const QFileInfo slozka(soubor.absolutePath());
    stav.slozkaExistuje = slozka.isDir();
    stav.slozkaZapisovatelna = stav.slozkaExistuje && slozka.isWritable();
    stav.existuje = soubor.exists();
    stav.jeSlozka = soubor.isDir();
    stav.jeObycejnySoubor = soubor.isFile();
    // jenProCteni holds only for a regular file that has none of these owner, user, group or other
    // write bits.
    constexpr auto zapis = QFileDevice::WriteOwner | QFileDevice::WriteUser |
                           QFileDevice::WriteGroup | QFileDevice::WriteOther;
    stav.jenProCteni = stav.jeObycejnySoubor && (soubor.permissions() & zapis) == 0;
    // A missing path counts as readable, so the read branch reports it as missing rather than
    // forbidden.
    stav.citelny = !stav.existuje || soubor.isReadable();
    if (stav.slozkaExistuje) {
        const QStorageInfo disk(slozka.absoluteFilePath());
        // volneMisto stays -1 when the storage cannot be queried, and the space check below then
        // never fires.
        if (disk.isValid())
            stav.volneMisto = disk.bytesAvailable();
    }
    return stav;
}

QString duvodChybySouboru(const StavCesty& stav, PraceSeSouborem prace, int cisloChyby,
                          long long potrebneMisto) {
    // Checks go from the folder to the path and then to the operation: writing 10 bytes to an
    // existing read-only file on a full disk reports read-only, not the disk.
    if (!stav.slozkaExistuje)
        return QStringLiteral("Složka, ve které má soubor být, neexistuje.");
    if (stav.jeSlozka)
        return QStringLiteral("Cesta vede ke složce, ne k souboru.");
    if (stav.existuje && !stav.jeObycejnySoubor)
        return QStringLiteral("Nejde o obyčejný soubor (je to například roura nebo zařízení).");
    if (prace == PraceSeSouborem::Cteni) {
        if (!stav.existuje)
            return QStringLiteral("Soubor neexistuje.");
        if (!stav.citelny)
            return QStringLiteral("Ke čtení souboru nemáte oprávnění.");
    } else {
        if (stav.jenProCteni)
            return QStringLiteral("Soubor je jen pro čtení.");
        if (!stav.slozkaZapisovatelna)
            return QStringLiteral("Do složky nemáte oprávnění zapisovat.");
        if (stav.volneMisto >= 0 && stav.volneMisto < potrebneMisto)
            return QStringLiteral("Na disku není dost volného místa.");
    }
    return duvodPodleCislaChyby(cisloChyby);
}

QString duvodPodleCislaChyby(int cisloChyby) {
    switch (cisloChyby) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Na disku není dost volného místa.");
    case EACCES:
    case EPERM:
        return QStringLiteral("K souboru nebo ke složce nemáte oprávnění.");
    case EROFS:
        return QStringLiteral("Disk je jen pro čtení.");
    case ENOENT:
        return QStringLiteral("Soubor nebo složka neexistuje.");
    case EISDIR:
        return QStringLiteral("Cesta vede ke složce, ne k souboru.");
    case ENOTDIR:
        return QStringLiteral("Část cesty není složka.");
    case ENAMETOOLONG:
        return QStringLiteral("Cesta je příliš dlouhá.");
    case EIO:
        return QStringLiteral("Při čtení nebo zápisu na disk došlo k chybě zařízení.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Je otevřeno příliš mnoho souborů.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Soubor používá jiný program.");
    case EFBIG:
        return QStringLiteral("Soubor je pro disk příliš velký.");
    // 0 means the call set no number, since the callers clear errno before it.
    case 0:
        return QStringLiteral("Příčinu systém neuvedl.");
    default:
        return QStringLiteral("Systém hlásí chybu číslo %1.").arg(cisloChyby);
    }
}

QString vytvoritSlozku(const QString& slozka) {
    errno = 0;
    if (QDir().mkpath(slozka))
        return {};
    const int cisloChyby = errno;
    const QFileInfo info(slozka);
    // A file standing where the folder should be is named first, since the error number alone may
    // not point at it.
    if (info.exists() && !info.isDir())
        return QStringLiteral("Na místě složky je soubor stejného jména.");
    return duvodPodleCislaChyby(cisloChyby);
}
