/*
 * Tests the race file: one fixed-size binary record of 240561 bytes, whatever the counts.
 * zavodNaBajty and zavodZBajtu convert between a Zavod and the bytes; ulozitZavod and nacistZavod
 * do the same on disk and return an empty string or an error text. The cases check each field's
 * offset and little-endian encoding, byte-exact round trips, and the cutting of texts to their
 * width. They also check the single-byte Czech encoding, the clamping of counts on reading, and
 * the refusal of any other size with the race left unchanged. Finally they check that a save
 * replaces a file whole or leaves the old one intact.
 */
#include "model/SouborZavodu.h"

#include "ZavodTestovaci.h"
#include "common/PevnyNahodnyZdroj.h"
#include "model/VychoziZavod.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// `bajty` padded with spaces to `sirka`: a text field as the file holds it.
QByteArray pevny(const QByteArray& bajty, int sirka) {
    // Only valid when bajty is no longer than sirka. Callers cut the expectation to the width
    // first.
    return bajty + QByteArray(sirka - bajty.size(), ' ');
}

QByteArray hex(const char* h) {
    return QByteArray::fromHex(h);
}

// Compares as spaced hex, so a failure shows which byte differs rather than a binary string.
void ocekavatNa(const QByteArray& soubor, qsizetype pozice, const QByteArray& ocekavane) {
    EXPECT_EQ(soubor.mid(pozice, ocekavane.size()).toHex(' '), ocekavane.toHex(' '))
        << "at offset " << pozice;
}

// Returns an empty array if the file cannot be opened, so a missing file fails a comparison
// instead of aborting.
QByteArray precist(const QString& cesta) {
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void zapsat(const QString& cesta, const QByteArray& obsah) {
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(obsah), obsah.size());
}

// A fixed random source of 0.5 makes the default race the same on every run, which lets tests
// compare whole byte arrays.
std::unique_ptr<Zavod> novyZavod() {
    auto z = std::make_unique<Zavod>();
    PevnyNahodnyZdroj nahoda({0.5});
    naplnitVychozimiHodnotami(*z, nahoda);
    return z;
}

} // namespace

