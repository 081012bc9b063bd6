/*
 * Tests the club settings window, a sorted list of clubs with a name box and buttons to add,
 * rename, delete and find. Changes reach the race slots, the start and result lists and the
 * patrols at once, without an OK step. The fixture gives the race four clubs, including the
 * unregistered placeholder, and two patrols that use Čápi and Sokol in both club slots. It then
 * fills the tables and shows the window, which builds its list from the race. Messages are
 * recorded by SkriptovaneDialogy.
 */
#include "settings/ui/frmNastaveniOddilu.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "model/VychoziZavod.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Placeholder club that can be neither renamed nor deleted; patrols of a deleted club are moved to
// it.
const QString Neregistrovany = QStringLiteral("neregistrován(a)");

// Types text key by key, as a keyboard delivers it (letters outside Latin-1 too).
void napsat(QWidget* pole, const QString& text) {
    for (char32_t znak : QStringView(text).toUcs4()) {
        const QString t = QString::fromUcs4(&znak, 1);
        QKeyEvent stisk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, t);
        QApplication::sendEvent(pole, &stisk);
        QKeyEvent uvolneni(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, t);
        QApplication::sendEvent(pole, &uvolneni);
    }
}

class frmNastaveniOddiluTest : public ::testing::Test {
protected:
    frmNastaveniOddiluTest() : data(nahoda) {
        Zavod& z = data.zavod();
        naplnitVychozimiHodnotami(z, nahoda);
        // The slots hold the clubs unsorted, so the list's order comes from the window's sorting.
        const QStringList oddily = {"Sokol", "neregistrován(a)", "Žabky", "Čápi"};
        z.PocetOddilu = static_cast<int16_t>(oddily.size());
        for (int i = 0; i < oddily.size(); ++i)
            z.Oddily[i + 1].NazevOddilu = oddily[i];
        z.PocetHlidek = 2;
        z.Hlidky[1].ID = 11;
        z.Hlidky[1].Oddil1 = QStringLiteral("Čápi");
        z.Hlidky[1].Oddil2 = QStringLiteral("Sokol");
        z.Hlidky[2] = prazdnaHlidka();
        z.Hlidky[2].ID = 12;
        z.Hlidky[2].Oddil1 = QStringLiteral("Sokol");
        z.Hlidky[2].Oddil2 = QStringLiteral("Čápi");
        NaplnitTabulky(data);
        okno.show();
    }

    template <typename T> T* prvek(const char* nazev) {
        T* p = okno.findChild<T*>(QString::fromLatin1(nazev));
        EXPECT_NE(p, nullptr) << nazev;
        return p;
    }
    QLineEdit* txtOddil() { return prvek<QLineEdit>("txtOddil"); }
    QListWidget* lstOddily() { return prvek<QListWidget>("lstOddily"); }
    void stisknout(const char* tlacitko) {
        QTest::mouseClick(prvek<QPushButton>(tlacitko), Qt::LeftButton);
    }
    QStringList seznam() {
        QStringList polozky;
        for (int i = 0; i < lstOddily()->count(); ++i)
            polozky.append(lstOddily()->item(i)->text());
        return polozky;
    }
    // Requires exactly one exact match, then scrolls to the item and clicks it as a user would.
    void kliknoutNa(const QString& nazev) {
        const auto nalezene = lstOddily()->findItems(nazev, Qt::MatchExactly);
        ASSERT_EQ(nalezene.size(), 1) << nazev.toStdString();
        QListWidget* l = lstOddily();
        l->scrollToItem(nalezene.front());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(nalezene.front()).center());
    }
    // Reads slots 1..PocetOddilu, to show that the slots follow the list's order.
    QStringList sloty() const {
        QStringList nazvy;
        for (int i = 1; i <= data.zavod().PocetOddilu; ++i)
            nazvy.append(data.zavod().Oddily[i].NazevOddilu);
        return nazvy;
    }

    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PracovniData data;
    // okno is declared last, so data and dialogy exist before the window receives them.
    frmNastaveniOddilu okno{data, dialogy};
};

