/*
 * Checks the helpers that name print output files on disk, using real temporary folders.
 * nazevTisku joins a print name and an item, bezpecnyNazevSouboru replaces or trims characters a
 * file system refuses, and nazevPdfTisku adds a timestamp. zalozitNovySoubor creates the first
 * free numbered file, while volnaCesta only proposes one. potvrditCestuPdf completes a chosen name
 * with ".pdf" and asks through the dialogs before an existing file is replaced.
 */
#include "print/SouborTisku.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SouborTiskuTest, NameOfAPrintOfOneItem) {
    // The item is trimmed and joined with a hyphen; a blank item leaves the bare print name, with
    // no trailing hyphen.
    EXPECT_EQ(nazevTisku(QStringLiteral("startovni-listina-oddilu"), QStringLiteral(" Brno ")),
              QStringLiteral("startovni-listina-oddilu-Brno"));
    EXPECT_EQ(nazevTisku(QStringLiteral("prukazy"), QStringLiteral("  ")),
              QStringLiteral("prukazy"));
}

TEST(SouborTiskuTest, FileNameKeepsLettersAndDropsWhatAFileSystemRefuses) {
    // Slashes, reserved punctuation and control characters each become "_"; spaces and dots are
    // stripped from both ends. Trace for "../../etc": the slashes give ".._.._etc", then the
    // leading dots go, leaving "_.._etc". Letters with diacritics and inner spaces stay.
    const QList<std::pair<QString, QString>> pripady = {
        {QStringLiteral("vysledkova-listina-kategorie-Mladší žáci"),
         QStringLiteral("vysledkova-listina-kategorie-Mladší žáci")},
        {QStringLiteral("oddil-TJ Sokol/Brno"), QStringLiteral("oddil-TJ Sokol_Brno")},
        {QStringLiteral("a\\b:c*d?e\"f<g>h|i"), QStringLiteral("a_b_c_d_e_f_g_h_i")},
        {QStringLiteral("x\ty\nz"), QStringLiteral("x_y_z")},
        {QStringLiteral(" ..\u0161ipka. . "), QStringLiteral("\u0161ipka")},
        {QStringLiteral("../../etc"), QStringLiteral("_.._etc")},
    };
    for (const auto& [nazev, ocekavano] : pripady)
        EXPECT_EQ(bezpecnyNazevSouboru(nazev), ocekavano) << nazev.toStdString();
}

// Two prints of the same name (the same second) never replace a file.
TEST(SouborTiskuTest, NewFileTakesTheNextFreeNumber) {
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QDir dir(slozka.path());
    const QString pripona = QStringLiteral(".pdf");

    // With the name free, the plain name comes back.
    const QString prvni = zalozitNovySoubor(slozka.path(), QStringLiteral("tisk"), pripona);
    EXPECT_EQ(prvni, dir.filePath(QStringLiteral("tisk.pdf")));
    QFile f(prvni);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("první tisk");
    f.close();

    // tisk.pdf now exists, so the next call gets "-2" and creates that file. The following call
    // therefore skips to "-3".
    EXPECT_EQ(zalozitNovySoubor(slozka.path(), QStringLiteral("tisk"), pripona),
              dir.filePath(QStringLiteral("tisk-2.pdf")));
    EXPECT_EQ(zalozitNovySoubor(slozka.path(), QStringLiteral("tisk"), pripona),
              dir.filePath(QStringLiteral("tisk-3.pdf")));
    // The first file still holds its text, so no call overwrote it.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("první tisk"));
    // A new file is created empty, which is what marks its number as taken.
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("tisk-3.pdf"))).size(), 0);

    // A folder in the way is a taken name as well.
    ASSERT_TRUE(dir.mkdir(QStringLiteral("jiny.pdf")));
    // A folder named jiny.pdf blocks that name just as a file would.
    EXPECT_EQ(zalozitNovySoubor(slozka.path(), QStringLiteral("jiny"), pripona),
              dir.filePath(QStringLiteral("jiny-2.pdf")));
}

