// The recovery file after a crash and the undo of every command that changes
// the race.
#include "shell/ui/BehOkna.h"

#include "model/SouborZavodu.h"
#include "model/ZalohySouboru.h"
#include "model/ZamekZavodu.h"
#include "results/ui/StranaVysledkoveListiny.h"
#include "startlist/ui/StranaStartovniListiny.h"
#include "tables/StavZavodu.h"

#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <functional>

namespace {

using Form1Obnova = TestOkna;

// One command that changes the race. It holds the name the Undo action must show after the
// command, the way the command is done through the UI, and whether the results are ranked first.
struct Krok {
    const char* nazev; // the undo step's name
    std::function<void(BehOkna&, SkriptovaneDialogy&)> provest;
    // Ranked first, so that the records stand in another order than the start
    // list, as on a race day.
    bool poSetrideni = true;
};

// `processEvents` lets the switch to the results page take effect before the rows are clicked.
void naVysledky(BehOkna& b) {
    b.okno.akce(QStringLiteral("mnuZobrazitVysledkovouListinu"))->trigger();
    QApplication::processEvents();
}

// Finds a child widget of the main window by type and object name. A missing widget is reported
// with its name.
template <typename T> T* najit(BehOkna& b, const char* nazev) {
    T* w = b.okno.findChild<T*>(QString::fromLatin1(nazev));
    EXPECT_NE(w, nullptr) << nazev;
    return w;
}

// One command of each kind that changes the race, done as the user does it.
const QList<Krok>& kroky() {
    // The list is built once and shared by every call. The steps run in this order.
    static const QList<Krok> seznam = {
        {"Přidat hlídku",
         [](BehOkna& b, SkriptovaneDialogy&) {
             najit<QPushButton>(b, "cmdStlPridat")->click();
             QTest::keyClicks(najit<QLineEdit>(b, "txtStlPrijmeni1"), QStringLiteral("Novak"));
             najit<QPushButton>(b, "cmdStlOK")->click();
         }},
        {"Upravit hlídku",
         [](BehOkna& b, SkriptovaneDialogy&) {
             // The step edits the patrol on row 2, the second patrol of the table.
             kliknoutNaRadek(b.okno.stranaStartovni()->grid(), 2);
             najit<QPushButton>(b, "cmdStlUpravit")->click();
             QTest::keyClicks(najit<QLineEdit>(b, "txtStlJmeno1"), QStringLiteral("ka"));
             // The edit is confirmed with Return in the name field, not with the OK button.
             QTest::keyClick(najit<QLineEdit>(b, "txtStlJmeno1"), Qt::Key_Return);
         }},
        {"Smazat hlídku",
         [](BehOkna& b, SkriptovaneDialogy&) {
             kliknoutNaRadek(b.okno.stranaStartovni()->grid(), 1);
             najit<QPushButton>(b, "cmdStlSmazat")->click();
         }},
        {"Seřadit podle příjmení #1",
         [](BehOkna& b, SkriptovaneDialogy&) {
             b.okno.akce(QStringLiteral("mnuStartovniListinaSeraditPodlePrijmeni1"))->trigger();
         }},
        {"Nastavení všeobecných informací",
         [](BehOkna& b, SkriptovaneDialogy&) {
             // Scheduled before the command runs, so it fires inside the modal settings dialog's
             // event loop. It fills in the venue and confirms with OK. Because the timer is tied
             // to the main window as its context, it is dropped if that window is destroyed first.
             QTimer::singleShot(0, &b.okno, [] {
                 QWidget* okno = QApplication::activeModalWidget();
                 ASSERT_NE(okno, nullptr);
                 okno->findChild<QLineEdit*>(QStringLiteral("txtMistoKonani"))
                     ->setText(QStringLiteral("Třebíč"));
                 okno->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
             });
             b.okno.akce(QStringLiteral("mnuNastaveniVseobecne"))->trigger();
             // The window manager gives the main window back its keys.
             b.okno.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&b.okno));
         }},
        {"Zadat výsledek",
         [](BehOkna& b, SkriptovaneDialogy&) {
             naVysledky(b);
             // Sets the patrol summary display to a function that does nothing.
             b.okno.stranaVysledkova()->nastavitZobrazeniSouhrnu([](const VysledekHlidky&) {});
             kliknoutNaRadek(b.okno.stranaVysledkova()->grid(), 1);
             najit<QPushButton>(b, "cmdVslUpravit")->click();
             najit<QLineEdit>(b, "txtVslCasCilHod")->setText(QStringLiteral("11"));
             najit<QPushButton>(b, "cmdVslOK")->click();
         }},
        {"Setřídit výsledkovou listinu",
         [](BehOkna& b, SkriptovaneDialogy&) {
             naVysledky(b);
             // `poSetrideni` is false because this step is itself the ranking. Ranking beforehand
             // would leave it with nothing to change, and a command that changes nothing is no
             // undo step.
             b.okno.akce(QStringLiteral("mnuVysledkovaListinaSetridit"))->trigger();
         },
         false},
        {"Vymazat výsledkovou listinu",
         [](BehOkna& b, SkriptovaneDialogy& d) {
             naVysledky(b);
             // The scripted "Ano" answers the question that confirms clearing the results.
             d.odpovedet(Dialogy::Odpoved::Ano);
             b.okno.akce(QStringLiteral("mnuVysledkovaListinaVymazat"))->trigger();
         }},
    };
    return seznam;
}

