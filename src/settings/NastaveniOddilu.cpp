/*
 * Keeps the club list of the club window. NastaveniOddilu holds the names sorted by Czech
 * collation together with the selected index. Each command checks its rules, shows every refusal
 * through Dialogy, then writes the list back to Zavod::Oddily with zapsatOddily. Renaming or
 * deleting a club also rewrites the club columns of both working tables and of the patrol records.
 * A deleted club's patrols move to NeregistrovanyOddil, which itself can be neither edited nor
 * deleted.
 */
#include "settings/NastaveniOddilu.h"

#include "dialogs/Dialogy.h"
#include "model/Win1250.h"
#include "model/Zavod.h"
#include "tables/Mrizka.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <array>
#include <utility>

namespace {

const QString TextJizVlozen = QStringLiteral("Tento název oddílu je již vložen.");
const QString TextJizExistuje = QStringLiteral("Tento název oddílu již existuje.");
const QString TextNeniZadan = QStringLiteral("Není zadán název oddílu.");
const QString TextKapacita = QStringLiteral("Maximální kapacita programu je 100 oddílů.");
const QString TextNeniVybrana = QStringLiteral("Není vybrána žádná položka.");
const QString TextNelzeUpravit = QStringLiteral("Tato položka nelze upravit.");
const QString TextNelzeSmazat = QStringLiteral("Tato položka nelze smazat.");
const QString TextNenalezen = QStringLiteral("Tento název oddílu nebyl nalezen.");

constexpr char32_t Backspace = 8;

// Windows-1250 codes a club name may hold, as closed ranges.
constexpr std::array<std::pair<int, int>, 9> PovoleneKody{{
    {32, 94},
    {96, 126},
    {128, 169},
    {171, 175},
    {179, 206},
    {208, 218},
    {221, 222},
    {224, 237},
    {239, 253},
}};

// One collator, built on first use and shared by every sort and insertion, so the order follows
// Czech alphabet rules rather than code points.
const QCollator& ceskeRazeni() {
    static const QCollator razeni(QLocale(QLocale::Czech, QLocale::Czechia));
    return razeni;
}

bool predchazi(const QString& a, const QString& b) {
    return ceskeRazeni().compare(a, b) < 0;
}

// Puts `novy` into the cells of the two club columns that hold `puvodni`.
void prejmenovatVMrizce(Mrizka& mrizka, int sloupec1, int sloupec2, const QString& puvodni,
                        const QString& novy) {
    // Row 0, the header, is skipped. Cells are compared trimmed and get `novy` as given.
    for (int r = 1; r < mrizka.pocetRadku(); ++r)
        for (int s : {sloupec1, sloupec2})
            if (mrizka.text(r, s).trimmed() == puvodni)
                mrizka.nastavText(r, s, novy);
}

} // namespace

bool povolenZnakOddilu(char32_t znak) {
    if (znak == Backspace)
        return true;
    // A character with no Windows-1250 byte is refused outright; otherwise its byte must fall in
    // one of the ranges above.
    const auto kod = Win1250::bajt(znak);
    if (!kod)
        return false;
    return std::any_of(PovoleneKody.begin(), PovoleneKody.end(),
                       [k = int{*kod}](const auto& r) { return k >= r.first && k <= r.second; });
}

void seraditNazvyOddilu(QStringList& nazvy) {
    // stable_sort keeps names that collate equal in their original order.
    std::stable_sort(nazvy.begin(), nazvy.end(), predchazi);
}

QStringList nazvyOddilu(const Zavod& zavod) {
    QStringList nazvy;
    const int pocet = std::clamp(int{zavod.PocetOddilu}, 0, MaxOddilu);
    for (int i = 1; i <= pocet; ++i)
        nazvy.append(zavod.Oddily[i].NazevOddilu.trimmed());
    seraditNazvyOddilu(nazvy);
    return nazvy;
}

NastaveniOddilu::NastaveniOddilu(PracovniData& data, Dialogy& dialogy)
    : m_data(data), m_dialogy(dialogy) {
    nacist();
}

void NastaveniOddilu::nacist() {
    m_polozky = nazvyOddilu(m_data.zavod());
    m_vybrana = -1;
}

QString NastaveniOddilu::vybrat(int index) {
    // Any index outside the list clears the selection and returns an empty name.
    m_vybrana = index >= 0 && index < m_polozky.size() ? index : -1;
    return m_vybrana < 0 ? QString() : m_polozky[m_vybrana];
}

bool NastaveniOddilu::jePolozkou(const QString& nazev) const {
    return m_polozky.contains(nazev);
}

int NastaveniOddilu::vlozitSerazene(const QString& nazev) {
    // upper_bound places a new name after any that collate equal, so the list stays sorted for the
    // next insertion.
    const auto misto = std::upper_bound(m_polozky.begin(), m_polozky.end(), nazev, predchazi);
    const int index = static_cast<int>(misto - m_polozky.begin());
    m_polozky.insert(index, nazev);
    return index;
}

