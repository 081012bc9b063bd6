/*
 * Builds the text report of the start-list check. It covers missing and repeated cells, start
 * times, patrols entered twice, patrols mixing clubs, unused clubs, and patrol counts per club and
 * per category. Kontrola trims every cell of rows 1 to pocetRadku-1 into m_bunky once. vypis then
 * runs each section in a fixed order, and each section appends its heading, its lines and a
 * closing empty line to m_radky, which vypis returns.
 */
#include "startlist/KontrolaStartovniListiny.h"

#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QHash>
#include <array>
#include <functional>

namespace {

const QString CasNula = QStringLiteral("0:00:00");

class Kontrola {
public:
    explicit Kontrola(const PracovniData& data)
        : m_stl(data.startovniListina()), m_zavod(data.zavod()),
          m_pocet(std::max(0, m_stl.pocetRadku() - 1)) {
        // Every cell is trimmed once: the checks below compare them many times.
        for (int s = Stl::StartovniCislo; s <= Stl::CasStart; ++s) {
            // Index 0 stays empty, so that grid rows index the copies directly.
            m_bunky[s].resize(m_pocet + 1);
            for (int r = 1; r <= m_pocet; ++r)
                m_bunky[s][r] = m_stl.text(r, s).trimmed();
        }
    }

    QStringList vypis() {
        chybejici();
        casy();
        tataZHlidka();
        ruzneOddily();
        nepouziteOddily();
        poctyVOddilech();
        poctyVKategoriich();
        return m_radky;
    }

private:
    const QString& bunka(int r, int s) const { return m_bunky[s][r]; }
    // A single-member patrol carries the mark in its second club column; prazdnychBezJednotlivcu
    // then does not count its empty second-member cells.
    bool jednotlivec(int r) const { return bunka(r, Stl::Oddil2) == ZnackaJednotlivce; }

    int pocetRadku(const std::function<bool(int)>& podminka) const {
        int pocet = 0;
        for (int r = 1; r <= m_pocet; ++r)
            if (podminka(r))
                ++pocet;
        return pocet;
    }
    int prazdnych(int sloupec) const {
        return pocetRadku([&](int r) { return bunka(r, sloupec).isEmpty(); });
    }
    int prazdnychBezJednotlivcu(int sloupec) const {
        return pocetRadku([&](int r) { return bunka(r, sloupec).isEmpty() && !jednotlivec(r); });
    }
    int rovnych(int sloupec, const QString& text) const {
        return pocetRadku([&](int r) { return bunka(r, sloupec) == text; });
    }
    // How many rows hold each text of a column, among the rows that pass.
    QHash<QString, int> pocty(int sloupec, const std::function<bool(int)>& podminka) const {
        QHash<QString, int> pocty;
        for (int r = 1; r <= m_pocet; ++r)
            if (podminka(r))
                ++pocty[bunka(r, sloupec)];
        return pocty;
    }
    // Pairs of rows with equal cells; two empty cells are equal too.
    int opakovani(int sloupec) const {
        QHash<QString, int> vyskyty;
        int par = 0;
        for (int r = 1; r <= m_pocet; ++r)
            par += vyskyty[bunka(r, sloupec)]++;
        return par;
    }
    // Columns 1 to 11 of a row as the listings write them.
    QString hlidka(int r) const {
        // Uses the cells as stored, not the trimmed copies, so the listing shows exactly what was
        // entered.
        QString t;
        for (int s = Stl::StartovniCislo; s <= Stl::Kategorie; ++s)
            t += m_stl.text(r, s) + QStringLiteral("; ");
        return t + m_stl.text(r, Stl::CasStart);
    }

    void radek(const QString& text) { m_radky.append(text); }
    void oddil(const char* nadpis, const char* polozka, int pocet) {
        radek(QString::fromUtf8(nadpis));
        radek(QString::fromUtf8(polozka) + QString::number(pocet));
        radek({});
    }

