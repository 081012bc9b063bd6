#include "common/PevneHodiny.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "model/SouborZavodu.h"
#include "results/ZavodVysledku.h"
#include "shell/ui/Form1.h"
#include "tables/Mrizka.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"
#include "tables/ui/TabulkaMrizky.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// The results race with every control in use and taken by category K1, the
// last one under a long name: patrol 1 (K1) shows twelve control rows.
Zavod zavodDvanactiKontrol() {
    Zavod z;
    naplnitZavodVysledku(z);
    z.Discipliny[12].NazevKontroly = QStringLiteral("Turistické a topografické značky");
    z.Discipliny[12].ZkratkaKontroly = QStringLiteral("T");
    for (int j = 1; j <= PocetKontrol; ++j)
        z.Discipliny[j].PlniKategorie[1] = true;
    return z;
}

struct VelikostOkna {
    const char* nazev;
    bool nejmensi;
};

void PrintTo(const VelikostOkna& v, std::ostream* os) {
    *os << v.nazev;
}

class VelikostRamceZadani : public ::testing::TestWithParam<VelikostOkna> {
protected:
    VelikostRamceZadani() : data(nahoda), okno(data, dialogy, hodiny, slozka.path()) {}

    // Opens the race, shows the results tab at the size under test and puts
    // patrol 1 into the frame for editing.
    void upravitHlidku() {
        otevritVysledky();
        kliknoutNaRadek(0);
        auto* upravit = okno.findChild<QAbstractButton*>(QStringLiteral("cmdVslUpravit"));
        ASSERT_TRUE(upravit->isEnabled());
        QTest::mouseClick(upravit, Qt::LeftButton);
        QApplication::processEvents();
    }
    void kliknoutNaRadek(int radek) {
        auto* tabulka = okno.findChild<TabulkaMrizky*>(QStringLiteral("grdVysledkovaListina"));
        const QRect bunka = tabulka->visualRect(tabulka->model()->index(radek, 2));
        QTest::mouseClick(tabulka->viewport(), Qt::LeftButton, Qt::NoModifier, bunka.center());
        QApplication::processEvents();
    }
    void otevritVysledky() {
        const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("dvanact.dat"));
        ASSERT_EQ(ulozitZavod(zavodDvanactiKontrol(), cesta), QString());
        dialogy.vybratSoubor(cesta);
        okno.akce(QStringLiteral("mnuSouborOtevrit"))->trigger();
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        if (GetParam().nejmensi)
            okno.resize(okno.minimumSize());
        okno.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
        QApplication::processEvents();
    }
    QGroupBox* ramec() { return okno.findChild<QGroupBox*>(QStringLiteral("fraVslFrame1")); }
    QScrollArea* posuvnaOblast() {
        for (QWidget* w = ramec(); w; w = w->parentWidget())
            if (auto* oblast = qobject_cast<QScrollArea*>(w))
                return oblast;
        return nullptr;
    }

    QTemporaryDir slozka;
    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PevneHodiny hodiny{2026};
    PracovniData data;
    Form1 okno;
};

TEST_P(VelikostRamceZadani, BoxesKeepTheirHeightWithTwelveControls) {
    upravitHlidku();
    int zobrazenychRadku = 0;
    for (int k = 0; k < PocetKontrol; ++k)
        zobrazenychRadku +=
            ramec()->findChild<QLineEdit*>(QStringLiteral("txtVslZdrznyCas%1").arg(k))->isVisible();
    ASSERT_EQ(zobrazenychRadku, PocetKontrol);

    for (QWidget* pole : ramec()->findChildren<QWidget*>()) {
        if (!pole->isVisible() ||
            !(qobject_cast<QLineEdit*>(pole) || qobject_cast<QCheckBox*>(pole)))
            continue;
        EXPECT_GE(pole->height(), pole->sizeHint().height()) << pole->objectName().toStdString();
        EXPECT_GE(pole->width(), pole->minimumSizeHint().width())
            << pole->objectName().toStdString();
    }
}