// Each kind of step: the recovery file holds what a save writes, and undo and
// redo give back the exact bytes of before and after.
TEST_F(Form1Obnova, EveryKindOfStepIsKeptAndUndoneExactly) {
    // The race without places and points, so that ranking changes it.
    auto neserazeny = std::make_unique<Zavod>();
    // Reads a fresh copy of the test race from its file.
    ASSERT_EQ(nacistZavod(zavod, *neserazeny), QString());
    // Patrols are numbered from 1 to `PocetHlidek`. Clearing place, points and class makes ranking
    // change the bytes that a save writes.
    for (int i = 1; i <= neserazeny->PocetHlidek; ++i) {
        neserazeny->Hlidky[i].Umisteni = 0;
        neserazeny->Hlidky[i].Body = 0;
        neserazeny->Hlidky[i].Trida.clear();
    }
    // Each step gets a fresh run from the same unranked race.
    for (const Krok& krok : kroky()) {
        SCOPED_TRACE(krok.nazev);
        // The file is written anew on every pass, because the previous pass's saves overwrote it.
        ASSERT_EQ(ulozitZavod(*neserazeny, zavod), QString());
        auto beh = spustitSeZavodem();
        QTabWidget* zalozky = beh->okno.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        // When the records are ranked first, the view goes back to the first tab, and the dialog
        // calls made during the ranking are cleared so that only the step's own calls remain.
        if (krok.poSetrideni) {
            naVysledky(*beh);
            akce(*beh, "mnuVysledkovaListinaSetridit")->trigger();
            zalozky->setCurrentIndex(0);
            dialogy.vymazat();
        }
        // What a save would write now; saving itself would put the records back
        // into start-list order.
        const QByteArray pred = stavZavodu(beh->data);

        // The step itself.
        krok.provest(*beh, dialogy);
        // `obnova()` only returns a record when exactly one recovery file exists.
        const auto zaznam = obnova();
        ASSERT_TRUE(zaznam.has_value());
        EXPECT_EQ(zaznam->cesta, zavod);
        // The tab shown after the step. Undo must leave the same tab shown.
        const int zobrazena = zalozky->currentIndex();
        // The save writes `po`. The recovery file must hold exactly the bytes a save writes.
        const QByteArray po = ulozit(*beh);
        EXPECT_EQ(zaznam->zavod, po);
        // The step has to change the race, or it would be no undo step at all.
        EXPECT_NE(po, pred);
        EXPECT_EQ(akce(*beh, "mnuUpravyZpet")->text(), QStringLiteral("&Zpět: ") + krok.nazev);
        EXPECT_TRUE(akce(*beh, "mnuUpravyZpet")->isEnabled());

        // Ctrl+Z goes to whichever widget `klavesa` finds: the focused one, or else the active
        // window.
        klavesa(Qt::CTRL | Qt::Key_Z);
        EXPECT_EQ(zalozky->currentIndex(), zobrazena);
        // Undone after a save: unsaved again, so the recovery file is back.
        ASSERT_TRUE(obnova().has_value());
        EXPECT_EQ(obnova()->zavod, pred);
        EXPECT_EQ(akce(*beh, "mnuUpravyZnovu")->text(), QStringLiteral("Z&novu: ") + krok.nazev);
        EXPECT_EQ(ulozit(*beh), pred);
        // The start list has one header row plus one row per patrol, so 4 patrols give 5 rows.
        // Undo must leave the table and the race in step.
        EXPECT_EQ(beh->data.startovniListina().pocetRadku(), beh->data.zavod().PocetHlidek + 1);

        // Ctrl+Shift+Z and Ctrl+Y both redo. Each must give back the same bytes after the step.
        klavesa(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        EXPECT_EQ(ulozit(*beh), po);
        klavesa(Qt::CTRL | Qt::Key_Z);
        klavesa(Qt::CTRL | Qt::Key_Y);
        EXPECT_EQ(ulozit(*beh), po);
        // Every scripted answer must have been used by this point.
        EXPECT_TRUE(dialogy.vseSpotrebovano());
        // The "Ne" answers the save question when the race is closed. The recorded calls are then
        // cleared for the next step.
        dialogy.odpovedet(Dialogy::Odpoved::Ne);
        akce(*beh, "mnuSouborZavrit")->trigger();
        dialogy.vymazat();
    }
}

// While a result is being edited, Undo is disabled and Ctrl+Z leaves the typed value alone. After
// the value is confirmed, undo and redo refresh what the frame shows.
TEST_F(Form1Obnova, UndoWaitsWhileAResultIsTypedAndRefreshesTheFrame) {
    auto beh = spustitSeZavodem();
    naVysledky(*beh);
    beh->okno.stranaVysledkova()->nastavitZobrazeniSouhrnu([](const VysledekHlidky&) {});
    kliknoutNaRadek(beh->okno.stranaVysledkova()->grid(), 1);
    auto* hodinyCile = najit<QLineEdit>(*beh, "txtVslCasCilHod");
    // The finish hours before any change. Undo must bring them back into the frame.
    const QString puvodni = hodinyCile->text();
    najit<QPushButton>(*beh, "cmdVslUpravit")->click();
    hodinyCile->setText(QStringLiteral("12"));
    najit<QPushButton>(*beh, "cmdVslOK")->click();
    ASSERT_TRUE(akce(*beh, "mnuUpravyZpet")->isEnabled());

    // Starting a new edit disables Undo until the edit is confirmed.
    najit<QPushButton>(*beh, "cmdVslUpravit")->click();
    EXPECT_FALSE(akce(*beh, "mnuUpravyZpet")->isEnabled());
    // Ctrl+Z does nothing during the edit: the field stays enabled and keeps the typed "12".
    klavesa(Qt::CTRL | Qt::Key_Z);
    EXPECT_TRUE(hodinyCile->isEnabled());
    EXPECT_EQ(hodinyCile->text(), QStringLiteral("12"));
    EXPECT_EQ(akce(*beh, "mnuUpravyZpet")->text(), QStringLiteral("&Zpět: Zadat výsledek"));
    najit<QPushButton>(*beh, "cmdVslOK")->click();

    // Confirmed again unchanged: no second step.
    ASSERT_TRUE(akce(*beh, "mnuUpravyZpet")->isEnabled());
    // Undoing the single step restores the original hours and leaves no step before it.
    akce(*beh, "mnuUpravyZpet")->trigger();
    // The frame shows the patrol as the records now hold it.
    EXPECT_EQ(hodinyCile->text(), puvodni);
    EXPECT_FALSE(akce(*beh, "mnuUpravyZpet")->isEnabled());
    // The view stays on the second tab, the results page, after the undo.
    EXPECT_EQ(beh->okno.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), 1);
    akce(*beh, "mnuUpravyZnovu")->trigger();
    EXPECT_EQ(hodinyCile->text(), QStringLiteral("12"));
}

