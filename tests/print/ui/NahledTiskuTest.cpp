/*
 * Checks the print preview by driving the print windows. Each test builds a race and opens a
 * window with a TiskarnaSNahledem, whose print device is a recording printer queue and whose
 * preview is the program's NahledTisku. The test clicks "Náhled" and inspects the modal "Náhled
 * tisku" window while it is open. kliknoutANotovatNahled clicks, notes what the window showed,
 * runs the test's own steps inside it and closes it. The tests compare the preview with what
 * "Tisk" records in a second, equal setup, and check refusals, batches, PDF saving, keyboard use
 * and printing from the preview. A QTemporaryDir holds the data folder for proposed file names.
 */
#include "print/ui/NahledTisku.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "print/Tiskarna.h"
#include "print/ZavodTisku.h"
#include "print/ui/frmNahledTisku.h"
#include "print/ui/frmTiskOstatni.h"
#include "print/ui/frmTiskPredprezentacniListina.h"
#include "print/ui/frmTiskPrukazy.h"
#include "print/ui/frmTiskStartovniListina.h"
#include "print/ui/frmTiskVysledkovaListina.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The recording device's width rule, so that the preview's record and the
// printed record measure alike.
int sirkaPodlePravidla(const Pismo& pismo, const QString& text, TiskoveZarizeni::Orientace, int) {
    // The orientation and the last int are ignored, so the width depends only on font and text, as
    // in ZaznamTisku's rule.
    return ZaznamTisku::sirkaPodlePravidla(pismo, text);
}

// "Tisk" is recorded; "Náhled" goes to the program's own preview.
// Records as a printer's queue takes documents: each one a job, so that a long
// batch waits for the printer.
class ZaznamFrontyTiskarny final : public ZaznamTisku {
public:
    // Reports that documents go out as printer jobs; the printed run of the batch test relies on
    // this for its wait message.
    bool posilaUlohyTiskarne() const override { return true; }
};

class TiskarnaSNahledem final : public Tiskarna {
public:
    // nahledTisku is declared last, so it is constructed after zaznam and dokonceno; it gets the
    // dialogs, the data folder for proposed file names and the shared width rule.
    TiskarnaSNahledem(Dialogy& dialogy, const QString& slozkaDat)
        : nahledTisku(dialogy, slozkaDat, sirkaPodlePravidla) {}

    // Every print goes into the one record, whatever its name, so a run's pages all end up
    // together.
    TiskoveZarizeni& zacitTisk(const QString& /*nazev*/) override { return zaznam; }
    // Counts finished prints; a preview must leave this at 0.
    void dokoncitTisk() override { ++dokonceno; }
    // Hands the windows the preview printer that "Náhled" uses.
    Tiskarna* nahled() override { return &nahledTisku; }

    ZaznamFrontyTiskarny zaznam;
    int dokonceno = 0;
    NahledTisku nahledTisku;
};

// What the preview window showed while it was open; it is closed at once.
struct UkazanyNahled {
    int ukazan = 0;
    QString titulek;
    int stran = 0;
    bool modalni = false;
};

// Clicks 8 pixels in from the left edge, half-way down, where a check box or radio button has its
// indicator; such buttons react only to clicks on their indicator or label, and the centre of a
// wide widget may lie past both.
void klik(QAbstractButton* tlacitko) {
    QTest::mouseClick(tlacitko, Qt::LeftButton, {}, QPoint(8, tlacitko->height() / 2));
}

// EXPECT rather than ASSERT, because ASSERT_* works only in functions returning void; a missing
// widget is recorded as a failure and nullptr is handed back to the caller.
template <typename T> T* prvek(QWidget& okno, const char* nazev) {
    T* p = okno.findChild<T*>(QString::fromLatin1(nazev));
    EXPECT_NE(p, nullptr) << nazev;
    return p;
}