// Every position below is counted by hand from the record layout: information
// 0..630, clubs from 633, categories (89 bytes) from 3635, controls (128) from
// 7195, cups (82) from 8731, patrols (463) from 9061.
TEST(SouborZavodu, FieldsLieAtTheirOffsets) {
    auto z = std::make_unique<Zavod>();
    z->Informace.ReditelZavodu = QStringLiteral("Ředitel");
    z->Informace.HlavniRozhodci = QStringLiteral("Rozhodčí");
    z->Informace.MistoKonani = QStringLiteral("Žďár");
    z->Informace.StupenZavodu = 3;
    z->Informace.Datum = QStringLiteral("18. 10. 2026");
    z->PocetOddilu = 258;
    z->Oddily[1].NazevOddilu = QStringLiteral("Vlaštovky");
    z->Oddily[100].NazevOddilu = QStringLiteral("Poslední");
    z->PocetKategorii = -2;
    Kategorie& k2 = z->VekoveKategorie[2];
    k2 = {QStringLiteral("Nejmladší žáci"), QStringLiteral("K2"), 2014, 2016,
          QStringLiteral("bílá")};
    z->VekoveKategorie[3].NazevKategorie = QStringLiteral("Třetí");
    Disciplina& d3 = z->Discipliny[3];
    d3.NazevKontroly = QStringLiteral("Orientace azimutu");
    d3.ZkratkaKontroly = QStringLiteral("Oa");
    d3.Diskvalifikacni = true;
    d3.PlniKategorie[5] = true;
    d3.PlniKategorie[40] = true;
    z->Pohary[1].MaxHlidek = 5;
    z->Pohary[1].ZapocitatKategorii[22] = true;
    z->Pohary[4].MaxHlidek = 0x1234;
    z->Pohary[4].ZapocitatKategorii[22] = true;
    z->Pohary[4].ZapocitatKategorii[40] = true;
    z->PocetHlidek = 500;
    z->Hlidky[1].Umisteni = 7;
    Hlidka& h = z->Hlidky[2];
    h.Umisteni = 3;
    h.StartovniCislo = 30000;
    h.Prijmeni1 = QStringLiteral("Čížek");
    h.Jmeno1 = QStringLiteral("Jan");
    h.Oddil2 = QStringLiteral("_");
    h.ZkratkaKategorie = QStringLiteral("K12");
    h.VysledekKontroly[3] = QStringLiteral("ok");
    h.Zdrzeni[12] = -2;
    h.CasStart = 0.375;
    h.KonecnyCas = (9 * 3600 + 2 * 60) / 86400.0;
    h.Body = 87.3f;
    h.Trida = QStringLiteral("I. VT");
    h.Diskvalifikace = true;
    h.DuvodDiskvalifikace = QStringLiteral("Nepostavený stan");
    h.ID = 0x12345678;
    z->Hlidky[500].ID = -2;

    const QByteArray b = zavodNaBajty(*z);
    // 9061 bytes before the patrols plus 500 × 463 = 231500 gives 240561.
    ASSERT_EQ(b.size(), 240561);

    ocekavatNa(b, 0, pevny(hex("d8") + "editel", 70));
    ocekavatNa(b, 70, pevny("Rozhod\xE8\xED", 70));
    ocekavatNa(b, 140, pevny("", 70));
    ocekavatNa(b, 490, pevny("\x8E\xEF\xE1r", 70));
    ocekavatNa(b, 560, hex("03"));
    ocekavatNa(b, 561, pevny("18. 10. 2026", 70));
    // 258 is 0x0102, written low byte first as 02 01.
    ocekavatNa(b, 631, hex("0201"));
    ocekavatNa(b, 633, pevny("Vla\x9Atovky", 30));
    ocekavatNa(b, 663, pevny("", 30));
    ocekavatNa(b, 3603, pevny("Posledn\xED", 30));
    // The writer keeps the out-of-range count -2 as its two's-complement int16, ff fe stored as fe
    // ff. Only reading clamps counts.
    ocekavatNa(b, 3633, hex("feff"));
    // category 2 at 3635 + 89
    ocekavatNa(b, 3724, pevny("Nejmlad" + hex("9aed209ee1") + "ci", 50));
    ocekavatNa(b, 3774, pevny("K2", 15));
    // Two little-endian int16 years: 2014 = 0x07DE and 2016 = 0x07E0.
    ocekavatNa(b, 3789, hex("de07e007"));
    ocekavatNa(b, 3793, pevny("b\xEDl\xE1", 20));
    ocekavatNa(b, 3813, pevny("T" + hex("f8") + "et" + hex("ed"), 50));
    // control 3 at 7195 + 2 × 128
    ocekavatNa(b, 7451, pevny("Orientace azimutu", 40));
    ocekavatNa(b, 7491, pevny("Oa", 6));
    // A true boolean is written as the int16 -1 (ff ff), false as zero.
    ocekavatNa(b, 7497, hex("ffff"));
    // PlniKategorie[k] lies at 7499 + 2(k − 1). For k = 5 that is 7507, the ff ff here; for k = 40
    // it is 7577, the last int16 of the 128-byte record.
    ocekavatNa(b, 7499, hex("0000 0000 0000 0000 ffff 0000"));
    ocekavatNa(b, 7577, hex("ffff"));
    ocekavatNa(b, 7579, pevny("", 40)); // control 4's name
    // cup 1 at 8731: category 22 is the 23rd int16, at offset 44
    ocekavatNa(b, 8731, hex("0500"));
    ocekavatNa(b, 8731 + 42, hex("0000 ffff 0000"));
    // cup 4 at 8731 + 3 × 82
    ocekavatNa(b, 8977, hex("3412"));
    ocekavatNa(b, 8977 + 44, hex("ffff"));
    ocekavatNa(b, 9057, hex("ffff"));
    // 500 = 0x01F4.
    ocekavatNa(b, 9059, hex("f401"));
    // Patrol 1 starts with Umisteni 7. Its second int16 reads 30000 (0x7530) though the test set
    // that value only in patrol 2, so a default-built patrol is expected to hold 30000 there.
    ocekavatNa(b, 9061, hex("0700 3075"));
    // patrol 2 at 9061 + 463
    ocekavatNa(b, 9524, hex("0300 3075"));
    ocekavatNa(b, 9528, pevny(hex("c8ed9e") + "ek", 30) + pevny("Jan", 30));
    ocekavatNa(b, 9524 + 162, pevny("_", 30));
    ocekavatNa(b, 9524 + 192, pevny("K12", 15));
    ocekavatNa(b, 9524 + 207, pevny("", 10) + pevny("ok", 5) + pevny("", 5));
    // Zdrzeni[k] lies at 267 + 2(k − 1), so Zdrzeni[12] is at 289 and holds -2. The zero at 287 is
    // Zdrzeni[11].
    ocekavatNa(b, 9524 + 287, hex("0000 feff"));
    // 0.375 as a float64 is 0x3FD8000000000000, stored low byte first.
    ocekavatNa(b, 9524 + 299, hex("000000000000d83f"));
    ocekavatNa(b, 9524 + 333, hex("6cc1166cc116d83f"));
    // The float32 87.3f, little-endian.
    ocekavatNa(b, 9524 + 341, hex("9a99ae42"));
    ocekavatNa(b, 9524 + 345, pevny("I. VT", 30));
    ocekavatNa(b, 9524 + 405, hex("0000 ffff"));
    ocekavatNa(b, 9524 + 409, pevny("Nepostaven\xFD stan", 50));
    ocekavatNa(b, 9524 + 459, hex("78563412"));
    // 9987 = 9524 + 463: patrol 3 is untouched.
    ocekavatNa(b, 9987, hex("0000 3075")); // patrol 3 begins
    // 240557 is the last four bytes of the file: patrol 500's ID, -2 as an int32.
    ocekavatNa(b, 240557, hex("feffffff"));
}

