#pragma once

#include <functional>

class Mrizka;

// The six text columns of the results (surnames, first names, clubs) are as
// wide as their widest text (`sirkaObsahu` of the column), never narrower than
// their own width, and share equally what is left of the table's width after all
// columns and a margin. A text column the user has sized keeps its width.
void rozdelitTextoveSloupceVysledku(Mrizka& vysledkovaListina, int sirkaTabulky,
                                    const std::function<int(int sloupec)>& sirkaObsahu);