void NastaveniOddilu::zapsatOddily() {
    Zavod& z = m_data.zavod();
    // Only the first MaxOddilu names go to Oddily[1..]. PocetOddilu is changed by pridat and
    // smazat, not here.
    const int pocet = std::min(static_cast<int>(m_polozky.size()), MaxOddilu);
    for (int i = 1; i <= pocet; ++i)
        z.Oddily[i].NazevOddilu = m_polozky[i - 1];
}

void NastaveniOddilu::prejmenovatVHlidkach(const QString& puvodni, const QString& novy) {
    prejmenovatVMrizce(m_data.startovniListina(), Stl::Oddil1, Stl::Oddil2, puvodni, novy);
    prejmenovatVMrizce(m_data.vysledkovaListina(), Vsl::Oddil1, Vsl::Oddil2, puvodni, novy);
    Zavod& z = m_data.zavod();
    const int pocet = std::clamp(int{z.PocetHlidek}, 0, MaxHlidek);
    for (int i = 1; i <= pocet; ++i) {
        Hlidka& h = z.Hlidky[i];
        // Both clubs of a patrol are compared separately, so a patrol with the same club twice has
        // both renamed.
        if (h.Oddil1.trimmed() == puvodni)
            h.Oddil1 = novy;
        if (h.Oddil2.trimmed() == puvodni)
            h.Oddil2 = novy;
    }
}

bool NastaveniOddilu::pridat(const QString& text) {
    const QString nazev = text.trimmed();
    bool lze = true;
    // Every check runs, so a full list with an empty name shows both TextNeniZadan and
    // TextKapacita.
    if (jePolozkou(nazev)) {
        m_dialogy.upozorneni(TextJizVlozen);
        lze = false;
    }
    if (nazev.isEmpty()) {
        m_dialogy.upozorneni(TextNeniZadan);
        lze = false;
    }
    if (m_polozky.size() >= MaxOddilu) {
        m_dialogy.upozorneni(TextKapacita);
        lze = false;
    }
    if (lze) {
        const int index = vlozitSerazene(nazev);
        // The selected item stays selected when an item is inserted before it.
        if (m_vybrana >= index)
            ++m_vybrana;
        ++m_data.zavod().PocetOddilu;
    }
    // The records are rewritten even when the command was refused.
    zapsatOddily();
    return lze;
}

bool NastaveniOddilu::upravit(const QString& text) {
    const QString novy = text.trimmed();
    bool lze = true;
    if (m_vybrana < 0) {
        m_dialogy.upozorneni(TextNeniVybrana);
        lze = false;
    } else if (m_polozky[m_vybrana] == NeregistrovanyOddil) {
        m_dialogy.upozorneni(TextNelzeUpravit);
        lze = false;
    }
    // The selected item is still in the list, so typing its unchanged name is refused as existing.
    if (jePolozkou(novy)) {
        m_dialogy.upozorneni(TextJizExistuje);
        lze = false;
    }
    if (novy.isEmpty()) {
        m_dialogy.upozorneni(TextNeniZadan);
        lze = false;
    }
    if (lze) {
        // The old name is taken out and the new one inserted in sorted order. The selection is
        // cleared because the item may move. Patrols follow only afterwards.
        const QString puvodni = m_polozky.takeAt(m_vybrana);
        m_vybrana = -1;
        vlozitSerazene(novy);
        prejmenovatVHlidkach(puvodni, novy);
    }
    zapsatOddily();
    return lze;
}

bool NastaveniOddilu::smazat() {
    bool lze = true;
    if (m_vybrana < 0) {
        m_dialogy.upozorneni(TextNeniVybrana);
        lze = false;
    } else if (m_polozky[m_vybrana] == NeregistrovanyOddil) {
        m_dialogy.upozorneni(TextNelzeSmazat);
        lze = false;
    }
    if (lze) {
        // The club removed from the list is the one its patrols leave, whatever
        // the name box holds (after "Najít" it is empty).
        const QString smazany = m_polozky.takeAt(m_vybrana);
        m_vybrana = -1;
        // The deleted club's patrols go to NeregistrovanyOddil, and the club count drops by one.
        prejmenovatVHlidkach(smazany.trimmed(), NeregistrovanyOddil);
        --m_data.zavod().PocetOddilu;
    }
    zapsatOddily();
    return lze;
}

bool NastaveniOddilu::najit(const QString& text) {
    // An exact match on the trimmed text; among equal names the last one is selected.
    const int index = static_cast<int>(m_polozky.lastIndexOf(text.trimmed()));
    if (index < 0) {
        m_dialogy.upozorneni(TextNenalezen);
        return false;
    }
    m_vybrana = index;
    return true;
}
