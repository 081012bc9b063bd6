#pragma once

#include <QList>

struct Hlidka;
struct Zavod;

// Ranks the race on its patrol records 1..PocetHlidek, not on the working tables:
// 1. orders the records (stably) by the slot of their category, then the
//    disqualified after the others, then by final time (no result first) and by
//    penalty minutes; a category that matches no slot comes after every slot,
//    each such abbreviation as a group of its own in the order it first appears;
// 2. gives points against the first final time of each category in that order;
// 3. gives places 1, 2, … within each category, ties sharing a place (1, 1, 2),
//    and place 0 to patrols without a result, without a category or disqualified;
// 4. gives every patrol its performance class from its points and the race level.
// Final times compare in whole seconds, as they are shown.
//
// The records must hold what the tables show: a caller that has let the tables
// change since the last synchronisation runs UlozitTabulkyDoZaznamu first. The
// tables are not touched; the caller refreshes the results view afterwards (it
// shows the record order) and shows the busy cursor while this runs.
void SetriditVysledkovouListinu(Zavod& zavod);

// The ranking's order, for those who show it without ranking again: for each
// patrol 1..PocetHlidek (index 0 unused) the position of its category (the
// first slot with its abbreviation; an abbreviation of no slot after every
// slot, in the order it first appears)...
QList<int> poradiKategoriiHlidek(const Zavod& zavod);

// ...and within a category: the others before the disqualified, then by final
// time (no result first) and penalty minutes.
bool predchaziVPoradi(const Hlidka& a, const Hlidka& b);
