/*
 * Tests reading text lines. jeTextVUtf8 decides from the bytes whether the input is UTF-8.
 * nacistRadkyTextu reads a device into lines: it drops a UTF-8 byte order mark, trims the lines,
 * joins decomposed letters and turns characters that Windows-1250 cannot hold into "?". It also
 * records the 1-based numbers of the lines where that happened.
 */
#include "io/RadkyTextu.h"

#include "common/VypisQString.h"
#include "io/RegistraceTestovaci.h"

#include <gtest/gtest.h>

namespace {

// One case for jeTextVUtf8: the bytes and the expected verdict. popis also becomes the test's
// name.
struct PripadKodovani {
    const char* popis;
    QByteArray bajty;
    bool utf8;
};

class KodovaniTextu : public testing::TestWithParam<PripadKodovani> {};

TEST_P(KodovaniTextu, Utf8OnlyWithAByteOrderMarkOrValidMultiByteSequences) {
    EXPECT_EQ(jeTextVUtf8(GetParam().bajty), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, KodovaniTextu,
    testing::Values(PripadKodovani{"empty", QByteArray(), false},
                    PripadKodovani{"plain ascii", QByteArray("a;b;c\r\n"), false},
                    PripadKodovani{"byte order mark and ascii",
                                   QByteArray("\xEF\xBB\xBF"
                                              "a;b"),
                                   true},
                    PripadKodovani{"byte order mark alone", QByteArray("\xEF\xBB\xBF"), true},
                    PripadKodovani{"czech in utf8",
                                   QByteArray("\xC5\xA0\xC5\xA5"
                                              "astn\xC3\xBD"),
                                   true},
                    PripadKodovani{"czech in windows 1250",
                                   QByteArray("\x8A\x9D"
                                              "astn\xFD"),
                                   false},
                    // Windows-1250 "Ĺ" before "ˇ" is a two-byte UTF-8 form, but the "ý"
                    // that follows is not.
                    PripadKodovani{"windows 1250 that starts like utf8",
                                   QByteArray("\xC5\xA1 a \xFD"), false},
                    PripadKodovani{"overlong form", QByteArray("a\xC0\xAF"), false},
                    PripadKodovani{"surrogate", QByteArray("\xED\xA0\x80"), false},
                    PripadKodovani{"cut at the end", QByteArray("\xC5\xA0\xC5"), false},
                    PripadKodovani{"four bytes", QByteArray("\xF0\x9F\x8F\x83"), true}),
    [](const testing::TestParamInfo<PripadKodovani>& pripad) {
        std::string nazev = pripad.param.popis;
        // gtest names may hold only letters, digits and underscores, so every other character
        // becomes "_", for example "plain ascii" to "plain_ascii".
        for (char& c : nazev)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return nazev;
    });

// Wraps the bytes in an open in-memory buffer so that the reader gets a device, as it does for a
// real file.
RadkyTextu nacist(const QByteArray& bajty) {
    SouborVPameti soubor(bajty);
    return nacistRadkyTextu(soubor.zarizeni());
}

TEST(NacteniRadku, Utf8WithAByteOrderMarkLosesTheMark) {
    // The spaces around the first line and the CR before each LF are gone from the lines read.
    const RadkyTextu text = nacist(QStringLiteral("\uFEFF Šťastný \r\n%\r\nŽďár").toUtf8());
    EXPECT_EQ(text.radky, (QStringList{QStringLiteral("Šťastný"), QStringLiteral("%"),
                                       QStringLiteral("Žďár")}));
    EXPECT_TRUE(text.radkySNahradou.isEmpty());
}

TEST(NacteniRadku, Windows1250StaysWindows1250) {
    const RadkyTextu text = nacist(QByteArray("\x8A\x9D"
                                              "astn\xFD\nA\x9E"));
    EXPECT_EQ(text.radky, (QStringList{QStringLiteral("Šťastný"), QStringLiteral("Až")}));
    EXPECT_TRUE(text.radkySNahradou.isEmpty());
}

TEST(NacteniRadku, DecomposedLettersAreJoined) {
    // "Čermák" as some systems write it: a letter and a combining caron.
    const RadkyTextu text = nacist(QStringLiteral("C\u030Cerma\u0301k").toUtf8());
    EXPECT_EQ(text.radky, QStringList{QStringLiteral("Čermák")});
    EXPECT_TRUE(text.radkySNahradou.isEmpty());
}

TEST(NacteniRadku, CharactersOutsideWindows1250BecomeQuestionMarksAndTheirLinesAreNamed) {
    const RadkyTextu text = nacist(QStringLiteral("Ørsted\nNovák\nBěh 🏃 a Ñandú\nKonec?").toUtf8());
    EXPECT_EQ(text.radky, (QStringList{QStringLiteral("?rsted"), QStringLiteral("Novák"),
                                       QStringLiteral("Běh ? a ?andú"), QStringLiteral("Konec?")}));
    EXPECT_EQ(text.radkySNahradou, (QList<int>{1, 3}));
}

} // namespace
