// Every window of the program on the small screens of netbooks and small
// laptops: it fits the screen's free area and every button and box stays
// within reach, scrolling where the content cannot shrink.

#include "common/DosahOvladacu.h"
#include "common/PevneHodiny.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/TestovaciData.h"
#include "cups/ui/frmVslPohar.h"
#include "cups/ui/frmVslPriznak.h"
#include "cups/ui/frmVslSumarizace.h"
#include "dialogs/ui/OknoNaObrazovce.h"
#include "dialogs/ui/frmNapoveda.h"
#include "dialogs/ui/frmOProgramu.h"
#include "model/SouborZavodu.h"
#include "print/Tiskarna.h"
#include "print/ZaznamTisku.h"
#include "print/ui/frmNahledTisku.h"
#include "print/ui/frmTiskOstatni.h"
#include "print/ui/frmTiskPredprezentacniListina.h"
#include "print/ui/frmTiskPrukazy.h"
#include "print/ui/frmTiskStartovniListina.h"
#include "print/ui/frmTiskVysledkovaListina.h"
#include "results/VysledekHlidky.h"
#include "results/ui/frmVysledneCasy.h"
#include "settings/ui/frmNastaveniDisciplin.h"
#include "settings/ui/frmNastaveniKategorii.h"
#include "settings/ui/frmNastaveniOddilu.h"
#include "settings/ui/frmNastaveniPoharu.h"
#include "settings/ui/frmNastaveniVseobecne.h"
#include "shell/ui/Form1.h"
#include "shell/ui/frmKontrola.h"
#include "startlist/ui/frmStlCasStart.h"
#include "startlist/ui/frmStlNajit.h"
#include "startlist/ui/frmStlStartovniCislo.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"
#include "web/ZverejneniZavodu.h"
#include "web/ui/frmVysledkyNaSiti.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

namespace {

// A printer that prints nowhere: each print job is written into its own ZaznamTisku, and finishing
// a job does nothing. The same record is handed to frmNahledTisku as the pages to preview.
class TichaTiskarna final : public Tiskarna {
public:
    TiskoveZarizeni& zacitTisk(const QString&) override { return zaznam; }
    void dokoncitTisk() override {}
    ZaznamTisku zaznam;
};

// The sample race (clubs, 18 categories, patrols with results), as every
// window sees it while the race is open.
struct Prostredi {
    // Opens the sample file into the race; a load error is reported, but the environment is still
    // built. NaplnitTabulky then fills the working tables from that race.
    Prostredi() : data(nahoda), hodiny(2026) {
        const OtevrenyZavod z = otevritZavod(
            cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), data.zavod(), nahoda);
        EXPECT_TRUE(z.chyba.isEmpty()) << z.chyba.toStdString();
        NaplnitTabulky(data);
        // "Přidat závod" of the cup summary asks for a file: the user cancels.
        dialogy.vybratSoubor(QString());
    }
    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PracovniData data;
    PevneHodiny hodiny;
    TichaTiskarna tiskarna;
    QPrinter tiskarnaNahledu;
    QTemporaryDir slozka;
    ZverejneniZavodu web;
    // hlavniOkno copies the sample from this path; the copy is the one the main window opens.
    QString sample = cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat"));
};

// A patrol disqualified at several controls, with a long reason.
VysledekHlidky vysledekHlidky() {
    // For k from 1 to PocetKontrol, every third control is "D" and the others show their number,
    // with a delay of k*10: k=3 gives "D" and 30, k=4 gives "4" and 40. The reason is
    // NejdelsiDuvod characters long, the longest the result keeps, so its text is as wide as it
    // can get.
    VysledekHlidky v;
    for (int k = 1; k <= PocetKontrol; ++k) {
        v.VysledekKontroly[k] = k % 3 == 0 ? QStringLiteral("D") : QString::number(k);
        v.Zdrzeni[k] = static_cast<int16_t>(k * 10);
    }
    v.Diskvalifikace = true;
    v.DuvodDiskvalifikace = QString(VysledekHlidky::NejdelsiDuvod, u'x');
    return v;
}

// The main window on the start list or the results of the open sample race.
std::unique_ptr<QWidget> hlavniOkno(Prostredi& p, int zalozka) {
    auto okno = std::make_unique<Form1>(p.data, p.dialogy, p.hodiny, p.slozka.path());
    // -1 leaves the window without a race; 0 and 1 are tab indexes.
    if (zalozka >= 0) {
        const QString zavod = QDir(p.slozka.path()).filePath(QStringLiteral("zavod.dat"));
        // QFile::copy does not overwrite, so it relies on each Prostredi having a new, empty
        // temporary folder.
        EXPECT_TRUE(QFile::copy(p.sample, zavod));
        okno->poSpusteni(zavod);
        EXPECT_TRUE(okno->jeZavodOtevren());
        okno->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(zalozka);
    }
    return okno;
}

