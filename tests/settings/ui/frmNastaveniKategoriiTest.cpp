/*
 * Tests the age-category dialog, which edits the categories in a grid and in five fields and
 * writes the race back only on OK. The fixture sets up a default race with patrols in K1, K18 and
 * K17 and fills the tables, with PevneHodiny fixed at the year 2004 so default birth years are
 * predictable. Tests change the race first and then call otevrit, so the new window sees those
 * values. The tests cover field limits, live grid editing, digit-only year boxes, adding and
 * removing rows within 1 to 40, defaults from the clock, checks made on OK, and discarding on
 * Storno or close.
 */
#include "settings/ui/frmNastaveniKategorii.h"

#include "common/PevneHodiny.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "model/VychoziZavod.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"
#include "tables/ui/TabulkaMrizky.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Types text key by key; characters beyond ASCII arrive as a keyboard layout
// sends them, with their text and no key code of their own.
void napsat(QWidget* pole, const QString& text) {
    for (const QChar znak : text) {
        // For ASCII, keyClick derives both the key code and the text from the char, so the year
        // boxes see digits as real digit keys.
        if (znak.unicode() < 128)
            QTest::keyClick(pole, znak.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, pole, Qt::Key_unknown, QString(znak), Qt::NoModifier);
    }
}

// A new race with a patrol in the first and the last category, tables filled,
// in the year 2004.
class frmNastaveniKategoriiTest : public ::testing::Test {
protected:
    // hodiny fixes the year used by cmdImplicitni at 2004.
    frmNastaveniKategoriiTest() : data(nahoda), hodiny(2004) {
        Zavod& z = data.zavod();
        naplnitVychozimiHodnotami(z, nahoda);
        z.PocetHlidek = 3;
        // The patrols cover the first, the last and the second-to-last category, so removing the
        // last category touches exactly one of them.
        const char* kategorie[] = {"K1", "K18", "K17"};
        for (int i = 1; i <= 3; ++i) {
            z.Hlidky[i] = prazdnaHlidka();
            z.Hlidky[i].ID = 500 + i;
            z.Hlidky[i].ZkratkaKategorie = QString::fromLatin1(kategorie[i - 1]);
        }
        NaplnitTabulky(data);
    }

    // Each call replaces okno with a new dialog and destroys the old one, which lets a test open
    // the dialog again.
    frmNastaveniKategorii& otevrit() {
        okno = std::make_unique<frmNastaveniKategorii>(data, dialogy, hodiny);
        okno->show();
        return *okno;
    }

    template <typename T> T* prvek(const char* nazev) {
        T* p = okno->findChild<T*>(QString::fromLatin1(nazev));
        EXPECT_NE(p, nullptr) << nazev;
        return p;
    }
    QLineEdit* pole(const char* nazev) { return prvek<QLineEdit>(nazev); }
    void kliknout(const char* tlacitko) {
        QTest::mouseClick(prvek<QPushButton>(tlacitko), Qt::LeftButton);
    }
    TabulkaMrizky* grid() { return prvek<TabulkaMrizky>("grdNasteveniKategorii"); }
    int radkuGridu() { return grid()->model()->rowCount(); }
    // Rows and columns are 1-based, as in the grid's numbering, and shifted to the 0-based model.
    QString bunka(int radek, int sloupec) {
        return grid()->model()->index(radek - 1, sloupec - 1).data().toString();
    }
    void vybratRadek(int radek) {
        const QModelIndex i = grid()->model()->index(radek - 1, 0);
        grid()->scrollTo(i);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(i).center());
    }
    // The category cells of a working table, sorted.
    static QStringList kategorieVTabulce(const Mrizka& tabulka, int sloupec) {
        QStringList kategorie;
        // Row 0 is the header row, so counting starts at 1; sorting compares the contents whatever
        // the row order is.
        for (int r = 1; r < tabulka.pocetRadku(); ++r)
            kategorie.append(tabulka.text(r, sloupec));
        kategorie.sort();
        return kategorie;
    }
    QString pocet() { return prvek<QLabel>("lblPocetKategorii")->text(); }
    // The order here (name, abbreviation, year from, year to, colour) is the order the tests
    // compare in.
    QStringList textyPoli() {
        QStringList t;
        for (const char* n :
             {"txtNazevKategorie", "txtZkratkaKategorie", "txtRokOd", "txtRokDo", "txtBarvaTrate"})
            t.append(pole(n)->text());
        return t;
    }

    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PracovniData data;
    PevneHodiny hodiny;
    std::unique_ptr<frmNastaveniKategorii> okno;
};