// Both the count and over-long names leave the size unchanged. Every patrol slot is always
// written, and texts are cut to their width.
TEST(SouborZavodu, OneAndFiveHundredPatrolsGiveTheSameSize) {
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    auto z = novyZavod();
    ASSERT_EQ(z->PocetHlidek, 1);
    EXPECT_EQ(zavodNaBajty(*z).size(), 240561);
    const QString jedna = slozka.filePath(QStringLiteral("jedna.dat"));
    ASSERT_EQ(ulozitZavod(*z, jedna), QString());
    EXPECT_EQ(QFileInfo(jedna).size(), 240561);

    z->PocetHlidek = 500;
    for (int k = 1; k <= MaxHlidek; ++k) {
        z->Hlidky[k].Prijmeni1 = QStringLiteral("Příjmení, které je delší než pole jména");
        // Distinct IDs keep the race free of duplicate IDs.
        z->Hlidky[k].ID = k;
    }
    EXPECT_EQ(zavodNaBajty(*z).size(), 240561);
    const QString petSet = slozka.filePath(QStringLiteral("petset.dat"));
    ASSERT_EQ(ulozitZavod(*z, petSet), QString());
    EXPECT_EQ(QFileInfo(petSet).size(), 240561);
}

TEST(SouborZavodu, RoundTripKeepsEverySlot) {
    const auto puvodni = pestryZavod();
    const QByteArray bajty = zavodNaBajty(*puvodni);
    ASSERT_EQ(bajty.size(), 240561);

    // Read into a race holding something else, so that a slot left unread shows.
    auto precteny = novyZavod();
    // The file path is not in the bytes, so it is copied beforehand to let == compare everything
    // else.
    precteny->CestaAktualnihoSouboru = puvodni->CestaAktualnihoSouboru;
    ASSERT_TRUE(zavodZBajtu(bajty, *precteny));
    EXPECT_TRUE(*precteny == *puvodni);
    // Spot checks that name the field when the whole comparison fails.
    EXPECT_EQ(precteny->Informace, puvodni->Informace);
    EXPECT_EQ(precteny->Oddily, puvodni->Oddily);
    EXPECT_EQ(precteny->VekoveKategorie, puvodni->VekoveKategorie);
    EXPECT_EQ(precteny->Discipliny, puvodni->Discipliny);
    EXPECT_EQ(precteny->Pohary, puvodni->Pohary);
    for (int k : {1, 2, 321, 322, 500})
        EXPECT_TRUE(precteny->Hlidky[k] == puvodni->Hlidky[k]) << "patrol " << k;
    // Encoding what was read must reproduce the input byte for byte, unused slots included.
    EXPECT_EQ(zavodNaBajty(*precteny), bajty);

    // The same through a file on disk.
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString cesta = slozka.filePath(QStringLiteral("pestry.dat"));
    ASSERT_EQ(ulozitZavod(*puvodni, cesta), QString());
    EXPECT_EQ(precist(cesta), bajty);
    auto zDisku = novyZavod();
    zDisku->CestaAktualnihoSouboru = QStringLiteral("zůstane");
    // nacistZavod must keep the race's own path, as the next check shows.
    ASSERT_EQ(nacistZavod(cesta, *zDisku), QString());
    EXPECT_EQ(zDisku->CestaAktualnihoSouboru, QStringLiteral("zůstane"));
    zDisku->CestaAktualnihoSouboru = puvodni->CestaAktualnihoSouboru;
    EXPECT_TRUE(*zDisku == *puvodni);
}