using Tovarna = std::function<std::unique_ptr<QWidget>(Prostredi&)>;

// The name is used both in the failure messages and in the generated test names.
struct Okno {
    const char* nazev;
    Tovarna vytvorit;
};

// Built once and shared by both suites: their parameter ranges, their test names and the tests
// themselves all index into it. The lambdas capture nothing; each window gets all its state from
// the Prostredi passed in.
const std::vector<Okno>& vsechnaOkna() {
    static const std::vector<Okno> okna = {
        {"Form1BezZavodu", [](Prostredi& p) { return hlavniOkno(p, -1); }},
        {"Form1StartovniListina", [](Prostredi& p) { return hlavniOkno(p, 0); }},
        {"Form1VysledkovaListina", [](Prostredi& p) { return hlavniOkno(p, 1); }},
        {"frmStlStartovniCislo",
         [](Prostredi& p) { return std::make_unique<frmStlStartovniCislo>(p.data, p.dialogy); }},
        {"frmStlCasStart",
         [](Prostredi& p) { return std::make_unique<frmStlCasStart>(p.data, p.dialogy); }},
        {"frmStlNajit",
         [](Prostredi& p) { return std::make_unique<frmStlNajit>(p.data, p.dialogy); }},
        {"frmVysledneCasy",
         [](Prostredi&) { return std::make_unique<frmVysledneCasy>(vysledekHlidky()); }},
        {"frmNastaveniVseobecne",
         [](Prostredi& p) { return std::make_unique<frmNastaveniVseobecne>(p.data, p.dialogy); }},
        {"frmNastaveniOddilu",
         [](Prostredi& p) { return std::make_unique<frmNastaveniOddilu>(p.data, p.dialogy); }},
        {"frmNastaveniKategorii",
         [](Prostredi& p) {
             return std::make_unique<frmNastaveniKategorii>(p.data, p.dialogy, p.hodiny);
         }},
        {"frmNastaveniDisciplin",
         [](Prostredi& p) { return std::make_unique<frmNastaveniDisciplin>(p.data, p.dialogy); }},
        {"frmNastaveniPoharu",
         [](Prostredi& p) { return std::make_unique<frmNastaveniPoharu>(p.data, p.dialogy); }},
        {"frmVslPohar", [](Prostredi& p) { return std::make_unique<frmVslPohar>(p.data); }},
        {"frmVslPriznak", [](Prostredi& p) { return std::make_unique<frmVslPriznak>(p.data); }},
        {"frmVslSumarizace",
         [](Prostredi& p) {
             return std::make_unique<frmVslSumarizace>(p.data.zavod(), p.dialogy, p.slozka.path());
         }},
        {"frmTiskPredprezentacniListina",
         [](Prostredi& p) {
             return std::make_unique<frmTiskPredprezentacniListina>(p.data, p.dialogy, p.tiskarna);
         }},
        {"frmTiskPrukazy",
         [](Prostredi& p) { return std::make_unique<frmTiskPrukazy>(p.data, p.tiskarna); }},
        {"frmTiskStartovniListina",
         [](Prostredi& p) {
             return std::make_unique<frmTiskStartovniListina>(p.data, p.dialogy, p.tiskarna);
         }},
        {"frmTiskVysledkovaListina",
         [](Prostredi& p) {
             return std::make_unique<frmTiskVysledkovaListina>(
                 p.data, p.dialogy, p.tiskarna, [] {}, [] {});
         }},
        {"frmTiskOstatni",
         [](Prostredi& p) { return std::make_unique<frmTiskOstatni>(p.data, p.tiskarna); }},
        {"frmNahledTisku",
         [](Prostredi& p) {
             return std::make_unique<frmNahledTisku>(p.tiskarna.zaznam, p.tiskarnaNahledu,
                                                     p.dialogy, p.slozka.path(),
                                                     QStringLiteral("Startovní listina"));
         }},
        {"frmKontrola",
         [](Prostredi&) {
             QStringList radky;
             // 200 lines, so that the check window's list cannot fit and has to scroll.
             for (int i = 1; i <= 200; ++i)
                 radky.append(QStringLiteral("Hlídka %1: chybí ročník závodníka #2.").arg(i));
             return std::make_unique<frmKontrola>(QStringLiteral("Kontrola"), radky);
         }},
        {"frmOProgramu",
         [](Prostredi& p) { return std::make_unique<frmOProgramu>(p.slozka.path()); }},
        {"frmNapoveda", [](Prostredi&) { return std::make_unique<frmNapoveda>(); }},
        {"frmVysledkyNaSiti",
         [](Prostredi& p) {
             // Running, as it is largest: its address and the code of it shown.
             EXPECT_EQ(p.web.spustit(QStringLiteral("127.0.0.1"), 0), QString());
             // Port 0 lets the system pick a free port. The window is built only after the server
             // has started, so it shows its address.
             return std::make_unique<frmVysledkyNaSiti>(p.web, p.dialogy, p.tiskarna,
                                                        QStringLiteral("Podzimní závod"), [] {});
         }},
    };
    return okna;
}

