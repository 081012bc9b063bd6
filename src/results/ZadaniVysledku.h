#pragma once

#include "results/PoleVysledku.h"
#include "results/VysledekHlidky.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class Dialogy;
class Mrizka;
class PracovniData;

// A results row as the entry frame shows it.
struct NactenaHlidka {
    QString titulek;
    QString zavodnik1;
    QString zavodnik2;
    // The control rows with the kind the patrol's category gives them, and the
    // times; the abbreviations are not filled in.
    VstupVysledku pole;

    bool operator==(const NactenaHlidka&) const = default;
};

// The patrol of results row `radek`: the caption with its start number and
// category name, one line per racer, the control rows of its category, and the
// start (the planned one until the patrol has a final time) and finish.
NactenaHlidka nacistHlidku(const Zavod& zavod, const Mrizka& vysledkovaListina, int radek);

// Writes a confirmed result into the results row and the patrol record with the
// patrol's ID. Place, planned start, points, class and advancement stay.
void zapsatVysledekHlidky(PracovniData& data, int32_t id, const VysledekHlidky& vysledek);

// What the frame's confirmation stores in the patrol record (the record part of
// zapsatVysledekHlidky).
void zapsatVysledekDoHlidky(Hlidka& hlidka, const VysledekHlidky& vysledek);

// The control rows a patrol of the category with this abbreviation gets in the
// frame: their kinds, with the boxes' initial texts. A patrol without a category,
// or with one no category has, takes no control.
PoleOdJedne<RadekKontroly, PocetKontrol> radkyKontrolKategorie(const Zavod& zavod,
                                                               const QString& zkratkaKategorie);

// A time as the results table writes it ("H:MM:SS" or "HH:MM:SS") in the
// frame's three boxes, as a patrol is loaded.
PoleCasu rozdelitCasDoPoli(const QString& text);

// Whether two loads of the frame show the same boxes (which control rows, and
// of which kind): typed values then still belong where they stand.
bool stejneRozlozeniPoli(const VstupVysledku& a, const VstupVysledku& b);

// Browsing: the results table chooses the patrol the frame shows. Editing: the
// frame works on that patrol until its result is confirmed.
enum class RezimVysledku { Prohlizeni, Upravy };

// Entering results patrol by patrol. The patrol being edited is found by its ID,
// so that the table may be reordered or filtered in the meantime.
class ZadaniVysledku {
public:
    using ZobrazeniSouhrnu = std::function<void(const VysledekHlidky&)>;

    ZadaniVysledku(PracovniData& data, Dialogy& dialogy);

    int32_t idZpracovavaneHlidky() const { return m_id; }
    int radekZpracovavaneHlidky() const { return m_radek; }
    RezimVysledku rezim() const { return m_rezim; }
    void prohlizet() { m_rezim = RezimVysledku::Prohlizeni; }

    // Loads the table's current row; nullopt when the table has no patrol.
    std::optional<NactenaHlidka> nacistAktualniRadek();
    // "Upravit" works on exactly one selected patrol.
    bool upravitPovoleno() const;
    // "Upravit": false when the selection does not allow it.
    bool upravit();
    // "OK": applies the leaving rules of the boxes to `vstup`, computes the result
    // and, when the times are in order, shows it through `zobrazitSouhrn`, writes
    // it and returns to browsing. False (still editing) when the times are refused
    // or when a box's number was corrected to its limit: a typo is then shown
    // corrected (`opravenePole`) and the next "OK" stores it.
    bool potvrdit(VstupVysledku& vstup, const ZobrazeniSouhrnu& zobrazitSouhrn);
    // The patrol being edited as the results table now shows it, found by its
    // ID; nullopt when the table does not list it.
    std::optional<NactenaHlidka> nacistZpracovavanouHlidku() const;
    // The results-table row of the patrol in the frame, found by its ID; 0 when
    // the table does not show it.
    int radekZpracovavaneHlidkyVTabulce() const;
    // The box the last "OK" corrected, if that is why it stored nothing.
    std::optional<PolohaPoleVysledku> opravenePole() const { return m_opravenePole; }

private:
    PracovniData& m_data;
    Dialogy& m_dialogy;
    int32_t m_id = 0;
    int m_radek = 0;
    RezimVysledku m_rezim = RezimVysledku::Prohlizeni;
    std::optional<PolohaPoleVysledku> m_opravenePole;
};
