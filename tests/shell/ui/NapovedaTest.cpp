/*
 * Tests the guide window (frmNapoveda) and the "O programu" window, all through one shown Form1.
 * The fixture builds that Form1 over a temporary data folder, scripted dialogs, a fixed clock and
 * a fixed random source. The tests run menu items with spustit and check the modal window an item
 * opens with vOkne, which queues a zero-delay timer before the item runs so that the check runs
 * inside that window's own event loop. napoveda() finds the guide among the application's windows,
 * because it can open over a dialog as well as over Form1. The build must define
 * TRASOMAT_TEST_VERZE, which the About test compares with the label shown.
 */
#include "dialogs/ui/Napoveda.h"
#include "common/PevneHodiny.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "dialogs/ui/frmNapoveda.h"
#include "dialogs/ui/frmOProgramu.h"
#include "shell/ui/Form1.h"
#include "tables/PracovniData.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#ifndef TRASOMAT_TEST_VERZE
#error "The tests get the version of project() as TRASOMAT_TEST_VERZE."
#endif

namespace {

class NapovedaTest : public ::testing::Test {
protected:
    // The members are built in declaration order: slozka, nahoda, dialogy and hodiny come before
    // data and okno, so they exist when data takes nahoda and okno takes data, dialogy, hodiny and
    // the folder's path. Moving data or okno above them would hand over unbuilt objects.
    NapovedaTest() : data(nahoda), okno(data, dialogy, hodiny, slozka.path()) { okno.show(); }
    ~NapovedaTest() override {
        // Every window named frmNapoveda is closed, so no guide opened by a test stays visible
        // after it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmNapoveda"))
                w->close();
    }

    void spustit(const char* nazev) {
        QAction* a = okno.akce(QString::fromUtf8(nazev));
        // An ASSERT inside a helper only returns from the helper: the test goes on after a missing
        // item is reported, and its later checks then fail on empty values.
        ASSERT_NE(a, nullptr) << nazev;
        a->trigger();
    }

    // Runs the menu item; `vOkne` gets the modal window it opens, which is then closed.
    void vOkne(const char* polozka, const std::function<void(QWidget&)>& vOkne) {
        // This stays false when no modal window is active by the time the timer fires, and the
        // EXPECT below then reports the item.
        bool otevreno = false;
        // The timer's context object. If the item opens no modal window, the timer is still
        // pending when straz is destroyed at the end of vOkne, and Qt drops it, so the lambda
        // never runs with references to locals that are gone.
        QObject straz;
        // The timer has to be queued before the item runs: a modal window runs its own event loop,
        // which fires the timer while the window is open, and trigger() returns only once the
        // window is closed.
        QTimer::singleShot(0, &straz, [&] {
            QWidget* modalni = QApplication::activeModalWidget();
            if (!modalni)
                return;
            otevreno = true;
            vOkne(*modalni);
            // Closing ends the window's event loop, which lets spustit and this helper return.
            modalni->close();
        });
        spustit(polozka);
        EXPECT_TRUE(otevreno) << polozka;
    }

    // Returns the first visible guide, or null, so that tests can tell whether F1 or a menu item
    // opened one.
    static frmNapoveda* napoveda() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* n = qobject_cast<frmNapoveda*>(w); n && n->isVisible())
                return n;
        return nullptr;
    }

    QTemporaryDir slozka;
    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PevneHodiny hodiny{2026};
    PracovniData data;
    Form1 okno;
};

// One row of the F1 test: the menu item to run, the object name of the window it must open, and
// the chapter expected as "page#anchor".
struct OknoSKapitolou {
    const char* polozka;
    const char* okno;
    const char* kapitola;
};

