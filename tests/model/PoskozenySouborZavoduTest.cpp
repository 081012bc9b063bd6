#include "model/SouborZavodu.h"

#include "common/PevnyNahodnyZdroj.h"
#include "io/VypisZavodu.h"
#include "model/Cas.h"
#include "results/KontrolaVysledkoveListiny.h"
#include "results/SetrideniVysledku.h"
#include "startlist/KontrolaStartovniListiny.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QFile>
#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

// Files that a damaged disk or a foreign program leaves: every count at an
// extreme, every float a NaN, an infinity or a denormal, every text full of the
// bytes 0x00 or 0xFF. Each opens, ranks, checks, saves and reopens without fault.

namespace {

constexpr int ZacatekHlidek = 9061;
constexpr int VelikostHlidky = 463;

struct PoskozenyPripad {
    const char* nazev;
    int16_t pocet; // every count field
    char bajtTextu;
    double cas;    // every float64
    float body;    // the float32
    int16_t cislo; // every other int16 and boolean
    int32_t id;    // every ID: all patrols share it
};

void PrintTo(const PoskozenyPripad& p, std::ostream* os) {
    *os << p.nazev;
}

template <typename T> void napsat(QByteArray& b, int pozice, T hodnota) {
    qToLittleEndian(hodnota, b.data() + pozice);
}

void napsatDouble(QByteArray& b, int pozice, double hodnota) {
    uint64_t u;
    std::memcpy(&u, &hodnota, sizeof u);
    napsat(b, pozice, u);
}

// The race file's layout filled with one value per kind of field.
QByteArray poskozenySoubor(const PoskozenyPripad& p) {
    QByteArray b(VelikostSouboruZavodu, p.bajtTextu);
    // Every int16 outside the texts: the level byte, the discipline and cup booleans.
    b[560] = static_cast<char>(p.cislo);
    for (int d = 0; d < 12; ++d)
        for (int i = 0; i < 41; ++i)
            napsat(b, 7195 + d * 128 + 46 + 2 * i, p.cislo);
    for (int n = 0; n < 4 * 41; ++n)
        napsat(b, 8731 + 2 * n, p.cislo);
    for (int k = 0; k < 40; ++k) {
        napsat(b, 3635 + k * 89 + 65, p.cislo);
        napsat(b, 3635 + k * 89 + 67, p.cislo);
    }
    for (int h = 0; h < 500; ++h) {
        const int z = ZacatekHlidek + h * VelikostHlidky;
        napsat(b, z + 0, p.cislo);
        napsat(b, z + 2, p.cislo);
        for (int k = 0; k < 12; ++k)
            napsat(b, z + 267 + 2 * k, p.cislo);
        for (int pozice : {291, 299, 307, 315, 325, 333})
            napsatDouble(b, z + pozice, p.cas);
        napsat(b, z + 323, p.cislo);
        uint32_t body;
        std::memcpy(&body, &p.body, sizeof body);
        napsat(b, z + 341, body);
        napsat(b, z + 405, p.cislo);
        napsat(b, z + 407, p.cislo);
        napsat(b, z + 459, p.id);
    }
    napsat(b, 631, p.pocet);
    napsat(b, 3633, p.pocet);
    napsat(b, 9059, p.pocet);
    return b;
}

class PoskozenySoubor : public testing::TestWithParam<PoskozenyPripad> {};

TEST_P(PoskozenySoubor, OpensRanksChecksSavesAndReopens) {
    const PoskozenyPripad& p = GetParam();
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString soubor = slozka.filePath(QStringLiteral("poškozený.dat"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(poskozenySoubor(p)), VelikostSouboruZavodu);
    }

    PevnyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    const OtevrenyZavod otevreny = otevritZavod(soubor, data.zavod(), nahoda);
    ASSERT_EQ(otevreny.chyba, QString());
    Zavod& z = data.zavod();

    // Counts are held within their arrays.
    EXPECT_GE(z.PocetOddilu, 1);
    EXPECT_LE(z.PocetOddilu, MaxOddilu);
    EXPECT_GE(z.PocetKategorii, 1);
    EXPECT_LE(z.PocetKategorii, MaxKategorii);
    EXPECT_GE(z.PocetHlidek, 0);
    EXPECT_LE(z.PocetHlidek, MaxHlidek);
    // All patrols shared one ID: every one after the first got its own.
    EXPECT_EQ(otevreny.precislovanychHlidek, std::max(0, z.PocetHlidek - 1));
    QSet<int32_t> id;
    for (int i = 1; i <= z.PocetHlidek; ++i) {
        const Hlidka& h = z.Hlidky[i];
        id.insert(h.ID);
        // A time that is not a number, and a final time that is no result, count as none.
        for (double cas : {h.PredpokladanyCasStart, h.CasStart, h.CasCil, h.CasNaTrati, h.ZdrznyCas,
                           h.KonecnyCas})
            EXPECT_TRUE(std::isfinite(cas)) << i;
        EXPECT_TRUE(h.KonecnyCas == 0 || casNaSekundy(h.KonecnyCas) > 0) << i;
        EXPECT_TRUE(std::isfinite(h.Body)) << i;
    }
    EXPECT_EQ(id.size(), z.PocetHlidek);

    NaplnitTabulky(data);
    EXPECT_EQ(data.startovniListina().pocetRadku(), z.PocetHlidek + 1);
    KontrolaStartovniListiny(data);
    UlozitTabulkyDoZaznamu(data);
    SetriditVysledkovouListinu(z);
    const QStringList kontrola = KontrolaVysledkoveListiny(data);
    EXPECT_EQ(kontrola.size(), z.PocetKategorii + 2);
    QJsonParseError chybaJson;
    QJsonDocument::fromJson(zavodNaJsonText(z), &chybaJson);
    EXPECT_EQ(chybaJson.error, QJsonParseError::NoError);
    for (int i = 1; i <= z.PocetHlidek; ++i)
        EXPECT_FALSE(casNaText(z.Hlidky[i].KonecnyCas).startsWith(QLatin1Char('-'))) << i;

    const QString ulozeny = slozka.filePath(QStringLiteral("uložený.dat"));
    ASSERT_EQ(ulozitZavod(z, ulozeny), QString());
    PracovniData znovu(nahoda);
    const OtevrenyZavod znovuOtevreny = otevritZavod(ulozeny, znovu.zavod(), nahoda);
    ASSERT_EQ(znovuOtevreny.chyba, QString());
    EXPECT_EQ(znovuOtevreny.precislovanychHlidek, 0);
    znovu.zavod().CestaAktualnihoSouboru = z.CestaAktualnihoSouboru;
    EXPECT_EQ(zavodNaBajty(znovu.zavod()), zavodNaBajty(z));
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr float NaNf = std::numeric_limits<float>::quiet_NaN();
constexpr float Inff = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Pripady, PoskozenySoubor,
    testing::Values(
        PoskozenyPripad{"NejvetsiPoctyNaN00", INT16_MAX, '\x00', NaN, NaNf, INT16_MAX, INT32_MAX},
        PoskozenyPripad{"NejmensiPoctyInfFF", INT16_MIN, '\xFF', Inf, Inff, INT16_MIN, INT32_MIN},
        PoskozenyPripad{"PlnyZavodMinusInfFF", 500, '\xFF', -Inf, -Inff, -1, 0},
        PoskozenyPripad{"PlnyZavodDenormal00", 500, '\x00',
                        std::numeric_limits<double>::denorm_min(),
                        std::numeric_limits<float>::denorm_min(), INT16_MIN, -1},
        PoskozenyPripad{"NulovePoctyNejvetsiCisla", 0, '\xFF', std::numeric_limits<double>::max(),
                        std::numeric_limits<float>::max(), INT16_MAX, 1},
        PoskozenyPripad{"PlnyZavodZaporneCasy", 500, '\x00', -1.0,
                        -std::numeric_limits<float>::max(), 30000, 12345}),
    [](const testing::TestParamInfo<PoskozenyPripad>& pripad) {
        return std::string(pripad.param.nazev);
    });

// The final time of each patrol in use is read as no result when it is no
// number or not above zero; patrols beyond the count are written back as they were.
TEST(PoskozenySoubor, FinalTimesThatAreNoResultReadAsNone) {
    struct Pripad {
        double cas;
        double precteny;
    };
    const Pripad pripady[] = {
        {NaN, 0.0},         {Inf, 0.0},
        {-Inf, 0.0},        {-600.0 / 86400, 0.0},
        {0.4 / 86400, 0.0}, {3600.0 / 86400, 3600.0 / 86400},
    };
    QByteArray b(VelikostSouboruZavodu, ' ');
    napsat<int16_t>(b, 631, 1);
    napsat<int16_t>(b, 3633, 1);
    napsat<int16_t>(b, 9059, static_cast<int16_t>(std::size(pripady)));
    for (int h = 0; h < 500; ++h) {
        const int z = ZacatekHlidek + h * VelikostHlidky;
        for (int pozice : {291, 299, 307, 315, 325})
            napsatDouble(b, z + pozice, 0.0);
        napsatDouble(b, z + 333, pripady[h % std::size(pripady)].cas);
        napsat<uint32_t>(b, z + 341, 0);
        napsat<int32_t>(b, z + 459, h + 1);
    }
    Zavod z;
    ASSERT_TRUE(zavodZBajtu(b, z));
    for (size_t i = 0; i < std::size(pripady); ++i)
        EXPECT_EQ(z.Hlidky[static_cast<int>(i) + 1].KonecnyCas, pripady[i].precteny) << i;
    // Slot 500 is not in use and keeps its infinity on the way back to the file.
    EXPECT_TRUE(std::isinf(z.Hlidky[500].KonecnyCas));
    EXPECT_EQ(zavodNaBajty(z).mid(ZacatekHlidek + 499 * VelikostHlidky + 333, 8),
              b.mid(ZacatekHlidek + 499 * VelikostHlidky + 333, 8));
}

} // namespace
