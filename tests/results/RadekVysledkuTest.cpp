/*
 * Checks that a results-file line, parsed by rozebratRadekVysledku and applied by
 * uplatnitRadekVysledku, gives the same patrol record as entering that result through the results
 * frame. It also checks that lines the frame would not accept are refused with a reason. Lines are
 * built as ';'-separated fields, padded so that holding values land from field 16 on. ramcem
 * drives ZadaniVysledku the way the frame does and returns the stored record, and the fixture
 * fills the race of ZavodVysledku.h and its tables first.
 */
#include "results/RadekVysledku.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "io/SouborVysledku.h"
#include "results/ZadaniVysledku.h"
#include "results/ZavodVysledku.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A results line as the file holds it, its fields counted from 1.
RadekVysledku radek(const QString& text) {
    // The split does not trim, so empty fields between semicolons stay as empty entries.
    QStringList pole = text.split(QLatin1Char(';'));
    return rozebratRadekVysledku(2, pole);
}

// Fields 1..3 and the results at K1..K12, then the holding from field 16 on.
QString sPoli(const QString& zacatek, const QStringList& dalsi = {}) {
    // For example, "1;;11:00:00" has 3 fields, 12 empty ones follow, and the first entry of dalsi
    // becomes field 16, the holding at K1.
    QStringList pole = zacatek.split(QLatin1Char(';'));
    while (pole.size() < 15)
        pole.append(QString());
    return (pole + dalsi).join(QLatin1Char(';'));
}

// Patrols of ZavodVysledku.h: no. 1 is K1 (controls 1–10: 2 and 4
// disqualifying), no. 2 is K2 with a result (all but 3 and 12), no. 3 has no
// category.
class RadekVysledkuTest : public ::testing::Test {
protected:
    RadekVysledkuTest() {
        naplnitZavodVysledku(data.zavod());
        NaplnitTabulky(data);
    }

    const Zavod& zavod() { return data.zavod(); }

    // The frame's way: the patrol's row loaded, "Upravit", the boxes typed as
    // `zadat` types them, "OK" (the reason answered from `duvod`).
    Hlidka ramcem(int radekTabulky, const std::function<void(VstupVysledku&)>& zadat,
                  const QString& duvod = {}) {
        Mrizka& vsl = data.vysledkovaListina();
        // Selecting the row from column 1 to the last makes it the current row that
        // nacistAktualniRadek reads.
        vsl.nastavVyber(radekTabulky, 1, radekTabulky, SloupcuVysledkoveListiny - 1);
        const auto nactena = zadani.nacistAktualniRadek();
        EXPECT_TRUE(nactena && zadani.upravit());
        // An empty input keeps the test running if loading failed; the EXPECT above already
        // reports that failure.
        VstupVysledku v = nactena ? nactena->pole : VstupVysledku{};
        zadat(v);
        // Confirmation asks for the disqualification reason through a dialog, so the answer is
        // queued beforehand.
        if (!duvod.isEmpty())
            dialogy.zadat(duvod);
        EXPECT_TRUE(zadani.potvrdit(v, {}));
        // Every queued answer must have been used, so a reason that was never asked for also fails
        // the test.
        EXPECT_TRUE(dialogy.vseSpotrebovano());
        // Table row numbers equal record indexes here, so the selected row is also the record
        // returned.
        return data.zavod().Hlidky[radekTabulky];
    }

    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PracovniData data{nahoda};
    // Declared last because it holds references to data and dialogy, which must already be built.
    ZadaniVysledku zadani{data, dialogy};
};

TEST_F(RadekVysledkuTest, ALineStoresWhatTheFrameStoresForTheSameEntry) {
    // Penalties, a failed disqualifying control, holding, the additional
    // disqualification and its reason.
    const UplatnenyRadek plny = uplatnitRadekVysledku(
        zavod(),
        radek(sPoli(QStringLiteral("1;10:00:00;11:23:45;5;D;3;ok"),
                    {"120", "", "", "", "", "", "", "", "", "45", "", "", "ano", "stan spadl"})));
    ASSERT_TRUE(plny.chyba.isEmpty()) << plny.chyba.toStdString();
    EXPECT_EQ(plny.hlidka, 1);
    const Hlidka ramec = ramcem(
        1,
        [](VstupVysledku& v) {
            v.kontroly[1].trestneMinuty = QStringLiteral("5");
            v.kontroly[1].zdrzeni = QStringLiteral("120");
            v.kontroly[2].diskvalifikace = true;
            v.kontroly[3].trestneMinuty = QStringLiteral("3");
            v.kontroly[10].zdrzeni = QStringLiteral("45");
            v.dodatecnaDiskvalifikace = true;
            v.cil = {QStringLiteral("11"), QStringLiteral("23"), QStringLiteral("45")};
        },
        QStringLiteral("stan spadl"));
    // The whole record must match, including control results, times and the disqualification
    // reason.
    EXPECT_EQ(plny.zaznam, ramec);
    EXPECT_EQ(plny.zaznam.VysledekKontroly[2], QStringLiteral("D"));
    // K1 covers controls 1 to 10, so K11 is marked "--" as a control the category does not have.
    EXPECT_EQ(plny.zaznam.VysledekKontroly[11], QStringLiteral("--"));
    // 1:23:45 on the course plus 5 + 3 penalty minutes is 1:31:45; subtracting 120 + 45 s of
    // holding gives 1:29:00.
    EXPECT_EQ(casNaText(plny.zaznam.KonecnyCas), QStringLiteral("1:29:00"));
}

