/*
 * Checks that the start and results tables of the main window show a race's widest values without
 * cutting them, at both the default and the minimum window size. Other tests check that column
 * widths dragged by the user survive ranking, tab switches, refills and window resizing. The
 * fixture saves a specially filled race to a temporary folder and opens it through the File menu,
 * with the scripted dialog answering the file prompt. It then shows the window. Headers, cells and
 * row numbers are measured the way the widget's style lays them out.
 */
#include "common/PevneHodiny.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "model/Cas.h"
#include "model/SouborZavodu.h"
#include "results/ZavodVysledku.h"
#include "shell/ui/Form1.h"
#include "tables/Mrizka.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"
#include "tables/ui/TabulkaMrizky.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// The small results race with the widest values a race holds in its first
// patrol: a four-digit start number, a high place, points with a decimal
// comma, the longest class, long times and the most penalty minutes.
Zavod zavodSNejsirsimiHodnotami() {
    Zavod z;
    naplnitZavodVysledku(z);
    z.Discipliny[3].ZkratkaKontroly = QStringLiteral("Uzl");
    z.Discipliny[12].NazevKontroly = QStringLiteral("Topografie");
    z.Discipliny[12].ZkratkaKontroly = QStringLiteral("Top");
    // Hlidky[1] is the patrol given the widest values; the others keep what naplnitZavodVysledku
    // put there.
    Hlidka& h = z.Hlidky[1];
    h.StartovniCislo = 9998;
    h.Umisteni = 488;
    // The result is dereferenced unchecked, so each literal passed to textNaCas here must be a
    // time it accepts.
    h.PredpokladanyCasStart = *textNaCas(QStringLiteral("23:59:58"));
    // Every control gets a two-digit result first; then controls 2 and 11 take text values
    // instead.
    for (int k = 1; k <= PocetKontrol; ++k)
        h.VysledekKontroly[k] = QStringLiteral("99");
    h.VysledekKontroly[2] = QStringLiteral("ok");
    h.VysledekKontroly[11] = QStringLiteral("--");
    h.CasStart = *textNaCas(QStringLiteral("0:00:01"));
    h.CasCil = *textNaCas(QStringLiteral("10:00:01"));
    h.CasNaTrati = *textNaCas(QStringLiteral("10:00:00"));
    h.TrestneMinuty = 1188;
    h.ZdrznyCas = *textNaCas(QStringLiteral("8:40:00"));
    h.KonecnyCas = *textNaCas(QStringLiteral("20:48:00"));
    h.Body = 88.8f;
    h.Trida = QStringLiteral("III. VT");
    // Hlidky[2] gets a three-digit points value and a second class name.
    z.Hlidky[2].Body = 100.0f;
    z.Hlidky[2].Trida = QStringLiteral("I. VT");
    return z;
}

// What a table cuts: a header wider than its label area in the header's own
// bold font, a cell wider than its text area, a row number wider than the
// vertical header. Measured as Qt paints them, with the widget's font metrics.
// Free texts (names, clubs) take what the width gives them: their cells count
// only when `volneTexty` is set.
QStringList oriznuteTexty(const TabulkaMrizky& t, bool volneTexty) {
    QStringList oriznute;
    const QAbstractItemModel& model = *t.model();
    const QHeaderView* zahlavi = t.horizontalHeader();
    // This is the inset on each side of a cell's text: the style's focus-frame margin plus one
    // pixel. It is taken off twice when the room for a cell is computed.
    const int okrajTextu = t.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &t) + 1;
    for (int s = 0; s < model.columnCount(); ++s) {
        if (t.isColumnHidden(s))
            continue;
        const QString text = model.headerData(s, Qt::Horizontal).toString();
        // A column may give its header its own font through FontRole; without one, the header
        // widget's font measures the label.
        const QVariant pismo = model.headerData(s, Qt::Horizontal, Qt::FontRole);
        const QFontMetrics metrika(pismo.canConvert<QFont>() ? pismo.value<QFont>()
                                                             : zahlavi->font());
        QStyleOptionHeader volby;
        volby.initFrom(zahlavi);
        volby.rect = QRect(0, 0, zahlavi->sectionSize(s), zahlavi->height());
        volby.text = text;
        volby.section = s;
        // The label area comes from the style's SE_HeaderLabel for a section of this width and the
        // header's height, so the style's own padding is removed exactly as when painting.
        const QRect popisek =
            zahlavi->style()->subElementRect(QStyle::SE_HeaderLabel, &volby, zahlavi);
        // For example, a 60 px label in a 56 px area is reported as (60 px in 56).
        if (metrika.horizontalAdvance(text) > popisek.width())
            oriznute << QStringLiteral("header \"%1\" (%2 px in %3)")
                            .arg(text)
                            .arg(metrika.horizontalAdvance(text))
                            .arg(popisek.width());
        // nejsirsiText takes a 1-based column, hence s + 1. An empty result marks a free-text
        // column.
        const bool volnyText = t.mrizka().nejsirsiText(s + 1).isEmpty();
        // When volneTexty is false, this condition skips the whole cell scan of a free-text
        // column; its header is still checked.
        for (int r = 0; r < model.rowCount() && (volneTexty || !volnyText); ++r) {
            const QModelIndex i = model.index(r, s);
            const QString bunka = i.data().toString();
            // For example, a cell 80 px wide with an inset of 4 leaves 72 px for the text.
            const int mista = t.visualRect(i).width() - 2 * okrajTextu;
            if (t.fontMetrics().horizontalAdvance(bunka) > mista)
                oriznute << QStringLiteral("\"%1\" under \"%2\" (%3 px in %4)")
                                .arg(bunka, text)
                                .arg(t.fontMetrics().horizontalAdvance(bunka))
                                .arg(mista);
        }
    }
    const QHeaderView* radky = t.verticalHeader();
    // The header margin is counted on both sides of the row number, hence the doubling.
    const int okrajCisla = radky->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, radky) * 2;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QString cislo = model.headerData(r, Qt::Vertical).toString();
        if (radky->fontMetrics().horizontalAdvance(cislo) + okrajCisla > radky->width())
            oriznute << QStringLiteral("row number ") + cislo;
    }
    return oriznute;
}

