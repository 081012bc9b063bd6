// The race given on the command line, the desktop's keys of the menu items and
// the backups a save keeps.
#include "shell/ui/BehOkna.h"

#include "model/SouborZavodu.h"
#include "model/ZalohySouboru.h"
#include "startlist/ui/StranaStartovniListiny.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

using Form1Spusteni = TestOkna;

TEST_F(Form1Spusteni, TheArgumentOpensTheRaceAsOpenDoes) {
    // The spaces around the path check that the argument is trimmed before the race is opened.
    auto beh = spustit();
    beh->okno.poSpusteni(QStringLiteral("  ") + zavod + QStringLiteral(" "));

    EXPECT_EQ(beh->okno.windowTitle(), QStringLiteral("Trasomat - ") + zavod);
    // A race opened from the command line must leave the menus as the Open command leaves them:
    // Open disabled, Close enabled.
    EXPECT_FALSE(akce(*beh, "mnuSouborOtevrit")->isEnabled());
    EXPECT_TRUE(akce(*beh, "mnuSouborZavrit")->isEnabled());
    auto nactenyZavod = std::make_unique<Zavod>();
    ASSERT_EQ(nacistZavod(zavod, *nactenyZavod), QString());
    // The grid has a row 0, so it holds one row more than the file has patrols.
    EXPECT_EQ(beh->data.startovniListina().pocetRadku(), nactenyZavod->PocetHlidek + 1);
    EXPECT_TRUE(dialogy.zpravy().isEmpty());
}

TEST_F(Form1Spusteni, ARelativeArgumentIsTakenFromTheCurrentFolder) {
    const QString puvodni = QDir::currentPath();
    QDir::setCurrent(slozka.path());
    auto beh = spustit();
    beh->okno.poSpusteni(QStringLiteral("zavod.dat"));
    // The working folder is restored right after the call, so the remaining tests run where they
    // started.
    QDir::setCurrent(puvodni);

    // The title shows the full path, so the relative name was resolved against the working folder.
    EXPECT_EQ(beh->okno.windowTitle(), QStringLiteral("Trasomat - ") + zavod);
}

TEST_F(Form1Spusteni, AFileThatIsNoRaceIsRefusedWithOpensMessage) {
    const QString jiny = vSlozce(QStringLiteral("poznamky.dat"));
    // The file exists but its content is not a race.
    zapsat(jiny, "to není závod");
    auto beh = spustit();
    beh->okno.poSpusteni(jiny);

    // Exactly one message is shown, and it names the refused file. The window stays in its state
    // without a race.
    ASSERT_EQ(dialogy.zpravy().size(), 1);
    EXPECT_TRUE(dialogy.zpravy()[0].contains(jiny));
    EXPECT_FALSE(beh->okno.jeZavodOtevren());
    EXPECT_EQ(beh->okno.windowTitle(), QStringLiteral("Trasomat"));
    EXPECT_TRUE(akce(*beh, "mnuSouborOtevrit")->isEnabled());
}

