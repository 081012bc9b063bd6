#pragma once

#include "model/OtiskSouboru.h"
#include "model/ZamekZavodu.h"

#include <QString>
#include <memory>
#include <optional>

class Dialogy;
class Hodiny;
class PracovniData;

// The file commands of the main window: what they ask, write and read. The
// window applies its enabling states around them.
//
// The race file open is held by this copy of the program (ZamekZavodu) from its
// opening or first save to its closing. A race another copy holds is opened
// read-only (saved only under another name) or as a copy (a new race); before
// a save the file is checked to be still the one read or last written.
class SouborovePrikazy {
public:
    SouborovePrikazy(PracovniData& data, Dialogy& dialogy, Hodiny& hodiny, QString slozkaProgramu);
    ~SouborovePrikazy();

    static const QString FiltrSouboruZavodu;
    static const QString OtazkaNaUlozeni;

    // "Trasomat", or "Trasomat - " and the path while a race is open, and
    // " (jen pro čtení)" after it for a race this copy cannot save there, or
    // " (obnovený, neuložený)" for a race taken back after a crash and not
    // saved since: it looks like its file but holds more.
    static QString titulek(const QString& cesta, bool jenProCteni = false,
                           bool obnovenyNeulozeny = false);
    QString titulek() const;
    // A race on a server: "Trasomat - <race> na <server> (<desk>)".
    static QString titulekServeru(const QString& zavod, const QString& hostitel,
                                  const QString& pracoviste);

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

    // A race taken back after a crash that belongs to the file `cesta`: held
    // as an opened race is, or read-only when it cannot be.
    void prevzitObnovenyZavod(const QString& cesta);
    // The race open was taken back after a crash; a save or closing ends that.
    void oznacitObnoveny() { m_obnovenyNeulozeny = true; }

    // The race open was read from or saved to its file and stays its (not a
    // new, imported or copied race).
    bool zavodMaSoubor() const;
    bool jenProCteni() const { return m_jenProCteni; }

    // "Uložit": writes the race to its current path; false (after a message)
    // when it could not be written. A race without a file of its own (still at
    // a path ending with "New.dat", or read-only) is saved through the save
    // dialog. The file it replaces is kept in `zalohy`; when that cannot be
    // done, the race is saved all the same and a message says why there is no
    // backup.
    bool UlozitSoubor();

    // Asks for a path and writes there; false when cancelled or not written,
    // and then the previous path is kept.
    bool UlozitSouborJako();

    // The closing question; true when the race is closed (path cleared).
    // Nothing is closed when the user cancels or the save does not happen.
    bool ZavritSoubor();

    // The question before the program ends while a race is open; true when the
    // program may end. `sMoznostiStorno` offers Cancel (the "Konec" command).
    bool smiSkoncit(bool sMoznostiStorno);

    // The race is no longer open: its file is free for other copies.
    void uvolnitZavod();

private:
    enum class Pristup { Zamceno, JenProCteni, Kopie, Zruseno };
    Pristup zamknoutKOtevreni(const QString& cesta);
    // A lock left by a copy that is gone: taken over when the user agrees.
    bool prevzitOpusteny(const QString& cesta, ZamekZavodu::Pokus& pokus);
    bool zapsatDo(const QString& cesta);
    bool otiskSeZmenil(const QString& cesta) const;

    PracovniData& m_data;
    Dialogy& m_dialogy;
    Hodiny& m_hodiny;
    QString m_slozkaProgramu;

    std::unique_ptr<ZamekZavodu> m_zamek;
    bool m_jenProCteni = false;
    bool m_obnovenyNeulozeny = false;
    // The current file as this copy read or last wrote it.
    std::optional<OtiskSouboru> m_otisk;
};
