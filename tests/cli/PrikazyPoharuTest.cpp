/*
 * Runs the cup commands of the command-line program in-process and checks what they print, what
 * they return and which files they write. The fixture saves small race files into a temporary
 * folder through ulozitZavod, and each test calls it before spustitCliVProcesu so the command
 * reads a finished file. The tests cover pohary and priznaky on one three-patrol race and the
 * argument checks of both. They also cover sumarizace with its options over several saved races,
 * including the messages it gives when it refuses and the files it must not leave behind.
 */
#include "SpusteniCli.h"

#include "common/VypisQString.h"
#include "cups/ZavodPoharu.h"
#include "model/Cas.h"
#include "model/SouborZavodu.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class PrikazyPoharu : public testing::Test {
protected:
    // Every path below comes from slozka, so a folder that could not be created stops the test
    // before anything is written.
    void SetUp() override { ASSERT_TRUE(slozka.isValid()); }

    // A race of K1 patrols; the white cup takes K1 with at most two patrols.
    // Each entry: club 1, club 2 ("_" single), final time, the points saved with
    // it (as a ranked race keeps them; the table commands rank again).
    QString ulozitZavod(
        const QString& nazev,
        std::initializer_list<std::tuple<const char*, const char*, const char*, float>> hlidky) {
        auto z = std::make_unique<Zavod>();
        // The cup settings below are assigned after pripravitZavodPoharu, so they replace whatever
        // it set for cup 1.
        pripravitZavodPoharu(*z);
        // Both clubs are added before any patrol names them, one with [CZ] and one with [SK],
        // which gives the flag table its two country columns.
        for (const char* oddil : {"Alfa [CZ]", "Beta [SK]"})
            pridatOddil(*z, QString::fromUtf8(oddil));
        z->Pohary[1].MaxHlidek = 2;
        z->Pohary[1].ZapocitatKategorii[1] = true;
        z->Informace.NazevZavodu = nazev;
        z->Informace.MistoKonani = QStringLiteral("Místo ") + nazev;
        for (const auto& [oddil1, oddil2, cas, body] : hlidky) {
            Hlidka& h = pridatHlidku(*z, QString::fromUtf8(oddil1), QString::fromUtf8(oddil2),
                                     QStringLiteral("K1"), body);
            // The times given here are all well formed, so the result of textNaCas is dereferenced
            // without a check.
            h.KonecnyCas = *textNaCas(QString::fromLatin1(cas));
        }
        const QString cesta = slozka.filePath(nazev + QStringLiteral(".dat"));
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. An empty result means the save succeeded, and the :: is needed because
        // this member hides the free function of the same name.
        EXPECT_TRUE(::ulozitZavod(*z, cesta).isEmpty());
        return cesta;
    }

    // Saved without points: the table commands rank the race themselves.
    QString zavod() {
        // By time these rank first, second and third, which the pohary test shows as 100, 50 and
        // 25. The mixed patrol splits its 50 between Beta and Alfa, and Alfa's second single
        // patrol is its third patrol, over the maximum of two.
        return ulozitZavod(QStringLiteral("zavod"), {{"Alfa [CZ]", "_", "1:00:00", 0},
                                                     {"Beta [SK]", "Alfa [CZ]", "1:30:00", 0},
                                                     {"Alfa [CZ]", "_", "1:45:00", 0}});
    }

    // Removed with everything in it when the fixture is destroyed after each test.
    QTemporaryDir slozka;
};

TEST_F(PrikazyPoharu, PoharyPrintsTheRankedCupsTableInClubOrder) {
    const BehCli beh = spustitCliVProcesu({QStringLiteral("pohary"), zavod()});
    EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
    // Alfa: 100 and the half of 50 (the third patrol, 25, is over the maximum).
    EXPECT_EQ(beh.vystup, QStringLiteral("oddíl;bílý pohár;červený pohár;štafeta - ženská;"
                                         "štafeta - mužská\n"
                                         "Alfa [CZ];125;0;0;0\n"
                                         "Beta [SK];25;0;0;0\n"));
    EXPECT_TRUE(beh.chyby.isEmpty());
}

