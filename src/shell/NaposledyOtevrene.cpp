/*
 * Keeps the list of recently opened races: normalised paths, newest first, no duplicates, at most
 * Nejvice. pridat is a pure function that builds such a list. zaznamenat skips paths
 * patriDoSeznamu rejects, puts the path in front and, when settings are given, writes the list and
 * syncs at once. cesty reads the settings anew on every call, or falls back to the in-memory list,
 * and polozky adds whether each file exists now.
 */
#include "shell/NaposledyOtevrene.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

const QString NaposledyOtevrene::Klic = QStringLiteral("NaposledyOtevrene");
const QString NaposledyOtevrene::ZnackaChybejiciho = QStringLiteral("(soubor nenalezen)");

namespace {

// The same file written twice ("a//b.dat", "a/./b.dat") is one entry.
QString jednotnaCesta(const QString& cesta) {
    // Surrounding spaces do not count, and a blank path becomes empty so that callers drop it.
    const QString c = cesta.trimmed();
    return c.isEmpty() ? QString() : QDir::cleanPath(c);
}

} // namespace

NaposledyOtevrene::NaposledyOtevrene(QSettings* nastaveni) : m_nastaveni(nastaveni) {}

QStringList NaposledyOtevrene::pridat(const QStringList& seznam, const QString& cesta) {
    // For example, seznam ["b", "a", "b"] and cesta "a" give ["a", "b"].
    QStringList vysledek;
    const QString nova = jednotnaCesta(cesta);
    if (!nova.isEmpty())
        vysledek.append(nova);
    for (const QString& stara : seznam) {
        // The check runs before each older entry is taken, so the result never exceeds Nejvice,
        // even when the stored list was longer.
        if (vysledek.size() >= Nejvice)
            break;
        const QString c = jednotnaCesta(stara);
        if (!c.isEmpty() && !vysledek.contains(c))
            vysledek.append(c);
    }
    return vysledek;
}

bool NaposledyOtevrene::patriDoSeznamu(const QString& cesta) {
    const QString c = cesta.trimmed();
    // The ending is compared case-sensitively, and the path is trimmed first.
    return !c.isEmpty() && !c.endsWith(QStringLiteral("New.dat"));
}

void NaposledyOtevrene::zaznamenat(const QString& cesta) {
    if (!patriDoSeznamu(cesta))
        return;
    m_cesty = pridat(cesty(), cesta);
    if (m_nastaveni) {
        // Syncing at once lets another running copy see the entry on its next read.
        m_nastaveni->setValue(Klic, m_cesty);
        m_nastaveni->sync();
    }
}

QStringList NaposledyOtevrene::cesty() const {
    // Read anew each time: another copy of the program may have opened a race since.
    if (m_nastaveni) {
        m_nastaveni->sync();
        // An empty cesta adds nothing, so the stored list only gets normalised, de-duplicated and
        // capped.
        return pridat(m_nastaveni->value(Klic).toStringList(), QString());
    }
    return m_cesty;
}

QList<NaposledyOtevrene::Polozka> NaposledyOtevrene::polozky() const {
    QList<Polozka> vysledek;
    for (const QString& cesta : cesty())
        vysledek.append({cesta, QFileInfo(cesta).isFile()});
    return vysledek;
}
