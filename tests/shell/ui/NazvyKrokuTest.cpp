// The undo steps are named by what the user did, and a preview changes nothing
// it need not change.
#include "shell/ui/BehOkna.h"

#include "model/SouborZavodu.h"
#include "tables/StavZavodu.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

using NazvyKroku = TestOkna;

// Runs `spustit`, runs `uvnitr` in the modal window it opens and closes that.
void vOkne(const std::function<void()>& spustit, const std::function<void(QWidget&)>& uvnitr) {
    // Shared: when no window opens, the check runs later in an outer window.
    auto otevreno = std::make_shared<bool>(false);
    // In nested use, such as a preview opened from a print window, pred is the print window, so
    // the timer acts only when a new modal window lies above it.
    QWidget* pred = QApplication::activeModalWidget();
    // There is no context object, so a timer left over when no window opens fires later in any
    // event loop; capturing the shared flag by value keeps it alive until then.
    QTimer::singleShot(0, [otevreno, pred, uvnitr] {
        QWidget* okno = QApplication::activeModalWidget();
        if (!okno || okno == pred)
            return;
        *otevreno = true;
        if (uvnitr)
            uvnitr(*okno);
        // The code run inside may already have closed the window, and only a window still shown is
        // closed here.
        if (okno->isVisible())
            okno->close();
    });
    spustit();
    EXPECT_TRUE(*otevreno);
}

// "Náhled" of a print window, and the preview closed.
void nahled(QWidget& okno) {
    vOkne([&] { okno.findChild<QPushButton*>(QStringLiteral("cmdNahled"))->click(); }, {});
}

// The result list of every category, so that the preview has pages.
void nahledVsechKategorii(QWidget& okno) {
    okno.findChild<QAbstractButton*>(QStringLiteral("chkKategorie"))->click();
    nahled(okno);
}

// One case: a description for the trace, what to do in the running program, and the expected step
// name.
struct Pripad {
    const char* popis;
    std::function<void(BehOkna&)> provest;
    // The undo step's name; empty when the race stays as it was.
    QString krok;
};

