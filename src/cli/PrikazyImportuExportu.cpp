/*
 * Runs the import and export commands of trasomat-cli through the same working data and table
 * steps the window uses. Each command builds a fresh PracovniData with a system random source.
 * Importing fills the data from a registration file, copies the tables back into the race records
 * and writes the race file. Exporting opens a race file, fills the tables from it and hands the
 * race to a writer function that returns an error text.
 */
#include "cli/PrikazyImportuExportu.h"

#include "cli/DialogyNaChybovyVystup.h"
#include "cli/OtevreniZavodu.h"
#include "dialogs/Dialogy.h"
#include "io/PrikazyExportu.h"
#include "io/PrikazyImportu.h"
#include "model/AtomickyZapis.h"
#include "model/NahodnyZdroj.h"
#include "model/SouborZavodu.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

namespace {

constexpr int Uspech = 0;
constexpr int Odmitnuti = 1;

int importovat(FormatImportu format, const QString& vstup, const QString& vystup,
               QTextStream& chyby) {
    SystemovyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    // Messages that the import would show as dialogs are written to `chyby` without their titles.
    DialogyNaChybovyVystup dialogy(chyby, DialogyNaChybovyVystup::Titulek::Vynechat);
    if (!importovatSoubor(format, vstup, data, dialogy, vystup))
        return Odmitnuti;
    // Saving takes the records from the tables, as it does in the window.
    UlozitTabulkyDoZaznamu(data);
    return zapsatZavodCli(vystup, data.zavod(), chyby) ? Uspech : Odmitnuti;
}

int exportovat(const QString& vstup, const QString& vystup, bool zTabulek,
               QString (*zapsat)(Zavod&, const QString&), QTextStream& chyby) {
    SystemovyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    if (!otevritZavodCli(vstup, data.zavod(), nahoda, chyby))
        return Odmitnuti;
    NaplnitTabulky(data);
    // The results page is made from the results tab, whose opening first takes
    // the records from the tables.
    if (zTabulek)
        UlozitTabulkyDoZaznamu(data);
    // The writer returns an empty string when the file was written; any other text is the reason
    // it was not, and it is printed with the output path.
    const QString chybaZapisu = zapsat(data.zavod(), vystup);
    if (!chybaZapisu.isEmpty()) {
        chyby << zpravaNelzeUlozit(vystup, chybaZapisu) << '\n';
        return Odmitnuti;
    }
    return Uspech;
}

} // namespace

int importCsv(const QString& vstup, const QString& vystup, QTextStream& chyby) {
    return importovat(FormatImportu::Csv, vstup, vystup, chyby);
}

int importCs2(const QString& vstup, const QString& vystup, QTextStream& chyby) {
    return importovat(FormatImportu::Cs2, vstup, vystup, chyby);
}

int exportHtm(const QString& vstup, const QString& vystup, QTextStream& chyby) {
    // Only the HTM export passes true, so only the results page is written after the tables have
    // been copied back into the records.
    return exportovat(vstup, vystup, true, exportovatHtm, chyby);
}

int exportCsv(const QString& vstup, const QString& vystup, QTextStream& chyby) {
    return exportovat(vstup, vystup, false, exportovatCsv, chyby);
}

int exportXlsx(const QString& vstup, const QString& vystup, QTextStream& chyby) {
    return exportovat(vstup, vystup, false, exportovatXlsx, chyby);
}
