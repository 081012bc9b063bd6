// A file that cannot be read or written is reported with the warning icon and
// the reason; a refusal of the user's input keeps the information icon.

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "io/PrikazyExportu.h"
#include "io/PrikazyImportu.h"
#include "model/VychoziZavod.h"
#include "print/ZaznamTisku.h"
#include "print/malovani/PdfZarizeni.h"
#include "print/ui/frmNahledTisku.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Prostredi {
    Prostredi() : data(nahoda) {
        naplnitVychozimiHodnotami(data.zavod(), nahoda);
        NaplnitTabulky(data);
    }
    QString cesta(const QString& nazev) const { return QDir(slozka.path()).filePath(nazev); }
    void zapsat(const QString& nazev, const QByteArray& obsah) const {
        QFile f(cesta(nazev));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }

    QTemporaryDir slozka;
    PevnyNahodnyZdroj nahoda;
    PracovniData data;
    SkriptovaneDialogy dialogy;
};

struct Pripad {
    const char* popis;
    // Makes the failure happen; returns the file's path.
    std::function<QString(Prostredi&)> provest;
    Dialogy::Ikona ikona;
    // The reason the message ends with.
    QString duvod;
};

const QString ChybiSlozka = QStringLiteral("Složka, ve které má soubor být, neexistuje.");

TEST(ChybySouboru, FailuresWarnAndSayWhyRefusalsInform) {
    const Pripad pripady[] = {
        {"import of a file that is not there",
         [](Prostredi& p) {
             const QString c = p.cesta(QStringLiteral("prihlasky.csv"));
             importovatSoubor(FormatImportu::Csv, c, p.data, p.dialogy,
                              p.cesta(QStringLiteral("New.dat")));
             return c;
         },
         Dialogy::Ikona::Varovani, QStringLiteral("Soubor neexistuje.")},
        {"export where a folder stands",
         [](Prostredi& p) {
             QDir(p.slozka.path()).mkpath(QStringLiteral("data/vysledky.htm"));
             ExportHtm(p.data, p.dialogy, p.slozka.path());
             return p.cesta(QStringLiteral("data/vysledky.htm"));
         },
         Dialogy::Ikona::Varovani, QStringLiteral("Cesta vede ke složce, ne k souboru.")},
        {"PDF of the preview into a folder that is not there",
         [](Prostredi& p) {
             ZaznamTisku zaznam;
             QPrinter tiskarna;
             frmNahledTisku nahled(zaznam, tiskarna, p.dialogy, p.slozka.path(),
                                   QStringLiteral("Průkazy"));
             const QString c = p.cesta(QStringLiteral("neni/prukazy.pdf"));
             p.dialogy.vybratSoubor(c);
             nahled.findChild<QAction*>(QStringLiteral("cmdUlozitPdf"))->trigger();
             return c;
         },
         Dialogy::Ikona::Varovani, ChybiSlozka},
        // The file is there and read; its content is refused.
        {"import of a file of the wrong form",
         [](Prostredi& p) {
             p.zapsat(QStringLiteral("spatny.csv"), "a;b\r\n");
             importovatSoubor(FormatImportu::Csv, p.cesta(QStringLiteral("spatny.csv")), p.data,
                              p.dialogy, p.cesta(QStringLiteral("New.dat")));
             return QString();
         },
         Dialogy::Ikona::Informace, QStringLiteral("Chybný tvar souboru.")},
    };
    for (const Pripad& pripad : pripady) {
        Prostredi p;
        const QString soubor = pripad.provest(p);
        QList<SkriptovaneDialogy::Volani> zpravy;
        for (const auto& v : p.dialogy.volani())
            if (v.druh == SkriptovaneDialogy::Druh::Zprava)
                zpravy.append(v);
        ASSERT_EQ(zpravy.size(), 1) << pripad.popis;
        EXPECT_EQ(zpravy[0].ikona, pripad.ikona) << pripad.popis;
        EXPECT_EQ(zpravy[0].titulek, QStringLiteral("Upozornění")) << pripad.popis;
        EXPECT_TRUE(zpravy[0].text.endsWith(pripad.duvod))
            << pripad.popis << ": " << zpravy[0].text.toStdString();
        EXPECT_TRUE(zpravy[0].text.contains(QDir::toNativeSeparators(soubor)))
            << pripad.popis << ": " << zpravy[0].text.toStdString();
    }
}

// The PDF the program writes when there is no printer says why it failed, in Czech.
TEST(ChybySouboru, PdfThatCannotBeWrittenSaysWhy) {
    QTemporaryDir slozka;
    PdfZarizeni pdf(QDir(slozka.path()).filePath(QStringLiteral("neni/tisk.pdf")));
    pdf.nastavStranku(TiskoveZarizeni::PapirA4, TiskoveZarizeni::Orientace::NaVysku, 16838, 11906);
    pdf.tisk(100, 100, QStringLiteral("Startovní listina"));
    EXPECT_EQ(pdf.dokoncit(), ChybiSlozka);
}

} // namespace