// Closing the race clears the undo history, and the action's text loses the step name. Opening a
// race also starts with no undo or redo steps.
TEST_F(Form1Obnova, OpeningOrClosingARaceStartsAnEmptyHistory) {
    auto beh = spustitSeZavodem();
    akce(*beh, "mnuStartovniListinaSeraditPodlePrijmeni1")->trigger();
    ASSERT_TRUE(akce(*beh, "mnuUpravyZpet")->isEnabled());
    // The "Ne" answers the save question asked when the sorted race is closed.
    dialogy.odpovedet(Dialogy::Odpoved::Ne);
    akce(*beh, "mnuSouborZavrit")->trigger();
    EXPECT_FALSE(akce(*beh, "mnuUpravyZpet")->isEnabled());
    EXPECT_EQ(akce(*beh, "mnuUpravyZpet")->text(), QStringLiteral("&Zpět"));

    // The scripted file choice answers the Open dialog.
    dialogy.vybratSoubor(zavod);
    akce(*beh, "mnuSouborOtevrit")->trigger();
    EXPECT_FALSE(akce(*beh, "mnuUpravyZpet")->isEnabled());
    EXPECT_FALSE(akce(*beh, "mnuUpravyZnovu")->isEnabled());
}

// "Ne" refuses to clear the results, so the race is unchanged. No undo step is made and no
// recovery file is written.
TEST_F(Form1Obnova, ACommandThatChangesNothingIsNoStep) {
    auto beh = spustitSeZavodem();
    dialogy.odpovedet(Dialogy::Odpoved::Ne);
    naVysledky(*beh);
    akce(*beh, "mnuVysledkovaListinaVymazat")->trigger();
    EXPECT_FALSE(akce(*beh, "mnuUpravyZpet")->isEnabled());
    EXPECT_TRUE(souboryObnovy().isEmpty());
}

