#pragma once

#include "model/NahodnyZdroj.h"
#include "model/Zavod.h"

#include <QList>
#include <QString>
#include <optional>

// One row of the default age-category table. The birth years are offsets from
// the current year, for rows that have them.
struct VychoziKategorie {
    QString nazev;
    QString zkratka;
    QString barva;
    std::optional<int> rokyZpetOd; // RokOd = Y − rokyZpetOd
    std::optional<int> rokyZpetDo; // RokDo = Y − rokyZpetDo
};

const QList<VychoziKategorie>& vychoziKategorie();

// Overwrites every slot of every array (not the file path) with a new race.
void naplnitVychozimiHodnotami(Zavod& zavod, NahodnyZdroj& nahoda);

// The patrol every unused slot of a new race holds.
Hlidka prazdnaHlidka();
