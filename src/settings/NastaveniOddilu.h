#pragma once

#include <QString>
#include <QStringList>

class Dialogy;
class PracovniData;
struct Zavod;

// Club names are typed with at most this many characters.
inline constexpr int MaxDelkaNazvuOddilu = 20;

// Whether a key may be typed into a club name: Backspace and the printable
// Windows-1250 characters except the underscore (the single-racer mark) and a
// few rare letters and signs. A character the code page lacks is refused.
bool povolenZnakOddilu(char32_t znak);

// Orders club names as every club list shows them (Czech alphabetical order).
void seraditNazvyOddilu(QStringList& nazvy);

// Trimmed names of clubs 1..PocetOddilu, sorted as the club lists show them.
QStringList nazvyOddilu(const Zavod& zavod);

// The club list of the club settings and its commands. Every command reports
// its refusals through the dialogs and afterwards rewrites the race's club
// slots from the list, so the slots follow the list's order. Renaming and
// deleting a club also change the patrols that use it in both working tables
// and in the patrol records.
class NastaveniOddilu {
public:
    NastaveniOddilu(PracovniData& data, Dialogy& dialogy);

    // Rebuilds the list from the race; nothing is selected.
    void nacist();

    const QStringList& polozky() const { return m_polozky; }
    // Index of the selected item, or -1.
    int vybrana() const { return m_vybrana; }

    // Selects an item (-1: none) and returns the text the name box takes.
    QString vybrat(int index);

    // Each returns whether the command was carried out.
    bool pridat(const QString& text);
    bool upravit(const QString& text);
    // Removes the selected item; the patrols of that club move to "neregistrován(a)".
    bool smazat();
    // Selects the last item equal to the text.
    bool najit(const QString& text);

private:
    bool jePolozkou(const QString& nazev) const;
    int vlozitSerazene(const QString& nazev);
    void zapsatOddily();
    void prejmenovatVHlidkach(const QString& puvodni, const QString& novy);

    PracovniData& m_data;
    Dialogy& m_dialogy;
    QStringList m_polozky;
    int m_vybrana = -1;
};