TEST_F(PrikazyPoharu, PriznakyPrintsTheFlagTable) {
    const BehCli beh = spustitCliVProcesu({QStringLiteral("priznaky"), zavod()});
    EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
    // Decimals are written with a comma; the Dorost and Dospělí rows are 0, so CELKEM equals the
    // Žáci row.
    EXPECT_EQ(beh.vystup, QStringLiteral("věková kategorie;[_];[CZ];[SK]\n"
                                         "Žáci;0;13,5;2,5\n"
                                         "Dorost;0;0;0\n"
                                         "Dospělí;0;0;0\n"
                                         "CELKEM;0;13,5;2,5\n"));
}

TEST_F(PrikazyPoharu, TableCommandsRefuseWrongArgumentsAndFiles) {
    // A one-byte file named like a race, used to check that a file too short to be a race is
    // refused with its path in the message.
    const QString kratky = slozka.filePath(QStringLiteral("kratky.dat"));
    QFile f(kratky);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    for (const char* prikaz : {"pohary", "priznaky"}) {
        const QString p = QString::fromLatin1(prikaz);
        // Without a file argument the command fails before printing anything.
        const BehCli bezSouboru = spustitCliVProcesu({p});
        EXPECT_EQ(bezSouboru.kod, 1);
        EXPECT_TRUE(bezSouboru.vystup.isEmpty());
        const BehCli spatny = spustitCliVProcesu({p, kratky});
        EXPECT_EQ(spatny.kod, 1);
        EXPECT_TRUE(spatny.chyby.contains(kratky)) << spatny.chyby.toStdString();
        EXPECT_TRUE(spatny.vystup.isEmpty());
    }
}

TEST_F(PrikazyPoharu, SumarizaceWritesTheChosenFiles) {
    // Unlike zavod(), these races keep the points given here, and the summary lines below show
    // exactly these stored values.
    const QString a = ulozitZavod(QStringLiteral("a"), {{"Alfa [CZ]", "_", "1:00:00", 100}});
    const QString b = ulozitZavod(QStringLiteral("b"), {{"Alfa [CZ]", "_", "1:00:00", 100},
                                                        {"Beta [SK]", "_", "1:30:00", 50}});
    const QString strohe = slozka.filePath(QStringLiteral("s.csv"));
    const QString upravene = slozka.filePath(QStringLiteral("u.csv"));
    // The path a is passed twice but counted once: Alfa's line shows 100 from a, 100 from b and
    // 200 in total, and Beta's line shows 0, 50 and 50.
    const BehCli beh = spustitCliVProcesu({QStringLiteral("sumarizace"), QStringLiteral("--max"),
                                           QStringLiteral("2"), QStringLiteral("--strohy"), strohe,
                                           QStringLiteral("--upraveny"), upravene,
                                           QStringLiteral("--kategorie"), a, a, b});
    EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
    // Both export notices go to the error stream, strohy before upraveny, while the summary text
    // goes to standard output.
    EXPECT_EQ(beh.chyby, QStringLiteral("Export byl proveden do souboru:\n\n") + strohe +
                             QStringLiteral("\nExport byl proveden do souboru:\n\n") + upravene +
                             QStringLiteral("\n"));
    EXPECT_TRUE(beh.vystup.contains(
        QStringLiteral("     Celkový počet účastníků poháru (přibližný): 2\n")));
    QFile s(strohe);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    const QList<QByteArray> radky = s.readAll().split('\n');
    // Splitting on '\n' leaves an empty last element after the final newline, and each line keeps
    // its '\r'.
    ASSERT_EQ(radky.size(), 3); // two lines and the end
    EXPECT_TRUE(radky[0].endsWith("K1 ; 100;100;200\r")) << radky[0].toStdString();
    EXPECT_TRUE(radky[1].endsWith("K1 ; 0;50;50\r")) << radky[1].toStdString();
    EXPECT_TRUE(QFile::exists(upravene));
}