TEST_F(RadekVysledkuTest, ALineReplacesAnEarlierResultWhole) {
    // Patrol 2 had 12 minutes and holding at K1, "D" at K2 and an additional
    // disqualification: a line of times alone clears all of it, as the frame
    // does when every box is set back.
    const UplatnenyRadek u =
        uplatnitRadekVysledku(zavod(), radek(QStringLiteral("2;10:03:00;11:00:00")));
    ASSERT_TRUE(u.chyba.isEmpty()) << u.chyba.toStdString();
    // In the frame, each earlier value has to be set back by hand; the line does the same by
    // leaving those fields empty.
    const Hlidka ramec = ramcem(2, [](VstupVysledku& v) {
        v.kontroly[1].trestneMinuty = QStringLiteral("0");
        v.kontroly[1].zdrzeni = QStringLiteral("0");
        v.kontroly[2].diskvalifikace = false;
        v.dodatecnaDiskvalifikace = false;
    });
    EXPECT_EQ(u.zaznam, ramec);
    EXPECT_FALSE(u.zaznam.Diskvalifikace);
    EXPECT_TRUE(u.zaznam.DuvodDiskvalifikace.isEmpty());
    EXPECT_EQ(u.zaznam.VysledekKontroly[2], QStringLiteral("ok"));
}

TEST_F(RadekVysledkuTest, AnEmptyStartIsThePlannedOneAsTheFrameLoadsIt) {
    const UplatnenyRadek u = uplatnitRadekVysledku(zavod(), radek(QStringLiteral("1;;11:00:00")));
    ASSERT_TRUE(u.chyba.isEmpty()) << u.chyba.toStdString();
    const Hlidka ramec = ramcem(1, [](VstupVysledku& v) {
        v.cil = {QStringLiteral("11"), QStringLiteral("00"), QStringLiteral("00")};
    });
    EXPECT_EQ(u.zaznam, ramec);
    EXPECT_EQ(casNaText(u.zaznam.CasStart), QStringLiteral("10:00:00"));
    // Place, points, class, advancement and the patrol's own data stay.
    Hlidka jenVysledek = zavod().Hlidky[1];
    jenVysledek.VysledekKontroly = u.zaznam.VysledekKontroly;
    jenVysledek.CasStart = u.zaznam.CasStart;
    jenVysledek.CasCil = u.zaznam.CasCil;
    jenVysledek.CasNaTrati = u.zaznam.CasNaTrati;
    jenVysledek.KonecnyCas = u.zaznam.KonecnyCas;
    EXPECT_EQ(u.zaznam, jenVysledek);
}

TEST_F(RadekVysledkuTest, APatrolWithoutACategoryTakesTimesAndDashes) {
    const UplatnenyRadek u = uplatnitRadekVysledku(
        zavod(), radek(sPoli(QStringLiteral("3;10:04:00;11:00:00;--;;--"), {"0"})));
    ASSERT_TRUE(u.chyba.isEmpty()) << u.chyba.toStdString();
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(u.zaznam.VysledekKontroly[k], QStringLiteral("--")) << k;
    // K12 stays empty rather than "--".
    EXPECT_EQ(u.zaznam.VysledekKontroly[12], QString());
    // From 10:04:00 to 11:00:00 with no penalties or holding gives 0:56:00.
    EXPECT_EQ(casNaText(u.zaznam.KonecnyCas), QStringLiteral("0:56:00"));
}

