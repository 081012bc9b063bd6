/*
 * Checks prvniRozdilJson against parsed JSON literals. One pair differs only in key order and
 * number spelling and must compare equal. A table of pairs must each report their exact first
 * difference together with its path.
 */
#include "PorovnaniJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {
// Parses a literal for the tests. A parse error is recorded as a test failure, but a value is
// still returned. A top-level array is wrapped as an array, and anything else is taken as an
// object.
QJsonValue json(const char* text) {
    QJsonParseError chyba{};
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray(text), &chyba);
    EXPECT_EQ(chyba.error, QJsonParseError::NoError) << text;
    return d.isArray() ? QJsonValue(d.array()) : QJsonValue(d.object());
}
} // namespace

// The fixture check is only as good as this comparison, so it is checked too.
TEST(PorovnaniJson, KeyOrderAndNumberSpellingDoNotMatter) {
    EXPECT_EQ(prvniRozdilJson(json(R"({"a": 100, "b": [true, "x", 0.5]})"),
                              json(R"({"b": [true, "x", 5e-1], "a": 100.0})"))
                  .toStdString(),
              "");
}

TEST(PorovnaniJson, FirstDifferenceIsReportedWithItsPath) {
    struct Pripad {
        const char* ocekavane;
        const char* skutecne;
        const char* rozdil;
    };
    // The last case shows a type mismatch at the root being reported at "/".
    const Pripad pripady[] = {
        // Values every number formatting writes alike.
        {R"({"H": [{"Body": 0.5}]})", R"({"H": [{"Body": 0.25}]})", "/H/0/Body: 0.5 != 0.25"},
        {R"({"a": 1, "b": 2})", R"({"a": 1})", "/b: missing key"},
        {R"({"a": 1})", R"({"a": 1, "c": 2})", "/c: unexpected key"},
        {R"({"a": [1, 2]})", R"({"a": [1, 2, 3]})", "/a: 2 items != 3 items"},
        {R"({"a": false})", R"({"a": 0})", "/a: bool != number"},
        {R"({"a": "Čížek"})", R"({"a": "Cizek"})", "/a: \"Čížek\" != \"Cizek\""},
        {R"({"a": [true, false]})", R"({"a": [true, true]})", "/a/1: false != true"},
        {R"([1])", R"({"a": 1})", "/: array != object"},
    };
    // On failure, both inputs are streamed so the failing row can be identified.
    for (const Pripad& p : pripady)
        EXPECT_EQ(prvniRozdilJson(json(p.ocekavane), json(p.skutecne)).toStdString(),
                  std::string(p.rozdil))
            << p.ocekavane << " vs " << p.skutecne;
}
