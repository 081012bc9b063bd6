// A desk of the window application on a server race: other desks' changes
// taken in beside its own unsent rows, a patrol confirmed after another desk
// changed it since editing began, the typed password, and a server that went
// away and came back.
#include "KlastrTestovaci.h"

#include "common/TestovaciData.h"
#include "model/SouborZavodu.h"
#include "model/Zavod.h"
#include "server/PracovisteNaServeru.h"
#include "server/ZavodNaServeru.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

namespace {

// Runs the Qt event loop in slices of at most 20 ms until hotovo() holds or ms milliseconds pass.
// It then checks hotovo() once more, so a condition met during the last slice still counts. The
// tests wait this way for signals that reach a desk through the event loop.
template <typename F> bool pockat(F hotovo, int ms = 5000) {
    QDeadlineTimer konec(ms);
    while (!hotovo() && !konec.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return hotovo();
}

// A patrol of a whole-race state, changed by `zmenit`.
template <typename F> QByteArray zmenitHlidku(const QByteArray& stav, qint32 id, F zmenit) {
    // Decodes the whole-race bytes, changes each patrol whose ID matches, and encodes the race
    // again. If no patrol has that ID, the same race comes back re-encoded and unchanged.
    auto zavod = std::make_unique<Zavod>();
    EXPECT_TRUE(zavodZBajtu(stav, *zavod));
    // Patrol slots are numbered from 1 up to PocetHlidek inclusive, so slot 0 is never read.
    for (int i = 1; i <= zavod->PocetHlidek; ++i)
        if (zavod->Hlidky[i].ID == id)
            zmenit(zavod->Hlidky[i]);
    return zavodNaBajty(*zavod);
}

// Returns a copy of the patrol with that ID. If none exists, it records a non-fatal failure and
// returns a default Hlidka, so the test goes on to its other checks.
Hlidka hlidka(const QByteArray& stav, qint32 id) {
    auto zavod = std::make_unique<Zavod>();
    EXPECT_TRUE(zavodZBajtu(stav, *zavod));
    for (int i = 1; i <= zavod->PocetHlidek; ++i)
        if (zavod->Hlidky[i].ID == id)
            return zavod->Hlidky[i];
    ADD_FAILURE() << "no patrol " << id;
    return {};
}

// Two desks on one new race, each holding the race as it opened it.
struct DvePracoviste {
    PracovisteNaServeru prvni;
    PracovisteNaServeru druhe;
    // Holds the sample race bytes that the first desk uploads. stavDruheho is filled by
    // otevritZavod with what the second desk opened.
    QByteArray stavPrvniho;
    QByteArray stavDruheho;

    // Order matters here: the first desk connects and uploads the race under a fresh name before
    // the second desk opens it by that name. Both desks therefore start from one state. An empty
    // string from each call means success.
    DvePracoviste() {
        auto zavod = std::make_unique<Zavod>();
        EXPECT_TRUE(nacistZavod(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), *zavod)
                        .isEmpty());
        stavPrvniho = zavodNaBajty(*zavod);
        const QString nazev = klastr::novyNazev(QStringLiteral("Pracoviště"));
        EXPECT_EQ(prvni.pripojit(klastr::adresa(), QStringLiteral("Výsledky 1"), {}), QString());
        EXPECT_EQ(prvni.nahratZavod(nazev, stavPrvniho), QString());
        EXPECT_EQ(druhe.pripojit(klastr::adresa(), QStringLiteral("Výsledky 2"), {}), QString());
        EXPECT_EQ(druhe.otevritZavod(nazev, stavDruheho), QString());
    }
};

} // namespace

