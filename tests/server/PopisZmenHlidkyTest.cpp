// A change of a patrol told as the user reads it: which items changed, named
// in Czech, with the values as the results table shows them; and which states
// of a history can be put back.
#include "common/VypisQString.h"
#include "model/Cas.h"
#include "model/SouborZavodu.h"
#include "model/Zavod.h"
#include "server/HistorieNaServeru.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The list runs from 0 while the patrol's arrays run from 1. Entry 0 names K1, entry 1 names K2
// and entry 4 names K5, and a control with an empty entry, such as K12, is shown by number only.
const QStringList Kontroly = {
    "Odhad vzdálenosti", "Stavba stanu", "", "", "Lanová lávka", "", "", "", "", "", "", ""};

// The baseline pair: each case below changes one item of a copy and compares it with an unchanged
// one.
Hlidka dvojice() {
    Hlidka h;
    h.ID = 4242;
    h.StartovniCislo = 12;
    h.Prijmeni1 = QStringLiteral("Novák");
    h.Jmeno1 = QStringLiteral("Jan");
    h.Oddil1 = QStringLiteral("Bobři");
    h.Prijmeni2 = QStringLiteral("Dvořák");
    h.Jmeno2 = QStringLiteral("Petr");
    h.Oddil2 = QStringLiteral("Bobři");
    h.ZkratkaKategorie = QStringLiteral("K4");
    h.PredpokladanyCasStart = *textNaCas(QStringLiteral("9:30:00"));
    return h;
}

// The expected item holds the long name, the short name, the value before and the value after.
struct Pripad {
    const char* nazev;
    std::function<void(Hlidka&)> zmenit;
    ZmenenyUdaj udaj;
};

} // namespace