TEST_F(frmNastaveniKategoriiTest, OpensWithTheCategoriesOfTheRace) {
    // The default race leaves birth years unset, so row 3 shows 1999 in column 3 and an empty
    // column 4.
    data.zavod().VekoveKategorie[3].RokOd = 1999;
    otevrit();

    EXPECT_EQ(okno->objectName(), QStringLiteral("frmNastaveniKategorii"));
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Nastavení - Kategorií"));
    EXPECT_TRUE(okno->isModal());
    ASSERT_EQ(radkuGridu(), 18);
    EXPECT_EQ(grid()->model()->headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("název kategorie"));
    EXPECT_EQ(grid()->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("barva"));
    EXPECT_EQ(grid()->model()->headerData(2, Qt::Vertical).toString(), QStringLiteral("3"));
    EXPECT_EQ(bunka(3, 1), QStringLiteral("Mladší žákyně"));
    EXPECT_EQ(bunka(3, 3), QStringLiteral("1999"));
    EXPECT_EQ(bunka(3, 4), QString());
    EXPECT_EQ(pocet(), QStringLiteral("Počet kategorií: 18"));
    // The fields show row 1 on opening, with blank years because they are unset.
    EXPECT_EQ(textyPoli(), QStringList({"Nejmladší žákyně", "K1", "", "", "bílá"}));
    EXPECT_EQ(pole("txtNazevKategorie")->maxLength(), 20);
    EXPECT_EQ(pole("txtZkratkaKategorie")->maxLength(), 6);
    EXPECT_TRUE(pole("txtZkratkaKategorie")->isReadOnly());
    EXPECT_EQ(pole("txtRokOd")->maxLength(), 4);
    EXPECT_EQ(pole("txtRokDo")->maxLength(), 4);
    EXPECT_EQ(pole("txtBarvaTrate")->maxLength(), 16);
    const QList<std::pair<const char*, const char*>> tlacitka = {{"cmdPridat", "Přidat"},
                                                                 {"cmdUbrat", "Ubrat"},
                                                                 {"cmdImplicitni", "Implicitní"},
                                                                 {"cmdOK", "&OK"},
                                                                 {"cmdStorno", "Storno"}};
    for (const auto& [nazev, text] : tlacitka)
        EXPECT_EQ(prvek<QPushButton>(nazev)->text(), QString::fromUtf8(text));
    QStringList popisky;
    for (const QLabel* l : okno->findChildren<QLabel*>())
        popisky.append(l->text());
    for (const char* p :
         {"Název věkové kategorie", "Zkratka", "Rok Narození", "Od", "Do", "Barva tratě"})
        EXPECT_TRUE(popisky.contains(QString::fromUtf8(p))) << p;
}

TEST_F(frmNastaveniKategoriiTest, OkAtOnceKeepsEveryRecord) {
    // A name from a file may be longer than the field takes.
    data.zavod().VekoveKategorie[1].NazevKategorie =
        QStringLiteral("Nejmladší žákyně a jejich sestry");
    data.zavod().VekoveKategorie[2].RokOd = 1995;
    const Zavod pred = data.zavod();
    otevrit();
    // The field cuts the stored name to 20 characters.
    EXPECT_EQ(pole("txtNazevKategorie")->text(), QStringLiteral("Nejmladší žákyně a j"));

    kliknout("cmdOK");

    EXPECT_EQ(okno->result(), QDialog::Accepted);
    // After OK with no edits, the whole race compares equal to the copy taken before, so the cut
    // name in the field is not written back over the longer stored one.
    EXPECT_TRUE(data.zavod() == pred);
    EXPECT_EQ(kategorieVTabulce(data.startovniListina(), Stl::Kategorie),
              QStringList({"K1", "K17", "K18"}));
}

