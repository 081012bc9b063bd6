// The no-race state's panel of first steps and "Soubor > Naposledy otevřené".

#include "common/PevneHodiny.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/TestovaciData.h"
#include "shell/NaposledyOtevrene.h"
#include "shell/ui/Form1.h"
#include "tables/PracovniData.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One run of the program with its settings in a temporary folder.
struct Beh {
    Beh(SkriptovaneDialogy& dialogy, PevneHodiny& hodiny, const QString& slozka,
        const QString& soubor)
        : nastaveni(soubor, QSettings::IniFormat), data(nahoda),
          okno(data, dialogy, hodiny, slozka, QString(), &nastaveni) {
        okno.show();
        okno.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
    }
    QSettings nastaveni;
    PevnyNahodnyZdroj nahoda;
    PracovniData data;
    Form1 okno;
};

class UvodBezZavodu : public ::testing::Test {
protected:
    UvodBezZavodu() {
        for (const QString& z : {zavod, druhy}) {
            EXPECT_TRUE(QFile::copy(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), z));
            QFile::setPermissions(z, QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    void TearDown() override { EXPECT_TRUE(dialogy.vseSpotrebovano()); }

    std::unique_ptr<Beh> spustit() {
        return std::make_unique<Beh>(dialogy, hodiny, slozka.path(),
                                     vSlozce(QStringLiteral("Trasomat.conf")));
    }
    QString vSlozce(const QString& nazev) const { return QDir(slozka.path()).filePath(nazev); }

    template <typename T> static T* prvek(Beh& b, const QString& nazev) {
        T* p = b.okno.findChild<T*>(nazev);
        EXPECT_NE(p, nullptr) << nazev.toStdString();
        return p;
    }
    static QPushButton* tlacitko(Beh& b, const char* nazev) {
        return prvek<QPushButton>(b, QString::fromLatin1(nazev));
    }
    static QWidget* panel(Beh& b) { return prvek<QWidget>(b, QStringLiteral("fraUvodniPanel")); }
    static QTabWidget* zalozky(Beh& b) { return prvek<QTabWidget>(b, QStringLiteral("SSTab1")); }
    static QAction* nedavny(Beh& b, int i) {
        return b.okno.akce(QStringLiteral("mnuSouborNaposledyOtevrene%1").arg(i));
    }
    // The entries of "Naposledy otevřené" now shown, with their state.
    static QStringList polozkyNabidky(Beh& b) {
        QStringList polozky;
        for (int i = 1; i <= NaposledyOtevrene::Nejvice; ++i) {
            QAction* a = nedavny(b, i);
            if (a && a->isVisible())
                polozky.append(a->data().toString() +
                               (a->isEnabled() ? QString() : QStringLiteral(" (šedá)")));
        }
        return polozky;
    }
    void zavritBezUlozeni(Beh& b) {
        dialogy.odpovedet(Dialogy::Odpoved::Ne);
        b.okno.akce(QStringLiteral("mnuSouborZavrit"))->trigger();
        ASSERT_FALSE(b.okno.jeZavodOtevren());
    }

    QTemporaryDir slozka;
    SkriptovaneDialogy dialogy;
    PevneHodiny hodiny{2026};
    const QString zavod = vSlozce(QStringLiteral("zavod.dat"));
    const QString druhy = vSlozce(QStringLiteral("druhy.dat"));
};

TEST_F(UvodBezZavodu, NoRaceShowsTheFirstStepsInPlaceOfTheTabs) {
    auto b = spustit();
    EXPECT_TRUE(panel(*b)->isVisible());
    EXPECT_FALSE(zalozky(*b)->isVisible());
    EXPECT_EQ(tlacitko(*b, "cmdNovyZavod")->text(), QStringLiteral("Nový závod"));
    EXPECT_EQ(tlacitko(*b, "cmdOtevritZavod")->text(), QStringLiteral("Otevřít závod"));
    EXPECT_EQ(tlacitko(*b, "cmdPripojitKServeru")->text(), QStringLiteral("Připojit k serveru…"));
    EXPECT_EQ(tlacitko(*b, "cmdPrirucka")->text(), QStringLiteral("F1 Příručka"));
    // Nothing opened yet.
    EXPECT_TRUE(prvek<QWidget>(*b, QStringLiteral("lblNaposledyOtevreneZadny"))->isVisible());
    EXPECT_FALSE(tlacitko(*b, "cmdNaposledyOtevreny1")->isVisible());

    tlacitko(*b, "cmdNovyZavod")->click();
    EXPECT_FALSE(panel(*b)->isVisible());
    EXPECT_TRUE(zalozky(*b)->isVisible());

    zavritBezUlozeni(*b);
    EXPECT_TRUE(panel(*b)->isVisible());
    EXPECT_FALSE(zalozky(*b)->isVisible());
}

// Each button runs the menu's own action, nothing of its own.
TEST_F(UvodBezZavodu, ButtonsTriggerTheMenusActions) {
    const std::pair<const char*, const char*> dvojice[] = {
        {"cmdNovyZavod", "mnuSouborNovy"},
        {"cmdOtevritZavod", "mnuSouborOtevrit"},
        {"cmdPripojitKServeru", "mnuSouborPripojitKServeru"},
        {"cmdPrirucka", "mnuNapovedaPrirucka"},
    };
    for (const auto& [nazevTlacitka, nazevAkce] : dvojice) {
        auto b = spustit();
        QAction* a = b->okno.akce(QString::fromLatin1(nazevAkce));
        ASSERT_NE(a, nullptr) << nazevAkce;
        QSignalSpy spusteno(a, &QAction::triggered);
        // Open asks for a file: the user cancels.
        if (QByteArray(nazevAkce) == "mnuSouborOtevrit")
            dialogy.vybratSoubor(QString());
        // The connect window waits in its own loop: the user cancels it.
        QTimer::singleShot(0, [] {
            if (QWidget* okno = QApplication::activeModalWidget())
                okno->close();
        });
        tlacitko(*b, nazevTlacitka)->click();
        QApplication::processEvents();
        EXPECT_EQ(spusteno.count(), 1) << nazevTlacitka;
        // The guide's window.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &b->okno && w->isVisible())
                w->close();
    }
}

// The keyboard starts at "Nový závod"; Tab and Enter reach and press the rest.
TEST_F(UvodBezZavodu, KeyboardReachesEveryStep) {
    auto b = spustit();
    EXPECT_EQ(QApplication::focusWidget(), tlacitko(*b, "cmdNovyZavod"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tlacitko(*b, "cmdOtevritZavod"));

    dialogy.vybratSoubor(zavod);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(b->okno.jeZavodOtevren());
    EXPECT_EQ(b->okno.windowTitle(), QStringLiteral("Trasomat - ") + zavod);
}

TEST_F(UvodBezZavodu, OpenedRacesAreListedNewestFirstAndReopenedFromThePanel) {
    {
        auto b = spustit();
        b->okno.poSpusteni(zavod);
        zavritBezUlozeni(*b);
        dialogy.vybratSoubor(druhy);
        b->okno.akce(QStringLiteral("mnuSouborOtevrit"))->trigger();
        ASSERT_TRUE(b->okno.jeZavodOtevren());
        // One race at a time: the list waits for the race to be closed.
        EXPECT_FALSE(b->okno.akce(QStringLiteral("mnuSouborNaposledyOtevrene"))->isEnabled());
        zavritBezUlozeni(*b);
        EXPECT_TRUE(b->okno.akce(QStringLiteral("mnuSouborNaposledyOtevrene"))->isEnabled());
        EXPECT_EQ(polozkyNabidky(*b), (QStringList{druhy, zavod}));
    }

    // The next start lists them too; the panel's button opens the race.
    auto b = spustit();
    EXPECT_EQ(polozkyNabidky(*b), (QStringList{druhy, zavod}));
    QPushButton* druhe = tlacitko(*b, "cmdNaposledyOtevreny2");
    ASSERT_TRUE(druhe->isVisible());
    EXPECT_TRUE(druhe->text().contains(QStringLiteral("zavod.dat"))) << druhe->text().toStdString();
    QSignalSpy spusteno(nedavny(*b, 2), &QAction::triggered);
    druhe->click();
    EXPECT_EQ(spusteno.count(), 1);
    ASSERT_TRUE(b->okno.jeZavodOtevren());
    EXPECT_EQ(b->okno.windowTitle(), QStringLiteral("Trasomat - ") + zavod);
    EXPECT_EQ(b->data.zavod().CestaAktualnihoSouboru, zavod);
    EXPECT_EQ(polozkyNabidky(*b), (QStringList{zavod, druhy}));
}

// A file that is gone is greyed and marked, in the menu and on the panel.
TEST_F(UvodBezZavodu, MissingRaceIsGreyedAndMarked) {
    {
        auto b = spustit();
        b->okno.poSpusteni(druhy);
        zavritBezUlozeni(*b);
        b->okno.poSpusteni(zavod);
        zavritBezUlozeni(*b);
    }
    ASSERT_TRUE(QFile::remove(druhy));
    auto b = spustit();
    EXPECT_EQ(polozkyNabidky(*b), (QStringList{zavod, druhy + QStringLiteral(" (šedá)")}));
    EXPECT_TRUE(nedavny(*b, 2)->text().endsWith(NaposledyOtevrene::ZnackaChybejiciho));
    EXPECT_FALSE(nedavny(*b, 1)->text().contains(NaposledyOtevrene::ZnackaChybejiciho));
    EXPECT_FALSE(tlacitko(*b, "cmdNaposledyOtevreny2")->isEnabled());
    EXPECT_TRUE(tlacitko(*b, "cmdNaposledyOtevreny1")->isEnabled());

    // Back again: the menu reads the list as it opens.
    ASSERT_TRUE(QFile::copy(zavod, druhy));
    QMenu* menu = b->okno.menu(QStringLiteral("mnuSouborNaposledyOtevrene"));
    emit menu->aboutToShow();
    EXPECT_EQ(polozkyNabidky(*b), (QStringList{zavod, druhy}));
}

// Only a race under a path of its own counts: a new race at New.dat does not,
// until "Uložit jako" gives it one.
TEST_F(UvodBezZavodu, NewRaceCountsOnceSavedUnderItsOwnName) {
    auto b = spustit();
    b->okno.akce(QStringLiteral("mnuSouborNovy"))->trigger();
    // A race still named New.dat is saved under a name asked for; cancelled,
    // nothing is written and nothing counts.
    dialogy.vybratSoubor(QString());
    b->okno.akce(QStringLiteral("mnuSouborUlozit"))->trigger();
    EXPECT_EQ(polozkyNabidky(*b), QStringList());

    const QString novy = vSlozce(QStringLiteral("novy.dat"));
    dialogy.vybratSoubor(novy);
    b->okno.akce(QStringLiteral("mnuSouborUlozit"))->trigger();
    EXPECT_EQ(polozkyNabidky(*b), QStringList{novy});
}

// A race whose file went away after the list was read: the open path reports
// it as "Otevřít" would, and no race is open.
TEST_F(UvodBezZavodu, RaceGoneSinceTheListWasReadIsReportedByTheOpenPath) {
    {
        auto b = spustit();
        b->okno.poSpusteni(zavod);
        zavritBezUlozeni(*b);
    }
    auto b = spustit();
    ASSERT_TRUE(nedavny(*b, 1)->isEnabled());
    ASSERT_TRUE(QFile::remove(zavod));
    dialogy.vymazat();
    nedavny(*b, 1)->trigger();
    EXPECT_FALSE(b->okno.jeZavodOtevren());
    ASSERT_EQ(dialogy.zpravy().size(), 1);
    EXPECT_TRUE(dialogy.zpravy()[0].contains(zavod)) << dialogy.zpravy()[0].toStdString();
}

} // namespace
