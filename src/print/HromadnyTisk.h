#pragma once

#include <QStringList>
#include <functional>

class Dialogy;

// Batch printing of every item of a window's list, in list order. When the
// documents go to a printer (`naTiskarnu`), the first fourteen items go at once
// and before each later one the user is asked to wait until the printer has
// finished ("Vyčkejte, než tiskárna …"), naming the item handled just before; the
// item follows after OK. Documents that go into a file never wait. `zpracovat`
// gets the item's index; the window selects the item in its list and prints it
// (or reports it as absent).
void HromadnyTisk(const QStringList& polozky, Dialogy& dialogy, bool naTiskarnu,
                  const std::function<void(int index)>& zpracovat);