TEST_F(frmNastaveniKategoriiTest, SelectedRowIsEditedThroughTheFields) {
    otevrit();
    vybratRadek(5);
    EXPECT_EQ(textyPoli(), QStringList({"Starší žákyně", "K5", "", "", "bílá"}));

    pole("txtNazevKategorie")->clear();
    // Typing updates the grid cell at once. The trailing space after the name appears neither in
    // the cell nor in the fields when row 5 is selected again, while " modrá" is appended to
    // "bílá".
    napsat(pole("txtNazevKategorie"), QStringLiteral("Žákyně "));
    napsat(pole("txtRokOd"), QStringLiteral("1990"));
    napsat(pole("txtBarvaTrate"), QStringLiteral(" modrá"));

    EXPECT_EQ(bunka(5, 1), QStringLiteral("Žákyně"));
    EXPECT_EQ(bunka(5, 3), QStringLiteral("1990"));
    EXPECT_EQ(bunka(5, 5), QStringLiteral("bílá modrá"));
    EXPECT_EQ(bunka(6, 1), QStringLiteral("Starší žáci"));
    // The race itself is unchanged until OK.
    EXPECT_EQ(data.zavod().VekoveKategorie[5].NazevKategorie, QStringLiteral("Starší žákyně"));

    vybratRadek(6);
    EXPECT_EQ(textyPoli(), QStringList({"Starší žáci", "K6", "", "", "bílá"}));
    vybratRadek(5);
    EXPECT_EQ(textyPoli(), QStringList({"Žákyně", "K5", "1990", "", "bílá modrá"}));
}

TEST_F(frmNastaveniKategoriiTest, YearBoxesTakeOnlyDigitsAndBackspace) {
    otevrit();
    QLineEdit* od = pole("txtRokOd");

    // Only the digits pass: letters, the minus sign, ž, the euro sign and spaces are refused,
    // leaving "2001".
    napsat(od, QStringLiteral("2a-0ž €0 1"));
    EXPECT_EQ(od->text(), QStringLiteral("2001"));
    QTest::keyClick(od, Qt::Key_Backspace);
    // The Arabic-Indic three is refused as well, so only ASCII digits count and "x٣9" leaves "9".
    napsat(pole("txtRokDo"), QStringLiteral("x٣9"));
    // Return does not close the dialog and shows no message.
    QTest::keyClick(od, Qt::Key_Return);

    EXPECT_EQ(od->text(), QStringLiteral("200"));
    EXPECT_EQ(pole("txtRokDo")->text(), QStringLiteral("9"));
    // Row 1 is the current row, so the shortened "200" appears in its year-from cell.
    EXPECT_EQ(bunka(1, 3), QStringLiteral("200"));
    EXPECT_TRUE(okno->isVisible());
    EXPECT_TRUE(dialogy.volani().isEmpty());
}

TEST_F(frmNastaveniKategoriiTest, AddedCategoryNeedsANameBeforeOk) {
    // With 17 categories, Pridat appends row 18, named K18 with a blank name, while the fields
    // stay on the selected row 3.
    data.zavod().PocetKategorii = 17;
    otevrit();
    vybratRadek(3);

    kliknout("cmdPridat");
    ASSERT_EQ(radkuGridu(), 18);
    EXPECT_EQ(bunka(18, 2), QStringLiteral("K18"));
    EXPECT_EQ(bunka(18, 1), QString());
    EXPECT_EQ(pocet(), QStringLiteral("Počet kategorií: 18"));
    EXPECT_EQ(textyPoli()[1], QStringLiteral("K3"));

    // OK refuses the blank name with one information message and keeps the dialog open; the race
    // still has 17 categories.
    kliknout("cmdOK");
    ASSERT_EQ(dialogy.volani().size(), 1);
    EXPECT_EQ(dialogy.volani()[0].text, QStringLiteral("Není zadán název kategorie."));
    EXPECT_EQ(dialogy.volani()[0].titulek, QStringLiteral("Upozornění"));
    EXPECT_EQ(dialogy.volani()[0].ikona, Dialogy::Ikona::Informace);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(data.zavod().PocetKategorii, 17);

    vybratRadek(18);
    EXPECT_EQ(textyPoli(), QStringList({"", "K18", "", "", ""}));
    napsat(pole("txtNazevKategorie"), QStringLiteral("Veteráni"));
    kliknout("cmdOK");

    // Once the name is given, OK stores the new record with unset years and an empty colour, and
    // shows no further message.
    EXPECT_EQ(okno->result(), QDialog::Accepted);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(dialogy.volani().size(), 1);
    const Zavod& z = data.zavod();
    EXPECT_EQ(z.PocetKategorii, 18);
    EXPECT_EQ(z.VekoveKategorie[18].NazevKategorie, QStringLiteral("Veteráni"));
    EXPECT_EQ(z.VekoveKategorie[18].ZkratkaKategorie, QStringLiteral("K18"));
    EXPECT_EQ(z.VekoveKategorie[18].RokOd, RokNenastaven);
    EXPECT_EQ(z.VekoveKategorie[18].BarvaTrate, QString());
}