TEST_F(frmNastaveniOddiluTest, ShowsTheClubsOfTheRaceSorted) {
    EXPECT_EQ(okno.objectName(), QStringLiteral("frmNastaveniOddilu"));
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Nastavení - Oddílů"));
    EXPECT_TRUE(okno.isModal());
    // Čápi comes before "neregistrován(a)", although Č has a higher UTF-16 code than n, so the
    // list is not sorted by raw code units.
    EXPECT_EQ(seznam(), (QStringList{"Čápi", "neregistrován(a)", "Sokol", "Žabky"}));
    EXPECT_EQ(txtOddil()->maxLength(), 20);
    const QStringList tlacitka = {"cmdPridat", "cmdUpravit", "cmdSmazat", "cmdNajit", "cmdZavrit"};
    const QStringList titulky = {"&Přidat", "&Upravit", "&Smazat", "&Najít", "&Zavřít"};
    for (int i = 0; i < tlacitka.size(); ++i)
        EXPECT_EQ(prvek<QPushButton>(tlacitka[i].toLatin1().constData())->text(), titulky[i]);
}

TEST_F(frmNastaveniOddiluTest, NameBoxRefusesCharactersOutsideTheAllowedCodes) {
    txtOddil()->setFocus();
    // Ď, the underscore, Ü, ñ and 中 are refused, while á, í, the space and the euro sign are kept.
    napsat(txtOddil(), QStringLiteral("Ďáb_lík Ü€ñ中"));
    EXPECT_EQ(txtOddil()->text(), QStringLiteral("áblík €"));

    // Backspace still works in the filtered box.
    QTest::keyClick(txtOddil(), Qt::Key_Backspace);
    EXPECT_EQ(txtOddil()->text(), QStringLiteral("áblík "));
}

TEST_F(frmNastaveniOddiluTest, EnterAddsTheTypedClub) {
    txtOddil()->setFocus();
    // Return in the box adds the club, and the surrounding spaces are trimmed to "Lvi".
    QTest::keyClicks(txtOddil(), QStringLiteral("  Lvi "));
    QTest::keyClick(txtOddil(), Qt::Key_Return);

    EXPECT_TRUE(dialogy.zpravy().isEmpty());
    EXPECT_EQ(seznam(), (QStringList{"Čápi", "Lvi", "neregistrován(a)", "Sokol", "Žabky"}));
    EXPECT_EQ(sloty(), seznam());
    EXPECT_EQ(data.zavod().PocetOddilu, 5);
    EXPECT_TRUE(txtOddil()->text().isEmpty());
}

TEST_F(frmNastaveniOddiluTest, RefusedAddShowsItsMessageAndEmptiesTheBox) {
    QTest::keyClicks(txtOddil(), QStringLiteral("Sokol"));
    // The duplicate is refused, but the box is still emptied and the slots are rewritten.
    stisknout("cmdPridat");

    ASSERT_EQ(dialogy.volani().size(), 1);
    EXPECT_EQ(dialogy.volani()[0].text, QStringLiteral("Tento název oddílu je již vložen."));
    EXPECT_EQ(dialogy.volani()[0].titulek, QStringLiteral("Upozornění"));
    EXPECT_EQ(dialogy.volani()[0].ikona, Dialogy::Ikona::Informace);
    EXPECT_TRUE(txtOddil()->text().isEmpty());
    EXPECT_EQ(data.zavod().PocetOddilu, 4);
    // The slots take the list's order even so.
    EXPECT_EQ(sloty(), (QStringList{"Čápi", "neregistrován(a)", "Sokol", "Žabky"}));
}

TEST_F(frmNastaveniOddiluTest, ClickedClubCanBeRenamed) {
    // Clicking a club copies its name into the box.
    kliknoutNa(QStringLiteral("Sokol"));
    EXPECT_EQ(txtOddil()->text(), QStringLiteral("Sokol"));

    txtOddil()->selectAll();
    QTest::keyClicks(txtOddil(), QStringLiteral("Orli"));
    stisknout("cmdUpravit");

    EXPECT_TRUE(dialogy.zpravy().isEmpty());
    EXPECT_EQ(seznam(), (QStringList{"Čápi", "neregistrován(a)", "Orli", "Žabky"}));
    EXPECT_EQ(sloty(), seznam());
    EXPECT_TRUE(txtOddil()->text().isEmpty());
    // The new name replaces the old one in every list and every patrol, in either club slot.
    EXPECT_EQ(data.startovniListina().text(1, Stl::Oddil2), QStringLiteral("Orli"));
    EXPECT_EQ(data.startovniListina().text(2, Stl::Oddil1), QStringLiteral("Orli"));
    EXPECT_EQ(data.vysledkovaListina().text(1, Vsl::Oddil2), QStringLiteral("Orli"));
    EXPECT_EQ(data.vysledkovaListina().text(2, Vsl::Oddil1), QStringLiteral("Orli"));
    EXPECT_EQ(data.zavod().Hlidky[1].Oddil2, QStringLiteral("Orli"));
    EXPECT_EQ(data.zavod().Hlidky[2].Oddil1, QStringLiteral("Orli"));
}