// An import opens a new race that has never been saved. Its recovery record has an empty path, and
// the import is not an undo step.
TEST_F(Form1Obnova, AnImportIsKeptForRecovery) {
    auto beh = spustit();
    const QString csv = vSlozce(QStringLiteral("p.csv"));
    // A header line and one entry. The surname "hruba" comes back from the recovery record as
    // "Hruba".
    zapsat(csv, "a;b;c;d;e;f;g;h;i;j\r\n3;hruba;iva;11;TJ Lesy;;;;;mzd\r\n");
    dialogy.vybratSoubor(csv);
    akce(*beh, "mnuSouborImportCSV")->trigger();
    ASSERT_TRUE(beh->okno.jeZavodOtevren());

    const auto zaznam = obnova();
    ASSERT_TRUE(zaznam.has_value());
    EXPECT_EQ(zaznam->cesta, QString()); // never saved
    auto zavodObnovy = std::make_unique<Zavod>();
    ASSERT_TRUE(zavodZBajtu(zaznam->zavod, *zavodObnovy));
    EXPECT_EQ(zavodObnovy->Hlidky[1].Prijmeni1.trimmed(), QStringLiteral("Hruba"));
    EXPECT_FALSE(akce(*beh, "mnuUpravyZpet")->isEnabled());
}

