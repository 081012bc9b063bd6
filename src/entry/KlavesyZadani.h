#pragma once

#include <optional>

// The controls of the start list's entry row, in the order a registration desk
// types a patrol.
enum class PoleZadani {
    StartovniCislo,
    Prijmeni1,
    Jmeno1,
    Rocnik1,
    Prijmeni2,
    Jmeno2,
    Rocnik2,
    Oddil1,
    Oddil2,
    Kategorie,
    StartCasHod,
    StartCasMin,
    StartCasSek,
    Jednotlivec,
    PridavatNeustale,
};

// What a typed character does in an entry control.
struct ReakceKlavesy {
    enum class Druh {
        Propustit,      // the control takes the key as usual
        Zahodit,        // the key is discarded
        Potvrdit,       // the entry row is confirmed (OK)
        Presunout,      // the focus moves to `cil`; the key itself is discarded
        KopirovatOddil, // the club is copied to the other club list; then the focus
                        // moves to `cil` when there is one
    };

    Druh druh;
    std::optional<PoleZadani> cil;

    bool operator==(const ReakceKlavesy&) const = default;
};

inline constexpr char32_t KlavesaEnter = 13;
inline constexpr char32_t KlavesaMezernik = 32;
inline constexpr char32_t KlavesaBackspace = 8;

// Keys a name box takes: Backspace, or a character whose Windows-1250 code is
// 33–126, 128–169 or 171–255. A space or a character the code page lacks is refused.
bool povolenZnakJmena(char32_t znak);

// Keys a digit box takes: 0–9 and Backspace.
bool povolenZnakCislic(char32_t znak);
// The same in a window whose Enter confirms: Enter passes too.
bool povolenZnakCislicNeboEnter(char32_t znak);

// The reaction to a character typed into an entry control; `jednotlivec` is the
// state of "jed." (while it is checked, the second club list holds the single-racer mark).
ReakceKlavesy reakceNaKlavesu(PoleZadani pole, char32_t znak, bool jednotlivec);