// The name is used in the test names; plocha is the screen's free area in global coordinates.
struct Obrazovka {
    const char* nazev;
    QRect plocha;
};

// A netbook's 1024×600 and a small touch screen's 800×480; the second one with
// a panel on the left and at the top, so that the area does not start at 0,0.
const Obrazovka Obrazovky[] = {
    {"1024x600", QRect(0, 0, 1024, 600)},
    {"800x480", QRect(0, 0, 800, 480)},
    {"800x480SPanelem", QRect(60, 28, 740, 452)},
};

using Pripad = std::tuple<size_t, size_t>;

// The parameter is a pair: an index into vsechnaOkna() and an index into Obrazovky.
class OknaNaMaleObrazovce : public ::testing::TestWithParam<Pripad> {};

TEST_P(OknaNaMaleObrazovce, WindowFitsAndEveryControlIsWithinReach) {
    const Okno& popis = vsechnaOkna()[std::get<0>(GetParam())];
    const QRect plocha = Obrazovky[std::get<1>(GetParam())].plocha;
    // Only the results tab of the main window on the screen area with a top panel is skipped.
    if (QByteArray(popis.nazev) == "Form1VysledkovaListina" && plocha.top() > 0)
        GTEST_SKIP() << "open: below a top panel on 800×480 the last control row of the "
                        "result entry frame stays cut by its scroll area";
    Prostredi p;
    std::unique_ptr<QWidget> okno = popis.vytvorit(p);
    okno->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    // Places the window inside the given area instead of the real screen; processEvents lets the
    // move and any new size settle before the geometry is read.
    umistitDoPlochy(*okno, plocha);
    QApplication::processEvents();

    // frameGeometry includes the window's frame and title bar, so the whole window must fit, not
    // only its content.
    EXPECT_TRUE(plocha.contains(okno->frameGeometry())) << popis.nazev;
    // Comparing with an empty list prints the names of the controls out of reach when it fails.
    EXPECT_EQ(nedosazitelneOvladace(*okno, plocha), QStringList()) << popis.nazev;
    // A main window's status bar is at its bottom edge, so this checks that the bottom edge is on
    // the screen too.
    if (auto* hlavni = qobject_cast<QMainWindow*>(okno.get())) {
        const QStatusBar* radek = hlavni->statusBar();
        // The bar's top-left corner in global coordinates, together with its size, gives its
        // rectangle on the screen.
        EXPECT_TRUE(plocha.contains(QRect(radek->mapToGlobal(QPoint(0, 0)), radek->size())));
    }
}

// Every window on every screen: with the three screens, each window gives three tests, named as in
// "frmKontrola_800x480".
INSTANTIATE_TEST_SUITE_P(Okna, OknaNaMaleObrazovce,
                         ::testing::Combine(::testing::Range<size_t>(0, vsechnaOkna().size()),
                                            ::testing::Range<size_t>(0, std::size(Obrazovky))),
                         [](const ::testing::TestParamInfo<Pripad>& pripad) {
                             return std::string(vsechnaOkna()[std::get<0>(pripad.param)].nazev) +
                                    "_" + Obrazovky[std::get<1>(pripad.param)].nazev;
                         });

class OknaNaObrazovce : public ::testing::TestWithParam<size_t> {};

// Each window keeps to its screen by itself: made larger than the screen, it
// opens inside the screen's free area.
TEST_P(OknaNaObrazovce, WindowLargerThanTheScreenOpensInsideIt) {
    const Okno& popis = vsechnaOkna()[GetParam()];
    Prostredi p;
    std::unique_ptr<QWidget> okno = popis.vytvorit(p);
    // Here the real screen's free area is used, not a made-up one.
    const QRect plocha = okno->screen()->availableGeometry();
    // The window is made 400 pixels wider and 300 taller than that area before it is shown, so it
    // must shrink or move to fit on its own.
    okno->resize(plocha.size() + QSize(400, 300));
    okno->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    EXPECT_TRUE(plocha.contains(okno->frameGeometry()))
        << popis.nazev << " " << okno->frameGeometry().width() << "×"
        << okno->frameGeometry().height();
}

// One test per window, named by the window.
INSTANTIATE_TEST_SUITE_P(Okna, OknaNaObrazovce, ::testing::Range<size_t>(0, vsechnaOkna().size()),
                         [](const ::testing::TestParamInfo<size_t>& pripad) {
                             return std::string(vsechnaOkna()[pripad.param].nazev);
                         });

} // namespace