// How a race ends normally: each one removes the recovery file.
TEST_F(Form1Obnova, ANormalEndRemovesTheRecoveryFile) {
    // Each way of ending: what the user triggers, together with the scripted answer to the closing
    // question.
    struct Konec {
        const char* popis;
        std::function<void(BehOkna&)> ukoncit;
    };
    const Konec konce[] = {
        {"Zavřít, Ne",
         [this](BehOkna& b) {
             dialogy.odpovedet(Dialogy::Odpoved::Ne);
             akce(b, "mnuSouborZavrit")->trigger();
         }},
        {"Zavřít, Ano",
         [this](BehOkna& b) {
             dialogy.odpovedet(Dialogy::Odpoved::Ano);
             akce(b, "mnuSouborZavrit")->trigger();
         }},
        {"Konec, Ne",
         [this](BehOkna& b) {
             dialogy.odpovedet(Dialogy::Odpoved::Ne);
             akce(b, "mnuSouborKonec")->trigger();
         }},
        {"closing the window, Ano",
         [this](BehOkna& b) {
             dialogy.odpovedet(Dialogy::Odpoved::Ano);
             b.okno.close();
         }},
        {"Uložit", [this](BehOkna& b) { ulozit(b); }},
    };
    for (const Konec& k : konce) {
        SCOPED_TRACE(k.popis);
        auto beh = spustitSeZavodem();
        akce(*beh, "mnuStartovniListinaSeraditPodlePrijmeni1")->trigger();
        ASSERT_EQ(souboryObnovy().size(), 1);
        // The lock file exists while the race is open in this run.
        ASSERT_TRUE(QFile::exists(cestaZamku(zavod)));
        k.ukoncit(*beh);
        EXPECT_TRUE(souboryObnovy().isEmpty());
        EXPECT_TRUE(dialogy.vseSpotrebovano());
        // The race's file is free for another copy once the race or the program ends.
        EXPECT_EQ(QFile::exists(cestaZamku(zavod)), k.popis == std::string("Uložit"));
    }
    // Cancel ends nothing.
    auto beh = spustitSeZavodem();
    // The step leaves the race unsaved, and "Storno" then cancels the end of the program.
    akce(*beh, "mnuStartovniListinaSeraditPodlePrijmeni1")->trigger();
    dialogy.odpovedet(Dialogy::Odpoved::Storno);
    akce(*beh, "mnuSouborKonec")->trigger();
    EXPECT_EQ(souboryObnovy().size(), 1);
    EXPECT_TRUE(QFile::exists(cestaZamku(zavod)));
}

// Fixture for the start after a crash. `spadnout` leaves a recovery file behind: the run is
// destroyed when `beh` goes out of scope, without the closing question being asked.
class Form1PoPadu : public TestOkna {
protected:
    // A run that changed the race and ended without the closing question, as
    // a power cut ends it; what a save would have written.
    QByteArray spadnout(bool novyZavod = false) {
        // With `novyZavod`, the run starts with no race and creates a new one, which has never
        // been saved.
        auto beh = novyZavod ? spustit() : spustitSeZavodem();
        if (novyZavod)
            akce(*beh, "mnuSouborNovy")->trigger();
        akce(*beh, "mnuStartovniListinaSeraditPodlePrijmeni1")->trigger();
        // The name is written straight into the table cell, not through a command.
        beh->data.startovniListina().nastavText(1, Stl::Jmeno1, QStringLiteral("Jiří"));
        naVysledky(*beh);
        dialogy.odpovedet(Dialogy::Odpoved::Ano);
        // The scripted "Ano" confirms clearing the results. The recovery record is read after this
        // last change.
        akce(*beh, "mnuVysledkovaListinaVymazat")->trigger();
        const auto zaznam = obnova();
        EXPECT_TRUE(zaznam.has_value());
        // The state's time is the file's: the question names it.
        QFile soubor(QDir(slozkaObnovy).filePath(souboryObnovy().value(0)));
        EXPECT_TRUE(soubor.open(QIODevice::ReadWrite));
        // Sets the file's modification time to the fixed moment that `casStavu` names in the
        // question.
        EXPECT_TRUE(soubor.setFileTime(QDateTime(QDate(2026, 6, 13), QTime(10, 45, 30)),
                                       QFileDevice::FileModificationTime));
        dialogy.vymazat();
        // Returns an empty array if there was no recovery record.
        return zaznam ? zaznam->zavod : QByteArray();
    }
    const QString casStavu =
        QStringLiteral("\n\nČas nabízeného stavu závodu: 13. 6. 2026 10:45:30.");
    // What each answer does.
    const QString odpovedi =
        QStringLiteral("\n\nAno: závod se otevře s neuloženými změnami.\nNe: závod se neotevře; "
                       "neuložené změny se uschovají do souboru, jehož jméno program ukáže.");
    // The path on its own line.
    const QString otazka =
        QStringLiteral("Program nebyl řádně ukončen. Obnovit neuložené změny tohoto závodu?\n\n") +
        zavod + casStavu + odpovedi;
};