TEST(SouborZavodu, NewRaceReadsBackWithItsDefaults) {
    const auto novy = novyZavod();
    auto precteny = pestryZavod();
    precteny->CestaAktualnihoSouboru.clear();
    // Decoding into a varied race and comparing equal proves that every field is overwritten, none
    // merged.
    ASSERT_TRUE(zavodZBajtu(zavodNaBajty(*novy), *precteny));
    EXPECT_TRUE(*precteny == *novy);
    EXPECT_EQ(precteny->PocetKategorii, 18);
    EXPECT_EQ(precteny->PocetOddilu, 1);
    EXPECT_EQ(precteny->PocetHlidek, 1);
    EXPECT_EQ(precteny->Hlidky[1].ID, 50000000);
}

// Cases cover every text width from 4 to 70 bytes. A 40-character sample is doubled and cut to
// each width, and each character is expected to take exactly one byte.
TEST(SouborZavodu, TextsAreCutToTheirWidthAndExactWidthHasNoPadding) {
    const QString ctyricetZnaku = QStringLiteral("Ředitel").repeated(6).left(40);
    const QByteArray ctyricetBajtu = (hex("d8") + "editel").repeated(6).left(40);
    struct Pripad {
        const char* pole;
        int sirka;
        qsizetype pozice;
        std::function<QString&(Zavod&)> text;
    };
    const Pripad pripady[] = {
        {"ReditelZavodu", 70, 0, [](Zavod& z) -> QString& { return z.Informace.ReditelZavodu; }},
        {"Datum", 70, 561, [](Zavod& z) -> QString& { return z.Informace.Datum; }},
        {"NazevOddilu 2", 30, 663, [](Zavod& z) -> QString& { return z.Oddily[2].NazevOddilu; }},
        {"ZkratkaKategorie 1", 15, 3685,
         [](Zavod& z) -> QString& { return z.VekoveKategorie[1].ZkratkaKategorie; }},
        {"ZkratkaKontroly 1", 6, 7235,
         [](Zavod& z) -> QString& { return z.Discipliny[1].ZkratkaKontroly; }},
        {"Rocnik1 2", 4, 9524 + 64, [](Zavod& z) -> QString& { return z.Hlidky[2].Rocnik1; }},
        {"VysledekKontroly 12 of 2", 5, 9524 + 262,
         [](Zavod& z) -> QString& { return z.Hlidky[2].VysledekKontroly[12]; }},
        {"DuvodDiskvalifikace 2", 50, 9524 + 409,
         [](Zavod& z) -> QString& { return z.Hlidky[2].DuvodDiskvalifikace; }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.pole);
        // presne fills the field exactly. delsi adds one character that must be dropped, not
        // spilled into the next field.
        const QString presne = (ctyricetZnaku + ctyricetZnaku).left(p.sirka);
        const QString delsi = presne + QStringLiteral("X");
        const QByteArray presneBajty = (ctyricetBajtu + ctyricetBajtu).left(p.sirka);

        for (const QString& hodnota : {presne, delsi}) {
            auto z = novyZavod();
            p.text(*z) = hodnota;
            const QByteArray b = zavodNaBajty(*z);
            ASSERT_EQ(b.size(), 240561);
            // Exactly the width's bytes and no padding; the next field is untouched.
            ocekavatNa(b, p.pozice, presneBajty);
            EXPECT_NE(b.mid(p.pozice + p.sirka, 1), QByteArray("X"));
            auto precteny = std::make_unique<Zavod>();
            ASSERT_TRUE(zavodZBajtu(b, *precteny));
            // A field filled to its width reads back whole, with no trimming.
            EXPECT_EQ(p.text(*precteny), presne);
            EXPECT_EQ(zavodNaBajty(*precteny), b);
        }
    }
}

