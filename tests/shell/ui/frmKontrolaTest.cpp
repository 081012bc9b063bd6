/*
 * Checks a modal report dialog whose text box shows the given lines joined, each followed by a
 * line break, in 9.75-point Courier New without wrapping. The window is built from a title and
 * either a list of lines or a whole text, in which CRLF becomes LF. The text box grows with the
 * window, and Zavřít closes it as accepted.
 */
#include "shell/ui/frmKontrola.h"

#include "common/VypisQString.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(frmKontrolaTest, ShowsTheLinesInAFixedPitchFont) {
    const QStringList radky = {"STARTOVNÍ ČÍSLO", "  není zadáno: 0", "",
                               "  Bobři                          2"};
    frmKontrola okno(QStringLiteral("Startovní listina - Kontrola"), radky);
    okno.show();

    EXPECT_EQ(okno.objectName(), QStringLiteral("frmKontrola"));
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Startovní listina - Kontrola"));
    EXPECT_TRUE(okno.isModal());
    auto* vypis = okno.findChild<QPlainTextEdit*>(QStringLiteral("txtVypis"));
    ASSERT_NE(vypis, nullptr);
    // Every line, the last included, ends in "\n", so the document has one more block than there
    // are lines: the empty block after the final break.
    EXPECT_EQ(vypis->toPlainText(),
              QStringLiteral(
                  "STARTOVNÍ ČÍSLO\n  není zadáno: 0\n\n  Bobři                          2\n"));
    EXPECT_EQ(vypis->document()->blockCount(), radky.size() + 1);
    EXPECT_EQ(vypis->font().family(), QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(vypis->font().pointSizeF(), 9.75);
    EXPECT_TRUE(vypis->font().fixedPitch());
    // Padded columns only line up on unwrapped lines.
    EXPECT_EQ(vypis->lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST(frmKontrolaTest, AReportClosedByAnEmptyLineEndsWithTwoLineBreaks) {
    frmKontrola okno(
        QStringLiteral("Výsledková listina - Kontrola"),
        QStringList{QStringLiteral("ZBÝVÁ"), QStringLiteral("  K1 kompletní"), QString()});
    // The empty last line still gets its own break, so the text ends in two breaks after
    // "kompletní".
    EXPECT_TRUE(okno.text().endsWith(QStringLiteral("kompletní\n\n")));
}

TEST(frmKontrolaTest, TextFillsTheWindowAsItGrows) {
    // The text constructor turns each CRLF into a single LF, as the text() check below shows.
    frmKontrola okno(QStringLiteral("Výsledková listina - Kontrola"), QStringLiteral("a\r\nb\r\n"));
    okno.show();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Výsledková listina - Kontrola"));
    auto* vypis = okno.findChild<QPlainTextEdit*>(QStringLiteral("txtVypis"));
    ASSERT_NE(vypis, nullptr);
    EXPECT_EQ(okno.text(), QStringLiteral("a\nb\n"));

    // The text box must grow by exactly the window's growth in both directions, so it is tied to
    // every edge of the window.
    const QSize predtim = vypis->size();
    okno.resize(okno.width() + 200, okno.height() + 100);
    QApplication::processEvents();
    EXPECT_EQ(vypis->width(), predtim.width() + 200);
    EXPECT_EQ(vypis->height(), predtim.height() + 100);
}

TEST(frmKontrolaTest, ZavritCloses) {
    frmKontrola okno(QStringLiteral("Startovní listina - Kontrola"), QStringList{"x"});
    okno.show();
    auto* zavrit = okno.findChild<QPushButton*>(QStringLiteral("cmdZavrit"));
    ASSERT_NE(zavrit, nullptr);
    EXPECT_EQ(zavrit->text(), QStringLiteral("&Zavřít"));
    QTest::mouseClick(zavrit, Qt::LeftButton);
    EXPECT_FALSE(okno.isVisible());
    // Closing through Zavřít counts as accepted, not rejected.
    EXPECT_EQ(okno.result(), QDialog::Accepted);
}

} // namespace