// Answering "Ano" opens the recovered race. The title marks it as unsaved until it is saved, and
// "Otevřít" stays disabled.
TEST_F(Form1PoPadu, AnoOpensTheRecoveredRaceUnsaved) {
    const QByteArray ztraceno = spadnout();
    auto beh = spustit();
    dialogy.odpovedet(Dialogy::Odpoved::Ano);
    beh->okno.poSpusteni(QString());

    ASSERT_EQ(dialogy.volani().size(), 1);
    EXPECT_EQ(dialogy.volani()[0].text, otazka);
    EXPECT_EQ(dialogy.volani()[0].titulek, QStringLiteral("Upozornění"));
    EXPECT_EQ(dialogy.volani()[0].tlacitka, Dialogy::Tlacitka::AnoNe);
    // Not the file's state: the title says so until it is saved.
    EXPECT_EQ(beh->okno.windowTitle(),
              QStringLiteral("Trasomat - ") + zavod + QStringLiteral(" (obnovený, neuložený)"));
    EXPECT_FALSE(akce(*beh, "mnuSouborOtevrit")->isEnabled());
    // Still unsaved: the recovery file stays, now this run's.
    ASSERT_TRUE(obnova().has_value());
    EXPECT_EQ(obnova()->zavod, ztraceno);
    // The race's own file still holds its old bytes. Only the recovery file holds the changes.
    EXPECT_NE(obsah(zavod), ztraceno);
    // Saving writes exactly the recovered bytes, and the marker disappears from the title.
    EXPECT_EQ(ulozit(*beh), ztraceno);
    EXPECT_EQ(beh->okno.windowTitle(), QStringLiteral("Trasomat - ") + zavod);

    dialogy.odpovedet(Dialogy::Odpoved::Ne);
    akce(*beh, "mnuSouborZavrit")->trigger();
    EXPECT_TRUE(dialogy.zpravy().contains(SouborovePrikazy::OtazkaNaUlozeni));
}

// Answering "Ne" keeps the recovered race in the race's backup folder. It clears the recovery
// folder, opens no race, and reports where the race was kept in a second message.
TEST_F(Form1PoPadu, NeKeepsTheRaceBesideItsBackupsAndStartsAsUsual) {
    const QByteArray ztraceno = spadnout();
    auto beh = spustit();
    dialogy.odpovedet(Dialogy::Odpoved::Ne);
    beh->okno.poSpusteni(QString());

    const QString odlozeno =
        QDir(slozkaZaloh(zavod)).filePath(QStringLiteral("zavod-obnova-20260613-093000.dat"));
    EXPECT_EQ(obsah(odlozeno), ztraceno);
    EXPECT_TRUE(souboryObnovy().isEmpty());
    EXPECT_FALSE(beh->okno.jeZavodOtevren());
    ASSERT_EQ(dialogy.zpravy().size(), 2);
    EXPECT_TRUE(dialogy.zpravy()[1].contains(odlozeno));

    // Nothing is offered twice.
    auto dalsi = spustit();
    dalsi->okno.poSpusteni(QString());
    EXPECT_EQ(dialogy.zpravy().size(), 2);
}

// A race that was never saved gets a question of its own wording. On "Ne" it is kept in the
// recovery folder under a "neulozeny" name. On "Ano" the title names `data/New.dat`.
TEST_F(Form1PoPadu, ARaceNeverSavedIsOfferedAsSuchAndKeptAmongTheRecoveryFiles) {
    const QByteArray ztraceno = spadnout(true);
    {
        auto beh = spustit();
        dialogy.odpovedet(Dialogy::Odpoved::Ne);
        beh->okno.poSpusteni(QString());
        ASSERT_FALSE(dialogy.zpravy().isEmpty());
        EXPECT_EQ(dialogy.zpravy()[0],
                  QStringLiteral("Program nebyl řádně ukončen. Obnovit neuložený závod?") +
                      casStavu + odpovedi);
        EXPECT_EQ(obsah(QDir(slozkaObnovy)
                            .filePath(QStringLiteral("neulozeny-obnova-20260613-093000.dat"))),
                  ztraceno);
    }
    dialogy.vymazat();
    spadnout(true);
    auto beh = spustit();
    dialogy.odpovedet(Dialogy::Odpoved::Ano);
    beh->okno.poSpusteni(QString());
    EXPECT_EQ(beh->okno.windowTitle(), QStringLiteral("Trasomat - ") +
                                           vSlozce(QStringLiteral("data/New.dat")) +
                                           QStringLiteral(" (obnovený, neuložený)"));
}

