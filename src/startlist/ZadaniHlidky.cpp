/*
 * Moves patrols between the start-list table and the entry row: vybratRadek loads a row, pridat
 * appends an empty row with a fresh ID, upravit and potvrdit edit it and write the entry back, and
 * smazat removes the selected rows. potvrdit finds the edited row by m_id rather than m_radek, so
 * a reordering in between does not misdirect it. pridat and smazat renumber the order column and
 * set the race's patrol count.
 */
#include "startlist/ZadaniHlidky.h"

#include "dialogs/Dialogy.h"
#include "model/CisloText.h"
#include "model/IdHlidky.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QStringView>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

// Reads an ID cell after trimming it. Empty, non-numeric or out-of-int32 text gives no ID, and no
// ID never compares equal to a real one.
std::optional<int32_t> idZBunky(const QString& text) {
    const auto cislo = textNaCeleCislo(text.trimmed());
    if (!cislo || *cislo < std::numeric_limits<int32_t>::min() ||
        *cislo > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*cislo);
}

bool idVTabulce(const Mrizka& stl, int32_t id) {
    for (int r = 1; r < stl.pocetRadku(); ++r)
        if (idZBunky(stl.text(r, Stl::ID)) == id)
            return true;
    return false;
}

int radekPodleId(const Mrizka& stl, int32_t id) {
    for (int r = 1; r < stl.pocetRadku(); ++r)
        if (idZBunky(stl.text(r, Stl::ID)) == id)
            return r;
    return 0;
}

void precislovat(Mrizka& stl) {
    for (int r = 1; r < stl.pocetRadku(); ++r)
        stl.nastavText(r, Stl::Poradi, QString::number(r));
}

int pocetKategorii(const Zavod& zavod) {
    return std::clamp<int>(zavod.PocetKategorii, 0, MaxKategorii);
}

void vyberRadku(Mrizka& stl, int od, int po) {
    stl.nastavVyber(od, Stl::Poradi, po, Stl::CasStart);
}

} // namespace

bool zadanJednotlivec(const ObsahZadani& o) {
    return o.jednotlivec || (o.prijmeni2.trimmed().isEmpty() && o.jmeno2.trimmed().isEmpty() &&
                             o.rocnik2.trimmed().isEmpty());
}

// Works on code points, so "  nováK " becomes "Novák", and a character outside the basic plane is
// cased as one character.
QString upravitJmeno(const QString& jmeno) {
    const QList<uint> znaky = QStringView(jmeno.trimmed()).toUcs4();
    QString vysledek;
    for (qsizetype i = 0; i < znaky.size(); ++i) {
        const char32_t znak =
            i == 0 ? QChar::toUpper(char32_t(znaky[i])) : QChar::toLower(char32_t(znaky[i]));
        vysledek.append(QString::fromUcs4(&znak, 1));
    }
    return vysledek;
}

// For "8:05:00" the length is 7, so the hours are the first character "8". The last five
// characters "05:00" give the minutes "05", and the last two give the seconds "00".
CasZadani rozdelitCas(const QString& bunka) {
    if (bunka.isEmpty())
        return {};
    // "8:05:00" has one digit of hours, "10:05:00" two.
    return {bunka.size() == 8 ? bunka.left(2) : bunka.left(1), bunka.right(5).left(2),
            bunka.right(2)};
}

ZadaniHlidky::ZadaniHlidky(PracovniData& data, Dialogy& dialogy)
    : m_data(data), m_dialogy(dialogy) {}

