#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

struct Zavod;

// A cup summed over several saved races: participants recognised across the
// races by the personal data chosen, their points per race and the total of
// their best results, written as a plain and an edited semicolon file.

inline constexpr int MaxNactenychZavodu = 10;
// Identifiers of the registration database start here; smaller ones were drawn
// by the program and identify nobody across races.
inline constexpr int32_t PrvniIdDatabaze = 100000001;

// The part of a patrol that the summary uses; texts trimmed.
struct HlidkaSumarizace {
    QString Prijmeni1;
    QString Jmeno1;
    QString Rocnik1;
    QString Oddil1;
    QString Prijmeni2;
    QString Jmeno2;
    QString Rocnik2;
    QString Oddil2;
    QString ZkratkaKategorie;
    float Body = 0;
    int32_t ID = 0;
};

// One loaded race: its general information (trimmed) and its patrols 1..PocetHlidek.
struct NactenyZavod {
    QString NazevZavodu;
    QString Poradatel;
    QString MistoKonani;
    QString Datum;
    QList<HlidkaSumarizace> Hlidky;
};

// A participant keeps the identity of the patrol that created it (its Body unused).
struct UcastnikPoharu {
    HlidkaSumarizace identita;
    std::array<float, MaxNactenychZavodu> BodyZavodu{}; // 0 where not found
    float Celkem = 0;
};

// The six comparison switches, index 1 to 6: ID, first names, surnames, clubs,
// age category, birth years (index 0 unused).
using PorovnavaciPrepinace = std::array<bool, 7>;
inline constexpr PorovnavaciPrepinace VsechnaPorovnani{false, true, true, true, true, true, true};

struct NastaveniSumarizace {
    QString pocetZapocitavanych = QStringLiteral("3"); // the number box as typed
    PorovnavaciPrepinace porovnavat = VsechnaPorovnani;
    bool csvStrohy = true;
    bool csvUpraveny = true;
};

NactenyZavod nactenyZavod(const Zavod& zavod);

// The three log lines of a loaded race: its name, its venue and date, a rule.
QStringList radkyLoguZavodu(const NactenyZavod& zavod);

// The messages of the checks before an evaluation, in their order; empty when
// the evaluation may run.
QStringList kontrolaSumarizace(const NastaveniSumarizace& nastaveni, int pocetNactenych);

// Whether a patrol is the participant by the switches: each pair of racers
// compares in either order; two equal database IDs decide alone when "ID" is on.
bool jeTentyzUcastnik(const HlidkaSumarizace& hlidka, const HlidkaSumarizace& ucastnik,
                      const PorovnavaciPrepinace& porovnavat);

// Matches the patrols of all races, totals the `pocetZapocitavanych` best
// results of each participant and orders them by the category's position in
// the open race, then by total, most first (stable). Categories the open race
// does not know come after all of its own, each as a group in order of appearance.
QList<UcastnikPoharu> sestavitUcastniky(const QList<NactenyZavod>& zavody,
                                        const PorovnavaciPrepinace& porovnavat,
                                        int pocetZapocitavanych, const Zavod& otevreny);

// The lines of the plain and of the edited file (without line ends), every
// text cell written by bunkaCsv.
QStringList radkySouboruStrohe(const QList<UcastnikPoharu>& ucastnici, int pocetZavodu);
QStringList radkySouboruUpravene(const QList<UcastnikPoharu>& ucastnici,
                                 const QList<NactenyZavod>& zavody, const Zavod& otevreny);

// The log that replaces the loaded races' log after an evaluation.
QStringList logVyhodnoceni(int pocetUcastniku, const QList<NactenyZavod>& zavody);

// Writes lines in Windows-1250 with CR LF through a save file; empty text on
// success, else the reason in Czech.
QString zapsatRadkyCsv(const QString& cesta, const QStringList& radky);

inline const QString NazevSouboruStrohe = QStringLiteral("SestavenyPohar_Strohe.csv");
inline const QString NazevSouboruUpravene = QStringLiteral("SestavenyPohar_Upravene.csv");

// A message of the summary for the user. A race file that could not be read
// and a file or folder that could not be written are failures; the rest are
// refusals of the settings and notices.
struct ZpravaSumarizace {
    QString text;
    bool selhani = false;
    bool operator==(const ZpravaSumarizace&) const = default;
};
using ZpravySumarizace = QList<ZpravaSumarizace>;

// The dialog's state and commands without a screen: the loaded races and the
// log. The commands hand back the messages to show, in their order.
class SumarizacePoharu {
public:
    explicit SumarizacePoharu(const Zavod& otevreny);

    // Reads a race file with the reader of Open; a file that is not a race file
    // is refused with the reader's message and not loaded. The tenth race brings
    // the warning that no more can be loaded. False when refused.
    bool pridatZavod(const QString& cesta, ZpravySumarizace& zpravy);

    int pocetNactenychZavodu() const { return static_cast<int>(m_zavody.size()); }
    bool lzePridatZavod() const { return m_zavody.size() < MaxNactenychZavodu; }
    const QList<NactenyZavod>& zavody() const { return m_zavody; }
    const QStringList& log() const { return m_log; }

    // The OK command: checks (each failure its message), then the evaluation,
    // each chosen file written to its path followed by the export message, and
    // the log of the evaluation. False when a check failed or a file was not written.
    bool vyhodnotit(const NastaveniSumarizace& nastaveni, const QString& cestaStrohe,
                    const QString& cestaUpravene, ZpravySumarizace& zpravy);

    // The OK command of the dialog: the same with both files in the data
    // folder, which is created (or its failure reported) only once the checks
    // have passed.
    bool vyhodnotitDoSlozky(const NastaveniSumarizace& nastaveni, const QString& slozkaDat,
                            ZpravySumarizace& zpravy);

private:
    bool zkontrolovat(const NastaveniSumarizace& nastaveni, ZpravySumarizace& zpravy) const;
    bool zapsatVystupy(const NastaveniSumarizace& nastaveni, const QString& cestaStrohe,
                       const QString& cestaUpravene, ZpravySumarizace& zpravy);

    const Zavod& m_otevreny;
    QList<NactenyZavod> m_zavody;
    QStringList m_log;
};
