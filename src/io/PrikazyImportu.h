#pragma once

#include <QString>

class Dialogy;
class PracovniData;

enum class FormatImportu { Csv, Cs2 };

// The two import commands of the main window. Each asks for a registration
// file and, when the file is accepted, replaces the race with a new one at the
// path of a new race and fills the working tables. They return false when the
// dialog was cancelled, the file could not be read or it was refused; the race
// and the tables are then as they were.
bool ImportCsv(PracovniData& data, Dialogy& dialogy, const QString& slozkaProgramu);
bool ImportCs2(PracovniData& data, Dialogy& dialogy, const QString& slozkaProgramu);

// The import's open dialog: the chosen path, trimmed, or an empty text.
QString zvolitSouborImportu(FormatImportu format, Dialogy& dialogy, const QString& slozkaProgramu);

// Imports a given file the same way, without the file dialog.
bool importovatSoubor(FormatImportu format, const QString& cesta, PracovniData& data,
                      Dialogy& dialogy, const QString& cestaNovehoZavodu);
