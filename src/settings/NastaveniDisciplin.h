#pragma once

#include "model/Zavod.h"

#include <QString>
#include <QStringList>

class Dialogy;
class Mrizka;
class PracovniData;

// Rules of the discipline settings: the list of the twelve controls, the table of
// the categories that take a control, storing and clearing a control.

// Columns of the category table of the discipline window.
namespace PlneniKategorii {
enum Sloupec {
    Poradi = 0,
    Nazev,
    Zkratka,
    Plni, // "ano"/"ne" for the control shown
};
}
inline constexpr int SloupcuPlneniKategorii = PlneniKategorii::Plni + 1;

// Longest name and abbreviation the user may type.
inline constexpr int MaxDelkaNazvuKontroly = 34;
inline constexpr int MaxDelkaZkratkyKontroly = 3;

// Line of control `kontrola` (1..12) in the list: number, abbreviation padded to
// its width, " - " and the name, so that the columns line up in a fixed font.
QString radekSeznamuKontrol(int kontrola, const Disciplina& disciplina);
QStringList seznamKontrol(const Zavod& zavod);

// Header row and one row per category with the flag column empty; row 1 becomes
// the current row.
void naplnitTabulkuPlneni(Mrizka& tabulka, const Zavod& zavod);

// The flag column from control `kontrola`.
void zobrazitPlneni(Mrizka& tabulka, const Zavod& zavod, int kontrola);

// Sets the flag of the current row only, even when more rows are selected.
void nastavitPlneniAktualnihoRadku(Mrizka& tabulka, bool plni);

// Refuses a command on the selected control when no line is selected
// (`kontrola` 0).
bool jeVybranaKontrola(Dialogy& dialogy, int kontrola);

// Messages refusing the typed name and abbreviation for control `kontrola`, in
// the order they are shown; empty when the control may be stored.
QStringList chybyKontroly(const Zavod& zavod, int kontrola, const QString& nazev,
                          const QString& zkratka);

struct UpravenaKontrola {
    QString nazev;
    QString zkratka;
    bool diskvalifikacni = false;
};

// Checks and stores the edited control with the flags of the category table,
// then rewrites the results' control headers. Every refusal is shown; false
// when something was refused and nothing was stored.
bool ulozitKontrolu(PracovniData& data, Dialogy& dialogy, int kontrola,
                    const UpravenaKontrola& uprava, const Mrizka& tabulka);

// Clears control `kontrola` (0: none selected, refused) and its results in the
// records and in every row of the results table, then rewrites the control
// headers. The patrols' totals stay until their results are confirmed again.
bool smazatKontrolu(PracovniData& data, Dialogy& dialogy, int kontrola);
