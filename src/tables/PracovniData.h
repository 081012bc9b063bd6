#pragma once

#include "model/NahodnyZdroj.h"
#include "model/Zavod.h"
#include "tables/Mrizka.h"

#include <memory>

// Which rows the results table shows.
enum class PohledVysledku { Komplet, Kategorie, Oddil };

// The open race and the two working tables of the main window: the one object
// every command works on.
class PracovniData {
    Q_DISABLE_COPY_MOVE(PracovniData)

public:
    explicit PracovniData(NahodnyZdroj& nahoda);

    Zavod& zavod() { return *m_zavod; }
    const Zavod& zavod() const { return *m_zavod; }
    Mrizka& startovniListina() { return m_startovniListina; }
    const Mrizka& startovniListina() const { return m_startovniListina; }
    Mrizka& vysledkovaListina() { return m_vysledkovaListina; }
    const Mrizka& vysledkovaListina() const { return m_vysledkovaListina; }
    NahodnyZdroj& nahoda() { return m_nahoda; }

    PohledVysledku pohledVysledku() const { return m_pohled; }
    void nastavPohledVysledku(PohledVysledku pohled) { m_pohled = pohled; }

private:
    std::unique_ptr<Zavod> m_zavod;
    Mrizka m_startovniListina;
    Mrizka m_vysledkovaListina;
    NahodnyZdroj& m_nahoda;
    PohledVysledku m_pohled = PohledVysledku::Komplet;
};
