// Pictures of the real windows for the guide: the main window is opened on a
// race file, each window is opened through its menu item as a user would, and
// each is saved as a PNG. Run by scripts/snimky.sh under Xvfb.
#include "dialogs/Dialogy.h"
#include "model/Hodiny.h"
#include "model/NahodnyZdroj.h"
#include "shell/ui/Form1.h"
#include "shell/ui/PrekladQt.h"
#include "tables/PracovniData.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <functional>

namespace {

// Opens the race given and answers every question with "Ne"; nothing else is asked.
class DialogySnimku final : public Dialogy {
public:
    explicit DialogySnimku(QString zavod) : m_zavod(std::move(zavod)) {}
    Odpoved zprava(const QString& text, const QString&, Ikona, Tlacitka tlacitka) override {
        QTextStream(stderr) << "zpráva: " << text << '\n';
        return tlacitka == Tlacitka::Ok ? Odpoved::Ok : Odpoved::Ne;
    }
    QString vstup(const QString&, const QString&, const QString&, int) override { return {}; }
    QString otevritSoubor(const QString&, const QString&, const QString&) override {
        return m_zavod;
    }
    QString ulozitSoubor(const QString&, const QString&, const QString&) override { return {}; }

private:
    QString m_zavod;
};

bool ulozit(QWidget& okno, const QString& slozka, const QString& nazev) {
    const QString cesta = QDir(slozka).filePath(nazev + QStringLiteral(".png"));
    const bool ok = okno.grab().save(cesta);
    QTextStream(ok ? stdout : stderr) << (ok ? "" : "nelze uložit: ") << cesta << '\n';
    return ok;
}

// Waits until the events are handled, so that the window is drawn in full.
void dokreslit() {
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Runs the menu item and, once its window is up, `vOkne` with it; then closes it.
void vOkne(Form1& hlavni, const char* polozka, const std::function<void(QWidget&)>& vOkne) {
    QObject straz;
    QTimer::singleShot(200, &straz, [&] {
        QWidget* okno = QApplication::activeModalWidget();
        if (!okno) {
            QTextStream(stderr) << "okno se neotevřelo: " << polozka << '\n';
            return;
        }
        dokreslit();
        vOkne(*okno);
        okno->close();
    });
    hlavni.akce(QString::fromLatin1(polozka))->trigger();
}

} // namespace

int main(int argc, char** argv) {
    QApplication aplikace(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    nacistCeskyPrekladQt(aplikace);
    const QStringList argumenty = QApplication::arguments();
    if (argumenty.size() != 3) {
        QTextStream(stderr) << "Použití: trasomat-snimky ZAVOD.dat SLOZKA_OBRAZKU\n";
        return 2;
    }
    const QString slozka = argumenty[2];
    QDir().mkpath(slozka);
    QTemporaryDir program;

    SystemovyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    SystemoveHodiny hodiny;
    DialogySnimku dialogy(QFileInfo(argumenty[1]).absoluteFilePath());
    Form1 hlavni(data, dialogy, hodiny, program.path());
    hlavni.resize(1100, 680);
    hlavni.show();
    hlavni.akce(QStringLiteral("mnuSouborOtevrit"))->trigger();
    dokreslit();

    bool ok = ulozit(hlavni, slozka, QStringLiteral("hlavni-okno"));
    hlavni.akce(QStringLiteral("mnuZobrazitVysledkovouListinu"))->trigger();
    dokreslit();
    ok = ulozit(hlavni, slozka, QStringLiteral("vysledkova-listina")) && ok;
    hlavni.akce(QStringLiteral("mnuZobrazitStartovniListinu"))->trigger();

    vOkne(hlavni, "mnuNastaveniVseobecne",
          [&](QWidget& o) { ok = ulozit(o, slozka, QStringLiteral("nastaveni-vseobecne")) && ok; });
    vOkne(hlavni, "mnuSouborTiskPrukazy",
          [&](QWidget& o) { ok = ulozit(o, slozka, QStringLiteral("tisk-prukazy")) && ok; });
    vOkne(hlavni, "mnuSouborTiskStartovniListina", [&](QWidget& o) {
        o.findChild<QRadioButton*>(QStringLiteral("optKomplet"))->setChecked(true);
        QObject straz;
        QTimer::singleShot(500, &straz, [&] {
            QWidget* nahled = QApplication::activeModalWidget();
            if (!nahled || nahled == &o)
                return;
            // The rows readable, as a user would zoom in.
            if (auto* stranky = nahled->findChild<QPrintPreviewWidget*>())
                stranky->fitToWidth();
            dokreslit();
            ok = ulozit(*nahled, slozka, QStringLiteral("nahled-tisku")) && ok;
            nahled->close();
        });
        o.findChild<QPushButton*>(QStringLiteral("cmdNahled"))->click();
    });
    return ok ? 0 : 1;
}
