/*
 * Rules of the category window, which edits a Mrizka: row 0 is the header, rows 1..N the
 * categories. Adding or removing a row renumbers every row and rewrites its abbreviation as "K"
 * plus the row number. ulozitKategorie checks every row before it writes the race records. It then
 * calls odstranitOdkazyNaKategorieZa, so patrols, both working tables, controls and cups drop the
 * categories past the new count.
 */
#include "settings/NastaveniKategorii.h"

#include "dialogs/Dialogy.h"
#include "entry/KlavesyZadani.h"
#include "model/CisloText.h"
#include "model/VychoziZavod.h"
#include "model/Win1250.h"
#include "model/Zavod.h"
#include "tables/Mrizka.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QSet>
#include <algorithm>
#include <limits>
#include <optional>

using namespace TabulkaKategorii;

namespace {

const QString PlnaKapacita =
    QStringLiteral("Maximální kapacita programu je 40 věkových kategorií.");
const QString PosledniKategorie = QStringLiteral("Alespoň jedna věková kategorie musí zůstat.");
const QString JinyPocetNezVychozi = QStringLiteral("Nastavte počet věkových kategorií na 18.");
const QString ChybiNazev = QStringLiteral("Není zadán název kategorie.");

// Layout units of the columns: number, name, abbreviation, two years, colour.
constexpr int SirkySloupcu[SloupcuTabulkyKategorii] = {500, 2600, 900, 700, 700, 1500};

QString zkratka(int k) {
    // Row 7 gets "K7"; the same form names the dropped categories in odstranitOdkazyNaKategorieZa.
    return QStringLiteral("K%1").arg(k);
}

QString textRoku(int16_t rok) {
    // The inverse of rokZBunky: RokNenastaven shows as an empty cell.
    return rok == RokNenastaven ? QString() : QString::number(rok);
}

// A year cell as stored: empty is "not set"; nullopt when it is no int16 number.
std::optional<int16_t> rokZBunky(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return RokNenastaven;
    const auto cislo = textNaCeleCislo(t);
    // A value such as 40000 parses but lies outside int16_t's -32768..32767, so it is refused like
    // text that is no number.
    if (!cislo || *cislo < std::numeric_limits<int16_t>::min() ||
        *cislo > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(*cislo);
}

void precislovat(Mrizka& tabulka) {
    // Overwrites the number and the abbreviation of every row, whatever abbreviation the row held
    // before.
    for (int k = 1; k <= pocetKategoriiTabulky(tabulka); ++k) {
        tabulka.nastavText(k, Poradi, QString::number(k));
        tabulka.nastavText(k, Zkratka, zkratka(k));
    }
}

} // namespace

bool povolenZnakRoku(char32_t znak) {
    return povolenZnakCislic(znak);
}

void naplnitTabulkuKategorii(Mrizka& tabulka, const Zavod& zavod) {
    // Keeps the table between a lone header and MaxKategorii category rows, whatever the stored
    // count says.
    const int pocet = std::clamp<int>(zavod.PocetKategorii, 0, MaxKategorii);
    {
        Mrizka::HromadnaZmena zmena(tabulka);
        tabulka.nastavPocetSloupcu(SloupcuTabulkyKategorii);
        tabulka.nastavPocetRadku(pocet + 1);
        tabulka.nastavRadek(0, {QString(), QStringLiteral("název kategorie"),
                                QStringLiteral("zkratka"), QStringLiteral("od"),
                                QStringLiteral("do"), QStringLiteral("barva")});
        for (int s = 0; s < SloupcuTabulkyKategorii; ++s)
            tabulka.nastavSirkuSloupce(s, SirkySloupcu[s]);
        for (int k = 1; k <= pocet; ++k) {
            const Kategorie& kat = zavod.VekoveKategorie[k];
            tabulka.nastavRadek(k, {QString::number(k), kat.NazevKategorie.trimmed(),
                                    kat.ZkratkaKategorie.trimmed(), textRoku(kat.RokOd),
                                    textRoku(kat.RokDo), kat.BarvaTrate.trimmed()});
        }
    }
    // With no categories only the header remains, so row 0 becomes current instead of row 1.
    tabulka.nastavAktualniBunku(pocet >= 1 ? 1 : 0, 0);
}

int pocetKategoriiTabulky(const Mrizka& tabulka) {
    return tabulka.pocetRadku() - 1;
}

QString textPoctuKategorii(const Mrizka& tabulka) {
    return QStringLiteral("Počet kategorií: %1").arg(pocetKategoriiTabulky(tabulka));
}

QStringList poleAktualniKategorie(const Mrizka& tabulka) {
    // Without a current category row all five fields come back empty, so the list always has five
    // entries.
    const int r = tabulka.aktualniRadek();
    QStringList pole;
    for (int s : {Nazev, Zkratka, RokOd, RokDo, Barva})
        pole.append(r >= 1 ? tabulka.text(r, s).trimmed() : QString());
    return pole;
}

void zapsatDoAktualniKategorie(Mrizka& tabulka, Sloupec sloupec, const QString& text) {
    const int r = tabulka.aktualniRadek();
    if (r >= 1)
        tabulka.nastavText(r, sloupec, text.trimmed());
}

bool pridatKategorii(Mrizka& tabulka, Dialogy& dialogy) {
    if (pocetKategoriiTabulky(tabulka) >= MaxKategorii) {
        dialogy.upozorneni(PlnaKapacita);
        return false;
    }
    Mrizka::HromadnaZmena zmena(tabulka);
    // The new row starts empty; precislovat then gives it its number and abbreviation.
    tabulka.pridatRadek(QString());
    precislovat(tabulka);
    return true;
}

bool ubratKategorii(Mrizka& tabulka, Dialogy& dialogy) {
    // A table with a single category refuses, so at least one always remains.
    if (pocetKategoriiTabulky(tabulka) <= 1) {
        dialogy.upozorneni(PosledniKategorie);
        return false;
    }
    Mrizka::HromadnaZmena zmena(tabulka);
    tabulka.odebratRadek(tabulka.pocetRadku() - 1);
    precislovat(tabulka);
    return true;
}

bool doplnitImplicitniKategorie(Mrizka& tabulka, Dialogy& dialogy, int rok) {
    const QList<VychoziKategorie>& vychozi = vychoziKategorie();
    // Applies only when the table has exactly as many rows as the default list; row k takes the
    // k-th default.
    if (pocetKategoriiTabulky(tabulka) != vychozi.size()) {
        dialogy.upozorneni(JinyPocetNezVychozi);
        return false;
    }
    Mrizka::HromadnaZmena zmena(tabulka);
    for (int k = 1; k <= vychozi.size(); ++k) {
        const VychoziKategorie& v = vychozi[k - 1];
        tabulka.nastavText(k, Nazev, v.nazev);
        // "Mimo soutěž" has no colour of its own: its cell keeps what was set.
        if (!v.barva.isEmpty())
            tabulka.nastavText(k, Barva, v.barva);
        // Years count back from `rok`: with 2026 and rokyZpetOd 10 the cell gets 2016. A default
        // without a value leaves the cell as it was.
        if (v.rokyZpetOd)
            tabulka.nastavText(k, RokOd, QString::number(rok - *v.rokyZpetOd));
        if (v.rokyZpetDo)
            tabulka.nastavText(k, RokDo, QString::number(rok - *v.rokyZpetDo));
    }
    return true;
}

bool ulozitKategorie(PracovniData& data, const Mrizka& tabulka, Dialogy& dialogy) {
    // Rows beyond MaxKategorii are neither checked nor stored.
    const int pocet = std::min(pocetKategoriiTabulky(tabulka), MaxKategorii);
    // Names are checked over all rows before years, so only the first failing rule is shown.
    // Nothing is stored until every row passes both.
    for (int k = 1; k <= pocet; ++k) {
        if (tabulka.text(k, Nazev).trimmed().isEmpty()) {
            dialogy.upozorneni(ChybiNazev);
            return false;
        }
    }
    for (int k = 1; k <= pocet; ++k) {
        if (!rokZBunky(tabulka.text(k, RokOd)) || !rokZBunky(tabulka.text(k, RokDo))) {
            dialogy.upozorneni(QStringLiteral("Rok narození v řádku %1 není platné číslo.").arg(k));
            return false;
        }
    }

    Zavod& zavod = data.zavod();
    zavod.PocetKategorii = static_cast<int16_t>(pocet);
    for (int k = 1; k <= pocet; ++k) {
        Kategorie& kat = zavod.VekoveKategorie[k];
        kat.NazevKategorie =
            Win1250::oriznout(tabulka.text(k, Nazev).trimmed(), Kategorie::SirkaNazvu);
        kat.ZkratkaKategorie =
            Win1250::oriznout(tabulka.text(k, Zkratka).trimmed(), Kategorie::SirkaZkratky);
        // Both loops above passed, so rokZBunky yields a value for every row here.
        kat.RokOd = *rokZBunky(tabulka.text(k, RokOd));
        kat.RokDo = *rokZBunky(tabulka.text(k, RokDo));
        kat.BarvaTrate = Win1250::oriznout(tabulka.text(k, Barva).trimmed(), Kategorie::SirkaBarvy);
    }
    odstranitOdkazyNaKategorieZa(data, pocet);
    return true;
}

void odstranitOdkazyNaKategorieZa(PracovniData& data, int pocet) {
    QSet<QString> zrusene;
    // Categories are recognised only by their generated abbreviation: with pocet 5 the set holds
    // "K6" up to "K" plus MaxKategorii, and any other abbreviation stays.
    for (int k = pocet + 1; k <= MaxKategorii; ++k)
        zrusene.insert(zkratka(k));

    Zavod& zavod = data.zavod();
    // The count is clamped to 0..MaxHlidek, so the loop stays within Hlidky.
    const int hlidek = std::clamp<int>(zavod.PocetHlidek, 0, MaxHlidek);
    for (int i = 1; i <= hlidek; ++i) {
        Hlidka& h = zavod.Hlidky[i];
        if (zrusene.contains(h.ZkratkaKategorie.trimmed()))
            h.ZkratkaKategorie.clear();
    }

    const auto vymazatVTabulce = [&](Mrizka& tabulka, int sloupec) {
        for (int r = 1; r < tabulka.pocetRadku(); ++r)
            if (zrusene.contains(tabulka.text(r, sloupec).trimmed()))
                tabulka.nastavText(r, sloupec, QString());
    };
    vymazatVTabulce(data.startovniListina(), Stl::Kategorie);
    vymazatVTabulce(data.vysledkovaListina(), Vsl::Kategorie);

    // A negative pocet still starts at 1. The flags of the dropped categories are cleared in every
    // control and cup, so a category added again at that index starts without them.
    for (int k = std::max(pocet, 0) + 1; k <= MaxKategorii; ++k) {
        for (Disciplina& d : zavod.Discipliny)
            d.PlniKategorie[k] = false;
        for (NastaveniPoharu& p : zavod.Pohary)
            p.ZapocitatKategorii[k] = false;
    }
}