// Clicks the window's button and notes the preview window that the click opens.
UkazanyNahled kliknoutANotovatNahled(QWidget& okno, const char* tlacitko,
                                     const std::function<void(frmNahledTisku&)>& vNahledu = {}) {
    UkazanyNahled n;
    // straz is the context of each queued call; it is destroyed on return, which drops pending
    // calls, so none runs later after n and hlidat are gone.
    QObject straz;
    // Declared before it is assigned, so the lambda can queue itself again through the reference.
    std::function<void()> hlidat;
    hlidat = [&] {
        auto* nahled = qobject_cast<frmNahledTisku*>(QApplication::activeModalWidget());
        // Until the preview is the active modal widget, the check is queued again for the next
        // pass of the event loop. When no preview opens, it keeps requeuing until the function
        // returns.
        if (!nahled) {
            QTimer::singleShot(0, &straz, hlidat);
            return;
        }
        ++n.ukazan;
        n.titulek = nahled->windowTitle();
        n.stran = nahled->pocetStran();
        n.modalni = nahled->isModal();
        if (vNahledu)
            vNahledu(*nahled);
        // Closing the preview ends its event loop, which lets the click below return.
        nahled->reject();
    };
    // The preview opens as a modal dialog with its own event loop, so the click does not return
    // while it is open. The watcher is queued before the click and runs inside that loop.
    QTimer::singleShot(0, &straz, hlidat);
    QTest::mouseClick(prvek<QPushButton>(okno, tlacitko), Qt::LeftButton);
    return n;
}

// Clubs Zlín, Brno, Praha; Praha has no patrol. Two patrols have a final time.
void naplnit(PracovniData& data, int dalsichOddilu = 0) {
    Zavod& z = data.zavod();
    naplnitZavodTisku(z);
    z.Informace.NazevZavodu = QStringLiteral("Jarní závod hlídek");
    // Only patrols 1 and 2 get a final time; patrol 3, Černý of Brno, has none.
    pridatHlidku(z, QStringLiteral("Novák"), QStringLiteral("Zlín"), QStringLiteral("K2"))
        .KonecnyCas = 0.02;
    pridatHlidku(z, QStringLiteral("Malý"), QStringLiteral("Brno"), QStringLiteral("K1"),
                 QStringLiteral("Velká"), QStringLiteral("Zlín"))
        .KonecnyCas = 0.03;
    pridatHlidku(z, QStringLiteral("Černý"), QStringLiteral("Brno"), QStringLiteral("K1"));
    // The extra clubs "Oddíl 1", "Oddíl 2", … follow Praha at indices 4 and up, and none has a
    // patrol.
    for (int i = 0; i < dalsichOddilu; ++i)
        z.Oddily[++z.PocetOddilu].NazevOddilu = QStringLiteral("Oddíl %1").arg(i + 1);
    // Called last, so the tables hold all three patrols and every added club.
    NaplnitTabulky(data);
}

using Okno = std::function<std::unique_ptr<QDialog>(PracovniData&, Dialogy&, Tiskarna&)>;

// Each factory builds a fresh window on the given data, dialogs and printer, so the print run and
// the preview run never share a window.
const Okno startovni = [](PracovniData& d, Dialogy& dl, Tiskarna& t) {
    return std::make_unique<frmTiskStartovniListina>(d, dl, t);
};
const Okno predprezentacni = [](PracovniData& d, Dialogy& dl, Tiskarna& t) {
    return std::make_unique<frmTiskPredprezentacniListina>(d, dl, t);
};
// The card window and the "other prints" window are built without the dialogs.
const Okno prukazy = [](PracovniData& d, Dialogy&, Tiskarna& t) {
    return std::make_unique<frmTiskPrukazy>(d, t);
};
const Okno vysledky = [](PracovniData& d, Dialogy& dl, Tiskarna& t) {
    // The results window is given two empty callbacks.
    return std::make_unique<frmTiskVysledkovaListina>(d, dl, t, std::function<void()>{},
                                                      std::function<void()>{});
};
const Okno ostatni = [](PracovniData& d, Dialogy&, Tiskarna& t) {
    return std::make_unique<frmTiskOstatni>(d, t);
};

// One print kind: its window and the choices made in it.
struct DruhTisku {
    const char* nazev;
    Okno okno;
    // Sets the choices on a shown window before its button is clicked.
    std::function<void(QWidget&)> volby;
};

void vybrat(QWidget& o, const char* moznost) {
    klik(prvek<QRadioButton>(o, moznost));
}