// Each key against what its item does, in the states that enable the item.
TEST_F(Form1Spusteni, EachKeyRunsItsItem) {
    // Each case names a shortcut and says whether a race is open first. It may script dialog
    // answers beforehand and checks the outcome afterwards.
    struct Pripad {
        const char* popis;
        QKeyCombination klavesy;
        bool sOtevrenymZavodem;
        std::function<void()> pripravit;
        std::function<void(BehOkna&)> overit;
    };
    const QString jinam = vSlozce(QStringLiteral("kopie.dat"));
    const Pripad pripady[] = {
        {"Ctrl+N", Qt::CTRL | Qt::Key_N, false, nullptr,
         [](BehOkna& b) {
             EXPECT_TRUE(b.okno.jeZavodOtevren());
             EXPECT_TRUE(b.okno.windowTitle().endsWith(QStringLiteral("data/New.dat")));
         }},
        {"Ctrl+O", Qt::CTRL | Qt::Key_O, false, [this]() { dialogy.vybratSoubor(zavod); },
         [this](BehOkna& b) {
             EXPECT_EQ(b.okno.windowTitle(), QStringLiteral("Trasomat - ") + zavod);
         }},
        // Open is disabled while a race is open: no dialog comes.
        {"Ctrl+O with a race", Qt::CTRL | Qt::Key_O, true, nullptr,
         [this](BehOkna&) { EXPECT_TRUE(dialogy.volani().isEmpty()); }},
        {"Ctrl+N with a race", Qt::CTRL | Qt::Key_N, true, nullptr,
         [this](BehOkna& b) {
             EXPECT_EQ(b.okno.windowTitle(), QStringLiteral("Trasomat - ") + zavod);
         }},
        {"Ctrl+W", Qt::CTRL | Qt::Key_W, true,
         [this]() { dialogy.odpovedet(Dialogy::Odpoved::Ne); },
         [this](BehOkna& b) {
             EXPECT_EQ(dialogy.zpravy(), QStringList{SouborovePrikazy::OtazkaNaUlozeni});
             EXPECT_FALSE(b.okno.jeZavodOtevren());
         }},
        {"Ctrl+S", Qt::CTRL | Qt::Key_S, true, [this]() { QFile::remove(zavod); },
         [this](BehOkna&) { EXPECT_EQ(obsah(zavod).size(), VelikostSouboruZavodu); }},
        {"Ctrl+Shift+S", Qt::CTRL | Qt::SHIFT | Qt::Key_S, true,
         [this, jinam]() { dialogy.vybratSoubor(jinam); },
         [jinam](BehOkna& b) {
             EXPECT_EQ(obsah(jinam).size(), VelikostSouboruZavodu);
             EXPECT_EQ(b.okno.windowTitle(), QStringLiteral("Trasomat - ") + jinam);
         }},
        {"Ctrl+Q", Qt::CTRL | Qt::Key_Q, true,
         [this]() { dialogy.odpovedet(Dialogy::Odpoved::Storno); },
         [this](BehOkna& b) {
             EXPECT_EQ(dialogy.zpravy(), QStringList{SouborovePrikazy::OtazkaNaUlozeni});
             EXPECT_TRUE(b.okno.isVisible());
         }},
        {"Ctrl+Q without a race", Qt::CTRL | Qt::Key_Q, false, nullptr,
         [](BehOkna& b) { EXPECT_FALSE(b.okno.isVisible()); }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // Every case starts a fresh window, so no case sees the state another case left behind.
        auto beh = p.sOtevrenymZavodem ? spustitSeZavodem() : spustit();
        // Earlier dialog calls and answers are cleared before pripravit runs. That keeps this
        // case's scripted answers and records only the dialogs this key opens.
        dialogy.vymazat();
        if (p.pripravit)
            p.pripravit();
        klavesa(p.klavesy);
        p.overit(*beh);
        // Every scripted answer must have been used, so a dialog that was prepared but never shown
        // fails the case.
        EXPECT_TRUE(dialogy.vseSpotrebovano());
    }
}

TEST_F(Form1Spusteni, TheKeysStandBesideTheirItems) {
    auto beh = spustit();
    const std::pair<const char*, const char*> polozky[] = {
        {"mnuSouborNovy", "Ctrl+N"},
        {"mnuSouborOtevrit", "Ctrl+O"},
        {"mnuSouborZavrit", "Ctrl+W"},
        {"mnuSouborUlozit", "Ctrl+S"},
        {"mnuSouborUlozitJako", "Ctrl+Shift+S"},
        {"mnuSouborKonec", "Ctrl+Q"},
        {"mnuUpravyZpet", "Ctrl+Z"},
        {"mnuUpravyZnovu", "Ctrl+Y; Ctrl+Shift+Z"},
    };
    // listToString joins several shortcuts with "; ", which is why Redo expects two.
    for (const auto& [nazev, klavesy] : polozky)
        EXPECT_EQ(QKeySequence::listToString(akce(*beh, nazev)->shortcuts()),
                  QString::fromLatin1(klavesy))
            << nazev;
}

// While a patrol is typed, Ctrl+Z undoes the typing in the box, not a command.
TEST_F(Form1Spusteni, ATextBoxKeepsItsOwnUndoKeys) {
    auto beh = spustitSeZavodem();
    // Sorting leaves a step to undo, so Zpět is enabled before the patrol is edited.
    akce(*beh, "mnuStartovniListinaSeraditPodlePrijmeni1")->trigger();
    ASSERT_TRUE(akce(*beh, "mnuUpravyZpet")->isEnabled());
    const QString prvni = beh->data.startovniListina().text(1, Stl::Prijmeni1);

    kliknoutNaRadek(beh->okno.stranaStartovni()->grid(), 1);
    beh->okno.findChild<QPushButton*>(QStringLiteral("cmdStlUpravit"))->click();
    auto* prijmeni = beh->okno.findChild<QLineEdit*>(QStringLiteral("txtStlPrijmeni1"));
    ASSERT_TRUE(prijmeni->hasFocus());
    // While the box is being edited, Zpět is disabled, so Ctrl+Z reaches the line edit and not the
    // menu item.
    EXPECT_FALSE(akce(*beh, "mnuUpravyZpet")->isEnabled());
    prijmeni->selectAll();
    QTest::keyClicks(prijmeni, QStringLiteral("Xyz"));
    ASSERT_EQ(prijmeni->text(), QStringLiteral("Xyz"));

    // As the X server sends them: with the control character as their text.
    const auto ctrlZ = [prijmeni](Qt::KeyboardModifiers modifikatory) {
        // A press and then a release are sent with the key's text, as the comment above describes.
        for (auto akce : {QTest::Press, QTest::Release})
            QTest::sendKeyEvent(akce, prijmeni, Qt::Key_Z, QStringLiteral("\x1a"), modifikatory);
    };
    ctrlZ(Qt::ControlModifier);
    // Undo in the box brings back the surname that stood there before typing; Ctrl+Shift+Z then
    // redoes the typing.
    EXPECT_EQ(prijmeni->text(), prvni);
    ctrlZ(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(prijmeni->text(), QStringLiteral("Xyz"));
    // The ordering is still the step to undo once the patrol is confirmed.
    klavesa(Qt::Key_Return);
    // Once Return confirms the patrol, Zpět is enabled again and its text names the patrol edit.
    EXPECT_EQ(akce(*beh, "mnuUpravyZpet")->text(), QStringLiteral("&Zpět: Upravit hlídku"));
}

TEST_F(Form1Spusteni, ASaveKeepsTheReplacedFileAndNoCopyOfTheSavedOne) {
    auto beh = spustitSeZavodem();
    beh->data.startovniListina().nastavText(1, Stl::Prijmeni1, QStringLiteral("Zeman"));
    const QByteArray puvodni = obsah(zavod);
    const QByteArray prvni = ulozit(*beh);
    ASSERT_NE(prvni, puvodni);
    const QStringList poPrvnim = zalohyZavodu(slozkaZaloh(zavod), QStringLiteral("zavod"));
    // The first save keeps one backup, named from the fixed clock with a counter. It holds the
    // file as it was before the save.
    ASSERT_EQ(poPrvnim, QStringList{QStringLiteral("zavod-20260613-093000-z0001.dat")});
    EXPECT_EQ(obsah(QDir(slozkaZaloh(zavod)).filePath(poPrvnim[0])), puvodni);

    // Saved again without a change: the file is not replaced, nothing is kept.
    hodiny.nastavitCas(hodiny.ted().addSecs(75));
    EXPECT_EQ(ulozit(*beh), prvni);
    EXPECT_EQ(ulozit(*beh), prvni);
    EXPECT_EQ(zalohyZavodu(slozkaZaloh(zavod), QStringLiteral("zavod")), poPrvnim);
    EXPECT_TRUE(dialogy.zpravy().isEmpty());
}

TEST_F(Form1Spusteni, AFailedBackupStillSavesAndSaysWhy) {
    auto beh = spustitSeZavodem();
    // A plain file takes the name zalohy, which makes the backup fail in this test.
    zapsat(vSlozce(QStringLiteral("zalohy")), "soubor místo složky");
    beh->data.startovniListina().nastavText(1, Stl::Prijmeni1, QStringLiteral("Zeman"));

    const QByteArray ulozeno = ulozit(*beh);

    auto zavodZeSouboru = std::make_unique<Zavod>();
    ASSERT_TRUE(zavodZBajtu(ulozeno, *zavodZeSouboru));
    bool nalezen = false;
    // Patrols are indexed from 1 to PocetHlidek. The surname is compared after trimming.
    for (int i = 1; i <= zavodZeSouboru->PocetHlidek; ++i)
        nalezen =
            nalezen || zavodZeSouboru->Hlidky[i].Prijmeni1.trimmed() == QStringLiteral("Zeman");
    EXPECT_TRUE(nalezen);
    // Exactly one dialog appears: a warning that the file was saved but the backup was not. Its
    // text names the backup folder.
    ASSERT_EQ(dialogy.volani().size(), 1);
    EXPECT_EQ(dialogy.volani()[0].titulek, QStringLiteral("Upozornění"));
    EXPECT_TRUE(dialogy.volani()[0].text.startsWith(
        QStringLiteral("Soubor byl uložen, ale záložní kopii")));
    EXPECT_TRUE(dialogy.volani()[0].text.contains(slozkaZaloh(zavod)));
}

} // namespace
