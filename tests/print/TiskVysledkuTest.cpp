/*
 * Checks the result-list prints. Tests finish patrols with known times, let the print commands
 * rank them, and inspect the recorded documents. They check the head with its control columns, the
 * row contents and points, disqualified and unfinished patrols, pages of 24 rows, club lists, and
 * messages for clubs or categories without patrols. cas turns time text into a stored time.
 * dokoncit gives a patrol the same penalty, holding time and control results every time, so the
 * tests vary only the course and final times.
 */
#include "print/TiskVysledku.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "model/Cas.h"
#include "print/PrikazyTisku.h"
#include "print/ZavodTisku.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <gtest/gtest.h>

namespace {

const QString Tnr = QStringLiteral("Times New Roman");

// Dereferences the optional from textNaCas without a check, so it takes only time text that
// parses.
double cas(const char* text) {
    return *textNaCas(QString::fromLatin1(text));
}

// A finished patrol: on course `naTrati`, 3 penalty minutes, 1:30 holding.
void dokoncit(Hlidka& h, const char* naTrati, const char* konecny) {
    h.CasNaTrati = cas(naTrati);
    h.TrestneMinuty = 3;
    h.ZdrznyCas = cas("0:01:30");
    h.KonecnyCas = cas(konecny);
    // Control k gets the text of k % 3, so control 1 holds "1" and control 12 holds "0".
    for (int k = 1; k <= PocetKontrol; ++k)
        h.VysledekKontroly[k] = QStringLiteral("%1").arg(k % 3);
}

class TiskVysledkuTest : public ::testing::Test {
protected:
    TiskVysledkuTest() : data(nahoda) { naplnitZavodTisku(data.zavod()); }

