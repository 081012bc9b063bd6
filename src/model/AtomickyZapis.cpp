#include "model/AtomickyZapis.h"

#include "model/DuvodChyby.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The save file takes the permissions of the file it replaces, but not its
// group: a race kept in a folder shared by a group stays the group's.
void prevzitSkupinu(const QString& cesta, QSaveFile& soubor) {
#ifdef Q_OS_UNIX
    struct stat puvodni {};
    if (stat(QFile::encodeName(cesta).constData(), &puvodni) != 0)
        return;
    // Not allowed unless the user is in that group; the file is saved all the same.
    if (fchown(soubor.handle(), static_cast<uid_t>(-1), puvodni.st_gid) != 0)
        return;
    // Taking a group may drop the set-group bit.
    if (fchmod(soubor.handle(), puvodni.st_mode & 07777) != 0)
        return;
#else
    Q_UNUSED(cesta);
    Q_UNUSED(soubor);
#endif
}

} // namespace

QString zpravaNelzeUlozit(const QString& cesta, const QString& duvod) {
    return QStringLiteral("Soubor nelze uložit:\n\n%1\n\n%2").arg(cesta, duvod);
}

QString zapsatAtomicky(const QString& cesta, const QByteArray& bajty) {
    // The system's error number is taken at once, before anything else can
    // change it; the reason then looks at the path first.
    const auto duvod = [&](int cisloChyby) {
        return duvodChybySouboru(zjistitStavCesty(cesta), PraceSeSouborem::Zapis, cisloChyby,
                                 bajty.size());
    };
    QSaveFile soubor(cesta);
    errno = 0;
    if (!soubor.open(QIODevice::WriteOnly))
        return duvod(errno);
    prevzitSkupinu(cesta, soubor);
    errno = 0;
    if (soubor.write(bajty) != bajty.size()) {
        const int cisloChyby = errno;
        soubor.cancelWriting();
        return duvod(cisloChyby);
    }
    errno = 0;
    if (!soubor.commit())
        return duvod(errno);
    return {};
}

bool precistSoubor(const QString& cesta, QByteArray& bajty) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return false;
    bajty = soubor.readAll();
    return soubor.error() == QFileDevice::NoError;
}

QStringList nedokonceneZapisy(const QString& cesta, qint64 nejvetsiVelikost) {
    const QFileInfo soubor(cesta);
    // The save file's own name: the file's name and six random letters.
    const QRegularExpression vzor(
        QStringLiteral("^%1\\.([A-Za-z]{6})$").arg(QRegularExpression::escape(soubor.fileName())));
    const QRegularExpression slovo(QStringLiteral("^(?:[a-z]+|[A-Z]+|[A-Z][a-z]+)$"));
    QStringList nalezene;
    const QDir slozka = soubor.absoluteDir();
    for (const QFileInfo& kandidat : slozka.entryInfoList(
             {soubor.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden)) {
        const auto shoda = vzor.match(kandidat.fileName());
        // Letters that read as a word ("zaloha", "BACKUP", "Stary") may be the
        // user's own copy: only mixed random letters are clearly a save file's.
        if (!shoda.hasMatch() || slovo.match(shoda.captured(1)).hasMatch() ||
            kandidat.isSymLink() || kandidat.size() > nejvetsiVelikost)
            continue;
        nalezene.append(kandidat.absoluteFilePath());
    }
    return nalezene;
}

void odstranitNedokonceneZapisy(const QString& cesta, qint64 nejvetsiVelikost) {
    for (const QString& zbytek : nedokonceneZapisy(cesta, nejvetsiVelikost))
        QFile::remove(zbytek);
}
