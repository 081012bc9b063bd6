#pragma once

#include <QString>
#include <QStringList>

class Dialogy;
class PracovniData;
struct Zavod;

// Writes lines in Windows-1250 with CR LF through a save file, so that a
// failed write leaves a previous file whole. Returns an empty text on success,
// else the reason.
QString zapsatRadkyDoSouboru(const QStringList& radky, const QString& cesta);

// Rank the race, evaluate the cups and the club flags and write the results
// page, the complete data file or the results workbook to `cesta`. The race
// keeps the effects of the ranking when the file is written and stays as it
// was when not. Return an empty text on success, else the reason.
QString exportovatHtm(Zavod& zavod, const QString& cesta);
QString exportovatCsv(Zavod& zavod, const QString& cesta);
QString exportovatXlsx(Zavod& zavod, const QString& cesta);

// The outcome of an export into the data folder and the message that tells it.
struct VysledekExportu {
    bool zapsano = false;
    QString zprava;
};

// Write the results page, the complete data file or the results workbook into
// `slozkaDat` (made when missing), with the message naming the path written or
// not written.
VysledekExportu exportovatHtmDoSlozky(Zavod& zavod, const QString& slozkaDat);
VysledekExportu exportovatCsvDoSlozky(Zavod& zavod, const QString& slozkaDat);
VysledekExportu exportovatXlsxDoSlozky(Zavod& zavod, const QString& slozkaDat);

// Tells the outcome: the path written as a notice, a failure with the warning
// icon. Returns whether the file was written.
bool oznamitExport(const VysledekExportu& vysledek, Dialogy& dialogy);

// The export commands of the main window: each writes its fixed file in
// the data folder beside the program (made when missing) and reports the path,
// or a message naming the path when it could not be written. They work on the
// patrol records as they stand: bringing them up to date from the working
// tables and refreshing the results view is the window's part.
bool ExportHtm(PracovniData& data, Dialogy& dialogy, const QString& slozkaProgramu);
bool ExportCsv(PracovniData& data, Dialogy& dialogy, const QString& slozkaProgramu);
bool ExportXlsx(PracovniData& data, Dialogy& dialogy, const QString& slozkaProgramu);

inline const QString NazevSouboruVysledku = QStringLiteral("vysledky.htm");
inline const QString NazevKompletnihoPole = QStringLiteral("KompletniDatovePole.csv");
inline const QString NazevSesituVysledku = QStringLiteral("vysledky.xlsx");