TEST_P(VelikostRamceZadani, TabReachesTheLastTimeBoxInView) {
    upravitHlidku();
    auto* sekundy = ramec()->findChild<QLineEdit*>(QStringLiteral("txtVslCasStartSek"));
    // "OK" has the focus; Tab walks the twelve rows and both times.
    for (int i = 0; i < 60 && QApplication::focusWidget() != sekundy; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), sekundy);
    QApplication::processEvents();
    QWidget* viewport = posuvnaOblast()->viewport();
    const QRect vOblasti(sekundy->mapTo(viewport, QPoint(0, 0)), sekundy->size());
    EXPECT_TRUE(viewport->rect().contains(vOblasti))
        << vOblasti.y() << "+" << vOblasti.height() << " in " << viewport->height();
}

// "Upravit" gives "OK" the focus; the frame scrolls so that the user sees it.
TEST_P(VelikostRamceZadani, FocusedOkIsInViewAfterUpravit) {
    upravitHlidku();
    auto* ok = ramec()->findChild<QPushButton*>(QStringLiteral("cmdVslOK"));
    ASSERT_EQ(QApplication::focusWidget(), ok);
    QApplication::processEvents();
    QWidget* viewport = posuvnaOblast()->viewport();
    const QRect vOblasti(ok->mapTo(viewport, QPoint(0, 0)), ok->size());
    EXPECT_TRUE(viewport->rect().contains(vOblasti))
        << vOblasti.y() << "+" << vOblasti.height() << " in " << viewport->height();
}

TEST_P(VelikostRamceZadani, FrameWidensForALongerRacerLine) {
    otevritVysledky();
    kliknoutNaRadek(0);
    const int sirka = ramec()->minimumSizeHint().width();
    // Patrol 2's first racer gets a long surname and club: the frame grows and
    // its area follows without cutting it.
    Mrizka& vsl = data.vysledkovaListina();
    vsl.nastavText(2, Vsl::Prijmeni1, QStringLiteral("Novotná-Králová-Dvořáková"));
    vsl.nastavText(2, Vsl::Oddil1, QStringLiteral("Sokol Horní Počernice"));
    kliknoutNaRadek(1);
    QApplication::processEvents();
    ASSERT_TRUE(ramec()->title().startsWith(QStringLiteral("Hlídka číslo  2")));
    ASSERT_GT(ramec()->minimumSizeHint().width(), sirka);
    EXPECT_GE(ramec()->width(), ramec()->minimumSizeHint().width());
    EXPECT_GE(posuvnaOblast()->viewport()->width(), ramec()->minimumSizeHint().width());
}

INSTANTIATE_TEST_SUITE_P(Okno, VelikostRamceZadani,
                         ::testing::Values(VelikostOkna{"DefaultSize", false},
                                           VelikostOkna{"MinimumSize", true}),
                         [](const ::testing::TestParamInfo<VelikostOkna>& pripad) {
                             return std::string(pripad.param.nazev);
                         });

TEST(VychoziVelikostOkna, FitsALaptopScreenAndShowsTheWholeFrame) {
    QTemporaryDir slozka;
    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PevneHodiny hodiny{2026};
    PracovniData data(nahoda);
    Form1 okno(data, dialogy, hodiny, slozka.path());
    const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("dvanact.dat"));
    ASSERT_EQ(ulozitZavod(zavodDvanactiKontrol(), cesta), QString());
    dialogy.vybratSoubor(cesta);
    okno.akce(QStringLiteral("mnuSouborOtevrit"))->trigger();
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    okno.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QApplication::processEvents();

    // A 1366×768 screen less a task bar and the window's title bar.
    EXPECT_LE(okno.width(), 1366);
    EXPECT_LE(okno.height(), 768 - 40 - 32);
    auto* ramec = okno.findChild<QGroupBox*>(QStringLiteral("fraVslFrame1"));
    QWidget* viewport = ramec->parentWidget();
    EXPECT_GE(viewport->height(), ramec->sizeHint().height());
    EXPECT_GE(viewport->width(), ramec->minimumSizeHint().width());
}

} // namespace