TEST(PracovisteNaServeru, AnotherDesksChangeComesInBesideTheUnsentRows) {
    DvePracoviste d;
    int zpravy = 0;
    // Counts the server-change signals the second desk receives, so the test can wait until the
    // first desk's write has been announced.
    QObject::connect(&d.druhe, &PracovisteNaServeru::zmenaNaServeru, [&] { ++zpravy; });
    // Two desks are connected to the race at this point, the first and the second.
    EXPECT_EQ(d.druhe.pocetPracovist(), 2);

    // The second desk has a row of its own not yet sent (a patrol being added).
    QByteArray druhy = zmenitHlidku(d.stavDruheho, 1002, [](Hlidka& h) { h.TrestneMinuty = 4; });
    // The first desk changes patrol 1001 only, so it cannot collide with the second desk's unsent
    // change to patrol 1002.
    const QByteArray prvni = zmenitHlidku(d.stavPrvniho, 1001, [](Hlidka& h) { h.CasCil = 0.5; });
    ASSERT_EQ(d.prvni.zapsat(prvni).vysledek, PracovisteNaServeru::Zapis::Vysledek::Zapsano);

    // Takes nothing in until the second desk has heard of the change; otherwise prevzit could run
    // before the server has anything new.
    ASSERT_TRUE(pockat([&] { return zpravy > 0; }));
    // Takes the server's rows into druhy. The next two checks show it gains 1001's finish time and
    // keeps its own unsent penalty on 1002.
    ASSERT_EQ(d.druhe.prevzit({&druhy}), QString());
    EXPECT_DOUBLE_EQ(hlidka(druhy, 1001).CasCil, 0.5);
    EXPECT_EQ(hlidka(druhy, 1002).TrestneMinuty, 4);
    // Still unsent, and then sent without a conflict.
    ASSERT_EQ(d.druhe.neodeslane(druhy).radky, (QList<RadekZavodu>{{false, 1002}}));
    const auto zapis = d.druhe.zapsat(druhy);
    ASSERT_EQ(zapis.vysledek, PracovisteNaServeru::Zapis::Vysledek::Zapsano);
    // The state returned by the write has nothing left to send.
    EXPECT_TRUE(d.druhe.neodeslane(zapis.stav).prazdny());
}

TEST(PracovisteNaServeru, PatrolChangedSinceEditingBeganIsAConflictThoughTakenIn) {
    DvePracoviste d;
    // The second desk starts editing 1003 before the first desk changes it. This timing is what
    // later makes its confirmation a conflict.
    d.druhe.zacitUpravu(1003);
    const QByteArray prvni =
        zmenitHlidku(d.stavPrvniho, 1003, [](Hlidka& h) { h.Prijmeni1 = QStringLiteral("Prvni"); });
    ASSERT_EQ(d.prvni.zapsat(prvni).vysledek, PracovisteNaServeru::Zapis::Vysledek::Zapsano);
    QByteArray druhy = d.stavDruheho;
    // Taking the change in reports no error and overwrites the unedited copy of 1003.
    ASSERT_EQ(d.druhe.prevzit({&druhy}), QString());
    EXPECT_EQ(hlidka(druhy, 1003).Prijmeni1.trimmed(), QStringLiteral("Prvni"));

    // The entry row still held what it loaded before; its confirmation is asked.
    druhy = zmenitHlidku(druhy, 1003, [](Hlidka& h) { h.Prijmeni1 = QStringLiteral("Druhy"); });
    // The confirmation still conflicts. The first desk's change came after editing began, even
    // though the desk has taken that change in.
    const auto konflikt = d.druhe.zapsat(druhy);
    ASSERT_EQ(konflikt.vysledek, PracovisteNaServeru::Zapis::Vysledek::Konflikty);
    ASSERT_EQ(konflikt.konflikty.size(), 1);
    EXPECT_EQ(konflikt.konflikty[0].id, 1003);
    // The conflict names the desk that wrote the patrol meanwhile.
    EXPECT_EQ(konflikt.konflikty[0].pracoviste, QStringLiteral("Výsledky 1"));

    // Naming 1003 in Prepsat lets the same write go through over the other desk's change.
    Prepsat prepsat;
    prepsat.hlidky.insert(1003);
    const auto prepsano = d.druhe.zapsat(druhy, prepsat);
    ASSERT_EQ(prepsano.vysledek, PracovisteNaServeru::Zapis::Vysledek::Zapsano);
    EXPECT_EQ(hlidka(prepsano.stav, 1003).Prijmeni1.trimmed(), QStringLiteral("Druhy"));
    // Its next confirmation rests on its own write: no question.
    druhy = zmenitHlidku(prepsano.stav, 1003, [](Hlidka& h) { h.Jmeno1 = QStringLiteral("Jan"); });
    // No conflict this time, because the last server write of 1003 is this desk's own.
    EXPECT_EQ(d.druhe.zapsat(druhy).vysledek, PracovisteNaServeru::Zapis::Vysledek::Zapsano);
}

