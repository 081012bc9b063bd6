#include "model/Win1250.h"

#include <QList>
#include <gtest/gtest.h>

namespace {
QByteArray hex(const char* h) {
    return QByteArray::fromHex(h);
}
} // namespace

TEST(Win1250, CzechLettersAreOneByteEach) {
    EXPECT_EQ(Win1250::zakodovat(QStringLiteral("Čížek")), hex("c8ed9e656b"));
    const QString abeceda = QStringLiteral("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž");
    const QByteArray bajty = hex("c1c8cfc9cccdd2d3d88a8ddad9dd8ee1e8efe9ecedf2f3f89a9dfaf9fd9e");
    EXPECT_EQ(Win1250::zakodovat(abeceda), bajty);
    EXPECT_EQ(Win1250::dekodovat(bajty), abeceda);
    EXPECT_EQ(Win1250::bajt(U'Ř'), std::optional<unsigned char>(0xD8));
    EXPECT_EQ(Win1250::bajt(U'€'), std::optional<unsigned char>(0x80));
}

TEST(Win1250, CharacterWithoutAByteBecomesAQuestionMark) {
    EXPECT_FALSE(Win1250::bajt(U'ñ').has_value());
    EXPECT_FALSE(Win1250::bajt(U'\U0001F600').has_value());
    // A character outside the basic plane is one character, so one "?".
    EXPECT_EQ(Win1250::zakodovat(QStringLiteral("ř\U0001F600ñ!")), hex("f83f3f21"));
    EXPECT_EQ(Win1250::zakodovat(QStringLiteral("日本")), QByteArray("??"));
}

TEST(Win1250, EveryByteReadsBackToItself) {
    QByteArray vse(256, '\0');
    for (int i = 0; i < 256; ++i)
        vse[i] = static_cast<char>(i);
    const QString text = Win1250::dekodovat(vse);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(Win1250::zakodovat(text), vse);
}

TEST(Win1250, FixedWidthIsCutOrPadded) {
    struct Pripad {
        QString text;
        int sirka;
        QByteArray bajty;
    };
    const Pripad pripady[] = {
        {QStringLiteral("ab"), 5, "ab   "},
        {QStringLiteral("abcde"), 5, "abcde"},
        {QStringLiteral("abcdef"), 5, "abcde"},
        {QString(), 3, "   "},
        {QStringLiteral("Čížek"), 4, hex("c8ed9e65")},
        {QStringLiteral("\U0001F600x"), 2, "?x"},
        // A lone half of a surrogate pair, as a damaged text may hold.
        {QString(QChar(0xD83D)) + QStringLiteral("xy"), 2, "?x"},
        {QStringLiteral(" a "), 4, " a  "},
    };
    for (const auto& p : pripady) {
        QByteArray bajty("x"); // appended after what is there
        Win1250::zakodovatPevneDo(bajty, p.text, p.sirka);
        EXPECT_EQ(bajty.mid(1), p.bajty) << p.text.toStdString();
    }
}

TEST(Win1250, CuttingCountsCharacters) {
    EXPECT_EQ(Win1250::oriznout(QStringLiteral("Čížek"), 3), QStringLiteral("Číž"));
    EXPECT_EQ(Win1250::oriznout(QStringLiteral("Čížek"), 5), QStringLiteral("Čížek"));
    EXPECT_EQ(Win1250::oriznout(QStringLiteral("Čížek"), 9), QStringLiteral("Čížek"));
    EXPECT_EQ(Win1250::oriznout(QStringLiteral("\U0001F600\U0001F601x"), 2),
              QStringLiteral("\U0001F600\U0001F601"));
    EXPECT_EQ(Win1250::oriznout(QString(QChar(0xDE00)) + QStringLiteral("ab"), 2),
              QString(QChar(0xDE00)) + QStringLiteral("a"));
}

namespace {
QString nuly(qsizetype pocet) {
    return QString(pocet, QChar(0));
}
} // namespace

// A field is read into whatever text the record held before: nothing of that
// text may show through, nor may a copy of it change.
TEST(Win1250, FixedFieldReadsTheSameWhateverTheTextHeldBefore) {
    struct Pole {
        QByteArray bajty;
        QString text;
    };
    const Pole pole[] = {
        {"ab   ", QStringLiteral("ab")},
        {"abcde", QStringLiteral("abcde")},
        {"abcdx", QStringLiteral("abcdx")},
        {hex("c8ed9e6520"), QStringLiteral("Číže")},
        {" a   ", QStringLiteral(" a")},
        {"     ", QString()},
        {QByteArray(5, '\0'), nuly(5)},
        {QByteArray("\0\0 \0 ", 5), QString(nuly(2) + QStringLiteral(" ") + nuly(1))},
        {QByteArray("\0\0\0  ", 5), nuly(3)},
    };
    QString delsiSVlastnimBlokem = QStringLiteral("dlouhý text");
    delsiSVlastnimBlokem.detach();
    QList<QString> predtim = {QString(), QStringLiteral("x"), delsiSVlastnimBlokem,
                              QStringLiteral("abcde")};
    // Texts the reader itself left: each field read into a null text.
    for (const Pole& p : pole) {
        QString precteny;
        Win1250::dekodovatPevneDo(precteny, p.bajty.constData(), 5);
        predtim.append(precteny);
    }
    for (const QString& puvodni : predtim) {
        for (const Pole& p : pole) {
            // A copy of its own, to see that the shared text did not change.
            const QString hodnota(puvodni.constData(), puvodni.size());
            QString cil = puvodni;
            cil.detach();              // a text of its own, whose memory the reader may reuse
            QString sdileny = puvodni; // shares the text, as a copy of the race does
            for (QString* t : {&cil, &sdileny}) {
                Win1250::dekodovatPevneDo(*t, p.bajty.constData(), 5);
                EXPECT_EQ(*t, p.text) << puvodni.toStdString() << " <- " << p.bajty.toHex().data();
                EXPECT_EQ(t->isNull(), p.text.isNull()) << p.bajty.toHex().data();
            }
            EXPECT_EQ(puvodni, hodnota);
        }
    }
}

TEST(Win1250, UnchangedFixedFieldKeepsTheTextWithoutACopy) {
    QString text;
    Win1250::dekodovatPevneDo(text, "Jan  ", 5);
    const QString kopie = text;
    Win1250::dekodovatPevneDo(text, "Jan  ", 5);
    EXPECT_EQ(text.constData(), kopie.constData());
    Win1250::dekodovatPevneDo(text, "Jana ", 5);
    EXPECT_EQ(text, QStringLiteral("Jana"));
    EXPECT_EQ(kopie, QStringLiteral("Jan"));
}
