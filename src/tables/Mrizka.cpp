/*
 * Stores a table as rows of string lists, with per-column width data and a rectangular selection
 * that is always clamped inside the table. Changes emit signals. While any HromadnaZmena is alive
 * (m_hromadne > 0), cell and structure signals are held back, and the last one to end sends a
 * single structure signal. Sorting reads each key once, orders row numbers, and rewrites the rows
 * through preusporadatRadky.
 */
#include "tables/Mrizka.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace {

// Example: " 3,5 " becomes 3.5, because the text is trimmed, a comma is read as the decimal point
// and the C locale is used. Empty, unparseable or non-finite text gives no number.
std::optional<double> cislo(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double hodnota = QLocale::c().toDouble(t, &ok);
    // "nan" and "inf" are words in a table, and a NaN key would break the order.
    if (!ok || !std::isfinite(hodnota))
        return std::nullopt;
    return hodnota;
}

} // namespace

// The grid starts with no rows, so nastavPocetRadku appends them. Both counts are forced to at
// least 1, which keeps the header row and the clamping in omezitVyber valid.
Mrizka::Mrizka(int radku, int sloupcu, QObject* rodic) : QObject(rodic) {
    m_pocetSloupcu = std::max(1, sloupcu);
    m_sirky = QList<int>(m_pocetSloupcu, 0);
    m_sirkyOdUzivatele = QList<bool>(m_pocetSloupcu, false);
    m_nejsirsiTexty = QStringList(m_pocetSloupcu);
    nastavPocetRadku(radku);
}

Mrizka::~Mrizka() {
    emit zanika();
}

bool Mrizka::platna(int radek, int sloupec) const {
    return radek >= 0 && radek < pocetRadku() && sloupec >= 0 && sloupec < m_pocetSloupcu;
}

// Inside a bulk change nothing is sent here; the HromadnaZmena destructor sends the signal
// instead.
void Mrizka::oznamitStrukturu() {
    if (m_hromadne == 0)
        emit strukturaZmenena();
}

// The shown code never lets the row or column count fall below 1, so neither upper bound is below
// 0.
void Mrizka::omezitVyber() {
    const int posledniRadek = pocetRadku() - 1;
    const int posledniSloupec = m_pocetSloupcu - 1;
    m_radek = std::clamp(m_radek, 0, posledniRadek);
    m_radekKonce = std::clamp(m_radekKonce, 0, posledniRadek);
    m_sloupec = std::clamp(m_sloupec, 0, posledniSloupec);
    m_sloupecKonce = std::clamp(m_sloupecKonce, 0, posledniSloupec);
}

void Mrizka::nastavPocetRadku(int radku) {
    radku = std::max(1, radku);
    if (radku == pocetRadku())
        return;
    // Shrinking drops rows from the end, and growing appends empty rows of full column width. A
    // request of 0 or less gives one row.
    if (radku < pocetRadku())
        m_bunky.resize(radku);
    else
        while (pocetRadku() < radku)
            m_bunky.append(QStringList(m_pocetSloupcu));
    omezitVyber();
    oznamitStrukturu();
}

void Mrizka::nastavPocetSloupcu(int sloupcu) {
    sloupcu = std::max(1, sloupcu);
    if (sloupcu == m_pocetSloupcu)
        return;
    m_pocetSloupcu = sloupcu;
    // New columns start empty, with width 0, no user width flag and no widest text.
    for (QStringList& radek : m_bunky)
        radek.resize(sloupcu);
    m_sirky.resize(sloupcu, 0);
    m_sirkyOdUzivatele.resize(sloupcu, false);
    m_nejsirsiTexty.resize(sloupcu);
    omezitVyber();
    oznamitStrukturu();
}

QString Mrizka::text(int radek, int sloupec) const {
    if (!platna(radek, sloupec))
        return {};
    return m_bunky[radek][sloupec];
}

