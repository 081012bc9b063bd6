/*
 * Tests that the three cup items of the results menu each open their window. The main window is
 * built on a fixed random source, scripted dialogs, a fixed clock and a temporary folder. After a
 * new race and the results view are triggered, each item is triggered with a zero-delay timer
 * queued first. The modal dialog's nested event loop runs that timer, which records the dialog's
 * name and parent and closes it so trigger() returns.
 */
#include "common/PevneHodiny.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "shell/ui/Form1.h"
#include "tables/PracovniData.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The three items of the results menu open their windows modally over the main window.
TEST(MenuPoharu, ResultsMenuItemsOpenTheCupWindows) {
    QTemporaryDir slozka;
    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PevneHodiny hodiny{2026};
    PracovniData data(nahoda);
    Form1 okno(data, dialogy, hodiny, slozka.path());
    okno.show();
    // These two actions run before the loop, which expects all three menu items to be enabled.
    okno.akce(QStringLiteral("mnuSouborNovy"))->trigger();
    okno.akce(QStringLiteral("mnuZobrazitVysledkovouListinu"))->trigger();

    const QList<std::pair<const char*, const char*>> okna = {
        {"mnuVysledkovaListinaPoharyAStafety", "frmVslPohar"},
        {"mnuVysledkovaListinaPriznakOddilu", "frmVslPriznak"},
        {"mnuVysledkovaListinaSumarizacePoharu", "frmVslSumarizace"},
    };
    for (const auto& [polozka, nazevOkna] : okna) {
        QAction* akce = okno.akce(QString::fromLatin1(polozka));
        ASSERT_NE(akce, nullptr) << polozka;
        EXPECT_TRUE(akce->isEnabled()) << polozka;
        QString otevreno;
        QWidget* vlastnik = nullptr;
        // Queued before trigger(), so it runs inside the modal dialog's event loop. Closing the
        // dialog lets trigger() return; with no modal widget, the name stays empty and the check
        // below fails.
        QTimer::singleShot(0, &okno, [&] {
            QWidget* modalni = QApplication::activeModalWidget();
            if (!modalni)
                return;
            otevreno = modalni->objectName();
            vlastnik = modalni->parentWidget();
            modalni->close();
        });
        akce->trigger();
        EXPECT_EQ(otevreno, QString::fromLatin1(nazevOkna)) << polozka;
        EXPECT_EQ(vlastnik, &okno) << polozka;
    }
    // None of the items may have shown a message through the scripted dialogs.
    EXPECT_TRUE(dialogy.zpravy().isEmpty());
}

} // namespace