// Each row drives one pass of the F1 test below; the same chapters are checked against the guide's
// files in EveryChapterOfAWindowIsInTheGuide.
const QList<OknoSKapitolou> oknaSKapitolou = {
    {"mnuNastaveniVseobecne", "frmNastaveniVseobecne", "nastaveni.html#vseobecne"},
    {"mnuNastaveniOddilu", "frmNastaveniOddilu", "nastaveni.html#oddily"},
    {"mnuNastaveniKategorii", "frmNastaveniKategorii", "nastaveni.html#kategorie"},
    {"mnuNastaveniDisciplin", "frmNastaveniDisciplin", "nastaveni.html#discipliny"},
    {"mnuStartovniListinaStartovniCislo", "frmStlStartovniCislo", "cisla-a-casy.html#cisla"},
    {"mnuStartovniListinaStartovniCas", "frmStlCasStart", "cisla-a-casy.html#casy"},
    {"mnuSouborTiskPredprezentacniListina", "frmTiskPredprezentacniListina",
     "tisk.html#predprezentacni"},
    {"mnuSouborTiskPrukazy", "frmTiskPrukazy", "tisk.html#prukazy"},
    {"mnuSouborTiskStartovniListina", "frmTiskStartovniListina", "tisk.html#startovni"},
    {"mnuSouborTiskVysledkovaListina", "frmTiskVysledkovaListina", "tisk.html#vysledkova"},
    {"mnuSouborTiskOstatni", "frmTiskOstatni", "tisk.html#ostatni"},
};

// F1 in a settings, start-list or print window opens the guide above it at the
// window's chapter; the window goes on once the guide is closed.
TEST_F(NapovedaTest, F1InAWindowOpensItsChapter) {
    // The race is made once, before the loop, and every item below runs on it.
    spustit("mnuSouborNovy");
    for (const OknoSKapitolou& o : oknaSKapitolou) {
        SCOPED_TRACE(o.polozka);
        QString okno, kapitola, titulek;
        bool nadOknem = false, zustaloOtevrene = false;
        vOkne(o.polozka, [&](QWidget& modalni) {
            okno = modalni.objectName();
            // QTest::keyClick delivers the key to the widget it is given, so F1 goes to the
            // focused child when there is one and to the window itself otherwise.
            QWidget* cil = modalni.focusWidget() ? modalni.focusWidget() : &modalni;
            QTest::keyClick(cil, Qt::Key_F1);
            // The guide is looked for while the modal window is still open. When none appears,
            // kapitola and titulek stay empty and the expectations below fail after the window's
            // name is recorded.
            frmNapoveda* n = napoveda();
            if (!n)
                return;
            kapitola = n->zobrazenaKapitola();
            titulek = n->windowTitle();
            // Both are needed: the guide must be the active modal widget and the window must be
            // its parent, which means it opened on top of that window.
            nadOknem = QApplication::activeModalWidget() == n && n->parentWidget() == &modalni;
            n->close();
            // Checked after the guide is closed: closing the guide must leave the window under it
            // open.
            zustaloOtevrene = modalni.isVisible();
        });
        EXPECT_EQ(okno, QString::fromLatin1(o.okno));
        EXPECT_EQ(kapitola, QString::fromLatin1(o.kapitola));
        EXPECT_EQ(titulek, QStringLiteral("Nápověda – Trasomat"));
        EXPECT_TRUE(nadOknem);
        EXPECT_TRUE(zustaloOtevrene);
    }
}

