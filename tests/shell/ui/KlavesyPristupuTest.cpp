// Access keys: within a window no two visible items share one (the menu bar
// counts with each tab of the main window), and every menu item has its own
// within its menu.
#include "shell/ui/BehOkna.h"

#include "dialogs/ui/frmNapoveda.h"
#include "results/VysledekHlidky.h"
#include "results/ui/frmVysledneCasy.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

using KlavesyPristupu = TestOkna;

// The key of an item's caption as Qt reads it ("Alt+P"); empty without one.
QString klavesaPristupu(const QString& text) {
    return QKeySequence::mnemonic(text).toString(QKeySequence::PortableText);
}

// Keys every keyboard layout types with Alt: a letter without diacritics or a digit.
bool naKazdeKlavesnici(const QString& klavesa) {
    static const QRegularExpression vzor(QStringLiteral("^Alt\\+[A-Z0-9]$"));
    return vzor.match(klavesa).hasMatch();
}

// The access keys a window offers as it stands: its visible buttons (check
// boxes and options among them), labels with a buddy, group boxes, tabs and
// the titles of its menu bar. Each with where it stands.
QList<std::pair<QString, QString>> klavesyOkna(QWidget& okno) {
    QList<std::pair<QString, QString>> klavesy;
    const auto pridat = [&klavesy](const QObject* kde, const QString& text) {
        const QString k = klavesaPristupu(text);
        if (!k.isEmpty())
            klavesy.append(
                {kde->objectName() + QStringLiteral(" \"") + text + QLatin1Char('"'), k});
    };
    for (QWidget* w : okno.findChildren<QWidget*>()) {
        if (w->window() != &okno || !w->isVisibleTo(&okno))
            continue;
        if (auto* tlacitko = qobject_cast<QAbstractButton*>(w)) {
            pridat(tlacitko, tlacitko->text());
        } else if (auto* popisek = qobject_cast<QLabel*>(w)) {
            if (popisek->buddy())
                pridat(popisek, popisek->text());
        } else if (auto* ramecek = qobject_cast<QGroupBox*>(w)) {
            pridat(ramecek, ramecek->title());
        } else if (auto* zalozky = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < zalozky->count(); ++i)
                if (zalozky->isTabVisible(i))
                    pridat(zalozky, zalozky->tabText(i));
        } else if (auto* lista = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : lista->actions())
                if (a->isVisible())
                    pridat(a, a->text());
        }
    }
    return klavesy;
}

void overitOkno(QWidget& okno, const QString& popis) {
    SCOPED_TRACE(popis.toStdString());
    QMap<QString, QString> podleKlavesy;
    for (const auto& [kde, k] : klavesyOkna(okno)) {
        EXPECT_TRUE(naKazdeKlavesnici(k)) << kde.toStdString() << ": " << k.toStdString();
        if (podleKlavesy.contains(k))
            ADD_FAILURE() << k.toStdString() << " is both " << podleKlavesy[k].toStdString()
                          << " and " << kde.toStdString();
        podleKlavesy.insert(k, kde);
    }
}

// Runs `spustit`, checks the modal window it opens, runs `dale` in it (which may
// open a further window) and closes it.
void overitModalniOkno(const QString& popis, const std::function<void()>& spustit,
                       const std::function<void(QWidget&)>& dale = {}) {
    // Shared: when no window opens, the check runs later in an outer window.
    auto otevreno = std::make_shared<bool>(false);
    QWidget* pred = QApplication::activeModalWidget();
    QTimer::singleShot(0, [otevreno, pred, popis, dale] {
        QWidget* okno = QApplication::activeModalWidget();
        if (!okno || okno == pred)
            return;
        *otevreno = true;
        overitOkno(*okno, popis + QStringLiteral(" > ") + okno->objectName());
        if (dale)
            dale(*okno);
        okno->close();
    });
    spustit();
    EXPECT_TRUE(*otevreno) << popis.toStdString();
}

