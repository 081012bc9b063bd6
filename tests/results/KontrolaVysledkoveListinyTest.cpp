/*
 * Checks KontrolaVysledkoveListiny, which lists how many patrols in each age category still lack a
 * final time. Its output is a heading, one line per category in the race's order holding a count
 * or "kompletní", and a trailing empty line. The fixture fills the sample race and then the
 * working tables. The tests cover a filtered view, a cleared results table and a race that went
 * through its file.
 */
#include "results/KontrolaVysledkoveListiny.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "model/SouborZavodu.h"
#include "results/PohledyVysledku.h"
#include "results/VymazaniVysledku.h"
#include "results/ZavodPohleduVysledku.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// "  ", the name padded to 50 characters, " " and the state.
QString radek(const char* nazev, int mezer, const char* stav) {
    // For the expected names, the name plus padding reaches 50 characters; for example, "Mladší
    // žáci" has 11 characters and 39 spaces. The state then starts at index 2 + 50 + 1 = 53.
    return QStringLiteral("  ") + QString::fromUtf8(nazev) + QString(mezer, QLatin1Char(' ')) +
           QLatin1Char(' ') + QString::fromUtf8(stav);
}

const QString Nadpis = QStringLiteral("ZBÝVÁ ZPRACOVAT HLÍDEK, PODLE VĚKOVÉ KATEGORIE");

class KontrolaVysledkoveListinyTest : public ::testing::Test {
protected:
    KontrolaVysledkoveListinyTest() {
        naplnitZavodPohleduVysledku(data.zavod());
        NaplnitTabulky(data);
    }

    // Declared before data, because data is initialised with a reference to it and members are
    // built in declaration order.
    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PracovniData data{nahoda};
};

TEST_F(KontrolaVysledkoveListinyTest, CountsThePatrolsWithoutAFinalTimePerCategory) {
    // K1: both patrols wait; K2: one ranked, one disqualified with a final time;
    // the first "Dospělí" has no patrol, the second one patrol waiting.
    const QStringList ocekavane = {
        Nadpis,
        radek("Mladší žáci", 39, "2"),
        radek("Starší žáci", 39, "kompletní"),
        radek("Dospělí", 43, "kompletní"),
        radek("Dospělí", 43, "1"),
        radek("Veteráni", 42, "kompletní"),
        QString(),
    };
    EXPECT_EQ(KontrolaVysledkoveListiny(data), ocekavane);
    // No dialog is used, because the check only reads.
    EXPECT_TRUE(dialogy.volani().isEmpty());
}

TEST_F(KontrolaVysledkoveListinyTest, EveryCountStartsInTheSameColumn) {
    const QStringList radky = KontrolaVysledkoveListiny(data);
    ASSERT_EQ(radky.size(), 7);
    // Rows 1 to 5 are the category lines; the heading is row 0 and the empty line is row 6.
    for (int i = 1; i <= 5; ++i) {
        ASSERT_GT(radky[i].size(), 53) << i;
        EXPECT_EQ(radky[i][52], QLatin1Char(' ')) << i;
        EXPECT_NE(radky[i][53], QLatin1Char(' ')) << i;
    }
}

TEST_F(KontrolaVysledkoveListinyTest, ReadsTheWholeTableEvenFromAFilteredView) {
    ASSERT_TRUE(ZobrazitVysledkyKategorie(data, dialogy, QStringLiteral("Starší žáci")));

    const QStringList radky = KontrolaVysledkoveListiny(data);

    EXPECT_EQ(radky.value(1), radek("Mladší žáci", 39, "2"));
    EXPECT_EQ(radky.value(4), radek("Dospělí", 43, "1"));
    // The check leaves the results table in the complete view with every patrol, whatever view was
    // shown before.
    EXPECT_EQ(data.pohledVysledku(), PohledVysledku::Komplet);
    EXPECT_EQ(idVysledkoveListiny(data.vysledkovaListina()), (QList<int>{11, 12, 13, 14, 15}));
}

TEST_F(KontrolaVysledkoveListinyTest, AfterClearingEveryPatrolWaits) {
    // Answers the clearing confirmation with yes in advance, so the scripted dialog lets the
    // clearing proceed.
    dialogy.odpovedet(Dialogy::Odpoved::Ano);
    ASSERT_TRUE(VymazatVysledkovouListinu(data, dialogy));

    const QStringList radky = KontrolaVysledkoveListiny(data);

    // Once cleared, every patrol of a category waits, so the second category counts both its
    // patrols. Categories without patrols stay complete.
    EXPECT_EQ(radky.value(2), radek("Starší žáci", 39, "2"));
    EXPECT_EQ(radky.value(3), radek("Dospělí", 43, "kompletní"));
    EXPECT_EQ(radky.value(5), radek("Veteráni", 42, "kompletní"));
}

TEST_F(KontrolaVysledkoveListinyTest, WorksOnARaceReadFromItsFile) {
    // The way the command line runs it: read the file, fill the tables, check.
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString cesta = slozka.filePath(QStringLiteral("zavod.dat"));
    // An empty string from ulozitZavod or nacistZavod means success; otherwise the string holds
    // the error.
    ASSERT_EQ(ulozitZavod(data.zavod(), cesta), QString());

    PracovniData nactena{nahoda};
    ASSERT_EQ(nacistZavod(cesta, nactena.zavod()), QString());
    // Loading fills only the race, so the tables are filled from it before the check, as in the
    // fixture.
    NaplnitTabulky(nactena);

    EXPECT_EQ(KontrolaVysledkoveListiny(nactena), KontrolaVysledkoveListiny(data));
    EXPECT_EQ(KontrolaVysledkoveListiny(nactena).value(1), radek("Mladší žáci", 39, "2"));
}

} // namespace
