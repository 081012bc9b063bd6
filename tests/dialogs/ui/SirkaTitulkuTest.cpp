#include "dialogs/ui/SirkaTitulku.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "startlist/ui/frmStlCasStart.h"
#include "startlist/ui/frmStlNajit.h"
#include "startlist/ui/frmStlStartovniCislo.h"
#include "tables/PracovniData.h"

#include <QFontMetrics>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The small start-list windows open wide enough for their whole titles beside
// the frame's icon and buttons.
TEST(SirkaTitulkuTest, SmallStartListWindowsShowTheirWholeTitles) {
    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PracovniData data(nahoda);
    std::unique_ptr<QDialog> okna[] = {std::make_unique<frmStlStartovniCislo>(data, dialogy),
                                       std::make_unique<frmStlCasStart>(data, dialogy),
                                       std::make_unique<frmStlNajit>(data, dialogy)};
    for (const auto& okno : okna) {
        SCOPED_TRACE(okno->objectName().toStdString());
        okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
        QFont tucne = okno->font();
        tucne.setBold(true);
        const QFontMetrics metrika(tucne);
        // Icon and three frame buttons of about a title-bar height each.
        EXPECT_GE(okno->width(),
                  metrika.horizontalAdvance(okno->windowTitle()) + 4 * metrika.height());
    }
}

} // namespace
