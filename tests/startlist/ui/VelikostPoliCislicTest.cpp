/*
 * Checks that each digit box in the two start-list dialogs is wide enough for its longest value
 * but not much wider, and keeps its width when the dialog is widened. The test is parameterised by
 * OknoSCisly: a name, a factory that builds the dialog from the fixture's data and scripted
 * dialogs, and the object names of the boxes to measure. Widths are read only after the window is
 * exposed and pending events have run, so the layout has settled.
 */
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "startlist/ui/frmStlCasStart.h"
#include "startlist/ui/frmStlStartovniCislo.h"
#include "tables/PracovniData.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

struct OknoSCisly {
    const char* nazev;
    // Called once per test with the fixture's members, so each case gets a new dialog over fresh
    // data.
    std::function<std::unique_ptr<QDialog>(PracovniData&, Dialogy&)> vytvorit;
    QStringList pole;
};

// Lets gtest print a parameter by its name in failure messages instead of its raw bytes.
void PrintTo(const OknoSCisly& o, std::ostream* os) {
    *os << o.nazev;
}

class VelikostPoliCislic : public ::testing::TestWithParam<OknoSCisly> {
protected:
    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    // Declared after nahoda because it is built from it, and members initialise in declaration
    // order.
    PracovniData data{nahoda};
};

// The digit boxes show every digit they take, and stay that size when the
// window grows instead of stretching across it.
TEST_P(VelikostPoliCislic, DigitBoxesAreSizedToWhatTheyHold) {
    const std::unique_ptr<QDialog> okno = GetParam().vytvorit(data, dialogy);
    okno->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    QApplication::processEvents();
    QHash<QString, int> sirky;
    for (const QString& nazev : GetParam().pole) {
        auto* pole = okno->findChild<QLineEdit*>(nazev);
        ASSERT_NE(pole, nullptr) << nazev.toStdString();
        QStyleOptionFrame volby;
        volby.initFrom(pole);
        volby.rect = pole->rect();
        // The frame width is filled in the way the style would fill it for a real QLineEdit, so
        // the contents rect below matches the area the box draws its text in.
        volby.lineWidth = pole->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &volby, pole);
        const QRect text = pole->style()->subElementRect(QStyle::SE_LineEditContents, &volby, pole);
        // The box is measured against a string of as many nines as it accepts, for example "9999"
        // for a maxLength of 4.
        const QString nejdelsi(pole->maxLength(), u'9');
        EXPECT_GE(text.width(), pole->fontMetrics().horizontalAdvance(nejdelsi) + 4)
            << nazev.toStdString();
        // The line edit keeps two pixels of margin each side of its text; no
        // wider than twice what it holds.
        EXPECT_LE(pole->width(), 2 * pole->fontMetrics().horizontalAdvance(nejdelsi) + 24)
            << nazev.toStdString();
        sirky.insert(nazev, pole->width());
    }
    // A box set to stretch would grow by part of these 300 pixels, and comparing against the
    // widths saved in sirky catches that.
    okno->resize(okno->width() + 300, okno->height());
    QApplication::processEvents();
    for (const QString& nazev : GetParam().pole)
        EXPECT_EQ(okno->findChild<QLineEdit*>(nazev)->width(), sirky.value(nazev))
            << nazev.toStdString();
}

// The last lambda names each case StartTimes or StartNumbers, giving test names such as
// StartovniListina/VelikostPoliCislic.DigitBoxesAreSizedToWhatTheyHold/StartTimes.
INSTANTIATE_TEST_SUITE_P(
    StartovniListina, VelikostPoliCislic,
    ::testing::Values(OknoSCisly{"StartTimes",
                                 [](PracovniData& d, Dialogy& dlg) -> std::unique_ptr<QDialog> {
                                     return std::make_unique<frmStlCasStart>(d, dlg);
                                 },
                                 {"txtOdRadku", "txtDoRadku", "txtStartCasHod", "txtStartCasMin",
                                  "txtStartCasSek", "txtInterval"}},
                      OknoSCisly{"StartNumbers",
                                 [](PracovniData& d, Dialogy& dlg) -> std::unique_ptr<QDialog> {
                                     return std::make_unique<frmStlStartovniCislo>(d, dlg);
                                 },
                                 {"txtOdRadku", "txtDoRadku", "txtOdStartovnihoCisla"}}),
    [](const ::testing::TestParamInfo<OknoSCisly>& pripad) {
        return std::string(pripad.param.nazev);
    });

} // namespace
