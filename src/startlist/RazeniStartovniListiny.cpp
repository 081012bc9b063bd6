#include "startlist/RazeniStartovniListiny.h"

#include "dialogs/Dialogy.h"
#include "model/NahodnyZdroj.h"
#include "model/Zavod.h"
#include "tables/PracovniTabulky.h"
#include "tables/RazeniRadku.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

int pocetHlidek(const Mrizka& stl) {
    return stl.pocetRadku() - 1;
}

// x × n of a draw in [0, 1), both in single precision, rounded with halves to
// the even number (the default rounding mode). Row n is therefore drawn half
// as often as the others, and 0 can come out.
int vylosovatRadek(NahodnyZdroj& nahoda, int n) {
    const float x = static_cast<float>(nahoda.dalsi());
    const float soucin = x * static_cast<float>(n);
    return static_cast<int>(std::nearbyint(soucin));
}

// n / 2 rounded with halves to the even number.
int polovinaNaSude(int n) {
    const int q = n / 2;
    return (n % 2 == 1 && q % 2 == 1) ? q + 1 : q;
}

QString kategorieRadku(const Mrizka& stl, int radek) {
    return stl.text(radek, Stl::Kategorie).trimmed();
}

// The first row of the second group: the category boundary at or after the
// middle, else the nearest one before it; 0 when the list holds one category.
int radekRozdeleni(const Mrizka& stl, int n) {
    const int h = polovinaNaSude(n) - 1;
    for (int i = h; i <= n - 1; ++i)
        if (kategorieRadku(stl, i) != kategorieRadku(stl, i + 1))
            return i + 1;
    for (int k = h; k >= 2; --k)
        if (kategorieRadku(stl, k) != kategorieRadku(stl, k - 1))
            return k;
    return 0;
}

// Writes a group's rows to every second position from `p` while the other
// group still has rows to alternate with, then to the following positions.
void zapsatSkupinu(Mrizka& stl, const QList<QStringList>& skupina, int p, int delkaDruhe) {
    for (const QStringList& radek : skupina) {
        stl.nastavRadek(p, radek, Stl::StartovniCislo);
        p += p < 2 * delkaDruhe ? 2 : 1;
    }
}

} // namespace

void SeraditPodleKategorie(Mrizka& stl, const Zavod& zavod) {
    Mrizka::HromadnaZmena zmena(stl);
    const int pocetKategorii = std::clamp<int>(zavod.PocetKategorii, 0, MaxKategorii);
    QHash<QString, int> slotPodleZkratky;
    for (int k = pocetKategorii; k >= 1; --k)
        slotPodleZkratky.insert(zavod.VekoveKategorie[k].ZkratkaKategorie.trimmed(), k);

    const int n = pocetHlidek(stl);
    QList<int> klice(n + 1);
    for (int i = 1; i <= n; ++i)
        klice[i] = slotPodleZkratky.value(kategorieRadku(stl, i), pocetKategorii + 1);
    stabilneSeradit(stl, klice);
    precislovatRadky(stl);
}

void SetriditNahodne(Mrizka& stl, NahodnyZdroj& nahoda) {
    Mrizka::HromadnaZmena zmena(stl);
    const int n = pocetHlidek(stl);
    for (int tah = 1; tah <= 2 * n; ++tah) {
        int r1 = 0;
        int r2 = 0;
        while (r1 == 0 || r2 == 0) {
            r1 = vylosovatRadek(nahoda, n);
            r2 = vylosovatRadek(nahoda, n);
        }
        stl.vymenitRadky(r1, r2, Stl::StartovniCislo);
    }
}

void ProlnoutKategorie(Mrizka& stl, const Zavod& zavod, Dialogy& dialogy) {
    // The sorted list is shown before a refusal: it stays sorted by category.
    SeraditPodleKategorie(stl, zavod);
    const int n = pocetHlidek(stl);
    const int s = n < 3 ? 0 : radekRozdeleni(stl, n);
    if (s == 0) {
        dialogy.upozorneni(QStringLiteral("Zadané údaje neodpovídají požadavkům na setřízení."));
        return;
    }

    Mrizka::HromadnaZmena zmena(stl);
    QList<QStringList> a;
    QList<QStringList> b;
    for (int i = 1; i <= n; ++i)
        (i < s ? a : b).append(stl.radek(i, Stl::StartovniCislo));
    const int delkaA = static_cast<int>(a.size());
    const int delkaB = static_cast<int>(b.size());
    zapsatSkupinu(stl, a, 1, delkaB);
    zapsatSkupinu(stl, b, 2, delkaA);
}