// F1 in the main window opens the chapter of the tab shown (the contents
// without a race), and F1 in either check's report the chapter of that check.
TEST_F(NapovedaTest, F1OpensTheChapterOfTheTabOrReportShown) {
    struct Pripad {
        const char* zalozka; // the menu item showing a tab; none: no race
        const char* zprava;  // the menu item of a report; none: F1 in the main window
        const char* kapitola;
    };
    // The first case runs before any race is made. The last repeats the results tab after both
    // reports have been opened and closed, so F1 on a tab must still give the tab's chapter.
    const Pripad pripady[] = {
        {nullptr, nullptr, "index.html"},
        {"mnuZobrazitStartovniListinu", nullptr, "startovni-listina.html"},
        {"mnuZobrazitVysledkovouListinu", nullptr, "vysledky.html"},
        {"mnuZobrazitVysledkovouListinu", "mnuVysledkovaListinaKontrola", "poradi.html#kontrola"},
        {"mnuZobrazitStartovniListinu", "mnuStartovniListinaKontrola",
         "startovni-listina.html#kontrola"},
        {"mnuZobrazitVysledkovouListinu", nullptr, "vysledky.html"},
    };
    // The race is made at the first case that names a tab and is kept for every later case.
    bool zavodOtevren = false;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kapitola);
        if (p.zalozka) {
            if (!zavodOtevren)
                spustit("mnuSouborNovy");
            zavodOtevren = true;
            spustit(p.zalozka);
        }
        QString kapitola;
        // When no guide opens, kapitola stays empty and the EXPECT at the end of the case fails.
        const auto stisknoutF1 = [&](QWidget& kde) {
            QWidget* cil = kde.focusWidget() ? kde.focusWidget() : &kde;
            QTest::keyClick(cil, Qt::Key_F1);
            if (frmNapoveda* n = napoveda()) {
                kapitola = n->zobrazenaKapitola();
                n->close();
            }
        };
        if (p.zprava) {
            vOkne(p.zprava, stisknoutF1);
        } else {
            // The main window's keys reach it while it is the active window.
            okno.activateWindow();
            // Waits until the main window is active; F1 is sent only after that.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
            stisknoutF1(okno);
        }
        EXPECT_EQ(kapitola, QString::fromLatin1(p.kapitola));
    }
}

// Every window's chapter is a page of the guide with that anchor.
TEST_F(NapovedaTest, EveryChapterOfAWindowIsInTheGuide) {
    // Besides window names, the list holds the names used for the two tabs and the two check
    // reports, because those also map to chapters.
    const QStringList okna = {"frmNastaveniVseobecne",
                              "frmNastaveniOddilu",
                              "frmNastaveniKategorii",
                              "frmNastaveniDisciplin",
                              "frmNastaveniPoharu",
                              "frmStlStartovniCislo",
                              "frmStlCasStart",
                              "frmStlNajit",
                              "frmVysledneCasy",
                              "frmVslPohar",
                              "frmVslPriznak",
                              "frmVslSumarizace",
                              "frmTiskPredprezentacniListina",
                              "frmTiskPrukazy",
                              "frmTiskStartovniListina",
                              "frmTiskVysledkovaListina",
                              "frmTiskOstatni",
                              "frmNahledTisku",
                              "frmVysledkyNaSiti",
                              "frmPripojeniKServeru",
                              "frmHistorieZmen",
                              "SSTab1Startovni",
                              "SSTab1Vysledkova",
                              "KontrolaStartovniListiny",
                              "KontrolaVysledkoveListiny"};
    for (const QString& nazev : okna) {
        SCOPED_TRACE(nazev.toStdString());
        // The chapter is "file" or "file#anchor". For "nastaveni.html#vseobecne", section 0 gives
        // "nastaveni.html", which is opened from the :/prirucka/ resources, and section 1 gives
        // "vseobecne", which must appear as id="vseobecne" in that file's raw HTML. Without a '#',
        // section 1 is empty and only the file is checked.
        const QString kapitola = Napoveda::kapitolaOkna(nazev);
        ASSERT_FALSE(kapitola.isEmpty());
        QFile soubor(QStringLiteral(":/prirucka/") + kapitola.section(QLatin1Char('#'), 0, 0));
        ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
        const QString kotva = kapitola.section(QLatin1Char('#'), 1);
        if (!kotva.isEmpty()) {
            EXPECT_TRUE(QString::fromUtf8(soubor.readAll())
                            .contains(QStringLiteral("id=\"%1\"").arg(kotva)));
        }
    }
    // Form1 has no chapter of its own; F1 in the main window goes by the tab shown.
    EXPECT_TRUE(Napoveda::kapitolaOkna(QStringLiteral("Form1")).isEmpty());
}

