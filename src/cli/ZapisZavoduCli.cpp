/*
 * Saves a race file for the command line only while holding the race's lock. It tries to lock,
 * takes over a lock whose holder is seen gone, then clears leftover unfinished writes and saves.
 * Any failure writes one message line to the error stream and returns false.
 */
#include "cli/ZapisZavoduCli.h"

#include "model/AtomickyZapis.h"
#include "model/Hodiny.h"
#include "model/SouborZavodu.h"
#include "model/ZamekZavodu.h"

bool zapsatSouborZavoduCli(const Zavod& zavod, const QString& cesta, QTextStream& chyby) {
    const auto nelzeUlozit = [&](const QString& duvod) {
        chyby << zpravaNelzeUlozit(cesta, duvod) << '\n';
        return false;
    };
    const SystemoveHodiny hodiny;
    ZamekZavodu::Pokus pokus = ZamekZavodu::zamknout(cesta, hodiny.ted());
    // A damaged lock may be one being written: only a holder seen gone is replaced.
    if (pokus.stav == ZamekZavodu::Stav::Opusteny && pokus.drzitel)
        pokus = ZamekZavodu::prevzit(cesta, pokus.nalezeny, hodiny.ted());
    if (pokus.stav == ZamekZavodu::Stav::Chyba)
        return nelzeUlozit(pokus.chyba);
    // Anything else, a live holder or a takeover that did not lock, is refused.
    if (pokus.stav != ZamekZavodu::Stav::Zamceno) {
        chyby << zpravaNelzePrepsat(cesta, pokus.drzitel) << '\n';
        return false;
    }
    odstranitNedokonceneZapisy(cesta, VelikostSouboruZavodu);
    if (const QString chyba = ulozitZavod(zavod, cesta); !chyba.isEmpty())
        return nelzeUlozit(chyba);
    return true;
}
