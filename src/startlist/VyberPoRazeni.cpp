/*
 * Keeps the selection on one patrol through a reordering by remembering the current row's ID and
 * finding it again afterwards.
 */
#include "startlist/VyberPoRazeni.h"

#include "tables/Mrizka.h"
#include "tables/PracovniTabulky.h"

void seraditSeZachovanimVyberu(Mrizka& stl, const std::function<void()>& seradit) {
    const int puvodni = stl.aktualniRadek();
    const QString id = puvodni >= 1 && puvodni < stl.pocetRadku()
                           ? stl.text(puvodni, Stl::ID).trimmed()
                           : QString();
    seradit();
    // Without an ID, or with no row matching it afterwards, the selection stays as the ordering
    // left it.
    if (id.isEmpty())
        return;
    for (int r = 1; r < stl.pocetRadku(); ++r) {
        if (stl.text(r, Stl::ID).trimmed() == id) {
            stl.nastavVyber(r, Stl::Poradi, r, Stl::CasStart);
            return;
        }
    }
}