// Built once on the first call; each entry only sets controls, so the same list serves the print
// window and the preview window.
const QList<DruhTisku>& druhyTisku() {
    static const QList<DruhTisku> druhy = {
        {"startovní listina kompletní", startovni, [](QWidget& o) { vybrat(o, "optKomplet"); }},
        {"startovní listina oddílu", startovni,
         [](QWidget& o) {
             vybrat(o, "optOddil");
             // The club box lists Zlín, Brno and Praha in that order, so index 1 is Brno.
             prvek<QComboBox>(o, "cboOddil")->setCurrentIndex(1);
         }},
        {"startovní listina všech kategorií", startovni,
         [](QWidget& o) {
             vybrat(o, "optKategorie");
             klik(prvek<QCheckBox>(o, "chkKategorie"));
         }},
        {"předprezentační listina všech oddílů", predprezentacni,
         [](QWidget& o) { klik(prvek<QCheckBox>(o, "chkOddil")); }},
        {"průkazy s kalibrací", prukazy,
         [](QWidget& o) {
             prvek<QLineEdit>(o, "txtKalibraceX")->setText(QStringLiteral("4"));
             prvek<QLineEdit>(o, "txtKalibraceY")->setText(QStringLiteral("55"));
         }},
        {"výsledková listina kategorie", vysledky, [](QWidget&) {}},
        {"výsledková listina všech oddílů", vysledky,
         [](QWidget& o) {
             vybrat(o, "optOddil");
             klik(prvek<QCheckBox>(o, "chkOddil"));
         }},
        {"červený pohár", vysledky,
         [](QWidget& o) {
             vybrat(o, "optPohar");
             prvek<QComboBox>(o, "cboPohar")->setCurrentIndex(2);
         }},
        {"body podle příznaku", vysledky, [](QWidget& o) { vybrat(o, "optPriznak"); }},
        {"vrchní list na šířku", ostatni,
         [](QWidget& o) { klik(prvek<QCheckBox>(o, "chkPapir")); }},
        {"počty hlídek v oddílech", ostatni, [](QWidget& o) { vybrat(o, "optPoctyOddil"); }},
        {"počty hlídek v kategoriích", ostatni, [](QWidget& o) { vybrat(o, "optPoctyKategorie"); }},
        {"legenda disciplín", ostatni, [](QWidget& o) { vybrat(o, "optLegendy"); }},
    };
    return druhy;
}

// Each page begins with a line starting "stranka", so counting those lines counts pages.
int pocetStranek(const QStringList& radky) {
    return static_cast<int>(std::count_if(radky.begin(), radky.end(), [](const QString& r) {
        return r.startsWith(QLatin1String("stranka"));
    }));
}

class NahledTiskuTest : public ::testing::Test {
protected:
    // The "data" subfolder of the temporary folder, which the tests expect proposed file names to
    // use.
    QString slozkaDat() const { return QDir(slozka.path()).filePath(QStringLiteral("data")); }

    QTemporaryDir slozka;
};

