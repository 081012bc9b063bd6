/*
 * Moves patrol results between the results table, the race records and the entry frame.
 * nacistHlidku reads a table row into the frame's fields, giving each control row its kind from
 * the disciplines that serve the patrol's categories. zapsatVysledekHlidky writes a confirmed
 * result to the table row and to the record with the same ID. ZadaniVysledku keeps the edited
 * patrol by ID and a browse or edit mode: nacistAktualniRadek sets the ID, upravit enters editing,
 * and potvrdit checks, computes, stores and returns to browsing.
 */
#include "results/ZadaniVysledku.h"

#include "model/Cas.h"
#include "model/CisloText.h"
#include "model/Win1250.h"
#include "results/PoleVysledku.h"
#include "tables/Mrizka.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

namespace {

// Slots of the categories whose abbreviation the cell holds; none for an empty cell.
QList<int> kategorieSeZkratkou(const Zavod& z, const QString& zkratka) {
    QList<int> sloty;
    if (zkratka.isEmpty())
        return sloty;
    // Every matching slot is collected, since several slots may share one abbreviation.
    for (int k = 1; k <= z.PocetKategorii; ++k)
        if (z.VekoveKategorie[k].ZkratkaKategorie.trimmed() == zkratka)
            sloty.append(k);
    return sloty;
}

QString radekZavodnika(const Mrizka& vsl, int r, int prijmeni, int jmeno, int rocnik, int oddil) {
    const auto bunka = [&](int sloupec) { return vsl.text(r, sloupec).trimmed(); };
    // Builds the first letter of the first name, a dot, the surname, the year in parentheses and
    // the club after a dash.
    return bunka(jmeno).left(1) + QStringLiteral(". ") + bunka(prijmeni) + QStringLiteral(" (") +
           bunka(rocnik) + QStringLiteral(") - ") + bunka(oddil);
}

// The kind of a control row for the categories of a patrol, with the boxes'
// initial texts.
RadekKontroly druhRadkuKontroly(const Disciplina& d, const QList<int>& kategorie) {
    RadekKontroly radek;
    bool plni = false;
    // A control applies when any of the patrol's categories takes it.
    for (int k : kategorie)
        plni = plni || d.PlniKategorie[k];
    if (!plni)
        return radek;
    radek.zobrazeneZdrzeni = true;
    // A disqualifying control shows only its holding field.
    radek.zobrazenyTrestneMinuty = !d.Diskvalifikacni;
    return radek;
}

RadekKontroly radekKontroly(const Disciplina& d, const QList<int>& kategorie,
                            const QString& vysledek, const QString& zdrzeni) {
    RadekKontroly radek = druhRadkuKontroly(d, kategorie);
    if (!radek.zobrazeneZdrzeni)
        return radek;
    // The holding text is copied as it stands.
    radek.zdrzeni = zdrzeni;
    if (!radek.zobrazenyTrestneMinuty)
        radek.diskvalifikace = vysledek == QStringLiteral("D");
    // Only penalty minutes: a mark left from the time the control was judged
    // otherwise is no penalty.
    else if (textNaCeleCislo(vysledek))
        radek.trestneMinuty = vysledek;
    return radek;
}

int radekHlidky(const Mrizka& vsl, int32_t id) {
    // Searches rows 1 to pocetRadku()-1; a cell that does not parse never matches, and 0 means not
    // found.
    for (int r = 1; r < vsl.pocetRadku(); ++r)
        if (textNaCeleCislo(vsl.text(r, Vsl::ID)) == id)
            return r;
    return 0;
}

} // namespace

