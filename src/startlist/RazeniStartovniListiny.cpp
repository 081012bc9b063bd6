#include "startlist/RazeniStartovniListiny.h"

#include "model/Cas.h"
#include "shell/Mrizka.h"
#include "shell/PracovniTabulky.h"

#include <QList>

namespace {

double klicCasu(const Mrizka& stl, int radek) {
    const QString text = stl.text(radek, Stl::CasStart).trimmed();
    return text.isEmpty() ? 0.0 : textNaCas(text).value_or(0.0);
}

} // namespace

void SeraditPodleCasuStartu(Mrizka& stl) {
    Mrizka::HromadnaZmena zmena(stl);
    const int n = stl.pocetRadku() - 1;
    QList<double> klice(n + 1);
    for (int i = 1; i <= n; ++i)
        klice[i] = klicCasu(stl, i);
    for (int m = n; m >= 1; --m)
        for (int i = 1; i <= m - 1; ++i)
            if (klice[i] > klice[i + 1]) {
                stl.vymenitRadky(i, i + 1, Stl::StartovniCislo);
                std::swap(klice[i], klice[i + 1]);
            }
}