TEST_F(frmNastaveniKategoriiTest, RemovingTheLastCategoryClearsItEverywhere) {
    otevrit();
    vybratRadek(3);

    // Ubrat removes the last row, not the selected row 3, which keeps its name.
    kliknout("cmdUbrat");
    ASSERT_EQ(radkuGridu(), 17);
    EXPECT_EQ(bunka(3, 1), QStringLiteral("Mladší žákyně"));
    EXPECT_EQ(bunka(17, 1), QStringLiteral("nad 70 let"));
    EXPECT_EQ(pocet(), QStringLiteral("Počet kategorií: 17"));
    kliknout("cmdOK");

    const Zavod& z = data.zavod();
    EXPECT_EQ(okno->result(), QDialog::Accepted);
    EXPECT_EQ(z.PocetKategorii, 17);
    EXPECT_EQ(z.Hlidky[1].ZkratkaKategorie, QStringLiteral("K1"));
    // The patrol in K18 loses its category on OK, and its cells in the start and result lists
    // become blank.
    EXPECT_EQ(z.Hlidky[2].ZkratkaKategorie, QString());
    EXPECT_EQ(z.Hlidky[3].ZkratkaKategorie, QStringLiteral("K17"));
    const std::pair<const Mrizka*, int> tabulky[] = {{&data.startovniListina(), Stl::Kategorie},
                                                     {&data.vysledkovaListina(), Vsl::Kategorie}};
    for (const auto& [t, s] : tabulky)
        EXPECT_EQ(kategorieVTabulce(*t, s), QStringList({"", "K1", "K17"}));
    // Every discipline and cup flag for category 18 is cleared, while category 17's flags are
    // kept, as Discipliny[5] shows.
    for (const Disciplina& d : z.Discipliny)
        EXPECT_FALSE(d.PlniKategorie[18]);
    EXPECT_TRUE(z.Discipliny[5].PlniKategorie[17]);
    for (const NastaveniPoharu& p : z.Pohary)
        EXPECT_FALSE(p.ZapocitatKategorii[18]);
    EXPECT_TRUE(dialogy.volani().isEmpty());
}

TEST_F(frmNastaveniKategoriiTest, LastCategoryCannotBeRemovedNorFortyFirstAdded) {
    data.zavod().PocetKategorii = 1;
    otevrit();
    // Starting from one category, Ubrat is refused. Of the 40 Pridat clicks, 39 reach 40 rows and
    // the last is refused, which gives exactly the two messages checked below.
    kliknout("cmdUbrat");
    EXPECT_EQ(radkuGridu(), 1);
    for (int i = 0; i < 40; ++i)
        kliknout("cmdPridat");
    EXPECT_EQ(radkuGridu(), 40);
    EXPECT_EQ(bunka(40, 2), QStringLiteral("K40"));

    EXPECT_EQ(dialogy.zpravy(),
              QStringList({"Alespoň jedna věková kategorie musí zůstat.",
                           "Maximální kapacita programu je 40 věkových kategorií."}));
    for (const auto& v : dialogy.volani())
        EXPECT_EQ(v.titulek, QStringLiteral("Upozornění"));
}

