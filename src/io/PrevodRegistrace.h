#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Dialogy;
struct Hlidka;
struct Zavod;

// The conversions the two registration imports share.

// Names are typed with at most this many characters, so the imports cut them so.
inline constexpr int MaxDelkaImportovanehoTextu = 20;

// A registration line has ten fields separated by nine semicolons.
inline constexpr int PocetStredniku = 9;
inline constexpr int PocetSloupcu = PocetStredniku + 1;

// An import file holds at most this many patrols.
inline constexpr int MaxImportovanychHlidek = 500;

int pocetStredniku(const QString& radek);

// A surname or first name: trimmed, cut to 20 characters, first letter upper case.
QString jmenoZRegistrace(const QString& pole);

// A birth year: the last two characters when longer, kept only when a number.
QString rocnikZRegistrace(const QString& pole);

// A club: trimmed and cut to 20 characters.
QString oddilZRegistrace(const QString& pole);

// Fills the racers of a patrol from eight fields (surname, first name, year and
// club of each racer); a patrol without a second racer gets the single-racer mark.
void nastavitZavodniky(Hlidka& hlidka, const QStringList& osmPoli);

// "Zpracovávaný řádek (…) tabulky má špatný počet sloupců (…)." and the required count.
QString zpravaSpatnyPocetSloupcu(int cisloRadku, int pocetSloupcu);

// Of the lines one import refuses, this many are reported one by one; a file
// with the wrong separator would otherwise bring a message for every line.
inline constexpr int MaxHlasenychRadku = 5;

// Reports the refused lines of one import: the first five with their own
// message, the rest counted and told in one message by `uzavrit`.
class HlaseniOdmitnutychRadku {
public:
    explicit HlaseniOdmitnutychRadku(Dialogy& dialogy) : m_dialogy(dialogy) {}
    void nahlasit(const QString& zprava);
    // "… a dalších N řádků." once, when more lines were refused than reported.
    void uzavrit();

private:
    Dialogy& m_dialogy;
    int m_odmitnuto = 0;
    bool m_uzavreno = false;
};

// "… a dalších N řádků.", the noun following the number.
QString zpravaDalsichRadku(int pocet);

// What the user is told when characters of these lines had to become "?";
// empty when there are none.
QString zpravaNahrazenychZnaku(const QList<int>& radky);

extern const QString ZpravaKapacitaHlidek;
extern const QString ZpravaChybnyTvarSouboru;

// The club list made anew from the patrols: "neregistrován(a)" first, then the
// first clubs and after them the second clubs, each once, in the order they
// first appear. Past 100 clubs the rest are left out after one message.
void sestavitOddilyZHlidek(Zavod& zavod, Dialogy& dialogy);

// The end both imports share once the patrols are in the new race: the lines
// whose characters became "?" told, the clubs made from the patrols,
// `zaverecnaZprava` told when it is not empty, and the new race put in place
// of the old one, whose path it keeps.
void dokoncitImport(Zavod& novy, Zavod& zavod, const QList<int>& radkySNahradou, Dialogy& dialogy,
                    const QString& zaverecnaZprava = {});