// For every print kind: "Náhled" shows in "Náhled tisku" exactly the pages that
// "Tisk" prints (every operation alike), prints nothing itself, says what
// "Tisk" says and leaves the window open.
TEST_F(NahledTiskuTest, PreviewShowsThePagesThePrintDraws) {
    // Each kind runs twice, in separate setups with equal data and fixed random sources: once
    // through "Tisk" and once through "Náhled". Neither run can then change what the other sees.
    for (const DruhTisku& druh : druhyTisku()) {
        SCOPED_TRACE(druh.nazev);
        PevnyNahodnyZdroj nahodaTisku, nahodaNahledu;
        PracovniData dataTisku(nahodaTisku), dataNahledu(nahodaNahledu);
        naplnit(dataTisku);
        naplnit(dataNahledu);
        SkriptovaneDialogy dialogyTisku, dialogyNahledu;
        TiskarnaSNahledem tiskarnaTisku(dialogyTisku, slozkaDat());
        TiskarnaSNahledem tiskarnaNahledu(dialogyNahledu, slozkaDat());

        auto oknoTisku = druh.okno(dataTisku, dialogyTisku, tiskarnaTisku);
        oknoTisku->show();
        druh.volby(*oknoTisku);
        // The print side; its record is the reference the preview must match.
        QTest::mouseClick(prvek<QPushButton>(*oknoTisku, "cmdTisk"), Qt::LeftButton);
        const QStringList vytisknuto = tiskarnaTisku.zaznam.radky();
        ASSERT_GT(pocetStranek(vytisknuto), 0);

        auto oknoNahledu = druh.okno(dataNahledu, dialogyNahledu, tiskarnaNahledu);
        oknoNahledu->show();
        druh.volby(*oknoNahledu);
        auto* cmdNahled = prvek<QPushButton>(*oknoNahledu, "cmdNahled");
        ASSERT_NE(cmdNahled, nullptr);
        EXPECT_TRUE(cmdNahled->isVisible());
        EXPECT_TRUE(cmdNahled->isEnabled());
        const UkazanyNahled nahled = kliknoutANotovatNahled(*oknoNahledu, "cmdNahled");

        EXPECT_EQ(nahled.ukazan, 1);
        EXPECT_EQ(nahled.titulek, QStringLiteral("Náhled tisku"));
        EXPECT_TRUE(nahled.modalni);
        EXPECT_EQ(nahled.stran, pocetStranek(vytisknuto));
        // The preview's record must equal the printed one, line by line.
        EXPECT_EQ(tiskarnaNahledu.nahledTisku.zaznam().radky(), vytisknuto);
        // The preview printer's own record stays empty, and no print is finished.
        EXPECT_TRUE(tiskarnaNahledu.zaznam.operace().isEmpty()) << "nothing printed";
        EXPECT_EQ(tiskarnaNahledu.dokonceno, 0);
        // Any messages must match those of "Tisk", one for one.
        EXPECT_EQ(dialogyNahledu.zpravy(), dialogyTisku.zpravy());
        EXPECT_TRUE(oknoNahledu->isVisible());
    }
}

// The cards keep their calibration in the preview: X 4 and Y 55 put the start
// number at (1675, 1320), as on paper.
TEST_F(NahledTiskuTest, CardPreviewShowsTheCalibratedPositions) {
    PevnyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    naplnit(data);
    SkriptovaneDialogy dialogy;
    TiskarnaSNahledem tiskarna(dialogy, slozkaDat());
    frmTiskPrukazy okno(data, tiskarna);
    okno.show();
    prvek<QLineEdit>(okno, "txtKalibraceX")->setText(QStringLiteral("4"));
    prvek<QLineEdit>(okno, "txtKalibraceY")->setText(QStringLiteral("55"));
    // Three patrols give three cards, one per page.
    EXPECT_EQ(kliknoutANotovatNahled(okno, "cmdNahled").stran, 3);
    const QList<Dokument> d = dokumenty(tiskarna.nahledTisku.zaznam());
    ASSERT_EQ(d.size(), 3);
    const auto cislo = textNa(d[0], 1675, 1320);
    ASSERT_TRUE(cislo.has_value());
    EXPECT_EQ(cislo->text, QStringLiteral("1"));
}