TEST(SouborTiskuTest, AFolderThatIsNotThereGivesThePathAndCreatesNothing) {
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString chybi = QDir(slozka.path()).filePath(QStringLiteral("neni"));
    // The missing folder is neither created nor reported: the path is built as if it were there.
    EXPECT_EQ(zalozitNovySoubor(chybi, QStringLiteral("tisk"), QStringLiteral(".pdf")),
              QDir(chybi).filePath(QStringLiteral("tisk.pdf")));
    EXPECT_FALSE(QFileInfo::exists(chybi));
}

// The preview's PDF is named as the print's PDF: the print, then the time.
TEST(SouborTiskuTest, PdfNameIsThePrintAndTheTime) {
    const QDateTime cas(QDate(2026, 5, 2), QTime(14, 15, 3));
    // The time is appended as year, month, day, then hour, minute, second: 2 May 2026 14:15:03
    // gives "-20260502-141503". The slash in "Muži/A" becomes "_", as in file names.
    EXPECT_EQ(nazevPdfTisku(QStringLiteral("vysledkova-listina-kategorie-Muži/A"), cas),
              QStringLiteral("vysledkova-listina-kategorie-Muži_A-20260502-141503"));
}

// The proposed name never names a file that exists, and nothing is created.
TEST(SouborTiskuTest, ProposedPathIsFreeAndLeftUncreated) {
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QDir dir(slozka.path());
    const QString pripona = QStringLiteral(".pdf");
    // Unlike zalozitNovySoubor, nothing is written to disk here.
    EXPECT_EQ(volnaCesta(slozka.path(), QStringLiteral("tisk"), pripona),
              dir.filePath(QStringLiteral("tisk.pdf")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("tisk.pdf"))));

    for (const char* nazev : {"tisk.pdf", "tisk-2.pdf"}) {
        QFile f(dir.filePath(QString::fromLatin1(nazev)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // With tisk.pdf and tisk-2.pdf taken, the first free number is 3.
    EXPECT_EQ(volnaCesta(slozka.path(), QStringLiteral("tisk"), pripona),
              dir.filePath(QStringLiteral("tisk-3.pdf")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("tisk-3.pdf"))));
}

// A chosen name without an extension gets ".pdf"; a file of that name is
// replaced only when the user says so (the dialog asked about the bare name).
TEST(SouborTiskuTest, ChosenPdfNameIsCompletedAndAFileReplacedOnlyOnYes) {
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QDir dir(slozka.path());
    const QString bezPripony = dir.filePath(QStringLiteral("vysledky"));
    const QString pdf = bezPripony + QStringLiteral(".pdf");
    SkriptovaneDialogy dialogy;

    // An empty choice, meaning the dialog was cancelled, stays empty without a question.
    EXPECT_EQ(potvrditCestuPdf(QString(), dialogy), QString());
    EXPECT_EQ(potvrditCestuPdf(bezPripony, dialogy), pdf);
    // A name with its extension: the dialog has asked about it already.
    EXPECT_EQ(potvrditCestuPdf(pdf, dialogy), pdf);
    // None of the three calls above asked anything.
    EXPECT_TRUE(dialogy.volani().isEmpty());

    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The scripted answer No makes the call return an empty path, as if cancelled.
    dialogy.odpovedet(Dialogy::Odpoved::Ne);
    EXPECT_EQ(potvrditCestuPdf(bezPripony, dialogy), QString());
    ASSERT_EQ(dialogy.volani().size(), 1);
    const SkriptovaneDialogy::Volani& otazka = dialogy.volani()[0];
    // The question names the completed ".pdf" path in native separators.
    EXPECT_EQ(otazka.text, QStringLiteral("Soubor %1 již existuje.\nChcete jej nahradit?")
                               .arg(QDir::toNativeSeparators(pdf)));
    EXPECT_EQ(otazka.tlacitka, Dialogy::Tlacitka::AnoNe);
    EXPECT_EQ(otazka.ikona, Dialogy::Ikona::Varovani);

    dialogy.odpovedet(Dialogy::Odpoved::Ano);
    // After Yes the existing file's path is returned for replacing; every scripted answer must
    // have been used.
    EXPECT_EQ(potvrditCestuPdf(bezPripony, dialogy), pdf);
    EXPECT_TRUE(dialogy.vseSpotrebovano());
}

} // namespace
