/*
 * Keeps the entry points' buffers in function-local statics, so their memory is allocated once and
 * reused from input to input.
 */
#include "PametFuzzeru.h"

#include "model/SouborZavodu.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace {
constexpr int PocetKusu = 4;
}

const QByteArray& souborZavoduZeVstupu(const uint8_t* data, size_t velikost) {
    static QByteArray soubor(VelikostSouboruZavodu, '\0');
    const size_t delka = std::min<size_t>(velikost, VelikostSouboruZavodu);
    char* cil = soubor.data();
    // An empty input copies nothing, so its pointer never reaches memcpy; the zeroing below still
    // clears what the last input left.
    if (delka > 0)
        std::memcpy(cil, data, delka);
    std::memset(cil + delka, 0, VelikostSouboruZavodu - delka);
    return soubor;
}

Zavod& zavodFuzzeru(int cislo) {
    static std::array<std::unique_ptr<Zavod>, PocetKusu> zavody;
    // at() throws for a number outside 0 to 3; each record is made on first use.
    std::unique_ptr<Zavod>& zavod = zavody.at(static_cast<size_t>(cislo));
    if (!zavod)
        zavod = std::make_unique<Zavod>();
    return *zavod;
}

QByteArray& bajtyFuzzeru(int cislo) {
    static std::array<QByteArray, PocetKusu> bajty;
    return bajty.at(static_cast<size_t>(cislo));
}