// One window size case: nazev becomes the test's name, and nejmensi shrinks the window to its
// minimum size.
struct VelikostOkna {
    const char* nazev;
    bool nejmensi;
};

// Lets gtest print the parameter by its name in failure messages.
void PrintTo(const VelikostOkna& v, std::ostream* os) {
    *os << v.nazev;
}

class SirkySloupcu : public ::testing::Test {
protected:
    // Members are built in declaration order, so slozka, nahoda, dialogy and hodiny exist before
    // data and okno use them.
    SirkySloupcu() : data(nahoda), okno(data, dialogy, hodiny, slozka.path()) {}

    void otevritZavod() {
        const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("siroky.dat"));
        // An empty return means the save succeeded; any other text fails the test and shows the
        // message.
        ASSERT_EQ(ulozitZavod(zavodSNejsirsimiHodnotami(), cesta), QString());
        // The path must be queued before the trigger, because Open asks the scripted dialog for a
        // file.
        dialogy.vybratSoubor(cesta);
        okno.akce(QStringLiteral("mnuSouborOtevrit"))->trigger();
        ASSERT_EQ(data.startovniListina().pocetRadku(), 5);
        okno.show();
        // Widths are only meaningful once the window is exposed and laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    }
    void prepnout(int zalozka) {
        okno.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(zalozka);
        // The queued events let the newly shown tab lay out its table before anything is measured.
        QApplication::processEvents();
    }
    TabulkaMrizky& startovni() {
        return *okno.findChild<TabulkaMrizky*>(QStringLiteral("grdStartovniListina"));
    }
    TabulkaMrizky& vysledkova() {
        return *okno.findChild<TabulkaMrizky*>(QStringLiteral("grdVysledkovaListina"));
    }
    // Drags the right edge of a column's header by `o` pixels, as the user does.
    void tahnoutOkraj(TabulkaMrizky& t, int sloupec, int o) {
        QWidget* zahlavi = t.horizontalHeader()->viewport();
        // The press lands on the section's last pixel, where the header's resize handle lies.
        const int x = t.horizontalHeader()->sectionViewportPosition(sloupec) +
                      t.horizontalHeader()->sectionSize(sloupec) - 1;
        const int y = zahlavi->height() / 2;
        QTest::mouseMove(zahlavi, QPoint(x, y));
        QTest::mousePress(zahlavi, Qt::LeftButton, {}, QPoint(x, y));
        // The intermediate move at half the offset makes the header see a drag rather than a jump.
        QTest::mouseMove(zahlavi, QPoint(x + o / 2, y));
        QTest::mouseMove(zahlavi, QPoint(x + o, y));
        QTest::mouseRelease(zahlavi, Qt::LeftButton, {}, QPoint(x + o, y));
        QApplication::processEvents();
    }

    QTemporaryDir slozka;
    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PevneHodiny hodiny{2026};
    PracovniData data;
    Form1 okno;
};

class SirkySloupcuVeVelikosti : public SirkySloupcu,
                                public ::testing::WithParamInterface<VelikostOkna> {};