// "Nápověda" is the last menu, usable without a race; "Příručka" (F1) opens
// the guide at its contents, and every chapter of the contents opens.
TEST_F(NapovedaTest, GuideOpensAtItsContentsAndEveryChapterLoads) {
    const QList<QAction*> menu = okno.menuBar()->actions();
    ASSERT_FALSE(menu.isEmpty());
    // The menu bar's actions are in display order, so the last one is the rightmost menu.
    EXPECT_EQ(menu.last()->objectName(), QStringLiteral("mnuNapoveda"));
    EXPECT_TRUE(menu.last()->isEnabled());
    QAction* prirucka = okno.akce(QStringLiteral("mnuNapovedaPrirucka"));
    ASSERT_NE(prirucka, nullptr);
    EXPECT_EQ(prirucka->text(), QStringLiteral("&Příručka"));
    EXPECT_EQ(prirucka->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(prirucka->isEnabled());

    prirucka->trigger();
    frmNapoveda* n = napoveda();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->zobrazenaKapitola(), QStringLiteral("index.html"));
    auto* obsah = n->findChild<QListWidget*>(QStringLiteral("lstObsah"));
    auto* text = n->findChild<QTextBrowser*>(QStringLiteral("txtPrirucka"));
    ASSERT_NE(obsah, nullptr);
    ASSERT_NE(text, nullptr);
    // Each chapter from the second entry on is opened with a real mouse click, and the chapter
    // shown must equal the page stored in the entry's Qt::UserRole data.
    ASSERT_GE(obsah->count(), 14);
    for (int i = 1; i < obsah->count(); ++i) {
        QListWidgetItem* kapitola = obsah->item(i);
        SCOPED_TRACE(kapitola->text().toStdString());
        // Without scrolling, an entry below the visible part of the list has a rect outside the
        // viewport and the click would miss it.
        obsah->scrollToItem(kapitola);
        const QRect misto = obsah->visualItemRect(kapitola);
        QTest::mouseClick(obsah->viewport(), Qt::LeftButton, {}, misto.center());
        EXPECT_EQ(n->zobrazenaKapitola(), kapitola->data(Qt::UserRole).toString());
        // The page's heading is the chapter's name in the contents.
        EXPECT_TRUE(text->toPlainText().startsWith(kapitola->text()));
    }
    // A second "Příručka" reuses the open window.
    prirucka->trigger();
    // The same window comes back, moved back to the contents page.
    EXPECT_EQ(napoveda(), n);
    EXPECT_EQ(n->zobrazenaKapitola(), QStringLiteral("index.html"));
}

// Search keeps only the chapters that hold the words and walks their places,
// chapter after chapter.
TEST_F(NapovedaTest, SearchFindsTheWordsAcrossChapters) {
    spustit("mnuNapovedaPrirucka");
    frmNapoveda* n = napoveda();
    ASSERT_NE(n, nullptr);
    auto* hledat = n->findChild<QLineEdit*>(QStringLiteral("txtHledat"));
    auto* obsah = n->findChild<QListWidget*>(QStringLiteral("lstObsah"));
    auto* text = n->findChild<QTextBrowser*>(QStringLiteral("txtPrirucka"));
    ASSERT_TRUE(hledat && obsah && text);

    // keyClicks types one letter at a time, so the contents is filtered through ordinary edits.
    // Exactly two chapters must stay visible, in the order of the contents.
    QTest::keyClicks(hledat, QStringLiteral("kalibrace"));
    QStringList viditelne;
    for (int i = 0; i < obsah->count(); ++i)
        if (!obsah->item(i)->isHidden())
            viditelne.append(obsah->item(i)->data(Qt::UserRole).toString());
    EXPECT_EQ(viditelne, (QStringList{"tisk.html", "prikazova-radka.html"}));

    // Return moves to the first place found. The chapter shown can carry an anchor, so only its
    // page is compared.
    QTest::keyClick(hledat, Qt::Key_Return);
    EXPECT_EQ(n->zobrazenaKapitola().section(QLatin1Char('#'), 0, 0), QStringLiteral("tisk.html"));
    EXPECT_EQ(text->textCursor().selectedText().toLower(), QStringLiteral("kalibrace"));
    // Past the last place in this chapter the next chapter follows.
    for (int i = 0; i < 5 && n->zobrazenaKapitola().startsWith(QLatin1String("tisk")); ++i)
        QTest::keyClick(hledat, Qt::Key_Return);
    // The loop above presses Return at most five more times and stops once the page is no longer
    // tisk; more places than that in tisk.html leave the guide on it and fail here.
    EXPECT_EQ(n->zobrazenaKapitola(), QStringLiteral("prikazova-radka.html"));
    EXPECT_EQ(text->textCursor().selectedText().toLower(), QStringLiteral("kalibrace"));

    // A word that occurs nowhere: the label under the search box reports it.
    hledat->setText(QStringLiteral("slovo-které-tu-není"));
    EXPECT_EQ(n->findChild<QLabel*>(QStringLiteral("lblHledani"))->text(),
              QStringLiteral("Nenalezeno."));
}

