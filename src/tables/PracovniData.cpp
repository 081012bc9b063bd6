/*
 * Creates an empty race and both tables, each with a header row and one data row, then writes
 * their headers.
 */
#include "tables/PracovniData.h"

#include "tables/PracovniTabulky.h"

PracovniData::PracovniData(NahodnyZdroj& nahoda)
    : m_zavod(std::make_unique<Zavod>()), m_startovniListina(2, SloupcuStartovniListiny),
      m_vysledkovaListina(2, SloupcuVysledkoveListiny), m_nahoda(nahoda) {
    napsatZahlaviTabulek(*this);
}
