#pragma once

#include <QString>

// Every message box, question, input box and file dialog of the program goes
// through this interface: the window application shows Qt dialogs, the command
// line prints, and tests answer from a script.
class Dialogy {
public:
    enum class Ikona { Informace, Varovani, Otazka, Chyba };
    enum class Tlacitka { Ok, AnoNe, AnoNeStorno };
    // Storno also stands for a question closed by Escape or by its frame's
    // close button: that answers nothing, whatever the buttons were.
    enum class Odpoved { Ok, Ano, Ne, Storno };

    virtual ~Dialogy() = default;

    virtual Odpoved zprava(const QString& text, const QString& titulek, Ikona ikona,
                           Tlacitka tlacitka) = 0;

    // Returns the typed text, or an empty text when cancelled. The box takes at
    // most `nejviceZnaku` characters while typing (0: no limit).
    virtual QString vstup(const QString& vyzva, const QString& titulek, const QString& vychozi,
                          int nejviceZnaku) = 0;

    // `filtr` pairs a description and a pattern with "|":
    // "Soubory závodu (*.dat)|*.dat". Returns the chosen path or an empty text.
    // The dialogs start in `slozka`, made first when it is missing. Saving adds
    // the chosen filter's extension to a name typed without one and asks before
    // an existing file is replaced.
    virtual QString otevritSoubor(const QString& titulek, const QString& slozka,
                                  const QString& filtr) = 0;
    virtual QString ulozitSoubor(const QString& titulek, const QString& slozka,
                                 const QString& filtr) = 0;

    // A refusal of the user's input, or a notice of what was done: information
    // icon, title "Upozornění", button OK.
    void upozorneni(const QString& text) {
        zprava(text, QStringLiteral("Upozornění"), Ikona::Informace, Tlacitka::Ok);
    }

    // Something the program tried failed (a file read or written, the race
    // server, the results web server, a print): warning icon, title
    // "Upozornění", button OK. The text says what failed and why.
    void selhani(const QString& text) {
        zprava(text, QStringLiteral("Upozornění"), Ikona::Varovani, Tlacitka::Ok);
    }
};