TEST(PopisZmenHlidky, EachItemIsNamedAndShownAsTheTableShowsIt) {
    // The change is applied to the "before" patrol, so each expected item shows the changed value
    // first and the baseline second. No start number shows as empty text, a zero time as
    // "0:00:00", 87.3 points as "87,3" and a flag as "ano" or "ne".
    const Pripad pripady[] = {
        {"start number given",
         [](Hlidka& h) { h.StartovniCislo = BezStartovnihoCisla; },
         {"Startovní číslo", "Startovní číslo", "", "12"}},
        {"place", [](Hlidka& h) { h.Umisteni = 3; }, {"Umístění", "Umístění", "3", ""}},
        {"second surname",
         [](Hlidka& h) { h.Prijmeni2 = QStringLiteral("Dvořák   "); },
         {"Příjmení 2", "Příjmení 2", "Dvořák", "Dvořák"}},
        {"pass mark at a named control",
         [](Hlidka& h) { h.VysledekKontroly[2] = QStringLiteral("ok"); },
         {"K2 Stavba stanu", "K2", "ok", ""}},
        {"penalty at a control without a name",
         [](Hlidka& h) { h.VysledekKontroly[12] = QStringLiteral("3"); },
         {"K12", "K12", "3", ""}},
        {"holding time",
         [](Hlidka& h) { h.Zdrzeni[5] = 120; },
         {"K5 Lanová lávka – zdržení [s]", "K5 zdržení", "120", "0"}},
        {"finish time",
         [](Hlidka& h) { h.CasCil = *textNaCas(QStringLiteral("10:02:30")); },
         {"Cílový čas", "Cílový čas", "10:02:30", "0:00:00"}},
        {"final time",
         [](Hlidka& h) { h.KonecnyCas = *textNaCas(QStringLiteral("1:07:45")); },
         {"Konečný čas", "Konečný čas", "1:07:45", "0:00:00"}},
        {"points", [](Hlidka& h) { h.Body = 87.3f; }, {"Body", "Body", "87,3", "0"}},
        {"disqualified",
         [](Hlidka& h) { h.Diskvalifikace = true; },
         {"Diskvalifikace", "Diskvalifikace", "ano", "ne"}},
        {"reason",
         [](Hlidka& h) { h.DuvodDiskvalifikace = QStringLiteral("nesportovní chování"); },
         {"Důvod diskvalifikace", "Důvod diskvalifikace", "nesportovní chování", ""}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Hlidka pred = dvojice();
        p.zmenit(pred);
        const Hlidka po = dvojice();
        const QList<ZmenenyUdaj> udaje = zmeneneUdaje(&pred, &po, Kontroly);
        // A padded text is the same value: no item changed.
        if (p.udaj.pred == p.udaj.po) {
            EXPECT_TRUE(udaje.isEmpty());
            continue;
        }
        ASSERT_EQ(udaje.size(), 1);
        EXPECT_EQ(udaje.first(), p.udaj);
    }
}

TEST(PopisZmenHlidky, AnAddedPatrolListsWhatItHolds) {
    Hlidka h;
    h.ID = 7;
    h.Prijmeni1 = QStringLiteral("Malá");
    h.Oddil1 = NeregistrovanyOddil;
    h.Oddil2 = ZnackaJednotlivce;
    h.Zdrzeni[1] = 30;
    // No "before" patrol means an added one: only items holding a value are listed, with an empty
    // "before". ID 7 is set but is not among the items.
    const QList<ZmenenyUdaj> pridana = zmeneneUdaje(nullptr, &h, Kontroly);
    EXPECT_EQ(pridana, (QList<ZmenenyUdaj>{
                           {"Příjmení 1", "Příjmení 1", "", "Malá"},
                           {"Oddíl 1", "Oddíl 1", "", "neregistrován(a)"},
                           {"Oddíl 2", "Oddíl 2", "", "_"},
                           {"K1 Odhad vzdálenosti – zdržení [s]", "K1 zdržení", "", "30"},
                       }));
    // A deleted patrol lists the same four items the other way round, with the old value before
    // and nothing after.
    const QList<ZmenenyUdaj> smazana = zmeneneUdaje(&h, nullptr, Kontroly);
    ASSERT_EQ(smazana.size(), 4);
    EXPECT_EQ(smazana[3].pred, QStringLiteral("30"));
    EXPECT_TRUE(smazana[3].po.isEmpty());
}

// Up to four items, all short names are listed. From five on, three are named and the rest
// counted, with "údaje" for 2–4 and "údajů" for 5 and more.
TEST(PopisZmenHlidky, SummaryNamesFourItemsOrThreeAndHowManyMore) {
    QList<ZmenenyUdaj> udaje;
    EXPECT_EQ(souhrnUdaju(udaje), QStringLiteral("Beze změny údajů"));
    const struct {
        int pocet;
        const char* souhrn;
    } pripady[] = {
        {1, "U1"},
        {3, "U1, U2, U3"},
        {4, "U1, U2, U3, U4"},
        {5, "U1, U2, U3 a ještě 2 údaje"},
        {7, "U1, U2, U3 a ještě 4 údaje"},
        {8, "U1, U2, U3 a ještě 5 údajů"},
    };
    for (const auto& p : pripady) {
        udaje.clear();
        for (int i = 1; i <= p.pocet; ++i)
            udaje.append({QStringLiteral("Údaj %1").arg(i), QStringLiteral("U%1").arg(i), {}, {}});
        EXPECT_EQ(souhrnUdaju(udaje), QString::fromUtf8(p.souhrn));
    }
}

TEST(PopisZmenHlidky, PatrolIsNamedByItsNumberAndRacers) {
    Hlidka h = dvojice();
    EXPECT_EQ(nazevHlidky(h), QStringLiteral("Hlídka č. 12: Novák Jan, Dvořák Petr"));
    h.Prijmeni2.clear();
    h.Jmeno2.clear();
    h.Oddil2 = ZnackaJednotlivce;
    h.StartovniCislo = BezStartovnihoCisla;
    // Without a second racer, only the first is named, and without a start number the heading
    // changes its wording.
    EXPECT_EQ(nazevHlidky(h), QStringLiteral("Hlídka bez startovního čísla: Novák Jan"));
}

namespace {

// Every record gets the same desk and time, so the text of the question can be compared exactly.
ZaznamHistorie zaznam(ZaznamHistorie::Druh druh, const QByteArray& pred, const QByteArray& po) {
    ZaznamHistorie z;
    z.druh = druh;
    z.pred = pred;
    z.po = po;
    z.pracoviste = QStringLiteral("Výsledky 1");
    z.cas = QDateTime(QDate(2026, 10, 18), QTime(10, 31, 5));
    return z;
}

} // namespace

// A state can be put back when the patrol was in the race in it and does not
// have it now; a deleted patrol comes back with it.
TEST(PopisZmenHlidky, WhichStatesCanBePutBack) {
    using D = ZaznamHistorie::Druh;
    const Hlidka a = dvojice();
    Hlidka b = dvojice();
    b.CasCil = *textNaCas(QStringLiteral("10:05:00"));
    const QByteArray A = hlidkaNaBajty(a);
    const QByteArray B = hlidkaNaBajty(b);
    const QString MaTed = QStringLiteral("Tento stav hlídka právě má.");
    const QString BezHlidky =
        QStringLiteral("V tomto stavu hlídka v závodě nebyla; vrátit ho nelze.");
    const QString Vyberte = QStringLiteral("Vyberte stav hlídky, který se má vrátit.");

    HistorieHlidky zmenena;
    zmenena.nazvyKontrol = Kontroly;
    // The records go newest first. Row 0 leads from A to B, so B is the state now. Row 1 ends in
    // A, and row 2 added the patrol as B.
    zmenena.zaznamy = {zaznam(D::Zmenena, A, B), zaznam(D::Zmenena, B, A),
                       zaznam(D::Pridana, {}, B)};
    EXPECT_EQ(procNelzeVratit(zmenena, 0), MaTed);
    EXPECT_EQ(procNelzeVratit(zmenena, 1), QString());
    // The same bytes as now, reached earlier.
    EXPECT_EQ(procNelzeVratit(zmenena, 2), MaTed);
    // Rows outside 0..size−1 ask the user to pick a state.
    EXPECT_EQ(procNelzeVratit(zmenena, -1), Vyberte);
    EXPECT_EQ(procNelzeVratit(zmenena, 3), Vyberte);
    // The question names the change's time and desk, and lists what going from B back to A would
    // change: only the finish time.
    EXPECT_EQ(otazkaVraceni(zmenena, 1),
              QStringLiteral("Vrátit hlídce stav po změně z 18. 10. 2026 10:31:05 (pracoviště "
                             "„Výsledky 1“)?\n\nZmění se: Cílový čas."));

    HistorieHlidky smazana;
    smazana.zaznamy = {zaznam(D::Smazana, A, {}), zaznam(D::Pridana, {}, A)};
    // Row 0 of a deletion leaves no patrol, so that state cannot be put back. Row 1 brings the
    // patrol back, at the end of the start list.
    EXPECT_EQ(procNelzeVratit(smazana, 0), BezHlidky);
    EXPECT_EQ(procNelzeVratit(smazana, 1), QString());
    EXPECT_TRUE(
        otazkaVraceni(smazana, 1)
            .endsWith(QStringLiteral("Hlídka se vrátí do závodu na konec startovní listiny.")));

    ZaznamHistorie puvodni;
    puvodni.druh = D::Puvodni;
    puvodni.po = B;
    HistorieHlidky odZmeny;
    // A Puvodni record holds only the state before the first recorded change. Its B differs from
    // the current A, so it can be put back, and its question reads differently.
    odZmeny.zaznamy = {zaznam(D::Zmenena, B, A), puvodni};
    EXPECT_EQ(procNelzeVratit(odZmeny, 1), QString());
    EXPECT_TRUE(
        otazkaVraceni(odZmeny, 1)
            .startsWith(QStringLiteral("Vrátit hlídce stav před první zaznamenanou změnou?")));
}