void Mrizka::nastavText(int radek, int sloupec, const QString& text) {
    if (!platna(radek, sloupec))
        return;
    QString& bunka = m_bunky[radek][sloupec];
    // Writing an equal text sends nothing, and during a bulk change no per-cell signal is sent
    // either.
    if (bunka == text)
        return;
    bunka = text;
    if (m_hromadne == 0)
        emit bunkaZmenena(radek, sloupec);
}

// An invalid row or starting column gives an empty list. For example, od = 1 returns every cell
// except column 0.
QStringList Mrizka::radek(int radek, int od) const {
    if (!platna(radek, od))
        return {};
    return m_bunky[radek].mid(od);
}

void Mrizka::nastavRadek(int radek, const QStringList& texty, int od) {
    // Texts past the last column are dropped by nastavText. The whole row then gives one structure
    // signal, unless an outer bulk change is still open.
    HromadnaZmena zmena(*this);
    for (int i = 0; i < texty.size(); ++i)
        nastavText(radek, od + i, texty[i]);
}

void Mrizka::vymenitRadky(int a, int b, int od) {
    if (a == b || !platna(a, od) || !platna(b, od))
        return;
    // Only columns from od on are swapped. With od = 1, column 0 of each row stays in place.
    for (int s = od; s < m_pocetSloupcu; ++s)
        std::swap(m_bunky[a][s], m_bunky[b][s]);
    oznamitStrukturu();
}

void Mrizka::nastavAktualniBunku(int radek, int sloupec) {
    nastavVyber(radek, sloupec, radek, sloupec);
}

void Mrizka::nastavKonecVyberu(int radek, int sloupec) {
    nastavVyber(m_radek, m_sloupec, radek, sloupec);
}

void Mrizka::nastavVyber(int radek, int sloupec, int radekKonce, int sloupecKonce) {
    const int puvodni[] = {m_radek, m_sloupec, m_radekKonce, m_sloupecKonce};
    m_radek = radek;
    m_sloupec = sloupec;
    m_radekKonce = radekKonce;
    m_sloupecKonce = sloupecKonce;
    omezitVyber();
    const int nove[] = {m_radek, m_sloupec, m_radekKonce, m_sloupecKonce};
    // The corners are compared after clamping, so a request that clamps to the current selection
    // sends no signal.
    if (!std::equal(std::begin(puvodni), std::end(puvodni), std::begin(nove)))
        emit vyberZmenen();
}

void Mrizka::seradit(int sloupec, Razeni razeni) {
    if (sloupec < 0 || sloupec >= m_pocetSloupcu)
        return;
    // The selection moves to the key column even when there is nothing to sort. Two rows means the
    // header and at most one data row.
    nastavVyber(m_radek, sloupec, m_radekKonce, sloupec);
    if (pocetRadku() <= 2)
        return;

    // Every key is read once; the sort then orders row numbers.
    const int n = pocetRadku() - 1;
    // Indexed by row number; slot 0, the header, is never read.
    QList<std::optional<double>> cisla(n + 1);
    for (int r = 1; r <= n; ++r)
        cisla[r] = cislo(m_bunky[r][sloupec]);
    QList<int> poradi(n);
    // Row numbers 1..n in their current order; for n = 3, {1, 2, 3}.
    std::iota(poradi.begin(), poradi.end(), 1);
    if (razeni == Razeni::Vzestupne) {
        QCollator collator(QLocale(QLocale::Czech, QLocale::Czechia));
        collator.setNumericMode(false);
        // Numbers before texts gives a total order that keeps the rule for two
        // numbers and for two texts.
        std::stable_sort(poradi.begin(), poradi.end(), [&](int a, int b) {
            const auto& ca = cisla[a];
            const auto& cb = cisla[b];
            // Example: "9" comes before "10" as numbers, "5" comes before "abc", and two texts
            // follow Czech collation with numeric mode off. Equal keys keep their order because
            // the sort is stable.
            if (ca && cb)
                return *ca < *cb;
            if (ca || cb)
                return ca.has_value();
            return collator.compare(m_bunky[a][sloupec], m_bunky[b][sloupec]) < 0;
        });
    } else {
        const bool sestupne = razeni == Razeni::CiselneSestupne;
        std::stable_sort(poradi.begin(), poradi.end(), [&](int a, int b) {
            // Non-numbers count as 0, so in descending order "5", "", "-2" stay in that order, the
            // empty cell sitting between them as a zero.
            const double ca = cisla[a].value_or(0.0);
            const double cb = cisla[b].value_or(0.0);
            return sestupne ? cb < ca : ca < cb;
        });
    }
    preusporadatRadky(poradi);
}

