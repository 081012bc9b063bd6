#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Dialogy;
class PracovniData;
class TiskoveZarizeni;
struct Zavod;

// What the print button of a print window does, without the window: the CLI and
// the windows share it. Batch prints go item by item through HromadnyTisk;
// `vybrat` (when given) is told each item's index before it is handled, so that
// the window's list shows it.
using VyberPolozky = std::function<void(int index)>;

// The items of the club and category lists of the print windows: the trimmed
// names of clubs 1..PocetOddilu and categories 1..PocetKategorii, in slot order.
QStringList polozkyOddilu(const Zavod& zavod);
QStringList polozkyKategorii(const Zavod& zavod);

// A print window's print with nothing chosen: it says "Vyberte, co se má
// vytisknout." and gives false; the window prints nothing and stays open.
bool jeCoTisknout(bool zvoleno, Dialogy& dialogy);

// A club list item: one club or all of them.
struct VolbaOddilu {
    QString oddil;
    bool vsechny = false;
};

// A category list item: its slot (1..PocetKategorii) or all of them.
struct VolbaKategorie {
    int slot = 1;
    bool vsechny = false;
};

// Start list: the complete list, a club's (or every club's) or a category's (or
// every category's); a club or category without patrols is reported.
void tisknoutKompletniStartovniListinu(PracovniData& data, TiskoveZarizeni& z);
void tisknoutStartovniListinuOddilu(PracovniData& data, Dialogy& dialogy, TiskoveZarizeni& z,
                                    const VolbaOddilu& volba, const VyberPolozky& vybrat = {});
void tisknoutStartovniListinuKategorie(PracovniData& data, Dialogy& dialogy, TiskoveZarizeni& z,
                                       const VolbaKategorie& volba,
                                       const VyberPolozky& vybrat = {});

// Pre-presentation list: the start list is sorted by category first (and keeps
// that order), then the club or every club is printed, patrols or not.
void tisknoutPredprezentacniListinu(PracovniData& data, Dialogy& dialogy, TiskoveZarizeni& z,
                                    const VolbaOddilu& volba, const VyberPolozky& vybrat = {});
// The same pages for a preview: sorted is a copy, the start list stays as it is.
void ukazatPredprezentacniListinu(const PracovniData& data, Dialogy& dialogy, TiskoveZarizeni& z,
                                  const VolbaOddilu& volba, const VyberPolozky& vybrat = {});

// Result list: the tables are copied into the records and the records ranked,
// then the category or club (or each of them) is printed, or reported when no
// patrol belongs to it. The caller refreshes the results view afterwards.
void tisknoutVysledkyKategorie(PracovniData& data, Dialogy& dialogy, TiskoveZarizeni& z,
                               const VolbaKategorie& volba, const VyberPolozky& vybrat = {});
void tisknoutVysledkyOddilu(PracovniData& data, Dialogy& dialogy, TiskoveZarizeni& z,
                            const VolbaOddilu& volba, const VyberPolozky& vybrat = {});
// Copies the tables into the records and ranks them, as every result print does first.
void pripravitVysledkyKTisku(PracovniData& data);

// "Ostatní": the tables are copied into the records, then the chosen print.
enum class OstatniTisk { VrchniList, PoctyOddilu, PoctyKategorii, Legenda };
void tisknoutOstatni(PracovniData& data, TiskoveZarizeni& z, OstatniTisk tisk, bool naSirku);
