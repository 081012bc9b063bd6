// Two desks on one server race, each a main window of its own with its own
// connection and desk name, as two copies of the program side by side: what
// one confirms appears on the other while the other keeps what it types; a
// patrol both change is asked about; a server that stops and starts again
// loses nothing.
#include "server/KlastrTestovaci.h"
#include "shell/ui/BehOkna.h"
#include "shell/ui/HlidkaVOkne.h"
#include "shell/ui/PripojeniVOkne.h"

#include "model/SouborZavodu.h"
#include "results/ui/StranaVysledkoveListiny.h"
#include "server/PracovisteNaServeru.h"
#include "startlist/ui/StranaStartovniListiny.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <iostream>

namespace {

template <typename F> bool pockat(F hotovo, int ms = 5000) {
    QDeadlineTimer konec(ms);
    while (!hotovo() && !konec.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return hotovo();
}

using pripojeni::prvek;

using pripojeni::vPripojeni;

int radekSId(const Mrizka& m, int sloupec, int32_t id) {
    for (int r = 1; r < m.pocetRadku(); ++r)
        if (m.text(r, sloupec) == QString::number(id))
            return r;
    return 0;
}

class Form1NaServeru : public TestOkna {
protected:
    Form1NaServeru() {
        prvni = std::make_unique<BehOkna>(dialogy, hodiny, slozka.path(), vSlozce("obnova1"));
        prvni->okno.poSpusteni(zavod);
        vPripojeni(QStringLiteral("Výsledky 1"), nazev);
        prvni->okno.akce(QStringLiteral("mnuSouborNahratNaServer"))->trigger();
        druhe = std::make_unique<BehOkna>(dialogy2, hodiny, slozka.path(), vSlozce("obnova2"));
        vPripojeni(QStringLiteral("Výsledky 2"), nazev);
        druhe->okno.akce(QStringLiteral("mnuSouborPripojitKServeru"))->trigger();
        EXPECT_TRUE(druhe->okno.jeZavodNaServeru());
        for (BehOkna* b : {prvni.get(), druhe.get()})
            b->okno.stranaVysledkova()->nastavitZobrazeniSouhrnu([](const VysledekHlidky&) {});
    }
    ~Form1NaServeru() override {
        EXPECT_TRUE(dialogy.vseSpotrebovano());
        EXPECT_TRUE(dialogy2.vseSpotrebovano());
    }

    static void naVysledky(BehOkna& b) {
        b.okno.akce(QStringLiteral("mnuZobrazitVysledkovouListinu"))->trigger();
        QApplication::processEvents();
    }
    // A result typed into the frame for the patrol of the row and confirmed.
    static void zadatVysledek(BehOkna& b, int radek, const QString& hodinyCile) {
        naVysledky(b);
        kliknoutNaRadek(b.okno.stranaVysledkova()->grid(), radek);
        prvek<QPushButton>(&b.okno, "cmdVslUpravit")->click();
        prvek<QLineEdit>(&b.okno, "txtVslCasCilHod")->setText(hodinyCile);
        prvek<QPushButton>(&b.okno, "cmdVslOK")->click();
    }
    static QString panel(BehOkna& b) {
        return prvek<QLabel>(&b.okno, "stbStatusBarServer")->text();
    }

    const QString nazev = klastr::novyNazev(QStringLiteral("Okno"));
    SkriptovaneDialogy dialogy2;
    std::unique_ptr<BehOkna> prvni;
    std::unique_ptr<BehOkna> druhe;
};

TEST_F(Form1NaServeru, ConfirmedResultAppearsOnTheOtherDeskWhileItKeepsItsTyping) {
    ASSERT_TRUE(prvni->okno.jeZavodNaServeru());
    EXPECT_EQ(
        druhe->okno.windowTitle(),
        QStringLiteral("Trasomat - %1 na %2 (Výsledky 2)").arg(nazev, klastr::adresa().hostitel));
    EXPECT_TRUE(pockat([&] {
        return panel(*prvni) == QStringLiteral("Server: připojeno, 2 pracoviště");
    })) << panel(*prvni).toStdString();

    // The second desk adds a patrol and has typed a surname, not yet confirmed.
    prvek<QPushButton>(&druhe->okno, "cmdStlPridat")->click();
    auto* prijmeni = prvek<QLineEdit>(&druhe->okno, "txtStlPrijmeni1");
    QTest::keyClicks(prijmeni, QStringLiteral("Novak"));
    const int32_t nova = druhe->okno.stranaStartovni()->zadani().idUpravovaneHlidky();

    const Mrizka& vsl = prvni->data.vysledkovaListina();
    naVysledky(*prvni);
    const int32_t id = vsl.text(1, Vsl::ID).toInt();
    QElapsedTimer cas;
    cas.start();
    zadatVysledek(*prvni, 1, QStringLiteral("11"));
    ASSERT_TRUE(pockat([&] { return hlidka(*druhe, id) && hlidka(*druhe, id)->CasCil > 0.45; }));
    std::cout << "[          ] seen on the other desk after " << cas.elapsed() << " ms\n";
    EXPECT_LT(cas.elapsed(), 1000);
    // The other desk's results table shows it, its entry row is untouched.
    const Mrizka& vsl2 = druhe->data.vysledkovaListina();
    EXPECT_EQ(vsl2.text(radekSId(vsl2, Vsl::ID, id), Vsl::CasCil).left(3), QStringLiteral("11:"));
    EXPECT_EQ(prijmeni->text(), QStringLiteral("Novak"));
    EXPECT_TRUE(prijmeni->isEnabled());
    EXPECT_EQ(druhe->okno.stranaStartovni()->zadani().idUpravovaneHlidky(), nova);

    // Confirmed, the new patrol reaches the first desk.
    prvek<QPushButton>(&druhe->okno, "cmdStlOK")->click();
    ASSERT_TRUE(pockat([&] { return hlidka(*prvni, nova) != nullptr; }));
    EXPECT_EQ(hlidka(*prvni, nova)->Prijmeni1.trimmed(), QStringLiteral("Novak"));
    EXPECT_TRUE(druhe->okno.akce(QStringLiteral("mnuUpravyZpet"))->isEnabled());
}

TEST_F(Form1NaServeru, PatrolChangedByAnotherDeskIsAskedAndNoShowsTheirValues) {
    // Both desks edit the same patrol.
    for (BehOkna* b : {prvni.get(), druhe.get()}) {
        kliknoutNaRadek(b->okno.stranaStartovni()->grid(), 1);
        kliknoutNaRadek(b->okno.stranaStartovni()->grid(), 2);
        prvek<QPushButton>(&b->okno, "cmdStlUpravit")->click();
    }
    const int32_t id = druhe->okno.stranaStartovni()->zadani().idUpravovaneHlidky();
    prvek<QLineEdit>(&prvni->okno, "txtStlJmeno1")->setText(QStringLiteral("Adam"));
    prvek<QPushButton>(&prvni->okno, "cmdStlOK")->click();
    ASSERT_TRUE(
        pockat([&] { return hlidka(*druhe, id)->Jmeno1.trimmed() == QStringLiteral("Adam"); }));

    auto* jmeno = prvek<QLineEdit>(&druhe->okno, "txtStlJmeno1");
    EXPECT_NE(jmeno->text(), QStringLiteral("Adam")); // the typing stays as it was
    jmeno->setText(QStringLiteral("Bedřich"));
    dialogy2.odpovedet(Dialogy::Odpoved::Ne);
    prvek<QPushButton>(&druhe->okno, "cmdStlOK")->click();
    ASSERT_EQ(dialogy2.volani().size(), 1);
    EXPECT_TRUE(dialogy2.volani()[0].text.startsWith(
        QStringLiteral("Hlídku mezitím změnilo pracoviště „Výsledky 1“ (")))
        << dialogy2.volani()[0].text.toStdString();
    EXPECT_TRUE(dialogy2.volani()[0].text.endsWith(QStringLiteral(". Přepsat jejich zápis?")));
    EXPECT_EQ(dialogy2.volani()[0].tlacitka, Dialogy::Tlacitka::AnoNe);
    // "Ne": the other desk's values, in the table and in the entry row.
    const Mrizka& stl = druhe->data.startovniListina();
    EXPECT_EQ(stl.text(radekSId(stl, Stl::ID, id), Stl::Jmeno1), QStringLiteral("Adam"));
    EXPECT_EQ(jmeno->text(), QStringLiteral("Adam"));

    // Again, and "Ano" this time: the second desk's entry wins on both. A
    // confirmed row is edited again after choosing it anew.
    kliknoutNaRadek(prvni->okno.stranaStartovni()->grid(), 1);
    kliknoutNaRadek(prvni->okno.stranaStartovni()->grid(),
                    radekSId(prvni->data.startovniListina(), Stl::ID, id));
    prvek<QPushButton>(&prvni->okno, "cmdStlUpravit")->click();
    kliknoutNaRadek(druhe->okno.stranaStartovni()->grid(), radekSId(stl, Stl::ID, id));
    prvek<QPushButton>(&druhe->okno, "cmdStlUpravit")->click();
    ASSERT_TRUE(prvek<QLineEdit>(&prvni->okno, "txtStlJmeno1")->isEnabled());
    ASSERT_TRUE(prvek<QLineEdit>(&druhe->okno, "txtStlJmeno1")->isEnabled());
    prvek<QLineEdit>(&prvni->okno, "txtStlJmeno1")->setText(QStringLiteral("Cyril"));
    prvek<QPushButton>(&prvni->okno, "cmdStlOK")->click();
    const Mrizka& stl1 = prvni->data.startovniListina();
    EXPECT_EQ(stl1.text(radekSId(stl1, Stl::ID, id), Stl::Jmeno1), QStringLiteral("Cyril"));
    prvek<QLineEdit>(&druhe->okno, "txtStlJmeno1")->setText(QStringLiteral("David"));
    dialogy2.odpovedet(Dialogy::Odpoved::Ano);
    prvek<QPushButton>(&druhe->okno, "cmdStlOK")->click();
    ASSERT_TRUE(
        pockat([&] { return hlidka(*prvni, id)->Jmeno1.trimmed() == QStringLiteral("David"); }));
    EXPECT_EQ(dialogy2.volani().size(), 2);
}

TEST_F(Form1NaServeru, UndoOverAnotherDesksNewerChangeAsksFirst) {
    zadatVysledek(*prvni, 1, QStringLiteral("11"));
    const int32_t id = prvni->data.vysledkovaListina().text(1, Vsl::ID).toInt();
    ASSERT_TRUE(pockat([&] { return hlidka(*druhe, id)->CasCil > 0.45; }));
    naVysledky(*druhe);
    zadatVysledek(*druhe, radekSId(druhe->data.vysledkovaListina(), Vsl::ID, id),
                  QStringLiteral("12"));
    ASSERT_TRUE(pockat([&] { return hlidka(*prvni, id)->CasCil > 0.49; }));

    dialogy.odpovedet(Dialogy::Odpoved::Ne);
    prvni->okno.akce(QStringLiteral("mnuUpravyZpet"))->trigger();
    ASSERT_EQ(dialogy.volani().size(), 1);
    EXPECT_TRUE(dialogy.volani()[0].text.startsWith(
        QStringLiteral("Hlídku mezitím změnilo pracoviště „Výsledky 2“")));
    // Their newer entry stays on both desks.
    EXPECT_GT(hlidka(*prvni, id)->CasCil, 0.49);
    QApplication::processEvents();
    EXPECT_GT(hlidka(*druhe, id)->CasCil, 0.49);
}

TEST_F(Form1NaServeru, StoppedServerLosesNoEntryAndEachDeskSaysSoOnce) {
    const auto radek = [](BehOkna& b, int32_t id) {
        naVysledky(b);
        return radekSId(b.data.vysledkovaListina(), Vsl::ID, id);
    };
    const int32_t id1 = 1001;
    const int32_t id2 = 1003;
    // The second desk is adding a patrol; it is typed, not confirmed.
    prvek<QPushButton>(&druhe->okno, "cmdStlPridat")->click();
    auto* prijmeni = prvek<QLineEdit>(&druhe->okno, "txtStlPrijmeni1");
    QTest::keyClicks(prijmeni, QStringLiteral("Svoboda"));
    const int32_t nova = druhe->okno.stranaStartovni()->zadani().idUpravovaneHlidky();
    // One message each: the first desk learns it from a write, the other on its own.
    ASSERT_TRUE(klastr::ovladat("zastavit"));
    zadatVysledek(*prvni, radek(*prvni, id1), QStringLiteral("11"));
    ASSERT_EQ(dialogy.zpravy().size(), 1);
    EXPECT_TRUE(dialogy.zpravy()[0].startsWith(
        QStringLiteral("Server závodu není dostupný.\n\nSpojení se serverem se přerušilo.")))
        << dialogy.zpravy()[0].toStdString();
    EXPECT_TRUE(pockat([&] { return dialogy2.zpravy().size() == 1; }));
    zadatVysledek(*druhe, radek(*druhe, id2), QStringLiteral("12"));
    // A disqualified patrol: its reason is asked as ever.
    dialogy.zadat(QStringLiteral("Nepostavený stan"));
    zadatVysledek(*prvni, radek(*prvni, 1002), QStringLiteral("11"));
    EXPECT_EQ(panel(*prvni), QStringLiteral("Server: nedostupný, čekají 2 změny"));
    EXPECT_EQ(panel(*druhe), QStringLiteral("Server: nedostupný, čeká 1 změna"));
    // The entries are kept where a crash could not take them.
    EXPECT_EQ(QDir(vSlozce("obnova1")).entryList({QStringLiteral("obnova*.dat")}).size(), 1);

    ASSERT_TRUE(klastr::ovladat("znovu"));
    ASSERT_TRUE(pockat(
        [&] { return hlidka(*druhe, id1)->CasCil > 0.45 && hlidka(*prvni, id2)->CasCil > 0.49; },
        15000));
    EXPECT_TRUE(
        pockat([&] { return panel(*prvni).startsWith(QStringLiteral("Server: připojeno")); }));
    EXPECT_TRUE(
        pockat([&] { return panel(*druhe).startsWith(QStringLiteral("Server: připojeno")); }));
    EXPECT_EQ(dialogy.zpravy().size(), 1);
    EXPECT_EQ(dialogy2.zpravy().size(), 1);
    // Nothing typed was lost, and what is not confirmed stayed on its desk.
    EXPECT_EQ(prijmeni->text(), QStringLiteral("Svoboda"));
    EXPECT_EQ(hlidka(*prvni, nova), nullptr);
    EXPECT_EQ(druhe->data.startovniListina().pocetRadku(), 5);
    druhe->okno.akce(QStringLiteral("mnuZobrazitStartovniListinu"))->trigger();
    prvek<QPushButton>(&druhe->okno, "cmdStlOK")->click();
    ASSERT_TRUE(pockat([&] { return hlidka(*prvni, nova) != nullptr; }));
    // On the server, as a third desk reads it.
    auto treti = klastr::pracoviste(QStringLiteral("Kontrola"));
    PrectenyZavod naServeru;
    ASSERT_EQ(precistZavod(*treti, nazev, naServeru), QString());
    for (const int32_t id : {id1, id2}) {
        Hlidka h;
        ASSERT_TRUE(hlidkaZBajtu(naServeru.hlidky.value(id).data, h));
        EXPECT_GT(h.CasCil, 0.45) << id;
    }
}

} // namespace