TEST_F(frmNastaveniKategoriiTest, DefaultsTakeTheYearFromTheClock) {
    data.zavod().VekoveKategorie[15].RokOd = 1950;
    data.zavod().VekoveKategorie[1].NazevKategorie = QStringLiteral("Benjamínci");
    otevrit();

    kliknout("cmdImplicitni");

    // The defaults bring back the default name of row 1. The birth years come from the clock: 1994
    // is ten years before 2004, and row 2 ends at 2004 itself.
    EXPECT_EQ(bunka(1, 1), QStringLiteral("Nejmladší žákyně"));
    EXPECT_EQ(bunka(1, 3), QStringLiteral("1994"));
    EXPECT_EQ(bunka(2, 4), QStringLiteral("2004"));
    EXPECT_EQ(bunka(13, 3), QStringLiteral("1904"));
    EXPECT_EQ(bunka(14, 4), QStringLiteral("1969"));
    EXPECT_EQ(bunka(15, 3), QStringLiteral("1950"));
    EXPECT_EQ(textyPoli(), QStringList({"Nejmladší žákyně", "K1", "1994", "2004", "bílá"}));
    // The race keeps its unset year until OK writes the grid back.
    EXPECT_EQ(data.zavod().VekoveKategorie[1].RokOd, RokNenastaven);

    kliknout("cmdOK");
    EXPECT_EQ(data.zavod().VekoveKategorie[1].NazevKategorie, QStringLiteral("Nejmladší žákyně"));
    EXPECT_EQ(data.zavod().VekoveKategorie[1].RokOd, 1994);
    EXPECT_EQ(data.zavod().VekoveKategorie[14].RokDo, 1969);
}

TEST_F(frmNastaveniKategoriiTest, DefaultsRefuseAnotherCount) {
    otevrit();
    // After Pridat there are 19 rows, so the defaults are refused and the grid is left untouched.
    kliknout("cmdPridat");
    kliknout("cmdImplicitni");

    EXPECT_EQ(dialogy.zpravy(), QStringList{"Nastavte počet věkových kategorií na 18."});
    EXPECT_EQ(bunka(1, 3), QString());
}

TEST_F(frmNastaveniKategoriiTest, PastedYearThatIsNoNumberRefusesOk) {
    otevrit();
    vybratRadek(4);
    // setText skips the key filter, as pasting does, so the letter gets in; OK then checks every
    // year and names the row of the bad one.
    pole("txtRokDo")->setText(QStringLiteral("19x"));

    kliknout("cmdOK");

    EXPECT_EQ(dialogy.zpravy(), QStringList{"Rok narození v řádku 4 není platné číslo."});
    EXPECT_EQ(dialogy.volani()[0].titulek, QStringLiteral("Upozornění"));
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(data.zavod().VekoveKategorie[4].RokDo, RokNenastaven);
}

TEST_F(frmNastaveniKategoriiTest, StornoAndClosingDiscardTheTable) {
    const Zavod pred = data.zavod();
    // Storno and closing the window both reject the dialog, and the race and the start list stay
    // as they were, even after a name was typed and a row removed.
    for (bool storno : {true, false}) {
        SCOPED_TRACE(storno);
        otevrit();
        napsat(pole("txtNazevKategorie"), QStringLiteral("xyz"));
        kliknout("cmdUbrat");
        if (storno)
            kliknout("cmdStorno");
        else
            okno->close();

        EXPECT_FALSE(okno->isVisible());
        EXPECT_EQ(okno->result(), QDialog::Rejected);
        EXPECT_TRUE(data.zavod() == pred);
        EXPECT_EQ(kategorieVTabulce(data.startovniListina(), Stl::Kategorie),
                  QStringList({"K1", "K17", "K18"}));
    }

    // The next opening shows the records again.
    otevrit();
    EXPECT_EQ(radkuGridu(), 18);
    EXPECT_EQ(bunka(1, 1), QStringLiteral("Nejmladší žákyně"));
}

} // namespace
