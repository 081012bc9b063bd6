#pragma once

#include <QString>

#include <functional>

// Where the program keeps the races and files it writes.
struct UmisteniDat {
    // New races, exports, the cup summary's files, PDFs without a printer.
    QString slozkaDat;
    // Where the file dialogs start.
    QString slozkaDialogu;
};

// Whether the program may write into a folder.
using LzeZapsat = std::function<bool(const QString& slozka)>;

// A program run from a folder it may write (a USB stick, the build folder)
// keeps its files in "data" beside its executable, and its file dialogs start
// in its own folder. An installed program, whose folder cannot be written,
// keeps them in "Trasomat" in the user's documents folder; its dialogs start
// there (or in the documents folder while that one does not exist yet). The
// data folder is created only when something is written into it.
UmisteniDat umisteniDat(const QString& slozkaProgramu);

// The same rule with the documents folder and the write check given.
UmisteniDat umisteniDat(const QString& slozkaProgramu, const QString& slozkaDokumentu,
                        const LzeZapsat& lzeZapsat);

// The default file of a new race, "New.dat" in the data folder.
QString cestaNovehoZavodu(const QString& slozkaProgramu);

// Tries to create a file in the folder. Permission bits alone do not answer
// it: root may write where they forbid it, and a read-only medium refuses
// everyone whatever they say.
bool lzeZapsatDoSlozky(const QString& slozka);
