/*
 * Checks kodQr, which returns a QR code as rows of booleans: the matrix is square with a side of
 * 17 plus a multiple of 4, has finder patterns in exactly three corners, grows with the text, and
 * comes back empty when the text cannot fit.
 */
#include "web/KodQr.h"

#include <gtest/gtest.h>

namespace {

// The 7 × 7 finder pattern with its corner at (x, y): a dark ring, a light
// ring and a dark 3 × 3 centre.
bool vyhledavaciVzor(const QList<QList<bool>>& kod, int x, int y) {
    for (int r = 0; r < 7; ++r)
        for (int s = 0; s < 7; ++s) {
            // odKraje is the ring index: 0 is the outer dark ring, 1 the light ring, 2 and 3 the
            // dark centre; for example, cell (1, 1) must be light and (3, 3) dark.
            const int odKraje = std::min({r, s, 6 - r, 6 - s});
            if (kod[y + r][x + s] != (odKraje != 1))
                return false;
        }
    return true;
}

} // namespace

TEST(KodQr, IsASquareCodeWithItsThreeFinderPatternsAndGrowsWithTheText) {
    const QList<QList<bool>> kratky = kodQr(QStringLiteral("http://192.168.1.5:8080/"));
    ASSERT_GE(kratky.size(), 21);
    const int n = static_cast<int>(kratky.size());
    EXPECT_EQ((n - 17) % 4, 0) << "a QR code is 17 + 4 × version modules wide";
    for (const QList<bool>& radek : kratky)
        ASSERT_EQ(radek.size(), n);
    EXPECT_TRUE(vyhledavaciVzor(kratky, 0, 0));
    EXPECT_TRUE(vyhledavaciVzor(kratky, n - 7, 0));
    EXPECT_TRUE(vyhledavaciVzor(kratky, 0, n - 7));
    // The bottom-right corner has no finder pattern.
    EXPECT_FALSE(vyhledavaciVzor(kratky, n - 7, n - 7));

    const QList<QList<bool>> dlouhy = kodQr(QStringLiteral("http://") + QString(200, u'a'));
    EXPECT_GT(dlouhy.size(), kratky.size());
    EXPECT_TRUE(kodQr(QString(5000, u'x')).isEmpty()) << "too long for any QR code";
}
