/*
 * Drives the results-view frame over the five-patrol race of naplnitZavodPohleduVysledku as a user
 * would. The fixture fills the race, builds the working tables from it and fills the frame's
 * lists; each test then clicks an option or picks a list item and reads back the patrol IDs held
 * by the shared results table. Two signal spies count view changes and option changes separately,
 * because choosing an option alone changes no view. SkriptovaneDialogy records every message the
 * frame shows, so an empty record means the frame stayed silent.
 */
#include "results/ui/RamecPohleduVysledku.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "results/ZavodPohleduVysledku.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// IDs 11 to 15 of the five patrols in record order. The old result in slot MaxHlidek (ID 99) lies
// beyond PocetHlidek and is expected in no view.
const QList<int> VsechnyHlidky = {11, 12, 13, 14, 15};

class RamecPohleduVysledkuTest : public ::testing::Test {
protected:
    // The order matters: the tables are built from the filled race, and the lists are filled from
    // its categories and clubs before the frame is shown.
    RamecPohleduVysledkuTest() {
        naplnitZavodPohleduVysledku(data.zavod());
        NaplnitTabulky(data);
        ramec.naplnitSeznamy();
        ramec.show();
    }

    // Looks a child up by its object name. A missing child fails the test with that name, but null
    // still goes back to the caller.
    template <typename T> T* prvek(RamecPohleduVysledku& r, const char* nazev) {
        T* p = r.findChild<T*>(QString::fromUtf8(nazev));
        EXPECT_NE(p, nullptr) << nazev;
        return p;
    }
    // Null means the fixture's own frame; the tab test passes its second frame here.
    QRadioButton* moznost(const char* nazev, RamecPohleduVysledku* r = nullptr) {
        return prvek<QRadioButton>(r ? *r : ramec, nazev);
    }
    QComboBox* seznam(const char* nazev, RamecPohleduVysledku* r = nullptr) {
        return prvek<QComboBox>(r ? *r : ramec, nazev);
    }
    QLabel* popisek() { return prvek<QLabel>(ramec, "lblKompletniVysledkovaListina"); }

    // An item picked from the open list, which counts even when it is the
    // item already shown.
    static void zvolit(QComboBox* cbo, int index) {
        cbo->setCurrentIndex(index);
        // setCurrentIndex never emits activated, so it is emitted by hand.
        emit cbo->activated(index);
    }

    static QStringList polozky(const QComboBox* cbo) {
        QStringList texty;
        for (int i = 0; i < cbo->count(); ++i)
            texty.append(cbo->itemText(i));
        return texty;
    }

    // Which of the label and the two lists are enabled.
    std::tuple<bool, bool, bool> povoleni() {
        // In the complete view this reads (true, false, false); each option enables only its own
        // control.
        return {popisek()->isEnabled(), seznam("cboVslKategorie")->isEnabled(),
                seznam("cboVslOddil")->isEnabled()};
    }

    QList<int> tabulka() { return idVysledkoveListiny(data.vysledkovaListina()); }

    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PracovniData data{nahoda};
    // Members are built in declaration order, so data exists before the frame that uses it, and
    // the spies below connect to a finished frame.
    RamecPohleduVysledku ramec{data, dialogy};
    QSignalSpy pohledZmenen{&ramec, &RamecPohleduVysledku::pohledZmenen};
    QSignalSpy volbaZmenena{&ramec, &RamecPohleduVysledku::volbaPohleduZmenena};
};

