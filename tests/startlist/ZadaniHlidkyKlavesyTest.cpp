/*
 * Checks the pure key and leave rules of the patrol entry row, with no widgets involved. A
 * parameterised suite feeds each row of a key table through reakceNaKlavesu and compares the kind
 * of reaction and its target control. Plain tests then cover the Windows-1250 filter for name
 * boxes and the rules applied when the year, hour and minute/second boxes are left. The time box
 * cases record their warning dialogs in a scripted dialog object so the message, title and icon
 * can be checked.
 */
#include "entry/KlavesyZadani.h"
#include "entry/OpusteniPoleZadani.h"

#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"

#include <gtest/gtest.h>

namespace {

using Druh = ReakceKlavesy::Druh;
using P = PoleZadani;

// One row of the key table: the control with focus, the typed character, whether the patrol is a
// single racer, and the reaction expected.
struct PripadKlavesy {
    P pole;
    char32_t znak;
    bool jednotlivec;
    ReakceKlavesy reakce;
};

// gtest finds this printer by argument lookup and uses it to name a failing parameter. The enum
// and the character are printed as numbers so any code point stays readable.
void PrintTo(const PripadKlavesy& p, std::ostream* os) {
    *os << "pole " << static_cast<int>(p.pole) << ", znak " << static_cast<uint32_t>(p.znak)
        << (p.jednotlivec ? ", jed." : "");
}

class ReakceNaKlavesu : public ::testing::TestWithParam<PripadKlavesy> {};

// Druh is compared as an int so that a failure prints a number rather than raw bytes. cil is an
// optional control, and it is empty for every reaction except a move or a club copy with a target.
TEST_P(ReakceNaKlavesu, FollowsTheKeyTable) {
    const PripadKlavesy& p = GetParam();
    const ReakceKlavesy r = reakceNaKlavesu(p.pole, p.znak, p.jednotlivec);
    EXPECT_EQ(static_cast<int>(r.druh), static_cast<int>(p.reakce.druh));
    EXPECT_EQ(r.cil, p.reakce.cil);
}

// Short aliases so the table below stays one case per line.
constexpr char32_t Enter = KlavesaEnter;
constexpr char32_t Mezera = KlavesaMezernik;
constexpr char32_t Backspace = KlavesaBackspace;

// A move of focus to cil, which is what Space does in every text box and list.
ReakceKlavesy na(P cil) {
    return {Druh::Presunout, cil};
}
// Enter's reaction: confirm the row, with no target control.
const ReakceKlavesy Ok{Druh::Potvrdit, std::nullopt};
// The control keeps the key and handles it itself.
const ReakceKlavesy Bere{Druh::Propustit, std::nullopt};
// The key is thrown away, so the box never sees it.
const ReakceKlavesy Zahodi{Druh::Zahodit, std::nullopt};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tabulka, ReakceNaKlavesu, ::testing::Values(
    // Enter confirms from every control.
    PripadKlavesy{P::StartovniCislo, Enter, false, Ok},
    PripadKlavesy{P::Prijmeni1, Enter, false, Ok},
    PripadKlavesy{P::Rocnik2, Enter, false, Ok},
    PripadKlavesy{P::Oddil1, Enter, false, Ok},
    PripadKlavesy{P::Kategorie, Enter, false, Ok},
    PripadKlavesy{P::StartCasSek, Enter, false, Ok},
    PripadKlavesy{P::Jednotlivec, Enter, false, Ok},
    PripadKlavesy{P::PridavatNeustale, Enter, true, Ok},
    // Space walks through the row.
    PripadKlavesy{P::StartovniCislo, Mezera, false, na(P::Prijmeni1)},
    PripadKlavesy{P::Prijmeni1, Mezera, false, na(P::Jmeno1)},
    PripadKlavesy{P::Jmeno1, Mezera, false, na(P::Rocnik1)},
    PripadKlavesy{P::Rocnik1, Mezera, false, na(P::Prijmeni2)},
    PripadKlavesy{P::Rocnik1, Mezera, true, na(P::Oddil1)},
    PripadKlavesy{P::Prijmeni2, Mezera, false, na(P::Jmeno2)},
    PripadKlavesy{P::Jmeno2, Mezera, false, na(P::Rocnik2)},
    PripadKlavesy{P::Rocnik2, Mezera, false, na(P::Oddil1)},
    PripadKlavesy{P::Oddil1, Mezera, false, na(P::Oddil2)},
    PripadKlavesy{P::Oddil1, Mezera, true, na(P::Kategorie)},
    PripadKlavesy{P::Oddil2, Mezera, false, na(P::Kategorie)},
    PripadKlavesy{P::Kategorie, Mezera, false, na(P::StartCasHod)},
    PripadKlavesy{P::StartCasHod, Mezera, false, na(P::StartCasMin)},
    PripadKlavesy{P::StartCasMin, Mezera, false, na(P::StartCasSek)},
    PripadKlavesy{P::StartCasSek, Mezera, false, na(P::StartovniCislo)},
    // The check boxes keep Space for themselves.
    PripadKlavesy{P::Jednotlivec, Mezera, false, Bere},
    PripadKlavesy{P::PridavatNeustale, Mezera, false, Bere},
    // Digit boxes: digits and Backspace only.
    PripadKlavesy{P::StartovniCislo, U'0', false, Bere},
    PripadKlavesy{P::StartovniCislo, U'9', false, Bere},
    PripadKlavesy{P::Rocnik1, Backspace, false, Bere},
    PripadKlavesy{P::Rocnik2, U'a', false, Zahodi},
    PripadKlavesy{P::StartCasHod, U':', false, Zahodi},
    PripadKlavesy{P::StartCasMin, U'-', false, Zahodi},
    PripadKlavesy{P::StartCasSek, U'\t', false, Zahodi},
    // Name boxes: by the Windows-1250 code.
    PripadKlavesy{P::Prijmeni1, U'N', false, Bere},
    PripadKlavesy{P::Jmeno1, U'ř', false, Bere},
    PripadKlavesy{P::Prijmeni2, U'-', false, Bere},
    PripadKlavesy{P::Jmeno2, Backspace, false, Bere},
    PripadKlavesy{P::Jmeno2, U'Ж', false, Zahodi},
    // Lists take every key; "C" copies the club.
    PripadKlavesy{P::Oddil1, U'b', false, Bere},
    PripadKlavesy{P::Kategorie, U'c', false, Bere},
    PripadKlavesy{P::Oddil1, U'C', false, ReakceKlavesy{Druh::KopirovatOddil, P::Kategorie}},
    PripadKlavesy{P::Oddil1, U'c', false, ReakceKlavesy{Druh::KopirovatOddil, P::Kategorie}},
    PripadKlavesy{P::Oddil1, U'c', true, Bere},
    PripadKlavesy{P::Oddil2, U'C', false, ReakceKlavesy{Druh::KopirovatOddil, std::nullopt}},
    PripadKlavesy{P::Jednotlivec, U'x', false, Bere}));