// "Náhled" refuses what "Tisk" refuses: the same messages, and no preview.
TEST_F(NahledTiskuTest, PreviewRefusesWhatThePrintRefuses) {
    struct Odmitnuti {
        const char* nazev;
        Okno okno;
        std::function<void(QWidget&)> volby;
        QStringList zpravy;
    };
    // Praha (index 2) has no patrol; row 9 lies past the three patrols; an empty first row is
    // refused; the start-list window has no choice made. The card refusals show no message.
    const QList<Odmitnuti> pripady = {
        {"startovní listina oddílu bez hlídek",
         startovni,
         [](QWidget& o) {
             vybrat(o, "optOddil");
             prvek<QComboBox>(o, "cboOddil")->setCurrentIndex(2);
         },
         {QStringLiteral("Oddíl Praha se nenachází ve startovní listině.")}},
        {"výsledky oddílu bez hlídek",
         vysledky,
         [](QWidget& o) {
             vybrat(o, "optOddil");
             prvek<QComboBox>(o, "cboOddil")->setCurrentIndex(2);
         },
         {QStringLiteral("Oddíl Praha se nenachází ve startovní listině.")}},
        {"průkazy za koncem listiny",
         prukazy,
         [](QWidget& o) { prvek<QLineEdit>(o, "txtDoRadku")->setText(QStringLiteral("9")); },
         {}},
        {"průkazy s prázdným řádkem",
         prukazy,
         [](QWidget& o) { prvek<QLineEdit>(o, "txtOdRadku")->clear(); },
         {}},
        {"startovní listina bez volby",
         startovni,
         [](QWidget&) {},
         {QStringLiteral("Vyberte, co se má vytisknout.")}},
    };
    for (const Odmitnuti& p : pripady) {
        SCOPED_TRACE(p.nazev);
        PevnyNahodnyZdroj nahoda;
        PracovniData data(nahoda);
        naplnit(data);
        SkriptovaneDialogy dialogy;
        TiskarnaSNahledem tiskarna(dialogy, slozkaDat());
        auto okno = p.okno(data, dialogy, tiskarna);
        okno->show();
        p.volby(*okno);
        // When the preview is refused, no modal preview opens, the watcher never finds one and
        // ukazan stays 0.
        const UkazanyNahled nahled = kliknoutANotovatNahled(*okno, "cmdNahled");
        EXPECT_EQ(nahled.ukazan, 0);
        EXPECT_EQ(dialogy.zpravy(), p.zpravy);
        EXPECT_EQ(tiskarna.nahledTisku.zaznam().pocetStranek(), 0);
        EXPECT_TRUE(okno->isVisible());

        // "Tisk" says the same.
        SkriptovaneDialogy dialogyTisku;
        TiskarnaSNahledem tiskarnaTisku(dialogyTisku, slozkaDat());
        // The print side reuses nahoda for its data, but gets its own dialogs and printer.
        PracovniData dataTisku(nahoda);
        naplnit(dataTisku);
        auto oknoTisku = p.okno(dataTisku, dialogyTisku, tiskarnaTisku);
        oknoTisku->show();
        p.volby(*oknoTisku);
        QTest::mouseClick(prvek<QPushButton>(*oknoTisku, "cmdTisk"), Qt::LeftButton);
        EXPECT_EQ(dialogyTisku.zpravy(), p.zpravy);
        EXPECT_EQ(pocetStranek(tiskarnaTisku.zaznam.radky()), 0);
    }
}

// A batch of more than fourteen clubs: the printer waits from the fifteenth on,
// the preview shows every club as one document without waiting.
TEST_F(NahledTiskuTest, BatchPreviewIsOneDocumentWithoutWaiting) {
    PevnyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    naplnit(data, 13); // 16 clubs
    SkriptovaneDialogy dialogy;
    TiskarnaSNahledem tiskarna(dialogy, slozkaDat());
    frmTiskPredprezentacniListina okno(data, dialogy, tiskarna);
    okno.show();
    // Checking the box prints every club in turn.
    klik(prvek<QCheckBox>(okno, "chkOddil"));

    const UkazanyNahled nahled = kliknoutANotovatNahled(okno, "cmdNahled");
    // One page per club, all in one preview.
    EXPECT_EQ(nahled.stran, 16);
    EXPECT_TRUE(dialogy.zpravy().isEmpty());
    // The batch leaves the club box at its last entry, index 15.
    EXPECT_EQ(prvek<QComboBox>(okno, "cboOddil")->currentIndex(), 15);

    QTest::mouseClick(prvek<QPushButton>(okno, "cmdTisk"), Qt::LeftButton);
    // Printing the same batch gives two messages, the first telling the user to wait for the
    // printer.
    ASSERT_EQ(dialogy.zpravy().size(), 2);
    EXPECT_TRUE(dialogy.zpravy()[0].startsWith(QStringLiteral("Vyčkejte, než tiskárna")));
    // The printed record equals the previewed one.
    EXPECT_EQ(tiskarna.zaznam.radky(), tiskarna.nahledTisku.zaznam().radky());
}

