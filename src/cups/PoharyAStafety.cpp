#include "cups/PoharyAStafety.h"

#include "cups/TextBoduPoharu.h"
#include "model/Zavod.h"
#include "results/SetrideniVysledku.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

bool jeJednotlivec(const Hlidka& h) {
    return h.Oddil2.trimmed() == ZnackaJednotlivce;
}

// Whether competition `soutez` takes a patrol of the category `kategorie`, with
// the slots' abbreviations trimmed once beforehand.
bool smiSoutezit(const Zavod& zavod, int soutez, const QStringList& zkratky,
                 const QString& kategorie) {
    // Every category slot counts, also those past the categories in use.
    for (int k = 1; k <= MaxKategorii; ++k)
        if (zavod.Pohary[soutez].ZapocitatKategorii[k] && zkratky[k] == kategorie)
            return true;
    return false;
}

} // namespace

QStringList nazvyRazeniPoharu() {
    return {QStringLiteral("oddíl"), QStringLiteral("bílý pohár"), QStringLiteral("červený pohár"),
            QStringLiteral("štafeta - ženská"), QStringLiteral("štafeta - mužská")};
}

float hodnotaHlidkyProPohar(const Hlidka& hlidka) {
    // Points that are no number (a damaged file) count nothing, so that they
    // neither wipe a club's sum nor upset the order of the patrols.
    if (!std::isfinite(hlidka.Body))
        return 0.0f;
    const bool smisena =
        !jeJednotlivec(hlidka) && hlidka.Oddil2.trimmed() != hlidka.Oddil1.trimmed();
    return smisena ? hlidka.Body / 2.0f : hlidka.Body;
}

TabulkaPoharu VyhodnotitPoharyAStafety(Zavod& zavod, RazeniPoharu razeni) {
    SetriditVysledkovouListinu(zavod);
    return PoharyAStafetySetridenehoZavodu(zavod, razeni);
}

TabulkaPoharu PoharyAStafetySetridenehoZavodu(const Zavod& zavod, RazeniPoharu razeni) {
    const int pocet = std::clamp<int>(zavod.PocetHlidek, 0, MaxHlidek);

    // Club rows in the order the clubs are met.
    QStringList oddily;
    QHash<QString, int> radekOddilu;
    const auto pridatOddil = [&](const QString& nazev) {
        if (!radekOddilu.contains(nazev)) {
            radekOddilu.insert(nazev, static_cast<int>(oddily.size()));
            oddily.append(nazev);
        }
    };
    for (int i = 1; i <= pocet; ++i) {
        const Hlidka& h = zavod.Hlidky[i];
        pridatOddil(h.Oddil1.trimmed());
        if (!jeJednotlivec(h))
            pridatOddil(h.Oddil2.trimmed());
    }

    // What the loops below ask of every patrol, worked out once: its value and
    // the rows of its two clubs (-1 for a text that is no club row).
    std::vector<float> hodnota(static_cast<std::size_t>(pocet) + 1);
    std::vector<int> radek1(hodnota.size());
    std::vector<int> radek2(hodnota.size());
    for (int i = 1; i <= pocet; ++i) {
        const Hlidka& h = zavod.Hlidky[i];
        hodnota[static_cast<std::size_t>(i)] = hodnotaHlidkyProPohar(h);
        radek1[static_cast<std::size_t>(i)] = radekOddilu.value(h.Oddil1.trimmed(), -1);
        radek2[static_cast<std::size_t>(i)] = radekOddilu.value(h.Oddil2.trimmed(), -1);
    }
    QStringList zkratky(MaxKategorii + 1);
    for (int k = 1; k <= MaxKategorii; ++k)
        zkratky[k] = zavod.VekoveKategorie[k].ZkratkaKategorie.trimmed();

    // The patrols by value, most first, stable; the records stay where they are.
    std::vector<int> poradi(static_cast<std::size_t>(pocet));
    for (int i = 0; i < pocet; ++i)
        poradi[static_cast<std::size_t>(i)] = i + 1;
    std::stable_sort(poradi.begin(), poradi.end(), [&](int a, int b) {
        return hodnota[static_cast<std::size_t>(a)] > hodnota[static_cast<std::size_t>(b)];
    });

    std::vector<std::array<double, PocetPoharu>> body(static_cast<std::size_t>(oddily.size()),
                                                      std::array<double, PocetPoharu>{});
    for (int c = 1; c <= PocetPoharu; ++c) {
        const int maximum = zavod.Pohary[c].MaxHlidek;
        // Which patrols the competition takes does not depend on the club.
        std::vector<int> zpusobile;
        for (int i : poradi)
            if (smiSoutezit(zavod, c, zkratky, zavod.Hlidky[i].ZkratkaKategorie.trimmed()))
                zpusobile.push_back(i);
        for (qsizetype r = 0; r < oddily.size(); ++r) {
            double& bunka = body[static_cast<std::size_t>(r)][static_cast<std::size_t>(c - 1)];
            int pocitadlo = 1;
            for (int i : zpusobile) {
                if (pocitadlo > maximum)
                    break;
                const auto j = static_cast<std::size_t>(i);
                if (radek1[j] != r && radek2[j] != r)
                    continue;
                // The cell is rounded after every addition, as it is kept as text.
                bunka = zaokrouhlitNaMista(bunka + static_cast<double>(hodnota[j]), 1);
                ++pocitadlo;
            }
        }
    }

    TabulkaPoharu tabulka;
    tabulka.append({QStringLiteral("oddíl"), QStringLiteral("bílý pohár"),
                    QStringLiteral("červený pohár"), QStringLiteral("štafeta - ženská"),
                    QStringLiteral("štafeta - mužská")});
    for (qsizetype r = 0; r < oddily.size(); ++r) {
        QStringList radek{oddily[r]};
        for (double b : body[static_cast<std::size_t>(r)])
            radek.append(zaokrouhlenaBodyNaText(b, 1));
        tabulka.append(radek);
    }
    SeraditPoharyAStafety(tabulka, RazeniPoharu::Oddil);
    if (razeni != RazeniPoharu::Oddil)
        SeraditPoharyAStafety(tabulka, razeni);
    return tabulka;
}

void SeraditPoharyAStafety(Mrizka& tabulka, RazeniPoharu razeni) {
    const int sloupec = static_cast<int>(razeni);
    tabulka.seradit(sloupec, razeni == RazeniPoharu::Oddil ? Mrizka::Razeni::Vzestupne
                                                           : Mrizka::Razeni::CiselneSestupne);
}

void SeraditPoharyAStafety(TabulkaPoharu& tabulka, RazeniPoharu razeni) {
    // The same order as the window's grid: one sort rule for both.
    Mrizka mrizka(static_cast<int>(tabulka.size()), SloupcuPoharu);
    for (qsizetype r = 0; r < tabulka.size(); ++r)
        mrizka.nastavRadek(static_cast<int>(r), tabulka[r]);
    SeraditPoharyAStafety(mrizka, razeni);
    for (qsizetype r = 0; r < tabulka.size(); ++r)
        tabulka[r] = mrizka.radek(static_cast<int>(r));
}
