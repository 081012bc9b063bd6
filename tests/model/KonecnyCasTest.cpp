/*
 * Checks which finish times count as a result. Only a finite time that shows as at least one whole
 * second does, so zero, negative, NaN, infinite and tiny times do not, while the largest double
 * does.
 */
#include "model/KonecnyCas.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// One second as a fraction of a day, the unit times are held in.
constexpr double Sekunda = 1.0 / 86400.0;

struct Pripad {
    const char* nazev;
    double cas;
    bool vysledek;
};

void PrintTo(const Pripad& p, std::ostream* os) {
    *os << p.nazev;
}

class KonecnyCas : public testing::TestWithParam<Pripad> {};

TEST_P(KonecnyCas, IsAResultOnlyFromOneWholeSecond) {
    EXPECT_EQ(jeKonecnyCasVysledkem(GetParam().cas), GetParam().vysledek);
}

constexpr double Nekonecno = std::numeric_limits<double>::infinity();

// Each case's name becomes its test name, so names must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Pripady, KonecnyCas,
    testing::Values(Pripad{"Nula", 0.0, false}, Pripad{"JednaSekunda", Sekunda, true},
                    // Shown as "0:00:00", so no result; 0.6 s reads "0:00:01".
                    Pripad{"PulSekundyBezKousku", 0.4 * Sekunda, false},
                    Pripad{"SestDesetinSekundy", 0.6 * Sekunda, true},
                    Pripad{"ZapornyDesetMinut", -600 * Sekunda, false},
                    Pripad{"Hodina", 3600 * Sekunda, true}, Pripad{"NaN", std::nan(""), false},
                    Pripad{"PlusNekonecno", Nekonecno, false},
                    Pripad{"MinusNekonecno", -Nekonecno, false},
                    Pripad{"Denormal", std::numeric_limits<double>::denorm_min(), false},
                    Pripad{"NejvetsiCislo", std::numeric_limits<double>::max(), true}),
    [](const testing::TestParamInfo<Pripad>& pripad) { return std::string(pripad.param.nazev); });

} // namespace
