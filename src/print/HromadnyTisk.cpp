#include "print/HromadnyTisk.h"

#include "dialogs/Dialogy.h"

namespace {

// So many print jobs a printer's queue takes without the user waiting.
constexpr int BezCekani = 14;

} // namespace

void HromadnyTisk(const QStringList& polozky, Dialogy& dialogy, bool naTiskarnu,
                  const std::function<void(int index)>& zpracovat) {
    for (int i = 0; i < polozky.size(); ++i) {
        if (naTiskarnu && i >= BezCekani)
            dialogy.upozorneni(QStringLiteral("Vyčkejte, než tiskárna dokončí všechny tiskové "
                                              "úlohy a poté potvrďte tl. OK.\nTisk: ") +
                               polozky[i - 1].trimmed());
        zpracovat(i);
    }
}