TEST_P(SirkySloupcuVeVelikosti, EveryHeaderAndValueFitsItsColumn) {
    otevritZavod();
    // At the default size the short names of the race fit as well.
    const bool volneTexty = !GetParam().nejmensi;
    if (GetParam().nejmensi)
        okno.resize(okno.minimumSize());
    QApplication::processEvents();
    EXPECT_EQ(oriznuteTexty(startovni(), volneTexty), QStringList());
    prepnout(1);
    EXPECT_EQ(oriznuteTexty(vysledkova(), volneTexty), QStringList());
    // Ranking rewrites places, points and classes; they still fit.
    okno.akce(QStringLiteral("mnuVysledkovaListinaSetridit"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(oriznuteTexty(vysledkova(), volneTexty), QStringList());
}

// The lambda names the instances DefaultSize and MinimumSize in place of numeric suffixes.
INSTANTIATE_TEST_SUITE_P(Okno, SirkySloupcuVeVelikosti,
                         ::testing::Values(VelikostOkna{"DefaultSize", false},
                                           VelikostOkna{"MinimumSize", true}),
                         [](const ::testing::TestParamInfo<VelikostOkna>& pripad) {
                             return std::string(pripad.param.nazev);
                         });

TEST_F(SirkySloupcu, StartListTextColumnsShareTheFreeWidthWithoutScrolling) {
    otevritZavod();
    QApplication::processEvents();
    TabulkaMrizky& t = startovni();
    EXPECT_FALSE(t.horizontalScrollBar()->isVisible());
    // Stl and Vsl constants are 1-based column numbers, so subtracting one gives Qt's column
    // index.
    const int prijmeni = t.columnWidth(Stl::Prijmeni1 - 1);
    for (int s : {Stl::Jmeno1, Stl::Oddil1, Stl::Prijmeni2, Stl::Jmeno2, Stl::Oddil2})
        EXPECT_NEAR(t.columnWidth(s - 1), prijmeni, 1) << "column " << s;
}

TEST_F(SirkySloupcu, ColumnWidenedByDraggingKeepsItsWidth) {
    otevritZavod();
    prepnout(1);
    TabulkaMrizky& t = vysledkova();
    const int sloupec = Vsl::DuvodDiskvalifikace - 1;
    const int puvodni = t.columnWidth(sloupec);
    tahnoutOkraj(t, sloupec, 80);
    const int rozsirena = t.columnWidth(sloupec);
    // The check allows 10 px short of the 80 dragged.
    ASSERT_GE(rozsirena, puvodni + 70);

    // Ranking, a switch of tabs and back (which rebuilds the table) and a
    // refill from the records.
    okno.akce(QStringLiteral("mnuVysledkovaListinaSetridit"))->trigger();
    // Ranking rewrites the results, yet the dragged width must remain.
    EXPECT_EQ(t.columnWidth(sloupec), rozsirena);
    prepnout(0);
    prepnout(1);
    EXPECT_EQ(t.columnWidth(sloupec), rozsirena);
    // The table is refilled from the records without a tab switch.
    ZobrazitVysledkyKomplet(data);
    QApplication::processEvents();
    EXPECT_EQ(t.columnWidth(sloupec), rozsirena);
    // The columns the user left alone keep theirs.
    EXPECT_FALSE(data.vysledkovaListina().sirkaOdUzivatele(Vsl::Kategorie));
}

TEST_F(SirkySloupcu, StartListColumnWidenedByDraggingLeavesTheRestToTheTextColumns) {
    otevritZavod();
    QApplication::processEvents();
    TabulkaMrizky& t = startovni();
    const int prijmeni = t.columnWidth(Stl::Prijmeni1 - 1);
    tahnoutOkraj(t, Stl::Prijmeni1 - 1, 60);
    const int rozsirena = t.columnWidth(Stl::Prijmeni1 - 1);
    ASSERT_GE(rozsirena, prijmeni + 50);

    // A new width of the window shares out again; the dragged column stays.
    okno.resize(okno.width() + 120, okno.height());
    QApplication::processEvents();
    prepnout(1);
    prepnout(0);
    QApplication::processEvents();
    // The dragged column is excluded from the sharing and keeps its dragged width.
    EXPECT_EQ(t.columnWidth(Stl::Prijmeni1 - 1), rozsirena);
    const int jmeno = t.columnWidth(Stl::Jmeno1 - 1);
    for (int s : {Stl::Oddil1, Stl::Prijmeni2, Stl::Jmeno2, Stl::Oddil2})
        EXPECT_NEAR(t.columnWidth(s - 1), jmeno, 1) << "column " << s;
    // The remaining columns still fit the table, so no horizontal scroll bar appears.
    EXPECT_FALSE(t.horizontalScrollBar()->isVisible());
}

} // namespace
