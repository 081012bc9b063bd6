/*
 * Decides what a typed character does in the start list's entry row, with no widgets involved.
 * reakceNaKlavesu checks Enter first, then Space, then the field's kind (name, digits, or a list),
 * and the povolenZnak rules decide what a box accepts. Space moves the focus along dalsiPole,
 * which skips the second member and the second club for a single racer.
 */
#include "entry/KlavesyZadani.h"

#include "model/Win1250.h"

namespace {

using Druh = ReakceKlavesy::Druh;

bool jeJmeno(PoleZadani pole) {
    return pole == PoleZadani::Prijmeni1 || pole == PoleZadani::Jmeno1 ||
           pole == PoleZadani::Prijmeni2 || pole == PoleZadani::Jmeno2;
}

bool jeCiselne(PoleZadani pole) {
    switch (pole) {
    case PoleZadani::StartovniCislo:
    case PoleZadani::Rocnik1:
    case PoleZadani::Rocnik2:
    case PoleZadani::StartCasHod:
    case PoleZadani::StartCasMin:
    case PoleZadani::StartCasSek:
        return true;
    default:
        return false;
    }
}

// Where Space moves the focus; none for the check boxes, which Space toggles.
std::optional<PoleZadani> dalsiPole(PoleZadani pole, bool jednotlivec) {
    switch (pole) {
    case PoleZadani::StartovniCislo:
        return PoleZadani::Prijmeni1;
    case PoleZadani::Prijmeni1:
        return PoleZadani::Jmeno1;
    case PoleZadani::Jmeno1:
        return PoleZadani::Rocnik1;
    case PoleZadani::Rocnik1:
        // A single racer has no second member, so the year leads straight to the club.
        return jednotlivec ? PoleZadani::Oddil1 : PoleZadani::Prijmeni2;
    case PoleZadani::Prijmeni2:
        return PoleZadani::Jmeno2;
    case PoleZadani::Jmeno2:
        return PoleZadani::Rocnik2;
    case PoleZadani::Rocnik2:
        return PoleZadani::Oddil1;
    case PoleZadani::Oddil1:
        // The second club is skipped for a single racer as well.
        return jednotlivec ? PoleZadani::Kategorie : PoleZadani::Oddil2;
    case PoleZadani::Oddil2:
        return PoleZadani::Kategorie;
    case PoleZadani::Kategorie:
        return PoleZadani::StartCasHod;
    case PoleZadani::StartCasHod:
        return PoleZadani::StartCasMin;
    case PoleZadani::StartCasMin:
        return PoleZadani::StartCasSek;
    case PoleZadani::StartCasSek:
        // The last time field wraps to the start number, ready for the next patrol.
        return PoleZadani::StartovniCislo;
    case PoleZadani::Jednotlivec:
    case PoleZadani::PridavatNeustale:
        return std::nullopt;
    }
    // Reached only by a value outside the listed enumerators.
    return std::nullopt;
}

} // namespace

bool povolenZnakJmena(char32_t znak) {
    // Backspace is accepted before the lookup; its code, 8, lies outside every allowed range.
    if (znak == KlavesaBackspace)
        return true;
    const auto kod = Win1250::bajt(znak);
    // A character with no Windows-1250 byte is refused.
    if (!kod)
        return false;
    return (*kod >= 33 && *kod <= 126) || (*kod >= 128 && *kod <= 169) || *kod >= 171;
}

bool povolenZnakCislic(char32_t znak) {
    return (znak >= U'0' && znak <= U'9') || znak == KlavesaBackspace;
}

bool povolenZnakCislicNeboEnter(char32_t znak) {
    return znak == KlavesaEnter || povolenZnakCislic(znak);
}

ReakceKlavesy reakceNaKlavesu(PoleZadani pole, char32_t znak, bool jednotlivec) {
    // Enter confirms the row from any field, before that field's own rules are checked.
    if (znak == KlavesaEnter)
        return {Druh::Potvrdit, std::nullopt};
    // Space is handled before the field rules, so it moves the focus instead of being typed, and a
    // name box never receives it.
    if (znak == KlavesaMezernik) {
        if (const auto cil = dalsiPole(pole, jednotlivec))
            return {Druh::Presunout, cil};
        // On a check box, Space passes through and toggles it.
        return {Druh::Propustit, std::nullopt};
    }
    if (jeJmeno(pole))
        return {povolenZnakJmena(znak) ? Druh::Propustit : Druh::Zahodit, std::nullopt};
    if (jeCiselne(pole))
        return {povolenZnakCislic(znak) ? Druh::Propustit : Druh::Zahodit, std::nullopt};
    // A copying key is not handed on to the list's type-ahead, which would move
    // the choice away from the copied club. A single racer has no second club to
    // copy to, and the key searches the list as any other.
    if (znak == U'C' || znak == U'c') {
        // In a patrol's first club list, "c" copies the club and jumps to the category. In the
        // second club list, it copies without moving.
        if (pole == PoleZadani::Oddil1 && !jednotlivec)
            return {Druh::KopirovatOddil, PoleZadani::Kategorie};
        if (pole == PoleZadani::Oddil2)
            return {Druh::KopirovatOddil, std::nullopt};
    }
    // Any other key in a list, including "c" in the category list, goes to the control.
    return {Druh::Propustit, std::nullopt};
}