TEST_F(PrikazyPoharu, SumarizaceOnlyIdMergesPatrolsWithoutDatabaseIds) {
    const QString a = ulozitZavod(QStringLiteral("a"), {{"Alfa [CZ]", "_", "1:00:00", 100}});
    const QString b = ulozitZavod(QStringLiteral("b"), {{"Alfa [CZ]", "_", "1:00:00", 100},
                                                        {"Beta [SK]", "_", "1:30:00", 50}});
    // These are the same races as in SumarizaceWritesTheChosenFiles, but with --porovnavat 1 the
    // approximate participant count falls from 2 to 1.
    const BehCli beh = spustitCliVProcesu(
        {QStringLiteral("sumarizace"), QStringLiteral("--porovnavat"), QStringLiteral("1"),
         QStringLiteral("--max"), QStringLiteral("1"), QStringLiteral("--strohy"),
         slozka.filePath(QStringLiteral("s.csv")), QStringLiteral("--kategorie"), a, a, b});
    EXPECT_EQ(beh.kod, 0) << beh.chyby.toStdString();
    EXPECT_TRUE(beh.vystup.contains(
        QStringLiteral("     Celkový počet účastníků poháru (přibližný): 1\n")));
}

TEST_F(PrikazyPoharu, SumarizaceShowsTheChecksAndWritesNothing) {
    const QString a = ulozitZavod(QStringLiteral("a"), {{"Alfa [CZ]", "_", "1:00:00", 100}});
    const BehCli beh =
        spustitCliVProcesu({QStringLiteral("sumarizace"), QStringLiteral("--max"),
                            QStringLiteral("1"), QStringLiteral("--kategorie"), a, a});
    // Both checks are reported in one run: a given twice counts as one race, and no output file is
    // named.
    EXPECT_EQ(beh.kod, 1);
    EXPECT_EQ(beh.chyby, QStringLiteral("Musí být vloženy alespoň dva závody.\n"
                                        "Vyberte druh výstupu.\n"));
    EXPECT_TRUE(beh.vystup.isEmpty());
}

TEST_F(PrikazyPoharu, SumarizaceRefusesBadUse) {
    const QString a = ulozitZavod(QStringLiteral("a"), {{"Alfa [CZ]", "_", "1:00:00", 100}});
    const QString s = slozka.filePath(QStringLiteral("s.csv"));
    const QString Sum = QStringLiteral("sumarizace");
    const QString Kat = QStringLiteral("--kategorie");
    // The command, --strohy with its file, --kategorie and a, plus eleven more copies of a: twelve
    // race paths, over the limit of ten.
    QStringList jedenact{Sum, QStringLiteral("--strohy"), s, Kat, a};
    for (int i = 0; i < 11; ++i)
        jedenact.append(a);
    // Each case pairs arguments with part of the expected error: files without --kategorie, a
    // --porovnavat value it refuses, an unknown option, --kategorie with no files, a missing file,
    // and too many files.
    const QList<std::pair<QStringList, QString>> pripady = {
        {{Sum, QStringLiteral("--strohy"), s, a, a}, QStringLiteral("--kategorie")},
        {{Sum, QStringLiteral("--porovnavat"), QStringLiteral("1,7"), Kat, a, a, a},
         QStringLiteral("--porovnavat")},
        {{Sum, QStringLiteral("--nic"), QStringLiteral("1"), Kat, a, a, a},
         QStringLiteral("--nic")},
        {{Sum, Kat}, QStringLiteral("--kategorie")},
        {{Sum, QStringLiteral("--strohy"), s, Kat, a, a,
          slozka.filePath(QStringLiteral("neni.dat"))},
         QStringLiteral("neni.dat")},
        {jedenact, QStringLiteral("Maximální počet načtených soborů je deset.")},
    };
    for (const auto& [argumenty, zprava] : pripady) {
        const BehCli beh = spustitCliVProcesu(argumenty);
        EXPECT_EQ(beh.kod, 1) << argumenty.join(' ').toStdString();
        EXPECT_TRUE(beh.chyby.contains(zprava)) << beh.chyby.toStdString();
        // No refused case may create the strohy file, not even the cases that name it.
        EXPECT_FALSE(QFile::exists(s));
    }
}

} // namespace