TEST_F(frmNastaveniOddiluTest, RenamingWithoutSelectionAndNameShowsBothMessages) {
    // A single press reports both problems, in this order.
    stisknout("cmdUpravit");
    EXPECT_EQ(dialogy.zpravy(),
              (QStringList{"Není vybrána žádná položka.", "Není zadán název oddílu."}));
}

TEST_F(frmNastaveniOddiluTest, UnregisteredCanBeNeitherRenamedNorDeleted) {
    kliknoutNa(Neregistrovany);
    txtOddil()->setText(QStringLiteral("Nikdo"));
    stisknout("cmdUpravit");
    kliknoutNa(Neregistrovany);
    stisknout("cmdSmazat");

    EXPECT_EQ(dialogy.zpravy(),
              (QStringList{"Tato položka nelze upravit.", "Tato položka nelze smazat."}));
    EXPECT_EQ(seznam(), (QStringList{"Čápi", "neregistrován(a)", "Sokol", "Žabky"}));
}

TEST_F(frmNastaveniOddiluTest, DeletingMovesItsPatrolsToUnregistered) {
    kliknoutNa(QStringLiteral("Čápi"));
    // Every place that used Čápi now holds the placeholder; Sokol in patrol 1's other slot is
    // kept.
    stisknout("cmdSmazat");

    EXPECT_TRUE(dialogy.zpravy().isEmpty());
    EXPECT_EQ(seznam(), (QStringList{"neregistrován(a)", "Sokol", "Žabky"}));
    EXPECT_EQ(data.zavod().PocetOddilu, 3);
    EXPECT_EQ(sloty(), seznam());
    EXPECT_EQ(data.startovniListina().text(1, Stl::Oddil1), Neregistrovany);
    EXPECT_EQ(data.startovniListina().text(2, Stl::Oddil2), Neregistrovany);
    EXPECT_EQ(data.vysledkovaListina().text(2, Vsl::Oddil2), Neregistrovany);
    EXPECT_EQ(data.zavod().Hlidky[1].Oddil1, Neregistrovany);
    EXPECT_EQ(data.zavod().Hlidky[2].Oddil2, Neregistrovany);
    EXPECT_EQ(data.zavod().Hlidky[1].Oddil2, QStringLiteral("Sokol"));
    EXPECT_TRUE(txtOddil()->text().isEmpty());
}

TEST_F(frmNastaveniOddiluTest, DeletingWithoutSelectionIsRefused) {
    stisknout("cmdSmazat");
    EXPECT_EQ(dialogy.zpravy(), QStringList{"Není vybrána žádná položka."});
    EXPECT_EQ(data.zavod().PocetOddilu, 4);
}

TEST_F(frmNastaveniOddiluTest, FindSelectsTheClubAndEmptiesTheBox) {
    napsat(txtOddil(), QStringLiteral("Žabky"));
    // A match selects the club, empties the box and gives the box focus again.
    stisknout("cmdNajit");

    EXPECT_TRUE(dialogy.zpravy().isEmpty());
    ASSERT_NE(lstOddily()->currentItem(), nullptr);
    EXPECT_EQ(lstOddily()->currentItem()->text(), QStringLiteral("Žabky"));
    EXPECT_TRUE(lstOddily()->currentItem()->isSelected());
    EXPECT_TRUE(txtOddil()->text().isEmpty());
    EXPECT_EQ(okno.focusWidget(), txtOddil());

    QTest::keyClicks(txtOddil(), QStringLiteral("Vlci"));
    // A name with no match is reported, and the box is emptied as well.
    stisknout("cmdNajit");
    EXPECT_EQ(dialogy.zpravy(), QStringList{"Tento název oddílu nebyl nalezen."});
    EXPECT_TRUE(txtOddil()->text().isEmpty());
}

TEST_F(frmNastaveniOddiluTest, ShowingAgainRebuildsTheListFromTheRace) {
    // Showing the window again rebuilds the list from the race slots, so a change made while it
    // was hidden appears, sorted.
    okno.hide();
    data.zavod().Oddily[1].NazevOddilu = QStringLiteral("Bobři");
    okno.show();
    EXPECT_EQ(seznam(), (QStringList{"Bobři", "Čápi", "neregistrován(a)", "Žabky"}));
}

TEST_F(frmNastaveniOddiluTest, CloseButtonClosesTheWindow) {
    stisknout("cmdZavrit");
    EXPECT_FALSE(okno.isVisible());
}

} // namespace
