#pragma once

#include <QStringList>
#include <functional>

class Dialogy;

// Batch printing of every item of a window's list, in list order. The first
// fourteen items go at once; before each later one the user is asked to wait
// until the printer has finished ("Vyčkejte než tiskárna …"), naming the item
// handled just before, and the item follows after OK. `zpracovat` gets the
// item's index; the window selects the item in its list and prints it (or
// reports it as absent). Without `cekatNaTiskarnu` (the pages go to a preview,
// not to the printer's queue) no item waits.
void HromadnyTisk(const QStringList& polozky, Dialogy& dialogy,
                  const std::function<void(int index)>& zpracovat, bool cekatNaTiskarnu = true);