TEST_F(RadekVysledkuTest, LinesTheFrameWouldNotTakeAreRefusedWithTheirReason) {
    const QString nelogicke = QStringLiteral("Zadané časy jsou nelogické.");
    struct Pripad {
        const char* proc;
        QString radek;
        QString duvod;
    };
    // Each reason is compared in full. A holding of 61 s against a 60 s course is refused like a
    // finish that is not after the start. In the reason case, 13 empty fields follow the first 15,
    // so "nevím" lands in field 29.
    const Pripad pripady[] = {
        {"no patrol has the number", QStringLiteral("9;;11:00:00"),
         QStringLiteral("hlídka se startovním číslem 9 v závodě není.")},
        {"a patrol without a number is not number 30000", QStringLiteral("30000;;11:00:00"),
         QStringLiteral("hlídka se startovním číslem 30000 v závodě není.")},
        {"K11 is not one of K1's controls", sPoli(QStringLiteral("1;;11:00:00;;;;;;;;;;;5")),
         QStringLiteral("kategorie hlídky kontrolu K11 neplní, její pole zůstávají prázdná.")},
        {"nor is holding there",
         sPoli(QStringLiteral("1;;11:00:00"), {"", "", "", "", "", "", "", "", "", "", "30"}),
         QStringLiteral("kategorie hlídky kontrolu K11 neplní, její pole zůstávají prázdná.")},
        {"a patrol without a category takes no penalty", QStringLiteral("3;;11:00:00;0"),
         QStringLiteral("kategorie hlídky kontrolu K1 neplní, její pole zůstávají prázdná.")},
        {"D at a penalty control", QStringLiteral("1;;11:00:00;D"),
         QStringLiteral("na K1 se píšou trestné minuty, ne „D“.")},
        {"minutes at a disqualifying control", QStringLiteral("1;;11:00:00;;5"),
         QStringLiteral("K2 je diskvalifikační kontrola: napište D, nebo nechte pole prázdné "
                        "(ne „5“).")},
        {"the frame corrects 75 minutes to 59", QStringLiteral("1;;11:75:00"),
         QStringLiteral("cílový čas (minuty): 75 je víc, než pole dovolí (nejvýš 59).")},
        {"and 24 hours to 23", QStringLiteral("1;24:00:00;11:00:00"),
         QStringLiteral("startovní čas (hodiny): 24 je víc, než pole dovolí (nejvýš 23).")},
        {"and 3000 s of holding to 2600", sPoli(QStringLiteral("1;;11:00:00"), {"3000"}),
         QStringLiteral("zdržení na K1: 3000 je víc, než pole dovolí (nejvýš 2600).")},
        {"the finish at the start", QStringLiteral("1;11:00:00;11:00:00"), nelogicke},
        {"the finish before the planned start", QStringLiteral("1;;9:59:59"), nelogicke},
        {"holding longer than the course", sPoli(QStringLiteral("1;10:00:00;10:01:00"), {"61"}),
         nelogicke},
        {"a reason without a disqualification",
         sPoli(QStringLiteral("1;;11:00:00"), QStringList(13, QString()) << "nevím"),
         QStringLiteral("důvod diskvalifikace u hlídky, která diskvalifikována není "
                        "(chybí D nebo dodatečná diskvalifikace).")},
        {"a line of the wrong form", QStringLiteral("1;;"), QStringLiteral("chybí cílový čas.")},
    };
    // zavod() yields a const reference, so uplatnitRadekVysledku cannot alter the race through it,
    // and every case starts from the same race.
    for (const Pripad& p : pripady) {
        const UplatnenyRadek u = uplatnitRadekVysledku(zavod(), radek(p.radek));
        EXPECT_EQ(u.chyba, p.duvod) << p.proc;
    }
}

TEST_F(RadekVysledkuTest, AStartNumberTwoPatrolsShareIsRefused) {
    Zavod& z = data.zavod();
    // Gives record 4 the start number 1 as well, so a line that is otherwise accepted is refused
    // with a count of 2 patrols.
    z.Hlidky[4].StartovniCislo = 1;
    const UplatnenyRadek u = uplatnitRadekVysledku(z, radek(QStringLiteral("1;;11:00:00")));
    EXPECT_EQ(u.chyba, QStringLiteral("startovní číslo 1 má v závodě víc hlídek (2); nejdřív ho "
                                      "opravte ve startovní listině."));
}

TEST(RadekVysledku, TheRefusalNamesItsLine) {
    // The refusal puts the line's number in front of the reason; the number is passed in rather
    // than read from the line.
    EXPECT_EQ(zpravaOdmitnutehoRadku(12, QStringLiteral("chybí cílový čas.")),
              QStringLiteral("Řádek 12: chybí cílový čas."));
}

} // namespace