// Search reads letters without their accents and case: "vysledky" finds
// "výsledky", and "VÝSLEDKY" does too.
TEST_F(NapovedaTest, SearchIgnoresAccentsAndCase) {
    struct Pripad {
        const char* hledat;
        // The selection is compared in lower case, so "VÝSLEDKY" found as "výsledky" passes; the
        // selection keeps the page's own spelling, as "kalibrače" selecting "kalibrace" shows.
        const char* nalezeno; // the first place in the contents page; empty: nowhere
    };
    const Pripad pripady[] = {
        {"vysledky", "výsledky"},
        {"VÝSLEDKY", "výsledky"},
        {"Vysledky", "výsledky"},
        {"prirucku", "Příručku"},
        {"ZÁVODNI KANCELARE", "závodní kanceláře"},
        {"stafety", "štafety"},
        {"kalibrače", "kalibrace"},
        {"slovo-které-tu-není", ""},
    };
    spustit("mnuNapovedaPrirucka");
    frmNapoveda* n = napoveda();
    ASSERT_NE(n, nullptr);
    auto* hledat = n->findChild<QLineEdit*>(QStringLiteral("txtHledat"));
    auto* obsah = n->findChild<QListWidget*>(QStringLiteral("lstObsah"));
    auto* text = n->findChild<QTextBrowser*>(QStringLiteral("txtPrirucka"));
    auto* hlaseni = n->findChild<QLabel*>(QStringLiteral("lblHledani"));
    ASSERT_TRUE(hledat && obsah && text && hlaseni);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.hledat);
        // Every case starts from the same page with the cursor at its start, so the place compared
        // is the first one after that point and not one that follows an earlier case's find.
        n->zobrazit({});
        text->moveCursor(QTextCursor::Start);
        // Typed text with accents cannot be sent as key clicks.
        hledat->setText(QString::fromUtf8(p.hledat));
        QTest::keyClick(hledat, Qt::Key_Return);
        const QString nalezeno = QString::fromUtf8(p.nalezeno);
        if (nalezeno.isEmpty()) {
            EXPECT_EQ(hlaseni->text(), QStringLiteral("Nenalezeno."));
            EXPECT_FALSE(text->textCursor().hasSelection());
            continue;
        }
        // The accents and case must match loosely in both directions: "kalibrače" has an accent
        // the page lacks, and "prirucku" lacks the accents the page has.
        EXPECT_TRUE(hlaseni->text().startsWith(QStringLiteral("Nalezeno v kapitolách: ")));
        EXPECT_EQ(text->textCursor().selectedText().toLower(), nalezeno.toLower());
    }
    // The contents keeps the chapters that hold the words in any spelling.
    hledat->setText(QStringLiteral("vysledky"));
    QStringList viditelne;
    for (int i = 0; i < obsah->count(); ++i)
        if (!obsah->item(i)->isHidden())
            viditelne.append(obsah->item(i)->data(Qt::UserRole).toString());
    EXPECT_TRUE(viditelne.contains(QStringLiteral("vysledky.html")));
    EXPECT_TRUE(viditelne.contains(QStringLiteral("poradi.html")));
}