    PevnyNahodnyZdroj nahoda;
    PracovniData data;
    SkriptovaneDialogy dialogy;
    ZaznamTisku zaznam;
};

TEST_F(TiskVysledkuTest, HeadAndRowsOfACategoryAfterRanking) {
    Zavod& z = data.zavod();
    // The trailing spaces of this abbreviation are kept, to show that the head prints it
    // unchanged.
    z.Discipliny[3].ZkratkaKontroly = QStringLiteral("Uz   ");
    // Entered in the wrong order: the print ranks first.
    dokoncit(pridatHlidku(z, QStringLiteral("Pomalý"), QStringLiteral("Zlín"), QStringLiteral("K1"),
                          QStringLiteral("Malá"), QStringLiteral("Brno")),
             "1:00:00", "1:01:30");
    dokoncit(
        pridatHlidku(z, QStringLiteral("Rychlý"), QStringLiteral("Zlín"), QStringLiteral("K1")),
        "0:40:00", "0:41:30");
    pridatHlidku(z, QStringLiteral("Bezčasu"), QStringLiteral("Zlín"), QStringLiteral("K1"));
    Hlidka& d = pridatHlidku(z, QStringLiteral("Diskvalifikovaný"), QStringLiteral("Zlín"),
                             QStringLiteral("K1"));
    // This patrol has the best times (0:31:30 final), yet it must come after the ranked patrols.
    dokoncit(d, "0:30:00", "0:31:30");
    d.Diskvalifikace = true;
    d.DuvodDiskvalifikace = QStringLiteral("neprošel kontrolou ");
    NaplnitTabulky(data);

    // Prints category 1 (Mladší žáci) alone.
    tisknoutVysledkyKategorie(data, dialogy, zaznam, {1, false});

    const QList<Dokument> dd = dokumenty(zaznam);
    ASSERT_EQ(dd.size(), 1);
    const Dokument& s = dd[0];
    EXPECT_EQ(s.front().radek(), QStringLiteral("stranka\t9\t2\t2100\t3010"));
    const auto titulek = textNa(s, 100, 30);
    ASSERT_TRUE(titulek);
    EXPECT_EQ(titulek->text, QStringLiteral("Výsledková listina - Mladší žáci"));
    EXPECT_EQ(titulek->pismo, pismoTestu(QStringLiteral("Bookman Old Style"), 13, true));
    EXPECT_EQ(textNa(s, 2850, 60)->text, QStringLiteral("strana: 1"));
    EXPECT_EQ(textNa(s, 1400, 110)->text, QStringLiteral("stanoviště"));
    EXPECT_EQ(textNa(s, 2660, 130)->text, QStringLiteral("postup"));
    // Control headings start at x 1173 and step by 53: K3 is at 1173 + 2×53 = 1279 and K12 at 1173
    // + 11×53 = 1756.
    EXPECT_EQ(textNa(s, 1173, 174)->text, QStringLiteral("K1"));
    EXPECT_EQ(textNa(s, 1279, 174)->text, QStringLiteral("Uz   ")) << "as stored";
    EXPECT_EQ(textNa(s, 1756, 174)->text, QStringLiteral("K12"));
    EXPECT_EQ(textNa(s, 1173, 174)->pismo, pismoTestu(QStringLiteral("Arial"), 6));
    // The head's column rules; 1806 closes the control area.
    for (int x : {100, 200, 300, 1170, 1806, 3000})
        EXPECT_TRUE(maCaru(s, x, 100, x, 200)) << x;

    // Row 1: the fastest patrol, ranked first.
    EXPECT_EQ(textNa(s, 110, 215)->text, QStringLiteral("1"));
    EXPECT_EQ(textNa(s, 110, 215)->pismo, pismoTestu(Tnr, 10, true));
    // Rychlý was the second patrol added, so its start number is 2 while its place is 1.
    EXPECT_EQ(textNa(s, 215, 219)->text, QStringLiteral("2"));
    EXPECT_EQ(textNa(s, 310, 210)->text, QStringLiteral("Jan Rychlý"));
    // A single racer leaves the club cell of the second line as an empty text.
    EXPECT_EQ(textNa(s, 750, 240)->text, QString());
    EXPECT_EQ(textNa(s, 1183, 223)->text, QStringLiteral("1"));
    // Row cells sit 10 right of their headings: control 1 at 1183 holds "1", control 12 at 1183 +
    // 11×53 holds 12 % 3 = "0".
    EXPECT_EQ(textNa(s, 1183 + 53 * 11, 223)->text, QStringLiteral("0"));
    // Course time, penalty minutes, holding time as minutes:seconds, final time and points follow
    // at x 1826, 1988, 2090, 2220 and 2380; the winner gets 100 points.
    EXPECT_EQ(textNa(s, 1826, 223)->text, QStringLiteral("0:40:00"));
    EXPECT_EQ(textNa(s, 1988, 223)->text, QStringLiteral("3"));
    EXPECT_EQ(textNa(s, 1988, 223)->pismo, pismoTestu(Tnr, 8, true));
    EXPECT_EQ(textNa(s, 2090, 223)->text, QStringLiteral("01:30"));
    EXPECT_EQ(textNa(s, 2220, 223)->text, QStringLiteral("0:41:30"));
    EXPECT_EQ(textNa(s, 2380, 223)->text, QStringLiteral("100"));
    // Rules between the control cells run through the row's band, 200 to 275.
    for (int x : {1223, 1276, 1806})
        EXPECT_TRUE(maCaru(s, x, 200, x, 275)) << x;

    // Row 2: the second, with points below 100 and a decimal comma.
    EXPECT_EQ(textNa(s, 110, 290)->text, QStringLiteral("2"));
    // Brno is the club of the second racer, Malá, on the row's second line.
    EXPECT_EQ(textNa(s, 750, 315)->text, QStringLiteral("Brno"));
    // 200 − 100 × 3690 / 2490 = 51.807…, printed with one decimal.
    EXPECT_EQ(textNa(s, 2380, 298)->text, QStringLiteral("51,8")) << "200 - 100 × 3690 s / 2490 s";

    // Row 3: the disqualified patrol, without control cells or times; the
    // patrol without a final time is not listed at all.
    EXPECT_EQ(textNa(s, 110, 365)->text, QStringLiteral("D"));
    // The reason is printed from the first control cell on, without its trailing space.
    EXPECT_EQ(textNa(s, 1183, 373)->text, QStringLiteral("Diskvalifikace: neprošel kontrolou"));
    EXPECT_FALSE(textNa(s, 1826, 373));
    EXPECT_FALSE(textNa(s, 2380, 373));
    // The rule at 1170 in front of the control area stays, but the rules between control cells,
    // such as 1223, are left out.
    EXPECT_TRUE(maCaru(s, 1170, 350, 1170, 425));
    EXPECT_FALSE(maCaru(s, 1223, 350, 1223, 425));
    EXPECT_FALSE(text(s, QStringLiteral("Jan Bezčasu")));
    // There is no fourth row: Bezčasu, without a final time, takes none.
    EXPECT_FALSE(textNa(s, 110, 440));
}

TEST_F(TiskVysledkuTest, PagesOf24Rows) {
    // Traced: 24 patrols fill page 1 and leave page 2 without rows; 25 put row 25 on page 2.
    for (const auto& [hlidek, stran] : QList<std::pair<int, int>>{{0, 1}, {24, 2}, {25, 2}}) {
        SCOPED_TRACE(hlidek);
        // Resets the race so the patrols of earlier cases do not carry over.
        naplnitZavodTisku(data.zavod());
        for (int i = 1; i <= hlidek; ++i)
            dokoncit(pridatHlidku(data.zavod(), QStringLiteral("H%1").arg(i),
                                  QStringLiteral("Zlín"), QStringLiteral("K1")),
                     "1:00:00", "1:00:00");
        zaznam.vymazat();
        // TiskVysledkuOddilu is given the race itself, so no tables are filled in this test.
        TiskVysledkuOddilu(zaznam, data.zavod(), QStringLiteral("Zlín"));
        const QList<Dokument> d = dokumenty(zaznam);
        ASSERT_EQ(d.size(), stran);
        EXPECT_EQ(textNa(d[0], 100, 30)->pismo.velikost, 10) << "a club's title is smaller";
        EXPECT_EQ(textNa(d.back(), 2850, 60)->text, QStringLiteral("strana: %1").arg(stran));
        if (hlidek == 25) {
            // Row 24 at 75×24 + 135 = 1935 is the last row on page 1.
            EXPECT_EQ(textNa(d[0], 310, 75 * 24 + 135)->text, QStringLiteral("Jan H24"));
            EXPECT_EQ(textNa(d[1], 310, 210)->text, QStringLiteral("Jan H25"));
        }
        if (hlidek == 24) {
            EXPECT_FALSE(textNa(d[1], 310, 210));
        }
    }
}

// An unranked patrol with a final time has an empty place; a patrol of two
// clubs is listed under both; a club without patrols is reported.
TEST_F(TiskVysledkuTest, ClubsAndAbsentClub) {
    Zavod& z = data.zavod();
    // Without a category the patrol is never ranked.
    dokoncit(pridatHlidku(z, QStringLiteral("Novák"), QStringLiteral("Zlín"), QString(),
                          QStringLiteral("Malá"), QStringLiteral("Brno")),
             "1:00:00", "1:01:30");
    NaplnitTabulky(data);
    // An empty club name with the second field true prints each club in turn: Zlín and Brno get
    // one document each, and Praha is reported.
    tisknoutVysledkyOddilu(data, dialogy, zaznam, {{}, true});
    const QList<Dokument> d = dokumenty(zaznam);
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(textNa(d[0], 100, 30)->text, QStringLiteral("Výsledková listina - Zlín"));
    EXPECT_EQ(textNa(d[1], 100, 30)->text, QStringLiteral("Výsledková listina - Brno"));
    // The unranked patrol's place cell holds an empty text.
    EXPECT_EQ(textNa(d[0], 110, 215)->text, QString());
    // The same patrol is listed under Brno as well.
    EXPECT_EQ(textNa(d[1], 310, 210)->text, QStringLiteral("Jan Novák"));
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Oddíl Praha se nenachází ve startovní listině.")});
}

// The presence test looks at every patrol; the print lists only finished ones,
// so a category whose patrols have no time prints its head only.
TEST_F(TiskVysledkuTest, CategoryWithoutTimesPrintsItsHeadAndAnEmptyOneIsReported) {
    pridatHlidku(data.zavod(), QStringLiteral("Novák"), QStringLiteral("Zlín"),
                 QStringLiteral("K1"));
    NaplnitTabulky(data);
    // Category 1 holds only Novák, who has no final time, so its document has no row; category 2
    // has no patrol at all and is reported.
    tisknoutVysledkyKategorie(data, dialogy, zaznam, {1, true});
    const QList<Dokument> d = dokumenty(zaznam);
    ASSERT_EQ(d.size(), 1);
    EXPECT_FALSE(textNa(d[0], 310, 210));
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral(
                  "Věková kategorie Starší žáci se nenachází ve startovní listině.")});
}

} // namespace