    void chybejici() {
        radek(QStringLiteral("STARTOVNÍ ČÍSLO"));
        radek(QStringLiteral("  není zadáno: ") + QString::number(prazdnych(Stl::StartovniCislo)));
        radek(QStringLiteral("  se opakuje: ") + QString::number(opakovani(Stl::StartovniCislo)));
        radek({});
        oddil("PŘÍJMENÍ #1", "  není zadáno: ", prazdnych(Stl::Prijmeni1));
        oddil("JMÉNO #1", "  není zadáno: ", prazdnych(Stl::Jmeno1));
        oddil("ROČNÍK #1", "  není zadán: ", prazdnych(Stl::Rocnik1));
        oddil("ODDÍL #1", "  neregistrovaných: ", rovnych(Stl::Oddil1, NeregistrovanyOddil));
        oddil("PŘÍJMENÍ #2", "  není zadáno: ", prazdnychBezJednotlivcu(Stl::Prijmeni2));
        oddil("JMÉNO #2", "  není zadáno: ", prazdnychBezJednotlivcu(Stl::Jmeno2));
        oddil("ROČNÍK #2", "  není zadán: ", prazdnychBezJednotlivcu(Stl::Rocnik2));
        oddil("ODDÍL #2", "  neregistrovaných: ", rovnych(Stl::Oddil2, NeregistrovanyOddil));
        oddil("VĚKOVÁ KATEGORIE", "  není zadána: ", prazdnych(Stl::Kategorie));
    }

    void casy() {
        radek(QStringLiteral("STARTOVNÍ ČAS"));
        radek(QStringLiteral("  zadáno ve tvaru '0:00:00': ") +
              QString::number(rovnych(Stl::CasStart, CasNula)));
        radek(QStringLiteral("  se opakuje: ") + QString::number(opakovani(Stl::CasStart)));
        radek({});
    }

    // The same two surnames in either order. Every pair of rows is compared, so
    // the surnames are compared as numbers, equal numbers for equal texts.
    struct Prijmeni {
        int p1, p2;
    };
    QList<Prijmeni> prijmeniJakoCisla() const {
        QHash<QString, int> cisla;
        // Numbers are handed out in order of first appearance, so equal texts always get the same
        // number.
        const auto cislo = [&](const QString& t) {
            auto it = cisla.constFind(t);
            if (it == cisla.cend())
                it = cisla.insert(t, static_cast<int>(cisla.size()));
            return *it;
        };
        QList<Prijmeni> vysledek(m_pocet + 1);
        for (int r = 1; r <= m_pocet; ++r)
            vysledek[r] = {cislo(bunka(r, Stl::Prijmeni1)), cislo(bunka(r, Stl::Prijmeni2))};
        return vysledek;
    }
    // Compares i's two surnames with j's in either order. Example: (A,B) and (B,A) count as the
    // same patrol.
    static bool stejnaHlidka(const Prijmeni& i, const Prijmeni& j) {
        return (j.p1 == i.p1 || j.p2 == i.p1) && (j.p2 == i.p2 || j.p1 == i.p2);
    }

    void tataZHlidka() {
        radek(QStringLiteral("TÉŽ HLÍDKA VLOŽENA VÍCEKRÁT"));
        const QList<Prijmeni> prijmeni = prijmeniJakoCisla();
        QList<std::pair<int, int>> pary;
        int pocet = 0;
        // Every pair with i < j is tested, so n rows need n(n-1)/2 comparisons. All matches are
        // counted, but only the first MaxPolozekVypisu pairs are kept for the listing.
        for (int i = 1; i <= m_pocet; ++i)
            for (int j = i + 1; j <= m_pocet; ++j)
                if (stejnaHlidka(prijmeni[i], prijmeni[j])) {
                    ++pocet;
                    if (pary.size() < MaxPolozekVypisu)
                        pary.append({i, j});
                }
        radek(QStringLiteral("  počet: ") + QString::number(pocet));
        if (pocet > 0) {
            radek(QStringLiteral("  výpis: "));
            for (int m = 1; m <= pary.size(); ++m) {
                const QString cislo = QStringLiteral("         %1. - ").arg(m);
                radek(cislo + hlidka(pary[m - 1].first));
                radek(cislo + hlidka(pary[m - 1].second));
            }
            if (pary.size() == MaxPolozekVypisu)
                radek(QStringLiteral(
                    "         Pro nedostatek paměti nebyl výpis proveden až do konce."));
        }
        radek({});
    }

    void ruzneOddily() {
        radek(QStringLiteral("VÝPIS HLÍDEK SLOŽENÝCH Z RŮZNÝCH ODDÍLŮ"));
        int m = 0;
        // A row is listed when its second club is neither the single-member mark nor equal to its
        // first club; the loop stops after MaxPolozekVypisu rows have been listed.
        for (int r = 1; r <= m_pocet && m < MaxPolozekVypisu; ++r) {
            const QString oddil2 = bunka(r, Stl::Oddil2);
            if (oddil2 != ZnackaJednotlivce && oddil2 != bunka(r, Stl::Oddil1))
                radek(QStringLiteral("  %1. - ").arg(++m) + hlidka(r));
        }
        if (m == MaxPolozekVypisu)
            radek(QStringLiteral("  Pro nedostatek paměti nebyl výpis proveden až do konce."));
        radek({});
    }

