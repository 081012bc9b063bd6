#pragma once

#include "model/Zavod.h"

#include <QList>
#include <QStringList>
#include <array>
#include <memory>

// What the two result exports write: the patrol records as the ranking leaves
// them, the cups and relays table in each of its orders and the club-flag table.
struct PodkladyExportu {
    // Number of orders of the cups table: by club, then by each competition.
    static constexpr int PocetPoradi = PocetPoharu + 1;

    std::unique_ptr<Zavod> zavod;
    // Club rows of the cups table (column 0 the club, columns 1 to 4 the white
    // cup, the red cup, the women's and the men's relay) without the header row:
    // [0] ordered by club, [c] by competition c, largest first.
    std::array<QList<QStringList>, PocetPoradi> pohary;
    // The whole club-flag table, header row first and the "CELKEM" row last.
    QList<QStringList> priznak;
};

// Ranks the race, keeps a copy of its records, then evaluates the cups and
// relays and the club flags on the race itself, which leave their effects on
// the records as the evaluation windows do.
PodkladyExportu pripravitPodkladyExportu(Zavod& zavod);
