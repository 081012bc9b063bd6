#pragma once

#include <QString>

class NahodnyZdroj;
struct Zavod;

// The working tables follow their patrols by ID, so two patrols with one ID
// would share their results. Every patrol 1..PocetHlidek whose ID repeats the
// ID of an earlier one gets a new ID, drawn as for a patrol added by hand.
// Returns how many patrols got a new one.
int precislovatOpakovanaId(Zavod& zavod, NahodnyZdroj& nahoda);

// What the user is told after a file whose patrols got new IDs was opened.
QString zpravaOPrecislovani(int pocetHlidek);