TEST_F(NazvyKroku, EachStepIsNamedByWhatTheUserDid) {
    // A race without places and points, so that ranking changes it.
    auto neserazeny = std::make_unique<Zavod>();
    // An empty string means the race file was read. Patrols are numbered from 1 to PocetHlidek,
    // hence the loop's bounds.
    ASSERT_EQ(nacistZavod(zavod, *neserazeny), QString());
    for (int i = 1; i <= neserazeny->PocetHlidek; ++i) {
        neserazeny->Hlidky[i].Umisteni = 0;
        neserazeny->Hlidky[i].Body = 0;
        neserazeny->Hlidky[i].Trida.clear();
    }
    const auto menu = [](BehOkna& b, const char* polozka) {
        b.okno.akce(QString::fromLatin1(polozka))->trigger();
    };
    const auto naVysledky = [menu](BehOkna& b) {
        menu(b, "mnuZobrazitVysledkovouListinu");
        QApplication::processEvents();
    };
    // The cases where krok is empty must leave the race, the undo item and the start list's order
    // untouched; the others must leave exactly one undo step with that name.
    const QList<Pripad> pripady = {
        {"poháry a štafety jen otevřené",
         [&](BehOkna& b) {
             naVysledky(b);
             vOkne([&] { menu(b, "mnuVysledkovaListinaPoharyAStafety"); }, {});
         },
         QStringLiteral("Poháry a štafety")},
        {"příznak oddílu jen otevřený",
         [&](BehOkna& b) {
             naVysledky(b);
             vOkne([&] { menu(b, "mnuVysledkovaListinaPriznakOddilu"); }, {});
         },
         QStringLiteral("Příznak oddílu")},
        {"setřídit výsledkovou listinu",
         [&](BehOkna& b) {
             naVysledky(b);
             menu(b, "mnuVysledkovaListinaSetridit");
         },
         QStringLiteral("Setřídit výsledkovou listinu")},
        {"náhled výsledkové listiny",
         [&](BehOkna& b) {
             vOkne([&] { menu(b, "mnuSouborTiskVysledkovaListina"); }, nahledVsechKategorii);
         },
         QStringLiteral("Náhled výsledkové listiny")},
        {"náhled výsledkové listiny z lišty na výsledcích",
         [&](BehOkna& b) {
             naVysledky(b);
             vOkne(
                 [&] {
                     QTest::mouseClick(b.okno.findChild<QToolButton*>(QStringLiteral("tlbTisk")),
                                       Qt::LeftButton);
                 },
                 nahledVsechKategorii);
         },
         QStringLiteral("Náhled výsledkové listiny")},
        {"export HTM", [&](BehOkna& b) { menu(b, "mnuSouborExportHTM"); },
         QStringLiteral("Export HTM")},
        {"setřídit z lišty na startovní listině",
         [&](BehOkna& b) {
             menu(b, "mnuStartovniListinaSeraditPodlePrijmeni1");
             QTest::mouseClick(b.okno.findChild<QToolButton*>(QStringLiteral("tlbSetridit")),
                               Qt::LeftButton);
         },
         QStringLiteral("Seřadit podle startovního času")},
        // The print sorts the start list by category; its preview leaves it.
        {"náhled předprezentační listiny",
         [&](BehOkna& b) {
             vOkne([&] { menu(b, "mnuSouborTiskPredprezentacniListina"); }, nahled);
         },
         QString()},
        {"náhled startovní listiny",
         [&](BehOkna& b) {
             vOkne([&] { menu(b, "mnuSouborTiskStartovniListina"); },
                   [](QWidget& okno) {
                       okno.findChild<QAbstractButton*>(QStringLiteral("optKomplet"))->click();
                       nahled(okno);
                   });
         },
         QString()},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // Every case writes the unranked race back to the file and starts a new run on it, so no
        // case sees what an earlier one changed.
        ASSERT_EQ(ulozitZavod(*neserazeny, zavod), QString());
        auto beh = spustitSeZavodem();
        // The start list's rows from row 1 on, each joined with tabs, taken before the action so
        // that the order can be compared afterwards.
        const QStringList startovni = [&] {
            QStringList radky;
            const Mrizka& stl = beh->data.startovniListina();
            for (int r = 1; r < stl.pocetRadku(); ++r)
                radky.append(stl.radek(r).join(QLatin1Char('\t')));
            return radky;
        }();
        // A snapshot of the race's data to compare with after a case that must change nothing.
        const QByteArray pred = stavZavodu(beh->data);

        p.provest(*beh);

        QAction* zpet = beh->okno.akce(QStringLiteral("mnuUpravyZpet"));
        if (p.krok.isEmpty()) {
            EXPECT_FALSE(zpet->isEnabled());
            // With no step, the caption is the bare "&Zpět", with no step name after it.
            EXPECT_EQ(zpet->text(), QStringLiteral("&Zpět"));
            EXPECT_EQ(stavZavodu(beh->data), pred);
            QStringList po;
            const Mrizka& stl = beh->data.startovniListina();
            for (int r = 1; r < stl.pocetRadku(); ++r)
                po.append(stl.radek(r).join(QLatin1Char('\t')));
            EXPECT_EQ(po, startovni) << "the start list keeps its order";
        } else {
            EXPECT_TRUE(zpet->isEnabled());
            EXPECT_EQ(zpet->text(), QStringLiteral("&Zpět: ") + p.krok);
        }
        // The script is cleared, then one "Ne" is queued for whatever the close asks, and it is
        // cleared again afterwards so that nothing carries over to the next case.
        dialogy.vymazat();
        dialogy.odpovedet(Dialogy::Odpoved::Ne);
        beh->okno.akce(QStringLiteral("mnuSouborZavrit"))->trigger();
        dialogy.vymazat();
    }
}

} // namespace