NactenaHlidka nacistHlidku(const Zavod& z, const Mrizka& vsl, int r) {
    const auto bunka = [&](int sloupec) { return vsl.text(r, sloupec).trimmed(); };
    NactenaHlidka h;

    const QList<int> kategorie = kategorieSeZkratkou(z, bunka(Vsl::Kategorie));
    h.titulek = QStringLiteral("Hlídka číslo  ") + bunka(Vsl::StartovniCislo);
    // The caption names the category of the first matching slot.
    if (!kategorie.isEmpty())
        h.titulek +=
            QStringLiteral("  -  ") + z.VekoveKategorie[kategorie.first()].NazevKategorie.trimmed();

    h.zavodnik1 = radekZavodnika(vsl, r, Vsl::Prijmeni1, Vsl::Jmeno1, Vsl::Rocnik1, Vsl::Oddil1);
    h.zavodnik2 = radekZavodnika(vsl, r, Vsl::Prijmeni2, Vsl::Jmeno2, Vsl::Rocnik2, Vsl::Oddil2);

    for (int k = 1; k <= PocetKontrol; ++k)
        h.pole.kontroly[k] =
            radekKontroly(z.Discipliny[k], kategorie, bunka(Vsl::Kontrola1 + k - 1),
                          bunka(Vsl::Zdrzeni1 + k - 1));
    h.pole.dodatecnaDiskvalifikace = bunka(Vsl::DodatecnaDiskvalifikace) == QStringLiteral("ano");

    // A patrol without a result starts at its planned time.
    const bool bezVysledku = bunka(Vsl::KonecnyCas) == casNaText(0);
    h.pole.start =
        rozdelitCasDoPoli(bunka(bezVysledku ? Vsl::PredpokladanyCasStart : Vsl::CasStart));
    h.pole.cil = rozdelitCasDoPoli(bunka(Vsl::CasCil));
    return h;
}

void zapsatVysledekHlidky(PracovniData& data, int32_t id, const VysledekHlidky& v) {
    Mrizka& vsl = data.vysledkovaListina();
    // A patrol that the filtered table does not list still has its record updated below.
    if (const int r = radekHlidky(vsl, id)) {
        for (int k = 1; k <= PocetKontrol; ++k) {
            vsl.nastavText(r, Vsl::Kontrola1 + k - 1, v.VysledekKontroly[k].trimmed());
            vsl.nastavText(r, Vsl::Zdrzeni1 + k - 1, QString::number(v.Zdrzeni[k]));
        }
        vsl.nastavText(r, Vsl::CasStart, casNaText(v.CasStart));
        vsl.nastavText(r, Vsl::CasCil, casNaText(v.CasCil));
        vsl.nastavText(r, Vsl::CasNaTrati, casNaText(v.CasNaTrati));
        vsl.nastavText(r, Vsl::TrestneMinuty, QString::number(v.TrestneMinuty));
        vsl.nastavText(r, Vsl::ZdrznyCas, casNaText(v.ZdrznyCas));
        vsl.nastavText(r, Vsl::KonecnyCas, casNaText(v.KonecnyCas));
        vsl.nastavText(r, Vsl::DodatecnaDiskvalifikace, anoNe(v.DodatecnaDiskvalifikace));
        vsl.nastavText(r, Vsl::Diskvalifikace, anoNe(v.Diskvalifikace));
        vsl.nastavText(r, Vsl::DuvodDiskvalifikace, v.DuvodDiskvalifikace);
    }

    Zavod& z = data.zavod();
    // Only the first record with this ID among 1..PocetHlidek is written.
    for (int i = 1; i <= z.PocetHlidek; ++i) {
        if (z.Hlidky[i].ID == id) {
            zapsatVysledekDoHlidky(z.Hlidky[i], v);
            break;
        }
    }
}

void zapsatVysledekDoHlidky(Hlidka& h, const VysledekHlidky& v) {
    for (int k = 1; k <= PocetKontrol; ++k) {
        // The marks and the reason are cut to the record's widths; VyslednyCas is not copied.
        h.VysledekKontroly[k] =
            Win1250::oriznout(v.VysledekKontroly[k].trimmed(), Hlidka::SirkaVysledku);
        h.Zdrzeni[k] = v.Zdrzeni[k];
    }
    h.CasStart = v.CasStart;
    h.CasCil = v.CasCil;
    h.CasNaTrati = v.CasNaTrati;
    h.TrestneMinuty = v.TrestneMinuty;
    h.ZdrznyCas = v.ZdrznyCas;
    h.KonecnyCas = v.KonecnyCas;
    h.DodatecnaDiskvalifikace = v.DodatecnaDiskvalifikace;
    h.Diskvalifikace = v.Diskvalifikace;
    h.DuvodDiskvalifikace = Win1250::oriznout(v.DuvodDiskvalifikace, Hlidka::SirkaDuvodu);
}

PoleOdJedne<RadekKontroly, PocetKontrol> radkyKontrolKategorie(const Zavod& z,
                                                               const QString& zkratkaKategorie) {
    const QList<int> kategorie = kategorieSeZkratkou(z, zkratkaKategorie.trimmed());
    PoleOdJedne<RadekKontroly, PocetKontrol> radky;
    for (int k = 1; k <= PocetKontrol; ++k)
        radky[k] = druhRadkuKontroly(z.Discipliny[k], kategorie);
    return radky;
}

