#include "results/RazeniVysledkoveListiny.h"

#include "tables/PracovniTabulky.h"
#include "tables/RazeniRadku.h"

// The start list's sort by a column renumbers column 0, which is the row number
// in the results table as well.
static_assert(static_cast<int>(Vsl::Poradi) == static_cast<int>(Stl::Poradi));

void SeraditVysledkyPodleUmisteni(Mrizka& vysledkovaListina) {
    seraditPodleSloupce(vysledkovaListina, Vsl::Umisteni, Mrizka::Razeni::CiselneVzestupne);
}

void SeraditVysledkyPodleStartovnihoCisla(Mrizka& vysledkovaListina) {
    seraditPodleSloupce(vysledkovaListina, Vsl::StartovniCislo, Mrizka::Razeni::CiselneVzestupne);
}