TEST_F(RamecPohleduVysledkuTest, OpensOnTheCompleteViewWithTheRaceLists) {
    EXPECT_EQ(ramec.objectName(), QStringLiteral("fraVslFrame2"));
    EXPECT_EQ(ramec.title(), QStringLiteral("Zobrazit podle"));
    EXPECT_EQ(popisek()->text(), QStringLiteral("Kompletní výsledková listina"));
    EXPECT_TRUE(moznost("optVslKomplet")->isChecked());
    EXPECT_EQ(povoleni(), std::make_tuple(true, false, false));
    // Categories in slot order, clubs alphabetically.
    EXPECT_EQ(polozky(seznam("cboVslKategorie")),
              (QStringList{QStringLiteral("Mladší žáci"), QStringLiteral("Starší žáci"),
                           QStringLiteral("Dospělí"), QStringLiteral("Dospělí"),
                           QStringLiteral("Veteráni")}));
    // 'neregistrován(a)' sorts before 'Zlín' although 'n' follows 'Z' by character code, so clubs
    // are not sorted by plain code.
    EXPECT_EQ(polozky(seznam("cboVslOddil")),
              (QStringList{QStringLiteral("Adamov"), QStringLiteral("Brno"),
                           QStringLiteral("neregistrován(a)"), QStringLiteral("Zlín")}));
    EXPECT_EQ(seznam("cboVslKategorie")->currentIndex(), 0);
    EXPECT_EQ(seznam("cboVslOddil")->currentIndex(), 0);
    EXPECT_EQ(tabulka(), VsechnyHlidky);
    EXPECT_TRUE(dialogy.volani().isEmpty());
}

TEST_F(RamecPohleduVysledkuTest, TheCategoryOptionWaitsForAnItemOfItsList) {
    // The option only enables its list. The table keeps every patrol until an item is picked, so
    // volbaPohleduZmenena fires and pohledZmenen does not.
    QTest::mouseClick(moznost("optVslKategorie"), Qt::LeftButton);

    EXPECT_TRUE(moznost("optVslKategorie")->isChecked());
    EXPECT_FALSE(moznost("optVslKomplet")->isChecked());
    EXPECT_EQ(povoleni(), std::make_tuple(false, true, false));
    EXPECT_EQ(ramec.zvolenyPohled(), PohledVysledku::Kategorie);
    EXPECT_EQ(volbaZmenena.count(), 1);
    EXPECT_EQ(pohledZmenen.count(), 0);
    EXPECT_EQ(tabulka(), VsechnyHlidky);

    // Down moves from index 0, 'Mladší žáci', to 'Starší žáci' (K2). Its patrols are ID 11 and the
    // disqualified ID 14, which the view keeps.
    QTest::keyClick(seznam("cboVslKategorie"), Qt::Key_Down);

    EXPECT_EQ(seznam("cboVslKategorie")->currentText(), QStringLiteral("Starší žáci"));
    EXPECT_EQ(tabulka(), (QList<int>{11, 14}));
    EXPECT_EQ(data.pohledVysledku(), PohledVysledku::Kategorie);
    EXPECT_EQ(data.vysledkovaListina().aktualniRadek(), 1);
    EXPECT_EQ(pohledZmenen.count(), 1);
    EXPECT_TRUE(dialogy.volani().isEmpty());
}

TEST_F(RamecPohleduVysledkuTest, ACategoryWithoutPatrolsIsReportedAndTheTableStays) {
    QTest::mouseClick(moznost("optVslKategorie"), Qt::LeftButton);
    QTest::keyClick(seznam("cboVslKategorie"), Qt::Key_Down);
    ASSERT_EQ(tabulka(), (QList<int>{11, 14}));

    // End jumps to 'Veteráni' (K5), which no patrol starts in. The frame reports it and leaves the
    // K2 rows and the view count as they were.
    QTest::keyClick(seznam("cboVslKategorie"), Qt::Key_End);

    EXPECT_EQ(seznam("cboVslKategorie")->currentText(), QStringLiteral("Veteráni"));
    EXPECT_EQ(dialogy.zpravy(), QStringList{QStringLiteral(
                                    "Nebyla nalezena hlídka startující pod touto kategorií.")});
    EXPECT_EQ(tabulka(), (QList<int>{11, 14}));
    EXPECT_EQ(pohledZmenen.count(), 1);
}

