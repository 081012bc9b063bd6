#include "cli/VypisZavodu.h"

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
    z->Hlidky[2].Zdrzeni[3] = -32768;
    z->Hlidky[2].ID = std::numeric_limits<int32_t>::min();
    const QByteArray text = zavodNaJsonText(*z);
    // Indentation, key order and numbers as QJsonDocument has them.
    EXPECT_EQ(text, QJsonDocument(zavodNaJson(*z)).toJson(QJsonDocument::Indented));
    EXPECT_TRUE(text.contains("\"Body\": 87.3,"));
    EXPECT_TRUE(text.contains("\"Body\": null,"));
}

} // namespace
