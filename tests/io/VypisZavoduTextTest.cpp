/*
 * Tests zavodNaJsonText, the hand-built JSON text of a race, against Qt's JSON classes. Text
 * fields must parse back exactly, apart from trimming. The whole text must equal what
 * QJsonDocument writes from zavodNaJson for the same race. Time fields must read the same as
 * casNaText shows them. Each race is made with make_unique, and only the counters and 1-based
 * slots that a case needs are set.
 */
#include "io/VypisZavodu.h"

#include "model/Cas.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

// The JSON text is written by hand; every text must come back from a JSON reader
// exactly, whatever bytes a damaged file put into it.
TEST(VypisZavoduText, EveryTextReadsBackExactly) {
    // The texts cover Czech letters with a quote and a backslash, NUL and other control characters
    // up to DEL, and characters outside Latin-1 such as the euro sign.
    const QString texty[] = {
        QStringLiteral("Žluťoučký kůň \"úpěl\" \\ ďábelské ódy"),
        QString(QChar(0)) + QStringLiteral("a\x01\x1f\b\f\n\r\t") + QChar(0x7f),
        QStringLiteral("ÿ˙ – €"),
    };
    for (const QString& text : texty) {
        auto z = std::make_unique<Zavod>();
        z->PocetOddilu = 1;
        z->Oddily[1].NazevOddilu = text;
        z->PocetHlidek = 1;
        z->Hlidky[1].Prijmeni1 = text;
        QJsonParseError chyba;
        const QJsonObject o = QJsonDocument::fromJson(zavodNaJsonText(*z), &chyba).object();
        ASSERT_EQ(chyba.error, QJsonParseError::NoError) << qPrintable(chyba.errorString());
        // The expected value is the trimmed text, and for these texts nothing between the ends may
        // change.
        EXPECT_EQ(o[QStringLiteral("Oddily")].toArray()[0].toString(), text.trimmed());
        EXPECT_EQ(o[QStringLiteral("Hlidky")][0][QStringLiteral("Prijmeni1")].toString(),
                  text.trimmed());
    }
}

TEST(VypisZavoduText, IsWhatAJsonWriterWritesFromTheSameObject) {
    auto z = std::make_unique<Zavod>();
    z->PocetKategorii = 2;
    z->VekoveKategorie[2].NazevKategorie = QStringLiteral("Dospělí");
    z->PocetHlidek = 2;
    z->Hlidky[1].Body = 87.3f;
    z->Hlidky[2].Body = std::numeric_limits<float>::quiet_NaN(); // null
    // Extreme negative int16 and int32 values, together with the NaN above, must come out with the
    // same digits, or null, that QJsonDocument writes.
    z->Hlidky[2].Zdrzeni[3] = -32768;
    z->Hlidky[2].ID = std::numeric_limits<int32_t>::min();
    const QByteArray text = zavodNaJsonText(*z);
    // Indentation, key order and numbers as QJsonDocument has them.
    EXPECT_EQ(text, QJsonDocument(zavodNaJson(*z)).toJson(QJsonDocument::Indented));
    // Together with the equality above, this shows that the float 87.3f reaches the JSON as 87.3
    // rather than as the digits of its widened double.
    EXPECT_TRUE(text.contains("\"Body\": 87.3,"));
    EXPECT_TRUE(text.contains("\"Body\": null,"));
}

// Times are formatted for the JSON without QString; they must read as casNaText
// has them, rounding, signs and what a damaged file holds included.
TEST(VypisZavoduText, TimesReadAsEverywhereElse) {
    // Times are fractions of a day. The cases are one second, values just below and at half a
    // second, a negative half second and ten minutes, 10:59:59.6 just short of the hour, 99.5
    // days, and huge, infinite, NaN and subnormal values.
    const double casy[] = {0.0,
                           1.0 / 86400,
                           0.49 / 86400,
                           0.5 / 86400,
                           -0.5 / 86400,
                           -600.0 / 86400,
                           (10 * 3600 + 59 * 60 + 59.6) / 86400,
                           99.5,
                           -1e300,
                           std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::denorm_min()};
    auto z = std::make_unique<Zavod>();
    z->PocetHlidek = static_cast<int16_t>(std::size(casy));
    for (int i = 1; i <= z->PocetHlidek; ++i) {
        z->Hlidky[i].CasCil = casy[i - 1];
        // The negated value checks each case with the opposite sign as well.
        z->Hlidky[i].ZdrznyCas = -casy[i - 1];
    }
    const QJsonArray hlidky =
        QJsonDocument::fromJson(zavodNaJsonText(*z)).object()[QStringLiteral("Hlidky")].toArray();
    ASSERT_EQ(hlidky.size(), z->PocetHlidek);
    for (int i = 1; i <= z->PocetHlidek; ++i) {
        EXPECT_EQ(hlidky[i - 1][QStringLiteral("CasCil")].toString(), casNaText(casy[i - 1])) << i;
        EXPECT_EQ(hlidky[i - 1][QStringLiteral("ZdrznyCas")].toString(), casNaText(-casy[i - 1]))
            << i;
    }
}

} // namespace