TEST_F(RamecPohleduVysledkuTest, TheClubViewShowsPairsWithOneRacerOfTheClubAndBackToComplete) {
    QTest::mouseClick(moznost("optVslOddil"), Qt::LeftButton);
    EXPECT_EQ(povoleni(), std::make_tuple(false, false, true));
    EXPECT_EQ(tabulka(), VsechnyHlidky);

    // Down from 'Adamov' at index 0 gives 'Brno'. It matches ID 12 although that club reads 'Brno
    // ' with trailing spaces.
    QTest::keyClick(seznam("cboVslOddil"), Qt::Key_Down);

    ASSERT_EQ(seznam("cboVslOddil")->currentText(), QStringLiteral("Brno"));
    // Patrol 13 is in the view by its second racer only.
    EXPECT_EQ(tabulka(), (QList<int>{12, 13}));
    EXPECT_EQ(data.pohledVysledku(), PohledVysledku::Oddil);
    EXPECT_EQ(pohledZmenen.count(), 1);

    // Index 2 is 'neregistrován(a)', a club no patrol has.
    zvolit(seznam("cboVslOddil"), 2);
    EXPECT_EQ(dialogy.zpravy(),
              QStringList{QStringLiteral("Nebyla nalezena hlídka startující pod tímto oddílem.")});
    EXPECT_EQ(tabulka(), (QList<int>{12, 13}));

    QTest::mouseClick(moznost("optVslKomplet"), Qt::LeftButton);

    EXPECT_TRUE(moznost("optVslKomplet")->isChecked());
    EXPECT_EQ(povoleni(), std::make_tuple(true, false, false));
    EXPECT_EQ(tabulka(), VsechnyHlidky);
    EXPECT_EQ(data.pohledVysledku(), PohledVysledku::Komplet);
    EXPECT_EQ(pohledZmenen.count(), 2);
}

TEST_F(RamecPohleduVysledkuTest, ChoosingTheShownItemAgainOrRefreshingShowsTheNewRecordOrder) {
    QTest::mouseClick(moznost("optVslOddil"), Qt::LeftButton);
    zvolit(seznam("cboVslOddil"), 3); // Zlín
    // Zlín matches IDs 11 and 15 by both racers and ID 13 by its first.
    ASSERT_EQ(tabulka(), (QList<int>{11, 13, 15}));

    auto& h = data.zavod().Hlidky;
    // Swapping slots 1 and 5 gives the record order 15, 12, 13, 14, 11. Picking the shown item
    // again rebuilds the view, so Zlín reads 15, 13, 11.
    std::swap(h[1], h[5]);
    zvolit(seznam("cboVslOddil"), 3);
    EXPECT_EQ(tabulka(), (QList<int>{15, 13, 11}));

    // As ranking refreshes the chosen view.
    std::swap(h[1], h[3]);
    // After slots 1 and 3 swap, slot 1 holds ID 13 and slot 3 holds ID 15, giving 13, 15, 11. Each
    // of the three rebuilds counts as one view change.
    ramec.zobrazitVybranyPohled();
    EXPECT_EQ(tabulka(), (QList<int>{13, 15, 11}));
    EXPECT_EQ(pohledZmenen.count(), 3);
}

TEST_F(RamecPohleduVysledkuTest, TheListsDoNotFilterWhileTheirTabIsNotInFront) {
    QTabWidget zalozky;
    // The tab widget owns the frame. Its first tab is the current one, so this frame starts behind
    // it.
    auto* ramecNaZalozce = new RamecPohleduVysledku(data, dialogy);
    zalozky.addTab(new QWidget, QStringLiteral("Startovní listina"));
    zalozky.addTab(ramecNaZalozce, QStringLiteral("Výsledková listina"));
    ramecNaZalozce->naplnitSeznamy();
    moznost("optVslKategorie", ramecNaZalozce)->click();

    // Index 1 (K2) changes nothing while the tab is behind: the view in data stays complete and no
    // message is shown.
    zvolit(seznam("cboVslKategorie", ramecNaZalozce), 1);

    EXPECT_EQ(tabulka(), VsechnyHlidky);
    EXPECT_EQ(data.pohledVysledku(), PohledVysledku::Komplet);
    EXPECT_TRUE(dialogy.volani().isEmpty());

    // Not even a category without patrols says anything there.
    zvolit(seznam("cboVslKategorie", ramecNaZalozce), 4);
    EXPECT_TRUE(dialogy.volani().isEmpty());

    // Bringing the tab to the front is enough for the same pick to filter, even though the tab
    // widget is never shown.
    zalozky.setCurrentIndex(1);
    zvolit(seznam("cboVslKategorie", ramecNaZalozce), 1);
    EXPECT_EQ(tabulka(), (QList<int>{11, 14}));
}