PoleCasu rozdelitCasDoPoli(const QString& text) {
    PoleCasu cas;
    // For example, "1:05:30" (size 7) gives 1, 05 and 30, and "12:05:30" (size 8) gives 12, 05 and
    // 30.
    cas.hodiny = text.left(text.size() == 8 ? 2 : 1);
    cas.minuty = text.mid(text.size() - 5, 2);
    cas.sekundy = text.right(2);
    return cas;
}

ZadaniVysledku::ZadaniVysledku(PracovniData& data, Dialogy& dialogy)
    : m_data(data), m_dialogy(dialogy) {}

std::optional<NactenaHlidka> ZadaniVysledku::nacistAktualniRadek() {
    const Mrizka& vsl = m_data.vysledkovaListina();
    const int r = vsl.aktualniRadek();
    // Outside the data rows, nothing changes and m_radek and m_id keep their values.
    if (r < 1 || r >= vsl.pocetRadku())
        return std::nullopt;
    m_radek = r;
    // An ID that does not parse leaves the previous m_id in place.
    if (const auto id = textNaCeleCislo(vsl.text(r, Vsl::ID)))
        m_id = static_cast<int32_t>(*id);
    return nacistHlidku(m_data.zavod(), vsl, r);
}

bool stejneRozlozeniPoli(const VstupVysledku& a, const VstupVysledku& b) {
    for (int k = 1; k <= PocetKontrol; ++k) {
        const RadekKontroly& x = a.kontroly[k];
        const RadekKontroly& y = b.kontroly[k];
        // Only which fields are shown is compared, not the typed values.
        if (x.zobrazenyTrestneMinuty != y.zobrazenyTrestneMinuty ||
            x.zobrazeneZdrzeni != y.zobrazeneZdrzeni)
            return false;
    }
    return true;
}

std::optional<NactenaHlidka> ZadaniVysledku::nacistZpracovavanouHlidku() const {
    const int r = radekZpracovavaneHlidkyVTabulce();
    if (r == 0)
        return std::nullopt;
    return nacistHlidku(m_data.zavod(), m_data.vysledkovaListina(), r);
}

int ZadaniVysledku::radekZpracovavaneHlidkyVTabulce() const {
    const Mrizka& vsl = m_data.vysledkovaListina();
    for (int r = 1; r < vsl.pocetRadku(); ++r)
        if (textNaCeleCislo(vsl.text(r, Vsl::ID)) == m_id)
            return r;
    return 0;
}

bool ZadaniVysledku::upravitPovoleno() const {
    const Mrizka& vsl = m_data.vysledkovaListina();
    const int r = vsl.aktualniRadek();
    // Allowed only on a data row that is also radekKonceVyberu.
    return r >= 1 && r < vsl.pocetRadku() && r == vsl.radekKonceVyberu();
}

bool ZadaniVysledku::upravit() {
    if (!upravitPovoleno())
        return false;
    m_rezim = RezimVysledku::Upravy;
    return true;
}

bool ZadaniVysledku::potvrdit(VstupVysledku& vstup, const ZobrazeniSouhrnu& zobrazitSouhrn) {
    if (m_rezim != RezimVysledku::Upravy)
        return false;
    // Reassigned on every call, so a stale correction never survives a successful confirmation.
    m_opravenePole = uplatnitPravidlaOpusteni(vstup, m_dialogy);
    if (m_opravenePole)
        return false;
    // The abbreviations come from the current disciplines, because nacistHlidku leaves them empty.
    for (int k = 1; k <= PocetKontrol; ++k)
        vstup.zkratkyKontrol[k] = m_data.zavod().Discipliny[k].ZkratkaKontroly;
    const auto vysledek = SpocitatVysledekHlidky(vstup, m_dialogy);
    // A refusal keeps the frame in editing mode.
    if (!vysledek)
        return false;
    // The summary offers no way back: the result is stored whenever it closes.
    if (zobrazitSouhrn)
        zobrazitSouhrn(*vysledek);
    // Written by ID, so the result reaches the patrol even if the table was reordered or filtered
    // meanwhile.
    zapsatVysledekHlidky(m_data, m_id, *vysledek);
    m_rezim = RezimVysledku::Prohlizeni;
    return true;
}