void Mrizka::preusporadatRadky(const QList<int>& poradi, int od) {
    const int n = pocetRadku() - 1;
    // A list of the wrong length or a bad od changes nothing. Entries outside 1..n leave their
    // target row as it was. Duplicates are not rejected: each position that names the same source
    // gets a copy of it.
    if (poradi.size() != n || od < 0 || od >= m_pocetSloupcu)
        return;
    // The rows are read from this copy, so a source row that was overwritten earlier in the loop
    // is still read as it was.
    const QList<QStringList> puvodni = m_bunky;
    for (int r = 1; r <= n; ++r) {
        const int z = poradi[r - 1];
        if (z < 1 || z > n)
            continue;
        QStringList& radek = m_bunky[r];
        if (od == 0) {
            radek = puvodni[z];
            continue;
        }
        // With od > 0, the columns before od stay in their rows, like the row-number column.
        for (int s = od; s < m_pocetSloupcu; ++s)
            radek[s] = puvodni[z][s];
    }
    oznamitStrukturu();
}

int Mrizka::sirkaSloupce(int sloupec) const {
    if (sloupec < 0 || sloupec >= m_pocetSloupcu)
        return 0;
    return m_sirky[sloupec];
}

void Mrizka::nastavSirkuSloupce(int sloupec, int sirka) {
    // Negative widths become 0, which hides the column; a signal is sent only when the width
    // really changes.
    sirka = std::max(0, sirka);
    if (sloupec < 0 || sloupec >= m_pocetSloupcu || m_sirky[sloupec] == sirka)
        return;
    m_sirky[sloupec] = sirka;
    emit sirkaSloupceZmenena(sloupec);
}

bool Mrizka::sirkaOdUzivatele(int sloupec) const {
    return sloupec >= 0 && sloupec < m_pocetSloupcu && m_sirkyOdUzivatele[sloupec];
}

void Mrizka::nastavSirkuOdUzivatele(int sloupec, int sirka) {
    if (sloupec < 0 || sloupec >= m_pocetSloupcu)
        return;
    // The flag is set even when the width itself does not change, and nothing in this class clears
    // it.
    m_sirkyOdUzivatele[sloupec] = true;
    nastavSirkuSloupce(sloupec, sirka);
}

QString Mrizka::nejsirsiText(int sloupec) const {
    if (sloupec < 0 || sloupec >= m_pocetSloupcu)
        return {};
    return m_nejsirsiTexty[sloupec];
}

void Mrizka::nastavNejsirsiText(int sloupec, const QString& text) {
    if (sloupec < 0 || sloupec >= m_pocetSloupcu || m_nejsirsiTexty[sloupec] == text)
        return;
    m_nejsirsiTexty[sloupec] = text;
    // This uses the width signal because a view bases the column's width on this text.
    emit sirkaSloupceZmenena(sloupec);
}

void Mrizka::pridatRadek(const QString& text) {
    // Fields past the last column are dropped and missing ones are left empty; for example, "a\tb"
    // fills columns 0 and 1. The selection is not touched.
    QStringList radek = text.split(QLatin1Char('\t'));
    radek.resize(m_pocetSloupcu);
    m_bunky.append(radek);
    oznamitStrukturu();
}

void Mrizka::odebratRadek(int radek) {
    // The last remaining row, the header, cannot be removed.
    if (radek < 0 || radek >= pocetRadku() || pocetRadku() == 1)
        return;
    m_bunky.removeAt(radek);
    omezitVyber();
    oznamitStrukturu();
}

void Mrizka::nastavPovoleno(bool povoleno) {
    if (m_povoleno == povoleno)
        return;
    m_povoleno = povoleno;
    emit povolenoZmeneno(povoleno);
}