// "Uložit PDF" (Ctrl+S) proposes in the data folder the name "Tisk" gives its
// PDFs, a name no file takes, and writes every page into the file chosen.
TEST_F(NahledTiskuTest, PreviewSavesItsPagesAsPdf) {
    PevnyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    naplnit(data);
    SkriptovaneDialogy dialogy;
    TiskarnaSNahledem tiskarna(dialogy, slozkaDat());
    frmTiskPrukazy okno(data, tiskarna);
    okno.show();
    const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("prukazy"));
    // Scripts the save dialog to answer with the path without ".pdf".
    dialogy.vybratSoubor(cesta);
    bool ulozeno = false;
    // An ASSERT_* inside the lambda returns only from the lambda, so ulozeno shows whether the
    // lambda ran to its end.
    kliknoutANotovatNahled(okno, "cmdNahled", [&](frmNahledTisku& nahled) {
        auto* pdf = nahled.findChild<QAction*>(QStringLiteral("cmdUlozitPdf"));
        ASSERT_NE(pdf, nullptr);
        EXPECT_TRUE(pdf->isVisible());
        nahled.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&nahled));
        // Ctrl+S goes to the active preview window, where the save action's shortcut triggers it.
        QTest::keyClick(&nahled, Qt::Key_S, Qt::ControlModifier);
        ulozeno = true;
    });
    ASSERT_TRUE(ulozeno);

    // The save dialog is the first call; the message about the saved file follows.
    ASSERT_GE(dialogy.volani().size(), 2);
    const SkriptovaneDialogy::Volani& dotaz = dialogy.volani()[0];
    EXPECT_EQ(dotaz.druh, SkriptovaneDialogy::Druh::Ulozit);
    // dotaz.slozka holds the whole proposed path, file name included.
    const QFileInfo navrh(dotaz.slozka);
    EXPECT_EQ(navrh.absolutePath(), slozkaDat());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^prukazy-\\d{8}-\\d{6}\\.pdf$"))
                    .match(navrh.fileName())
                    .hasMatch())
        << navrh.fileName().toStdString();
    EXPECT_FALSE(navrh.exists());
    EXPECT_TRUE(QFileInfo(slozkaDat()).isDir()) << "the dialog starts in an existing folder";
    // value(0) yields an empty string when no message came, so the comparison fails rather than
    // reading past the list.
    EXPECT_EQ(dialogy.zpravy().value(0),
              QStringLiteral("Tisk byl uložen do souboru:\n\n") +
                  QDir::toNativeSeparators(cesta + QStringLiteral(".pdf")));

    // The chosen path, with ".pdf" added.
    QFile soubor(cesta + QStringLiteral(".pdf"));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    const QByteArray obsah = soubor.readAll();
    EXPECT_TRUE(obsah.startsWith("%PDF"));
    // The page tree of the file must count three pages, one for each patrol's card.
    EXPECT_TRUE(obsah.contains("/Count 3")) << "one page per card";

    // A viewer shows what the saved file is, as it does for the PDFs of "Tisk".
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty())
        GTEST_SKIP() << "pdfinfo is not installed; scripts/balicky.sh installs poppler-utils.";
    QProcess info;
    info.start(pdfinfo, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), soubor.fileName()});
    // Waits up to 60 seconds for pdfinfo.
    ASSERT_TRUE(info.waitForFinished(60000));
    const QString vypis = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpression radek(QStringLiteral("^Title:\\s*(.*)$"),
                                   QRegularExpression::MultilineOption);
    // The PDF's title must be the card print's title.
    EXPECT_TRUE(radek.match(vypis).captured(1).startsWith(QStringLiteral("Průkazy - ")))
        << vypis.toStdString();
}