// The recovery question comes before the race given as the argument is opened. After "Ne", that
// race opens as usual.
TEST_F(Form1PoPadu, TheQuestionComesBeforeTheRaceOfTheArgument) {
    spadnout();
    const QString jiny = vSlozce(QStringLiteral("jiny.dat"));
    ASSERT_TRUE(QFile::copy(zavod, jiny));
    auto beh = spustit();
    dialogy.odpovedet(Dialogy::Odpoved::Ne);
    beh->okno.poSpusteni(jiny);

    ASSERT_FALSE(dialogy.zpravy().isEmpty());
    EXPECT_EQ(dialogy.zpravy()[0], otazka);
    EXPECT_EQ(beh->okno.windowTitle(), QStringLiteral("Trasomat - ") + jiny);
}

// The race of the argument is not opened beside a recovered one, and the user
// is told so.
TEST_F(Form1PoPadu, AnoSaysWhyTheRaceOfTheArgumentWasNotOpened) {
    // A second race file, a copy of the test race, passed as the argument.
    const QString jiny = vSlozce(QStringLiteral("jiny.dat"));
    ASSERT_TRUE(QFile::copy(zavod, jiny));
    struct Pripad {
        const char* popis;
        bool novyZavod;
        QString argument;
        QString zprava; // empty: none
    };
    const Pripad pripady[] = {
        {"another race", false, jiny,
         QStringLiteral("Závod jiny.dat nebyl otevřen, protože byl obnoven závod zavod.dat.")},
        {"a race never saved", true, jiny,
         QStringLiteral("Závod jiny.dat nebyl otevřen, protože byl obnoven neuložený závod.")},
        {"the recovered race itself", false, zavod, QString()},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        spadnout(p.novyZavod);
        auto beh = spustit();
        dialogy.odpovedet(Dialogy::Odpoved::Ano);
        beh->okno.poSpusteni(p.argument);

        const QStringList zpravy = dialogy.zpravy();
        // A single message means only the recovery question was asked. A second message explains
        // why the argument's race was not opened.
        ASSERT_EQ(zpravy.size(), p.zprava.isEmpty() ? 1 : 2);
        if (!p.zprava.isEmpty()) {
            EXPECT_EQ(zpravy[1], p.zprava);
        }
        EXPECT_EQ(beh->okno.windowTitle(),
                  QStringLiteral("Trasomat - ") +
                      (p.novyZavod ? vSlozce(QStringLiteral("data/New.dat")) : zavod) +
                      QStringLiteral(" (obnovený, neuložený)"));
        // Closing with "Ne" ends the run, and the recorded calls are cleared, before the next case
        // crashes again.
        dialogy.odpovedet(Dialogy::Odpoved::Ne);
        akce(*beh, "mnuSouborZavrit")->trigger();
        dialogy.vymazat();
    }
}