ObsahZadani ZadaniHlidky::vybratRadek(const ObsahZadani& dosavadni) {
    const Mrizka& stl = m_data.startovniListina();
    const int r = stl.aktualniRadek();
    // With no patrol row current, the entry row comes back unchanged and the remembered row and ID
    // stay as they were.
    if (r < 1 || r >= stl.pocetRadku())
        return dosavadni;
    m_radek = r;
    if (const auto id = idZBunky(stl.text(r, Stl::ID)))
        m_id = *id;

    const auto bunka = [&](int sloupec) { return stl.text(r, sloupec).trimmed(); };
    ObsahZadani o = dosavadni;
    o.startovniCislo = bunka(Stl::StartovniCislo);
    o.prijmeni1 = bunka(Stl::Prijmeni1);
    o.jmeno1 = bunka(Stl::Jmeno1);
    o.rocnik1 = bunka(Stl::Rocnik1);
    o.oddil1 = bunka(Stl::Oddil1);
    o.jednotlivec = bunka(Stl::Oddil2) == ZnackaJednotlivce;
    if (o.jednotlivec) {
        o.prijmeni2.clear();
        o.jmeno2.clear();
        o.rocnik2.clear();
    } else {
        o.prijmeni2 = bunka(Stl::Prijmeni2);
        o.jmeno2 = bunka(Stl::Jmeno2);
        o.rocnik2 = bunka(Stl::Rocnik2);
    }
    // The second club is read even for a single racer, so the entry row's list shows the
    // single-racer mark.
    o.oddil2 = bunka(Stl::Oddil2);

    const Zavod& z = m_data.zavod();
    // When several categories share the abbreviation, the last slot's name wins. When none has it,
    // the previous name stays.
    for (int k = 1; k <= pocetKategorii(z); ++k)
        if (z.VekoveKategorie[k].ZkratkaKategorie.trimmed() == bunka(Stl::Kategorie))
            o.kategorie = z.VekoveKategorie[k].NazevKategorie.trimmed();

    const CasZadani cas = rozdelitCas(bunka(Stl::CasStart));
    o.hodiny = cas.hodiny;
    o.minuty = cas.minuty;
    o.sekundy = cas.sekundy;
    return o;
}

PovoleniTlacitek ZadaniHlidky::povoleniTlacitek() const {
    const Mrizka& stl = m_data.startovniListina();
    const int hlidek = stl.pocetRadku() - 1;
    // A first selected row below 1 counts as 1. Selecting rows 1..5 of 5 patrols gives 5 and
    // disables Smazat. Upravit needs a current patrol row that is also the row where the selection
    // ends.
    const int vybrano = stl.posledniVybranyRadek() - std::max(1, stl.prvniVybranyRadek()) + 1;
    return {hlidek >= 1 && stl.aktualniRadek() >= 1 &&
                stl.aktualniRadek() == stl.radekKonceVyberu(),
            hlidek > 1 && vybrano < hlidek};
}

bool ZadaniHlidky::pridat(ObsahZadani& obsah) {
    Mrizka& stl = m_data.startovniListina();
    // More rows than MaxHlidek means the patrols, which are the rows from 1 on, already reach that
    // limit.
    if (stl.pocetRadku() > MaxHlidek) {
        m_dialogy.upozorneni(
            QStringLiteral("Maximální kapacita programu je 500 závodníků/závodních dvojic."));
        return false;
    }
    Zavod& z = m_data.zavod();
    // The predicate makes noveIdHlidky skip any ID already present in the table.
    const int32_t id = noveIdHlidky(z, m_data.nahoda(),
                                    [&stl](int32_t kandidat) { return idVTabulce(stl, kandidat); });

    // Editing before the selection moves, so that the new row is not loaded
    // into the entry row over what it is to receive.
    m_rezim = RezimZadani::Upravy;
    {
        Mrizka::HromadnaZmena zmena(stl);
        stl.pridatRadek(QString());
        stl.nastavText(stl.pocetRadku() - 1, Stl::ID, QString::number(id));
        precislovat(stl);
    }
    m_radek = stl.pocetRadku() - 1;
    m_id = id;
    z.PocetHlidek = static_cast<int16_t>(m_radek);
    // The desk sees the row it is filling.
    vyberRadku(stl, m_radek, m_radek);

    obsah.startovniCislo.clear();
    obsah.prijmeni1.clear();
    obsah.jmeno1.clear();
    obsah.rocnik1.clear();
    obsah.prijmeni2.clear();
    obsah.jmeno2.clear();
    obsah.rocnik2.clear();
    // The time boxes start at 0:00:00, in the same forms that opustitHodiny and
    // opustitMinutyNeboSekundy give for empty boxes.
    obsah.hodiny = QStringLiteral("0");
    obsah.minuty = QStringLiteral("00");
    obsah.sekundy = QStringLiteral("00");
    return true;
}

