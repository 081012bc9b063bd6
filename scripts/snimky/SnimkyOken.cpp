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
#include <QRect>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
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

// Saves the window, or only the part of it the guide's text talks about.
bool ulozit(QWidget& okno, const QString& slozka, const QString& nazev,
            const QRect& vyrez = QRect()) {
    const QString cesta = QDir(slozka).filePath(nazev + QStringLiteral(".png"));
    const bool ok =
        okno.grab(vyrez.isNull() ? QRect(QPoint(0, 0), okno.size()) : vyrez).save(cesta);
    QTextStream(ok ? stdout : stderr) << (ok ? "" : "nelze uložit: ") << cesta << '\n';
    return ok;
}

// The part of the window that holds the named controls, with a small margin,
// cut to the window.
QRect oblast(QWidget& okno, const QStringList& ovladace) {
    QRect vysledek;
    for (const QString& nazev : ovladace) {
        auto* w = okno.findChild<QWidget*>(nazev);
        if (!w) {
            QTextStream(stderr) << "chybí ovládací prvek: " << nazev << '\n';
            continue;
        }
        vysledek |= QRect(w->mapTo(&okno, QPoint(0, 0)), w->size());
    }
    return vysledek.adjusted(-6, -6, 6, 6) & QRect(QPoint(0, 0), okno.size());
}

template <class T> T& ovladac(QWidget& okno, const char* nazev) {
    auto* w = okno.findChild<T*>(QString::fromLatin1(nazev));
    if (!w) {
        QTextStream(stderr) << "chybí ovládací prvek: " << nazev << '\n';
        std::exit(1);
    }
    return *w;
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
    // Narrow enough that the guide shows the pictures at nearly their own size.
    hlavni.resize(960, 600);
    hlavni.show();
    hlavni.akce(QStringLiteral("mnuSouborOtevrit"))->trigger();
    dokreslit();

    bool ok = ulozit(hlavni, slozka, QStringLiteral("hlavni-okno"));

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
            // The tool bar the guide lists, over the top of the first page.
            ok = ulozit(*nahled, slozka, QStringLiteral("nahled-tisku"),
                        QRect(0, 0, nahled->width(), std::min(nahled->height(), 420))) &&
                 ok;
            nahled->close();
        });
        o.findChild<QPushButton*>(QStringLiteral("cmdNahled"))->click();
    });

    // The results web server running on this computer, its address and code.
    vOkne(hlavni, "mnuSouborVysledkyNaSiti", [&](QWidget& o) {
        ovladac<QPushButton>(o, "cmdSpustit").click();
        dokreslit();
        ok = ulozit(o, slozka, QStringLiteral("vysledky-na-siti")) && ok;
        ovladac<QPushButton>(o, "cmdZastavit").click();
    });

    // The start list with its second patrol open in the entry row: the entry
    // row, the buttons beside the table and its first rows.
    data.startovniListina().nastavVyber(2, 0, 2, data.startovniListina().pocetSloupcu() - 1);
    ovladac<QPushButton>(hlavni, "cmdStlUpravit").click();
    dokreslit();
    QRect startovni = oblast(hlavni, {QStringLiteral("lblStlStartovniCislo"),
                                      QStringLiteral("cmdStlOK"), QStringLiteral("cmdStlNajit")});
    startovni.setBottom(startovni.bottom() + 60);
    ok = ulozit(hlavni, slozka, QStringLiteral("startovni-listina"), startovni) && ok;
    ovladac<QPushButton>(hlavni, "cmdStlOK").click();

    // The results tab with the first patrol open in the entry frame: the frame,
    // "Zobrazit podle" and "Upravit" above the first columns of the table.
    hlavni.akce(QStringLiteral("mnuZobrazitVysledkovouListinu"))->trigger();
    dokreslit();
    ovladac<QPushButton>(hlavni, "cmdVslUpravit").click();
    dokreslit();
    QRect vysledky = oblast(hlavni, {QStringLiteral("fraVslFrame1"), QStringLiteral("fraVslFrame2"),
                                     QStringLiteral("cmdVslUpravit")});
    vysledky.setRight(std::min(hlavni.width() - 1, vysledky.right() + 220));
    ok = ulozit(hlavni, slozka, QStringLiteral("vysledkova-listina"), vysledky) && ok;
    return ok ? 0 : 1;
}
