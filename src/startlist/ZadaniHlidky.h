#pragma once

#include <QString>
#include <cstdint>

class Dialogy;
class PracovniData;

// The texts of the start list's entry row, as its boxes and lists hold them.
struct ObsahZadani {
    QString startovniCislo;
    QString prijmeni1;
    QString jmeno1;
    QString rocnik1;
    QString oddil1;
    QString prijmeni2;
    QString jmeno2;
    QString rocnik2;
    QString oddil2;
    QString kategorie; // the category's name
    QString hodiny;
    QString minuty;
    QString sekundy;
    bool jednotlivec = false; // "jed.": the second club list shows the single-racer mark

    bool operator==(const ObsahZadani&) const = default;
};

// Browsing: the table and its buttons work, the entry row is locked. Editing:
// the entry row works on one patrol, the table waits.
enum class RezimZadani { Prohlizeni, Upravy };

// Which of the table's buttons the selection allows.
struct PovoleniTlacitek {
    bool upravit = false;
    bool smazat = false;

    bool operator==(const PovoleniTlacitek&) const = default;
};

// Adding, editing and deleting patrols in the start list through the entry row.
// The row being edited is found by its ID, so that the table may be reordered
// in the meantime.
class ZadaniHlidky {
public:
    ZadaniHlidky(PracovniData& data, Dialogy& dialogy);

    int radekUpravovaneHlidky() const { return m_radek; }
    int32_t idUpravovaneHlidky() const { return m_id; }
    RezimZadani rezim() const { return m_rezim; }
    void prohlizet() { m_rezim = RezimZadani::Prohlizeni; }

    // The table's current row was chosen: remembers it and its ID and gives the
    // entry row that shows it. The clubs are the row's own, listed or not; the
    // category stays as it was when no category has the row's abbreviation.
    ObsahZadani vybratRadek(const ObsahZadani& dosavadni);
    PovoleniTlacitek povoleniTlacitek() const;

    // "Přidat": a new empty row with a new ID, the entry row cleared for it
    // (clubs, category and "jed." stay). False, after the capacity message,
    // when the table is full.
    bool pridat(ObsahZadani& obsah);
    // "Upravit": the current row is edited as the entry row shows it.
    void upravit();
    // "OK": the entry row is written into the row of the edited ID. With the
    // three racer-2 fields empty the patrol becomes a single racer.
    void potvrdit(const ObsahZadani& obsah);
    // "Smazat": the selected rows go, after a question from five rows on.
    void smazat();

private:
    PracovniData& m_data;
    Dialogy& m_dialogy;
    int m_radek = 0;
    int32_t m_id = 0;
    RezimZadani m_rezim = RezimZadani::Prohlizeni;
};

// Whether OK stores the entry row as a single racer: "jed." is checked or the
// three racer-2 fields are empty.
bool zadanJednotlivec(const ObsahZadani& obsah);

// A name as the start list keeps it: trimmed, its first character in upper case
// and the rest in lower case.
QString upravitJmeno(const QString& jmeno);

// The three start-time boxes of a start-list time cell ("10:05:00" gives "10",
// "05", "00"; an empty cell three empty boxes).
struct CasZadani {
    QString hodiny;
    QString minuty;
    QString sekundy;
};
CasZadani rozdelitCas(const QString& bunka);
