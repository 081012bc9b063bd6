#pragma once

#include <QString>

class Dialogy;
class Hodiny;
class PracovniData;

// The file commands of the main window: what they ask, write and read. The
// window applies its enabling states around them.
class SouborovePrikazy {
public:
    SouborovePrikazy(PracovniData& data, Dialogy& dialogy, Hodiny& hodiny, QString slozkaProgramu);

    static const QString FiltrSouboruZavodu;
    static const QString OtazkaNaUlozeni;

    // "Trasomat", or "Trasomat - " and the path while a race is open.
    static QString titulek(const QString& cesta);

    // Both by the one rule of where the program keeps its files.
    QString slozkaDat() const;
    QString slozkaDialogu() const;
    QString cestaNovehoZavodu() const;
    const QString& slozkaProgramu() const { return m_slozkaProgramu; }

    // A new race with the defaults at the path of a new race; tables filled.
    void NovySoubor();

    // Asks for a race file and reads it; false when cancelled or refused, and
    // then the race in memory is as it was.
    bool OtevritSoubor();
    // Reads the race file at `cesta` as Open does after the file was chosen
    // (the path given at start).
    bool otevritCestu(const QString& cesta);

    // Writes the race to its current path; false (after a message) when it
    // could not be written. The file it replaces is kept in `zalohy` first; when
    // that cannot be done, the race is saved all the same and a message says why
    // there is no backup.
    bool UlozitSoubor();

    // Asks for a path and writes there; false when cancelled or not written,
    // and then the previous path is kept.
    bool UlozitSouborJako();

    // Saving on request (closing, ending): a race still at a path ending with
    // "New.dat" is saved through the save dialog.
    bool ulozitNaPozadani();

    // The closing question; true when the race is closed (path cleared).
    // Nothing is closed when the user cancels or the save does not happen.
    bool ZavritSoubor();

    // The question before the program ends while a race is open; true when the
    // program may end. `sMoznostiStorno` offers Cancel (the "Konec" command).
    bool smiSkoncit(bool sMoznostiStorno);

private:
    PracovniData& m_data;
    Dialogy& m_dialogy;
    Hodiny& m_hodiny;
    QString m_slozkaProgramu;
};
