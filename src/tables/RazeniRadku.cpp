/*
 * Row orderings of the start list: renumbering, a sort by one column and a stable sort by planned
 * start time.
 */
#include "tables/RazeniRadku.h"

#include "model/Cas.h"

namespace {

double klicCasu(const Mrizka& stl, int radek) {
    const QString text = stl.text(radek, Stl::CasStart).trimmed();
    // A blank cell and a time that fails to parse both key as 0.0.
    return text.isEmpty() ? 0.0 : textNaCas(text).value_or(0.0);
}

int pocetHlidek(const Mrizka& stl) {
    return stl.pocetRadku() - 1;
}

} // namespace

void precislovatRadky(Mrizka& stl) {
    Mrizka::HromadnaZmena zmena(stl);
    for (int i = 1; i < stl.pocetRadku(); ++i)
        stl.nastavText(i, Stl::Poradi, QString::number(i));
}

void seraditPodleSloupce(Mrizka& stl, int sloupec, Mrizka::Razeni razeni) {
    Mrizka::HromadnaZmena zmena(stl);
    stl.seradit(sloupec, razeni);
    precislovatRadky(stl);
}

void SeraditPodleCasuStartu(Mrizka& stl) {
    Mrizka::HromadnaZmena zmena(stl);
    const int n = pocetHlidek(stl);
    // Slot 0 stays unused so that key i belongs to row i; the template counts rows as the size
    // minus one.
    QList<double> klice(n + 1);
    for (int i = 1; i <= n; ++i)
        klice[i] = klicCasu(stl, i);
    stabilneSeradit(stl, klice);
}