void ZadaniHlidky::upravit() {
    // Only the row is taken here. m_id stays as the last vybratRadek set it, and potvrdit writes
    // by that ID.
    m_radek = m_data.startovniListina().aktualniRadek();
    m_rezim = RezimZadani::Upravy;
}

void ZadaniHlidky::potvrdit(const ObsahZadani& o) {
    // Browsing resumes even when the ID no longer has a row, in which case nothing is written.
    m_rezim = RezimZadani::Prohlizeni;
    Mrizka& stl = m_data.startovniListina();
    const int r = radekPodleId(stl, m_id);
    if (r == 0)
        return;

    const bool jednotlivec = zadanJednotlivec(o);
    stl.nastavText(r, Stl::StartovniCislo, o.startovniCislo.trimmed());
    stl.nastavText(r, Stl::Prijmeni1, upravitJmeno(o.prijmeni1));
    stl.nastavText(r, Stl::Jmeno1, upravitJmeno(o.jmeno1));
    stl.nastavText(r, Stl::Rocnik1, o.rocnik1.trimmed());
    stl.nastavText(r, Stl::Oddil1, o.oddil1.trimmed());
    stl.nastavText(r, Stl::Prijmeni2, jednotlivec ? QString() : upravitJmeno(o.prijmeni2));
    stl.nastavText(r, Stl::Jmeno2, jednotlivec ? QString() : upravitJmeno(o.jmeno2));
    stl.nastavText(r, Stl::Rocnik2, jednotlivec ? QString() : o.rocnik2.trimmed());
    stl.nastavText(r, Stl::Oddil2, jednotlivec ? ZnackaJednotlivce : o.oddil2.trimmed());

    const Zavod& z = m_data.zavod();
    // The category is stored as its abbreviation. An entry name that matches no slot leaves the
    // cell as it was.
    for (int k = 1; k <= pocetKategorii(z); ++k)
        if (z.VekoveKategorie[k].NazevKategorie.trimmed() == o.kategorie.trimmed())
            stl.nastavText(r, Stl::Kategorie, z.VekoveKategorie[k].ZkratkaKategorie.trimmed());

    // The cell is built from the boxes as typed: "8", "05" and "00" give "8:05:00", which
    // rozdelitCas splits back.
    stl.nastavText(r, Stl::CasStart,
                   o.hodiny + QLatin1Char(':') + o.minuty + QLatin1Char(':') + o.sekundy);
}

void ZadaniHlidky::smazat() {
    Mrizka& stl = m_data.startovniListina();
    const int od = std::max(1, stl.prvniVybranyRadek());
    const int po = stl.posledniVybranyRadek();
    if (po < od)
        return;
    // The question comes only when the current row lies four or more rows from the selection's
    // end; a smaller selection is deleted without asking. Any answer but Ano selects all patrol
    // rows and deletes nothing.
    if (std::abs(stl.aktualniRadek() - stl.radekKonceVyberu()) >= 4 &&
        m_dialogy.zprava(QStringLiteral("Opravdu chcete smazat vybrané hlídky?"),
                         QStringLiteral("Upozornění"), Dialogy::Ikona::Informace,
                         Dialogy::Tlacitka::AnoNe) != Dialogy::Odpoved::Ano) {
        vyberRadku(stl, 1, stl.pocetRadku() - 1);
        return;
    }
    {
        Mrizka::HromadnaZmena zmena(stl);
        // Removing row od each time works because every removal moves the next selected row up
        // into its place, so rows 3..5 mean three removals of row 3.
        for (int i = od; i <= po; ++i)
            stl.odebratRadek(od);
        precislovat(stl);
    }
    m_data.zavod().PocetHlidek = static_cast<int16_t>(stl.pocetRadku() - 1);
    vyberRadku(stl, 1, 1);
}