TEST_F(KlavesyPristupu, NoTwoItemsOfAWindowShareAnAccessKey) {
    auto beh = spustitSeZavodem();
    Form1& okno = beh->okno;
    auto* zalozky = okno.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    for (int zalozka : {0, 1}) {
        zalozky->setCurrentIndex(zalozka);
        QApplication::processEvents();
        overitOkno(okno, QStringLiteral("Form1, záložka %1").arg(zalozka));
    }
    zalozky->setCurrentIndex(0);

    // Every window the menus open.
    for (const char* polozka :
         {"mnuSouborTiskPredprezentacniListina", "mnuSouborTiskStartovniListina",
          "mnuSouborTiskVysledkovaListina", "mnuSouborTiskOstatni", "mnuNastaveniVseobecne",
          "mnuNastaveniOddilu", "mnuNastaveniKategorii", "mnuNastaveniDisciplin",
          "mnuNastaveniPoharu", "mnuStartovniListinaStartovniCislo",
          "mnuStartovniListinaStartovniCas", "mnuStartovniListinaKontrola",
          "mnuVysledkovaListinaPoharyAStafety", "mnuVysledkovaListinaPriznakOddilu",
          "mnuVysledkovaListinaSumarizacePoharu", "mnuVysledkovaListinaKontrola",
          "mnuNapovedaOProgramu"}) {
        const QString nazev = QString::fromLatin1(polozka);
        overitModalniOkno(nazev, [&] { okno.akce(nazev)->trigger(); });
    }
    // The cards window and the preview it opens.
    overitModalniOkno(
        QStringLiteral("mnuSouborTiskPrukazy"),
        [&] { okno.akce(QStringLiteral("mnuSouborTiskPrukazy"))->trigger(); },
        [](QWidget& tisk) {
            overitModalniOkno(QStringLiteral("Náhled"), [&] {
                tisk.findChild<QPushButton*>(QStringLiteral("cmdNahled"))->click();
            });
        });
    overitModalniOkno(QStringLiteral("cmdStlNajit"), [&] {
        okno.findChild<QPushButton*>(QStringLiteral("cmdStlNajit"))->click();
    });
    const VysledekHlidky vysledek;
    frmVysledneCasy casy(vysledek, &okno);
    casy.show();
    overitOkno(casy, QStringLiteral("frmVysledneCasy"));
    casy.close();

    okno.akce(QStringLiteral("mnuNapovedaPrirucka"))->trigger();
    frmNapoveda* napoveda = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* n = qobject_cast<frmNapoveda*>(w); n && n->isVisible())
            napoveda = n;
    ASSERT_NE(napoveda, nullptr);
    overitOkno(*napoveda, QStringLiteral("frmNapoveda"));
    napoveda->close();
}

// Alt+P on the start list presses "Přidat" at once: a new patrol is typed.
TEST_F(KlavesyPristupu, AltPAddsAPatrolOnTheStartList) {
    auto beh = spustitSeZavodem();
    Mrizka& stl = beh->data.startovniListina();
    const int radku = stl.pocetRadku();
    beh->okno.stranaStartovni()->grid()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    // The key presses the button as a click would be seen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stl.pocetRadku() == radku + 1; }, 2000));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtStlPrijmeni1"));
}

TEST_F(KlavesyPristupu, EveryMenuItemHasItsOwnAccessKeyWithinItsMenu) {
    auto beh = spustitSeZavodem();
    // "Zpět" and "Znovu" name a step in their captions.
    beh->okno.akce(QStringLiteral("mnuStartovniListinaSeraditPodlePrijmeni1"))->trigger();
    beh->okno.akce(QStringLiteral("mnuStartovniListinaSeraditPodleKategorie"))->trigger();
    beh->okno.akce(QStringLiteral("mnuUpravyZpet"))->trigger();
    ASSERT_TRUE(beh->okno.akce(QStringLiteral("mnuUpravyZpet"))->isEnabled());
    ASSERT_TRUE(beh->okno.akce(QStringLiteral("mnuUpravyZnovu"))->isEnabled());

    int menu = 0;
    for (QMenu* m : beh->okno.findChildren<QMenu*>()) {
        if (!m->objectName().startsWith(QStringLiteral("mnu")))
            continue;
        ++menu;
        SCOPED_TRACE(m->objectName().toStdString());
        QMap<QString, QString> podleKlavesy;
        for (QAction* a : m->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            const QString k = klavesaPristupu(a->text());
            EXPECT_TRUE(naKazdeKlavesnici(k)) << a->text().toStdString();
            if (podleKlavesy.contains(k))
                ADD_FAILURE() << k.toStdString() << " is both " << podleKlavesy[k].toStdString()
                              << " and " << a->text().toStdString();
            podleKlavesy.insert(k, a->text());
        }
    }
    // Every submenu of the menu table, "Naposledy otevřené" included.
    EXPECT_EQ(menu, 14);
}

} // namespace