TEST_F(RamecPohleduVysledkuTest, EditingDisablesTheFrameAndBrowsingBringsBackTheChosenList) {
    QTest::mouseClick(moznost("optVslOddil"), Qt::LeftButton);

    ramec.nastavitProhlizeni(false);
    for (const char* nazev : {"optVslKomplet", "optVslKategorie", "optVslOddil"})
        EXPECT_FALSE(moznost(nazev)->isEnabled()) << nazev;
    EXPECT_EQ(povoleni(), std::make_tuple(false, false, false));

    // Browsing enables the options again and, of the three other controls, only the club list,
    // because the club option is still chosen.
    ramec.nastavitProhlizeni(true);
    for (const char* nazev : {"optVslKomplet", "optVslKategorie", "optVslOddil"})
        EXPECT_TRUE(moznost(nazev)->isEnabled()) << nazev;
    EXPECT_EQ(povoleni(), std::make_tuple(false, false, true));
}

TEST_F(RamecPohleduVysledkuTest, TheOptionFollowsWhenStoringTheTablesBringsBackEveryPatrol) {
    QTest::mouseClick(moznost("optVslOddil"), Qt::LeftButton);
    // Index 1 is Brno: IDs 12 and 13.
    zvolit(seznam("cboVslOddil"), 1);
    ASSERT_EQ(tabulka(), (QList<int>{12, 13}));

    // Reordering the shown rows keeps the view.
    data.vysledkovaListina().seradit(Vsl::StartovniCislo, Mrizka::Razeni::CiselneSestupne);
    EXPECT_TRUE(moznost("optVslOddil")->isChecked());

    // Storing the tables back into the records rebuilds the table with all five patrols, and the
    // option returns to the complete view with it.
    UlozitTabulkyDoZaznamu(data);

    EXPECT_EQ(tabulka().size(), 5);
    EXPECT_TRUE(moznost("optVslKomplet")->isChecked());
    EXPECT_EQ(povoleni(), std::make_tuple(true, false, false));
}

TEST_F(RamecPohleduVysledkuTest, SelectingTheCompleteViewRebuildsTheTable) {
    QTest::mouseClick(moznost("optVslKategorie"), Qt::LeftButton);
    // Index 0 is K1: IDs 12 and 15. ID 12's category ' K1 ' matches despite its surrounding
    // spaces.
    zvolit(seznam("cboVslKategorie"), 0);
    ASSERT_EQ(tabulka(), (QList<int>{12, 15}));

    ramec.vybratKomplet();

    EXPECT_TRUE(moznost("optVslKomplet")->isChecked());
    EXPECT_EQ(povoleni(), std::make_tuple(true, false, false));
    EXPECT_EQ(tabulka(), VsechnyHlidky);
    // Two view changes in all: the category pick and the complete view.
    EXPECT_EQ(pohledZmenen.count(), 2);
}

TEST_F(RamecPohleduVysledkuTest, RefillingTheListsReturnsToTheCompleteView) {
    QTest::mouseClick(moznost("optVslKategorie"), Qt::LeftButton);
    zvolit(seznam("cboVslKategorie"), 1);
    data.zavod().VekoveKategorie[2].NazevKategorie = QStringLiteral("Starší");

    // Refilling picks up the renamed category. It puts both lists back on index 0 and the frame
    // back on the complete view, without a message.
    ramec.naplnitSeznamy();

    EXPECT_EQ(seznam("cboVslKategorie")->itemText(1), QStringLiteral("Starší"));
    EXPECT_EQ(seznam("cboVslKategorie")->currentIndex(), 0);
    EXPECT_TRUE(moznost("optVslKomplet")->isChecked());
    EXPECT_EQ(povoleni(), std::make_tuple(true, false, false));
    EXPECT_EQ(tabulka(), VsechnyHlidky);
    EXPECT_TRUE(dialogy.volani().isEmpty());
}

} // namespace
