#include <QApplication>
#include <QLocale>
#include <QTemporaryFile>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The tests' screen: a desktop screen larger than any window a test sizes
    // by hand, so that keeping windows on the screen moves none of them. Tests
    // of smaller screens give the rule their area.
    QTemporaryFile obrazovka;
    if (obrazovka.open()) {
        obrazovka.write(R"({"screens": [{"name": "Obrazovka", "x": 0, "y": 0,
                            "width": 1920, "height": 1200, "logicalDpi": 96}]})");
        obrazovka.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + obrazovka.fileName().toLocal8Bit());
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