// clang-format on

TEST(PovolenZnakJmena, AcceptsByWindows1250Code) {
    // The number after each character in the cases below is its Windows-1250 byte. The filter is
    // decided by that byte, not by the Unicode value: € is U+20AC but byte 128 and is accepted,
    // while æ has no byte at all and is refused.
    const struct {
        char32_t znak;
        bool povolen;
    } pripady[] = {
        {KlavesaBackspace, true},
        {U' ', false},    // 32: a name holds no space
        {U'!', true},     // 33
        {U'~', true},     // 126
        {U'\x7f', false}, // 127
        {U'€', true},     // 128
        {U'©', true},     // 169
        {U'Ş', false},    // 170
        {U'«', true},     // 171
        {U'Č', true},     // 200
        {U'˙', true},     // 255
        {U'\t', false},
        {U'\r', false},
        {U'ä', true},
        {U'æ', false}, // no Windows-1250 byte
        {U'Ж', false},
        {U'😀', false},
    };
    // The code point is streamed so that a failure says which case broke.
    for (const auto& p : pripady)
        EXPECT_EQ(povolenZnakJmena(p.znak), p.povolen) << static_cast<uint32_t>(p.znak);
}

// A one-digit year is padded to two digits: "5" becomes "05". Two digits pass unchanged, and an
// empty box stays empty with no padding.
TEST(OpusteniPoleZadani, YearGetsALeadingZero) {
    EXPECT_EQ(opustitRocnik(QStringLiteral("5")), QStringLiteral("05"));
    EXPECT_EQ(opustitRocnik(QStringLiteral("85")), QStringLiteral("85"));
    EXPECT_EQ(opustitRocnik(QString()), QString());
}

// The hour box is never padded and turns empty into "0". The minute and second boxes pad to two
// digits ("7" becomes "07") and turn empty into "00". A value over the limit is cut to the limit
// and raises exactly one warning.
TEST(OpusteniPoleZadani, TimeBoxes) {
    enum class Box { Hodiny, Minuty };
    const struct {
        Box box;
        const char* text;
        const char* vysledek;
        // The expected warning text, or nullptr when the case must raise no dialog at all.
        const char* zprava; // nullptr: no message
    } pripady[] = {
        {Box::Hodiny, "", "0", nullptr},
        {Box::Hodiny, "5", "5", nullptr},
        {Box::Hodiny, "23", "23", nullptr},
        {Box::Hodiny, "24", "23", "Maximální hodnota tohoto pole je 23."},
        {Box::Hodiny, "99", "23", "Maximální hodnota tohoto pole je 23."},
        {Box::Minuty, "", "00", nullptr},
        {Box::Minuty, "7", "07", nullptr},
        {Box::Minuty, "0", "00", nullptr},
        {Box::Minuty, "59", "59", nullptr},
        {Box::Minuty, "75", "59", "Maximální hodnota tohoto pole je 59."},
        {Box::Minuty, "60", "59", "Maximální hodnota tohoto pole je 59."},
    };
    for (const auto& p : pripady) {
        // A fresh recorder for each case, so that calls from earlier cases are not counted in this
        // case's checks.
        SkriptovaneDialogy dialogy;
        const QString text = QString::fromUtf8(p.text);
        // The same text goes through the hour rule or the shared minute/second rule, depending on
        // the box. Hours cap at 23 and the others at 59.
        const QString vysledek = p.box == Box::Hodiny ? opustitHodiny(text, dialogy)
                                                      : opustitMinutyNeboSekundy(text, dialogy);
        EXPECT_EQ(vysledek, QString::fromUtf8(p.vysledek)) << p.text;
        if (p.zprava) {
            // ASSERT, so a missing call stops this case before front() is read from an empty list.
            ASSERT_EQ(dialogy.volani().size(), 1) << p.text;
            const auto& v = dialogy.volani().front();
            EXPECT_EQ(v.text, QString::fromUtf8(p.zprava));
            EXPECT_EQ(v.titulek, QStringLiteral("Upozornění"));
            EXPECT_EQ(v.ikona, Dialogy::Ikona::Informace);
        } else {
            EXPECT_TRUE(dialogy.volani().isEmpty()) << p.text;
        }
    }
}

} // namespace