// Letters without a single-byte code become '?'. The emoji, two UTF-16 units, becomes one '?', so
// the replacement counts code points.
TEST(SouborZavodu, CzechLettersSurviveAndOthersBecomeQuestionMarks) {
    auto z = std::make_unique<Zavod>();
    z->Hlidky[2].Prijmeni1 = QStringLiteral("Čížek");
    z->Hlidky[2].Jmeno1 = QStringLiteral("Ñandú😀");
    z->Informace.NazevZavodu = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy");
    const QByteArray b = zavodNaBajty(*z);
    ocekavatNa(b, 9528, pevny(hex("c8ed9e") + "ek", 30));
    ocekavatNa(b, 9558, pevny("?and\xFA?", 30));
    auto precteny = std::make_unique<Zavod>();
    ASSERT_TRUE(zavodZBajtu(b, *precteny));
    EXPECT_EQ(precteny->Hlidky[2].Prijmeni1, QStringLiteral("Čížek"));
    EXPECT_EQ(precteny->Hlidky[2].Jmeno1, QStringLiteral("?andú?"));
    EXPECT_EQ(precteny->Informace.NazevZavodu,
              QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy"));
}

// Reading clamps club counts to 1..100, category counts to 1..40 and patrol counts to 0..500.
// Values at the limits are kept as they are.
TEST(SouborZavodu, CountsOutOfRangeAreClampedOnReading) {
    struct Pripad {
        qsizetype pozice;
        int16_t zapsano;
        int16_t Zavod::*pocet;
        int16_t precteno;
    };
    const Pripad pripady[] = {
        {631, 0, &Zavod::PocetOddilu, 1},       {631, -5, &Zavod::PocetOddilu, 1},
        {631, 101, &Zavod::PocetOddilu, 100},   {631, 100, &Zavod::PocetOddilu, 100},
        {3633, 0, &Zavod::PocetKategorii, 1},   {3633, 41, &Zavod::PocetKategorii, 40},
        {3633, 40, &Zavod::PocetKategorii, 40}, {3633, 30000, &Zavod::PocetKategorii, 40},
        {9059, -1, &Zavod::PocetHlidek, 0},     {9059, 0, &Zavod::PocetHlidek, 0},
        {9059, 501, &Zavod::PocetHlidek, 500},  {9059, 500, &Zavod::PocetHlidek, 500},
    };
    const QByteArray zaklad = zavodNaBajty(*novyZavod());
    for (const Pripad& p : pripady) {
        QByteArray b = zaklad;
        // Writes the int16 by hand, low byte first, into a valid default file.
        b[p.pozice] = static_cast<char>(static_cast<uint16_t>(p.zapsano) & 0xFF);
        b[p.pozice + 1] = static_cast<char>(static_cast<uint16_t>(p.zapsano) >> 8);
        auto z = std::make_unique<Zavod>();
        ASSERT_TRUE(zavodZBajtu(b, *z));
        EXPECT_EQ((*z).*p.pocet, p.precteno) << "offset " << p.pozice << " value " << p.zapsano;
    }
}

// Only exactly 240561 bytes are accepted; one byte short or over is refused, and the target race
// must compare equal to its state before the call.
TEST(SouborZavodu, WrongSizeIsRefusedAndTheRaceStaysAsItWas) {
    const auto puvodni = pestryZavod();
    const QByteArray dobre = zavodNaBajty(*novyZavod());
    for (qsizetype velikost :
         {qsizetype(0), qsizetype(1), qsizetype(240560), qsizetype(240562), qsizetype(480000)}) {
        QByteArray b = dobre.left(velikost);
        if (velikost > dobre.size())
            b.append(QByteArray(velikost - dobre.size(), 'x'));
        auto z = pestryZavod();
        EXPECT_FALSE(zavodZBajtu(b, *z)) << velikost;
        EXPECT_TRUE(*z == *puvodni) << velikost;
    }

    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString kratky = slozka.filePath(QStringLiteral("kratky.dat"));
    zapsat(kratky, dobre.left(240560));
    const QString dlouhy = slozka.filePath(QStringLiteral("dlouhy.dat"));
    zapsat(dlouhy, dobre + "x");
    for (const QString& cesta :
         {kratky, dlouhy, slozka.filePath(QStringLiteral("neni.dat")), slozka.path()}) {
        auto z = pestryZavod();
        const QString chyba = nacistZavod(cesta, *z);
        EXPECT_FALSE(chyba.isEmpty()) << cesta.toStdString();
        EXPECT_TRUE(chyba.contains(cesta)) << chyba.toStdString();
        EXPECT_TRUE(*z == *puvodni) << cesta.toStdString();
    }
}

// The old 300000-byte file is longer than the record, so a leftover tail would show in the
// comparison. The listing proves that no extra file remains beside it.
TEST(SouborZavodu, SavingOverAnExistingFileReplacesItWhole) {
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString cesta = slozka.filePath(QStringLiteral("zavod.dat"));
    zapsat(cesta, QByteArray(300000, 'x'));
    const auto z = pestryZavod();
    ASSERT_EQ(ulozitZavod(*z, cesta), QString());
    EXPECT_EQ(precist(cesta), zavodNaBajty(*z));
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files), QStringList{QStringLiteral("zavod.dat")});
}