// A file picked without its extension that exists with it is replaced only
// after the question: No leaves it as it was.
TEST_F(NahledTiskuTest, PdfOverAnExistingFileAsksFirst) {
    PevnyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    naplnit(data);
    SkriptovaneDialogy dialogy;
    TiskarnaSNahledem tiskarna(dialogy, slozkaDat());
    frmTiskPrukazy okno(data, tiskarna);
    okno.show();
    const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("vysledky"));
    {
        // An existing file with known content, under the chosen name plus ".pdf".
        QFile f(cesta + QStringLiteral(".pdf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("minuly zavod");
    }
    dialogy.vybratSoubor(cesta);
    // Scripted reply "No" to the overwrite question.
    dialogy.odpovedet(Dialogy::Odpoved::Ne);
    kliknoutANotovatNahled(okno, "cmdNahled", [&](frmNahledTisku& nahled) {
        // Triggered directly instead of by key.
        nahled.findChild<QAction*>(QStringLiteral("cmdUlozitPdf"))->trigger();
    });
    // Exactly two dialogs: the save dialog, then the Yes/No question; no message about a saved
    // file follows.
    ASSERT_EQ(dialogy.volani().size(), 2);
    EXPECT_EQ(dialogy.volani()[1].tlacitka, Dialogy::Tlacitka::AnoNe);
    EXPECT_TRUE(dialogy.vseSpotrebovano());
    QFile f(cesta + QStringLiteral(".pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file keeps its old content.
    EXPECT_EQ(f.readAll(), QByteArray("minuly zavod"));
}

// The preview by keyboard: pages by PgUp, PgDn, Home and End, zoom by Ctrl++ and
// Ctrl+-, the page modes by Ctrl+1 to 3; Tab goes along the whole toolbar and
// back to the pages. The page set-up and orientation, which each print sets,
// are not offered.
TEST_F(NahledTiskuTest, PreviewIsUsableByKeyboard) {
    PevnyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    naplnit(data);
    SkriptovaneDialogy dialogy;
    TiskarnaSNahledem tiskarna(dialogy, slozkaDat());
    frmTiskPrukazy okno(data, tiskarna);
    okno.show();
    bool videno = false;
    kliknoutANotovatNahled(okno, "cmdNahled", [&](frmNahledTisku& nahled) {
        videno = true;
        nahled.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&nahled));
        auto* stranky = nahled.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(stranky, nullptr);
        ASSERT_EQ(stranky->pageCount(), 3);
        // Sends the key to the focused widget, or to the preview when nothing has focus, and
        // processes events so that the page view is updated before the next check.
        const auto stisk = [&](QKeyCombination k) {
            QWidget* cil = QApplication::focusWidget() ? QApplication::focusWidget() : &nahled;
            QTest::keyClick(cil, k.key(), k.keyboardModifiers());
            QApplication::processEvents();
        };
        // Pages are numbered from 1.
        EXPECT_EQ(stranky->currentPage(), 1);
        stisk(QKeyCombination(Qt::Key_PageDown));
        EXPECT_EQ(stranky->currentPage(), 2);
        stisk(QKeyCombination(Qt::Key_End));
        EXPECT_EQ(stranky->currentPage(), 3);
        stisk(QKeyCombination(Qt::Key_PageUp));
        EXPECT_EQ(stranky->currentPage(), 2);
        stisk(QKeyCombination(Qt::Key_Home));
        EXPECT_EQ(stranky->currentPage(), 1);

        const qreal zvetseni = stranky->zoomFactor();
        // Only the direction of each zoom change is checked, not its size.
        stisk(Qt::CTRL | Qt::Key_Plus);
        const qreal vetsi = stranky->zoomFactor();
        EXPECT_GT(vetsi, zvetseni);
        stisk(Qt::CTRL | Qt::Key_Minus);
        EXPECT_LT(stranky->zoomFactor(), vetsi);

        stisk(Qt::CTRL | Qt::Key_2);
        EXPECT_EQ(stranky->viewMode(), QPrintPreviewWidget::FacingPagesView);
        stisk(Qt::CTRL | Qt::Key_3);
        EXPECT_EQ(stranky->viewMode(), QPrintPreviewWidget::AllPagesView);
        stisk(Qt::CTRL | Qt::Key_1);
        EXPECT_EQ(stranky->viewMode(), QPrintPreviewWidget::SinglePageView);

        auto* tisk = nahled.findChild<QAction*>(QStringLiteral("cmdTisk"));
        ASSERT_NE(tisk, nullptr);
        // Print and Save use the platform's standard shortcuts.
        EXPECT_EQ(tisk->shortcut(), QKeySequence(QKeySequence::Print));
        EXPECT_EQ(nahled.findChild<QAction*>(QStringLiteral("cmdUlozitPdf"))->shortcut(),
                  QKeySequence(QKeySequence::Save));

        auto* lista = nahled.findChild<QToolBar*>();
        ASSERT_NE(lista, nullptr);
        QStringList skryte;
        // Translated in the QPrintPreviewDialog context, so the match holds under whatever
        // translation Qt has loaded.
        for (const char* text : {"Page setup", "Portrait", "Landscape"})
            skryte.append(QCoreApplication::translate("QPrintPreviewDialog", text));
        QList<QWidget*> naListe;
        for (QAction* a : lista->actions()) {
            if (skryte.contains(a->text())) {
                EXPECT_FALSE(a->isVisible()) << a->text().toStdString();
                continue;
            }
            QWidget* w = lista->widgetForAction(a);
            // Separators, actions without a widget, and disabled widgets are not focus stops.
            if (a->isSeparator() || !w || !w->isEnabled())
                continue;
            // A widget that takes no Tab focus is checked through its line edit instead.
            if (!(w->focusPolicy() & Qt::TabFocus))
                w = w->findChild<QLineEdit*>();
            naListe.append(w);
        }
        // Every control of the toolbar and the pages, each once, then round again.
        QList<QWidget*> navstivene;
        // At most 60 presses; the loop stops at the first widget reached a second time, which
        // means focus has gone all the way round.
        for (int i = 0; i < 60; ++i) {
            stisk(QKeyCombination(Qt::Key_Tab));
            QWidget* w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr);
            if (navstivene.contains(w))
                break;
            navstivene.append(w);
        }
        // A box's focus may rest in its own line edit.
        const auto navstiven = [&navstivene](const QWidget* w) {
            return std::any_of(navstivene.begin(), navstivene.end(), [w](const QWidget* v) {
                // A null widget never counts as visited.
                return w && (v == w || w->isAncestorOf(v));
            });
        };
        for (QWidget* w : naListe)
            EXPECT_TRUE(navstiven(w)) << (w ? w->metaObject()->className() : "none") << " "
                                      << (w ? w->toolTip().toStdString() : std::string());
        // The toolbar's print button must be one of the stops.
        EXPECT_TRUE(navstivene.contains(lista->widgetForAction(tisk)));
        // QPrintPreviewWidget shows its pages in a QGraphicsView, so reaching one means Tab
        // reached the pages.
        EXPECT_TRUE(std::any_of(navstivene.begin(), navstivene.end(), [](QWidget* w) {
            return qobject_cast<QGraphicsView*>(w) != nullptr;
        })) << "the pages";
    });
    EXPECT_TRUE(videno);
}

