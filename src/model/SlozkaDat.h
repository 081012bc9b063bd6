#pragma once

#include <QString>
#include <QStringList>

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

// The file that makes a copy portable wherever it lies.
inline const QString ZnackaPrenosneKopie = QStringLiteral("prenosna-kopie");

// A copy that runs from its build folder or from a folder it was copied to (a
// USB stick) is portable. A copy under a prefix this build installs itself to
// is installed, unless `ZnackaPrenosneKopie` lies beside it.
bool jePrenosnaKopie(const QString& slozkaProgramu, const QStringList& prefixyInstalace);

// A portable copy that may write into its folder keeps its files in "data"
// beside its executable, and its file dialogs start in its own folder. Any
// other copy (installed, or on a read-only medium) keeps them in "Trasomat" in
// the user's documents folder, root too, and its dialogs start there. An
// installed copy never writes under its prefix, even where root could. Nothing
// is created here: the data folder is made when something is written into it
// or a file dialog starts in it.
UmisteniDat umisteniDat(const QString& slozkaProgramu);

// The same rule with the documents folder, the portability and the write check given.
UmisteniDat umisteniDat(const QString& slozkaProgramu, const QString& slozkaDokumentu,
                        bool prenosna, const LzeZapsat& lzeZapsat);

// The default file of a new race, "New.dat" in the data folder.
QString cestaNovehoZavodu(const QString& slozkaProgramu);

// The folder a file dialog starts in, made when missing: a dialog started in a
// missing folder would start in its parent with the folder's name typed in as
// the file's name. Where it cannot be made, the nearest folder above it that
// exists; empty when there is none.
QString pripravitSlozkuDialogu(const QString& slozka);

// Tries to create a file in the folder. Permission bits alone do not answer
// it: root may write where they forbid it, and a read-only medium refuses
// everyone whatever they say.
bool lzeZapsatDoSlozky(const QString& slozka);
