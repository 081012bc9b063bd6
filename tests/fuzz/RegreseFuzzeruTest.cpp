#include "vstupy/VstupyFuzzeru.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

// Every input that once found a fault (regrese/) and every seed (korpus/) goes
// through the harness's own entry point on every test run, so that a fault
// stays fixed without a fuzzing build.

namespace {

struct VstupZeSlozky {
    QString harnes;
    QString slozka; // "regrese" or "korpus"
    QString cesta;
    VstupFuzzeru vstup;
};

// Test lists show the case, not its bytes.
void PrintTo(const VstupZeSlozky& p, std::ostream* os) {
    *os << p.cesta.toStdString();
}

QList<VstupZeSlozky> vsechnyVstupy() {
    QList<VstupZeSlozky> vstupy;
    for (const HarnesFuzzeru& h : harnesyFuzzeru())
        for (const char* slozka : {"regrese", "korpus"}) {
            const QDir dir(QStringLiteral(TRASOMAT_FUZZ_DIR "/%1/%2")
                               .arg(QLatin1String(slozka), QLatin1String(h.nazev)));
            for (const QString& soubor : dir.entryList(QDir::Files, QDir::Name))
                vstupy.append(
                    {QLatin1String(h.nazev), QLatin1String(slozka), dir.filePath(soubor), h.vstup});
        }
    return vstupy;
}

std::string nazevPripadu(const testing::TestParamInfo<VstupZeSlozky>& pripad) {
    std::string nazev = (pripad.param.harnes + QLatin1Char('_') + pripad.param.slozka +
                         QLatin1Char('_') + QDir(pripad.param.cesta).dirName())
                            .toStdString();
    for (char& c : nazev)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return nazev + '_' + std::to_string(pripad.index);
}

class RegreseFuzzeru : public testing::TestWithParam<VstupZeSlozky> {};

TEST_P(RegreseFuzzeru, InputKeepsEveryRule) {
    QFile soubor(GetParam().cesta);
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly)) << qPrintable(GetParam().cesta);
    const QByteArray bajty = soubor.readAll();
    const QString chyba = GetParam().vstup(reinterpret_cast<const uint8_t*>(bajty.constData()),
                                           static_cast<size_t>(bajty.size()));
    EXPECT_TRUE(chyba.isEmpty()) << qPrintable(chyba);
}

INSTANTIATE_TEST_SUITE_P(Vstupy, RegreseFuzzeru, testing::ValuesIn(vsechnyVstupy()), nazevPripadu);

// A harness without seeds would start from nothing and the folders would be easy
// to misname.
TEST(RegreseFuzzeru, EveryHarnessHasSeeds) {
    for (const HarnesFuzzeru& h : harnesyFuzzeru()) {
        const QDir korpus(QStringLiteral(TRASOMAT_FUZZ_DIR "/korpus/") + QLatin1String(h.nazev));
        EXPECT_FALSE(korpus.entryList(QDir::Files).isEmpty()) << h.nazev;
    }
}

} // namespace