    QString nazevOddilu(int k) const { return m_zavod.Oddily[k].NazevOddilu.trimmed(); }

    void nepouziteOddily() {
        radek(QStringLiteral(
            "VÝPIS ODDÍLŮ, KTERÉ JSOU V 'NASTAVENÍ', ALE NEJSOU POUŽITY VE STARTOVNÍ LISTINĚ"));
        const auto vsechny = [](int) { return true; };
        const QHash<QString, int> vOddilu1 = pocty(Stl::Oddil1, vsechny);
        const QHash<QString, int> vOddilu2 = pocty(Stl::Oddil2, vsechny);
        for (int k = 1; k <= m_zavod.PocetOddilu; ++k) {
            const QString nazev = nazevOddilu(k);
            // A club counts as used when its trimmed name appears in either club column of any
            // row.
            if (!vOddilu1.contains(nazev) && !vOddilu2.contains(nazev))
                radek(QStringLiteral("  ") + nazev);
        }
        radek({});
    }

    void poctyVOddilech() {
        const QString nadpis = QStringLiteral("VÝPIS POČTU HLÍDEK V JEDNOTLIVÝCH ODDÍLECH");
        radek(nadpis);
        radek(QStringLiteral("nejsou započítány hlídky složené z různých oddílů"));
        // The first listing counts, under the first club, only patrols whose two clubs match or
        // which have a single member.
        const QHash<QString, int> zJednohoOddilu = pocty(Stl::Oddil1, [&](int r) {
            const QString& oddil2 = bunka(r, Stl::Oddil2);
            return oddil2 == bunka(r, Stl::Oddil1) || oddil2 == ZnackaJednotlivce;
        });
        for (int k = 1; k <= m_zavod.PocetOddilu; ++k) {
            const QString nazev = nazevOddilu(k);
            // value() gives 0 for a club that no row uses, so every club from the settings gets a
            // line.
            pocetVOddilu(nazev, zJednohoOddilu.value(nazev));
        }
        radek({});

        radek(nadpis);
        radek(QStringLiteral("jsou započítány hlídky složené z různých oddílů, hlídka je "
                             "přiřazena k Oddílu #1"));
        const QHash<QString, int> vOddilu1 = pocty(Stl::Oddil1, [](int) { return true; });
        for (int k = 1; k <= m_zavod.PocetOddilu; ++k) {
            const QString nazev = nazevOddilu(k);
            pocetVOddilu(nazev, vOddilu1.value(nazev));
        }
        radek({});
    }
    void pocetVOddilu(const QString& nazev, int pocet) {
        // The name is padded to SirkaNazvu, so that the counts line up in the fixed-pitch report.
        radek(QStringLiteral("  ") + nazev.leftJustified(Oddil::SirkaNazvu) + QLatin1Char(' ') +
              QString::number(pocet));
    }

    void poctyVKategoriich() {
        radek(QStringLiteral("VÝPIS POČTU HLÍDEK V JEDNOTLIVÝCH KATEGORIÍCH"));
        const QHash<QString, int> vKategorii = pocty(Stl::Kategorie, [](int) { return true; });
        for (int k = 1; k <= m_zavod.PocetKategorii; ++k) {
            const Kategorie& kategorie = m_zavod.VekoveKategorie[k];
            // Rows hold the category's short code, so the count is looked up by ZkratkaKategorie,
            // while the line shows the full name.
            const int pocet = vKategorii.value(kategorie.ZkratkaKategorie.trimmed());
            radek(QStringLiteral("  ") +
                  kategorie.NazevKategorie.trimmed().leftJustified(Kategorie::SirkaNazvu) +
                  QLatin1Char(' ') + QString::number(pocet));
        }
        radek({});
    }

    const Mrizka& m_stl;
    const Zavod& m_zavod;
    const int m_pocet;
    std::array<QList<QString>, Stl::CasStart + 1> m_bunky;
    QStringList m_radky;
};

} // namespace

QStringList KontrolaStartovniListiny(const PracovniData& data) {
    return Kontrola(data).vypis();
}