// A recovered race whose file another copy holds now can only be saved elsewhere.
TEST_F(Form1PoPadu, ARecoveredRaceHeldByAnotherCopyIsReadOnly) {
    const QByteArray ztraceno = spadnout();
    // Takes the race's lock as if another copy of the program had the race open.
    const auto jinaKopie = ZamekZavodu::zamknout(zavod, QDateTime::currentDateTime());
    ASSERT_EQ(jinaKopie.stav, ZamekZavodu::Stav::Zamceno);
    auto beh = spustit();
    dialogy.odpovedet(Dialogy::Odpoved::Ano);
    beh->okno.poSpusteni(QString());

    ASSERT_EQ(dialogy.zpravy().size(), 2);
    EXPECT_TRUE(dialogy.zpravy()[1].startsWith(
        QStringLiteral("Závod je otevřen v jiné kopii programu:\n\n") + zavod));
    EXPECT_TRUE(dialogy.zpravy()[1].endsWith(
        QStringLiteral("\n\nObnovený závod půjde uložit jen pod jiným jménem.")));
    EXPECT_EQ(beh->okno.windowTitle(), QStringLiteral("Trasomat - ") + zavod +
                                           QStringLiteral(" (jen pro čtení)") +
                                           QStringLiteral(" (obnovený, neuložený)"));
    const QString jinam = vSlozce(QStringLiteral("jinam.dat"));
    dialogy.vybratSoubor(jinam);
    // Saving a read-only race asks for a file, and the file chosen is `jinam`. The recovered bytes
    // go there, and the race's own file keeps its old content.
    akce(*beh, "mnuSouborUlozit")->trigger();
    EXPECT_EQ(obsah(jinam), ztraceno);
    EXPECT_NE(obsah(zavod), ztraceno);
    EXPECT_EQ(beh->okno.windowTitle(), QStringLiteral("Trasomat - ") + jinam);
}

// A second copy that opens the same race must not touch the first copy's recovery file.
TEST_F(Form1PoPadu, ASecondCopyLeavesTheFirstOnesFileAlone) {
    auto prvni = spustitSeZavodem();
    akce(*prvni, "mnuStartovniListinaSeraditPodlePrijmeni1")->trigger();
    ASSERT_EQ(souboryObnovy().size(), 1);
    const QString soubor = QDir(slozkaObnovy).filePath(souboryObnovy()[0]);
    const QByteArray obsahPrvni = obsah(soubor);

    // The race is the first copy's: the second opens it read-only.
    dialogy.odpovedet(Dialogy::Odpoved::Ano);
    auto druha = spustitSeZavodem();
    ASSERT_EQ(dialogy.zpravy().size(), 1);
    EXPECT_TRUE(
        dialogy.zpravy()[0].startsWith(QStringLiteral("Závod je otevřen v jiné kopii programu")));
    EXPECT_EQ(druha->okno.windowTitle(),
              QStringLiteral("Trasomat - ") + zavod + QStringLiteral(" (jen pro čtení)"));
    akce(*druha, "mnuStartovniListinaSeraditPodlePrijmeni1")->trigger();
    dialogy.odpovedet(Dialogy::Odpoved::Ne);
    akce(*druha, "mnuSouborZavrit")->trigger();

    // The first copy's recovery file keeps its bytes, and the second copy leaves no recovery file
    // of its own.
    EXPECT_EQ(obsah(soubor), obsahPrvni);
    EXPECT_EQ(souboryObnovy().size(), 1);
}

TEST_F(Form1PoPadu, ADamagedFileIsKeptAsideAndReportedNeverOpened) {
    ASSERT_TRUE(QDir().mkpath(slozkaObnovy));
    // A thousand bytes of 'x' cannot be read as a recovery record.
    const QByteArray poskozeny = QByteArray(1000, 'x');
    zapsat(QDir(slozkaObnovy).filePath(QStringLiteral("obnova1.dat")), poskozeny);
    auto beh = spustit();
    beh->okno.poSpusteni(QString());

    const QString odlozeno =
        QDir(slozkaObnovy).filePath(QStringLiteral("poskozeny-obnova-20260613-093000.dat"));
    EXPECT_EQ(obsah(odlozeno), poskozeny);
    ASSERT_EQ(dialogy.volani().size(), 1);
    // Only an OK button: the damaged file is reported, not offered for recovery.
    EXPECT_EQ(dialogy.volani()[0].tlacitka, Dialogy::Tlacitka::Ok);
    EXPECT_TRUE(dialogy.volani()[0].text.contains(odlozeno));
    EXPECT_FALSE(beh->okno.jeZavodOtevren());
    EXPECT_TRUE(souboryObnovy().isEmpty());
}

} // namespace