// Printing from the preview into a file starts in the data folder, under the
// name "Tisk" gives its PDFs.
TEST_F(NahledTiskuTest, PrintFromThePreviewProposesAFileInTheDataFolder) {
    PevnyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    naplnit(data);
    SkriptovaneDialogy dialogy;
    TiskarnaSNahledem tiskarna(dialogy, slozkaDat());
    frmTiskPrukazy okno(data, tiskarna);
    okno.show();
    QString navrh;
    bool tiskovyDialog = false;
    kliknoutANotovatNahled(okno, "cmdNahled", [&](frmNahledTisku& nahled) {
        // The print dialog is modal as well and trigger() waits on it, so its check is queued
        // beforehand, in the preview's context.
        QTimer::singleShot(0, &nahled, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            tiskovyDialog = true;
            // Reads the file name that Qt's print dialog proposes; when no line edit of that name
            // is found, navrh stays empty and the path checks below fail.
            if (auto* soubor = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
                navrh = soubor->text();
            // Cancels the print, so nothing is written.
            dialog->reject();
        });
        nahled.findChild<QAction*>(QStringLiteral("cmdTisk"))->trigger();
        EXPECT_TRUE(nahled.isVisible()) << "a cancelled print keeps the preview";
    });
    ASSERT_TRUE(tiskovyDialog);
    const QFileInfo soubor(navrh);
    EXPECT_EQ(soubor.absolutePath(), slozkaDat());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^prukazy-\\d{8}-\\d{6}\\.pdf$"))
                    .match(soubor.fileName())
                    .hasMatch())
        << navrh.toStdString();
    // This print path opens none of the program's own dialogs.
    EXPECT_TRUE(dialogy.volani().isEmpty());
}

} // namespace