// The three paths fail for different reasons: a missing parent folder, a parent that is a file,
// and a path that is a directory.
TEST(SouborZavodu, SavingToAPathThatCannotBeWrittenReportsIt) {
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString soubor = slozka.filePath(QStringLiteral("soubor"));
    zapsat(soubor, "obsah");
    const auto z = novyZavod();
    for (const QString& cesta : {slozka.filePath(QStringLiteral("neni/zavod.dat")),
                                 soubor + QStringLiteral("/zavod.dat"), slozka.path()}) {
        EXPECT_FALSE(ulozitZavod(*z, cesta).isEmpty()) << cesta.toStdString();
    }
    // A failed save must not create the missing folder, change the file, or remove the directory.
    EXPECT_FALSE(QFileInfo::exists(slozka.filePath(QStringLiteral("neni"))));
    EXPECT_EQ(precist(soubor), QByteArray("obsah"));
    EXPECT_TRUE(QFileInfo(slozka.path()).isDir());
}

TEST(SouborZavodu, FailedWriteLeavesThePreviousFileWhole) {
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString cesta = slozka.filePath(QStringLiteral("zavod.dat"));
    const auto stary = novyZavod();
    ASSERT_EQ(ulozitZavod(*stary, cesta), QString());
    const QByteArray predtim = precist(cesta);

    // A file size limit makes the write fail part-way, whoever runs the test.
    rlimit puvodniLimit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &puvodniLimit), 0);
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. Ignoring it
    // makes the write fail with an error instead.
    const auto puvodniSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = puvodniLimit;
    // 4096 bytes is far below 240561, so the write fails part-way through.
    limit.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const QString chyba = ulozitZavod(*pestryZavod(), cesta);
    // Both are restored before any expectation, so later tests run without the limit.
    setrlimit(RLIMIT_FSIZE, &puvodniLimit);
    std::signal(SIGXFSZ, puvodniSignal);

    EXPECT_FALSE(chyba.isEmpty());
    // The old bytes must survive the failed save, and no partial or extra file may remain in the
    // folder.
    EXPECT_EQ(precist(cesta), predtim);
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files), QStringList{QStringLiteral("zavod.dat")});
}