TEST(PracovisteNaServeru, TypedPasswordIsUsedAndAWrongOneRefusedInCzech) {
    QFile pgpass(klastr::slozkaStavu() + QStringLiteral("/pgpass"));
    ASSERT_TRUE(pgpass.open(QIODevice::ReadOnly));
    // A pgpass line is host:port:database:user:password; section from field 4 onward yields the
    // password.
    const QString heslo =
        QString::fromUtf8(pgpass.readAll()).trimmed().section(QLatin1Char(':'), 4);
    const QByteArray soubor = qgetenv("PGPASSFILE");
    // Points PGPASSFILE at a file that does not exist. The password file cannot supply the
    // password, so only the typed one can log in.
    qputenv("PGPASSFILE", "/nonexistent");
    PracovisteNaServeru p;
    EXPECT_EQ(p.pripojit(klastr::adresa(), QStringLiteral("Start"), heslo), QString());
    const QString spatne = p.pripojit(klastr::adresa(), QStringLiteral("Start"), heslo + "x");
    // Restored before any check runs, so later tests see the cluster's password file again.
    qputenv("PGPASSFILE", soubor);
    EXPECT_TRUE(spatne.startsWith(QStringLiteral("Server odmítl přihlášení")))
        << spatne.toStdString();
    // The refusal text must not echo the typed password.
    EXPECT_FALSE(spatne.contains(heslo));
}

TEST(PracovisteNaServeru, CutOffDeskKeepsItsChangesAndSendsThemWhenTheServerIsBack) {
    DvePracoviste d;
    QStringList ztraceno;
    int obnoveno = 0;
    QObject::connect(&d.druhe, &PracovisteNaServeru::spojeniZtraceno,
                     [&](const QString& duvod) { ztraceno.append(duvod); });
    QObject::connect(&d.druhe, &PracovisteNaServeru::spojeniObnoveno, [&] { ++obnoveno; });
    // Stops the cluster, so the next write meets no server.
    ASSERT_TRUE(klastr::ovladat("zastavit"));
    const QByteArray druhy =
        zmenitHlidku(d.stavDruheho, 1002, [](Hlidka& h) { h.TrestneMinuty = 7; });
    const auto zapis = d.druhe.zapsat(druhy);
    // Restarts the cluster right after the failed write. Its result is asserted only after the
    // other checks, so no earlier ASSERT can end the test with the cluster stopped.
    const bool znovu = klastr::ovladat("znovu");
    ASSERT_EQ(zapis.vysledek, PracovisteNaServeru::Zapis::Vysledek::Nedostupny);
    // A single lost connection is announced exactly once.
    ASSERT_EQ(ztraceno.size(), 1);
    EXPECT_TRUE(ztraceno[0].startsWith(QStringLiteral("Spojení se serverem")) ||
                ztraceno[0].startsWith(QStringLiteral("Server není dostupný")))
        << ztraceno[0].toStdString();
    EXPECT_EQ(d.druhe.spojeni(), PracovisteNaServeru::Spojeni::Nedostupne);
    // The change the desk failed to send is still counted as unsent.
    EXPECT_EQ(d.druhe.neodeslane(druhy).radky.size(), 1);
    ASSERT_TRUE(znovu);

    d.druhe.zkusitZnovu();
    // zkusitZnovu returns before the reconnection completes, so the restored signal must not have
    // fired yet.
    EXPECT_EQ(obnoveno, 0) << "connecting again held its caller";
    // Waits for exactly one restored signal before writing the kept change again.
    ASSERT_TRUE(pockat([&] { return obnoveno == 1; }));
    const auto poNavratu = d.druhe.zapsat(druhy);
    ASSERT_EQ(poNavratu.vysledek, PracovisteNaServeru::Zapis::Vysledek::Zapsano);
    // The first desk, cut off too, finds the change on the server.
    d.prvni.overit();
    d.prvni.zkusitZnovu();
    ASSERT_TRUE(
        pockat([&] { return d.prvni.spojeni() == PracovisteNaServeru::Spojeni::Pripojeno; }));
    QByteArray prvni = d.stavPrvniho;
    ASSERT_EQ(d.prvni.prevzit({&prvni}), QString());
    // The first desk takes in the penalty of 7 that the second desk sent after the server came
    // back.
    EXPECT_EQ(hlidka(prvni, 1002).TrestneMinuty, 7);
}