// A picture wider than the page is scaled down to the page's width, smoothly,
// instead of running off the page.
TEST_F(NapovedaTest, PicturesFitThePage) {
    spustit("mnuNapovedaPrirucka");
    frmNapoveda* n = napoveda();
    ASSERT_NE(n, nullptr);
    auto* text = n->findChild<QTextBrowser*>(QStringLiteral("txtPrirucka"));
    ASSERT_NE(text, nullptr);
    // A narrow window makes the viewport narrower than the picture; processEvents lets the new
    // size reach the layout before the page is shown.
    n->resize(520, 500);
    QApplication::processEvents();
    n->zobrazit(QStringLiteral("vysledky.html"));
    const QString html = text->toHtml();
    // Captures the src of the first picture in the page as the document holds it.
    static const QRegularExpression obrazek(QStringLiteral(R"re(<img src="([^"]+)")re"));
    const auto shoda = obrazek.match(html);
    ASSERT_TRUE(shoda.hasMatch());
    // The image the document draws comes from its resource cache, so it is the scaled one, while
    // puvodni is read straight from the resources.
    const QImage zobrazeny = text->document()
                                 ->resource(QTextDocument::ImageResource, QUrl(shoda.captured(1)))
                                 .value<QImage>();
    QImage puvodni(QStringLiteral(":/prirucka/") + shoda.captured(1));
    ASSERT_FALSE(zobrazeny.isNull());
    ASSERT_FALSE(puvodni.isNull());
    // Without a picture wider than the viewport the two checks below would prove nothing.
    ASSERT_GT(puvodni.width(), text->viewport()->width());
    EXPECT_LE(zobrazeny.width(), text->viewport()->width());
    // With a viewport 480 pixels wide, the picture shown must be wider than 360 and at most 480
    // pixels.
    EXPECT_GT(zobrazeny.width(), text->viewport()->width() * 3 / 4);
}

// "O programu" names the program, its version from the build, the Qt it runs
// on, the licence and the data folder.
TEST_F(NapovedaTest, AboutShowsVersionQtLicenceAndDataFolder) {
    // A missing label adds an empty string, so the list always has five entries and a failure
    // points at the one that is empty.
    QStringList texty;
    QString titulek;
    vOkne("mnuNapovedaOProgramu", [&](QWidget& o) {
        titulek = o.windowTitle();
        for (const char* nazev : {"lblNazev", "lblVerze", "lblQt", "lblLicence", "lblSlozkaDat"}) {
            auto* l = o.findChild<QLabel*>(QString::fromLatin1(nazev));
            texty.append(l ? l->text() : QString());
        }
    });
    ASSERT_EQ(texty.size(), 5);
    EXPECT_EQ(titulek, QStringLiteral("O programu"));
    EXPECT_EQ(texty[0], QStringLiteral("Trasomat"));
    // The version shown must be the one the build passed in, not a value written into the window.
    EXPECT_EQ(texty[1], QStringLiteral("Verze: ") + QString::fromLatin1(TRASOMAT_TEST_VERZE));
    EXPECT_TRUE(texty[2].endsWith(QString::fromLatin1(qVersion())));
    EXPECT_TRUE(texty[3].startsWith(QStringLiteral("Licence: ")));
    // The data folder is the temporary folder plus "data", in the platform's separators.
    EXPECT_TRUE(texty[4].endsWith(
        QDir::toNativeSeparators(QDir(slozka.path()).filePath(QStringLiteral("data")))));
}

} // namespace
