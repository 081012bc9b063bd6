#include "startlist/KontrolaStartovniListiny.h"

#include "shell/PracovniData.h"
#include "shell/PracovniTabulky.h"

#include <QHash>
#include <functional>

namespace {

const QString CasNula = QStringLiteral("0:00:00");

class Kontrola {
public:
    explicit Kontrola(const PracovniData& data)
        : m_stl(data.startovniListina()), m_zavod(data.zavod()),
          m_pocet(std::max(0, m_stl.pocetRadku() - 1)) {}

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
    QString bunka(int r, int s) const { return m_stl.text(r, s).trimmed(); }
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

    // The same two surnames in either order.
    bool stejnaHlidka(int i, int j) const {
        const QString p1i = bunka(i, Stl::Prijmeni1);
        const QString p2i = bunka(i, Stl::Prijmeni2);
        const QString p1j = bunka(j, Stl::Prijmeni1);
        const QString p2j = bunka(j, Stl::Prijmeni2);
        return (p1j == p1i || p2j == p1i) && (p2j == p2i || p1j == p2i);
    }

    void tataZHlidka() {
        radek(QStringLiteral("TÉŽ HLÍDKA VLOŽENA VÍCEKRÁT"));
        QList<std::pair<int, int>> pary;
        int pocet = 0;
        for (int i = 1; i <= m_pocet; ++i)
            for (int j = i + 1; j <= m_pocet; ++j)
                if (stejnaHlidka(i, j)) {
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
        for (int k = 1; k <= m_zavod.PocetOddilu; ++k) {
            const QString nazev = nazevOddilu(k);
            const bool pouzit =
                pocetRadku([&](int r) {
                    return bunka(r, Stl::Oddil1) == nazev || bunka(r, Stl::Oddil2) == nazev;
                }) > 0;
            if (!pouzit)
                radek(QStringLiteral("  ") + nazev);
        }
        radek({});
    }

    void poctyVOddilech() {
        const QString nadpis = QStringLiteral("VÝPIS POČTU HLÍDEK V JEDNOTLIVÝCH ODDÍLECH");
        radek(nadpis);
        radek(QStringLiteral("nejsou započítány hlídky složené z různých oddílů"));
        for (int k = 1; k <= m_zavod.PocetOddilu; ++k) {
            const QString nazev = nazevOddilu(k);
            pocetVOddilu(nazev, pocetRadku([&](int r) {
                             const QString oddil2 = bunka(r, Stl::Oddil2);
                             return bunka(r, Stl::Oddil1) == nazev &&
                                    (oddil2 == nazev || oddil2 == ZnackaJednotlivce);
                         }));
        }
        radek({});

        radek(nadpis);
        radek(QStringLiteral("jsou započítány hlídky složené z různých oddílů, hlídka je "
                             "přiřazena k Oddílu #1"));
        for (int k = 1; k <= m_zavod.PocetOddilu; ++k) {
            const QString nazev = nazevOddilu(k);
            pocetVOddilu(nazev, rovnych(Stl::Oddil1, nazev));
        }
        radek({});
    }
    void pocetVOddilu(const QString& nazev, int pocet) {
        radek(QStringLiteral("  ") + nazev.leftJustified(Oddil::SirkaNazvu) + QLatin1Char(' ') +
              QString::number(pocet));
    }

    void poctyVKategoriich() {
        radek(QStringLiteral("VÝPIS POČTU HLÍDEK V JEDNOTLIVÝCH KATEGORIÍCH"));
        for (int k = 1; k <= m_zavod.PocetKategorii; ++k) {
            const Kategorie& kategorie = m_zavod.VekoveKategorie[k];
            const int pocet = rovnych(Stl::Kategorie, kategorie.ZkratkaKategorie.trimmed());
            radek(QStringLiteral("  ") +
                  kategorie.NazevKategorie.trimmed().leftJustified(Kategorie::SirkaNazvu) +
                  QLatin1Char(' ') + QString::number(pocet));
        }
        radek({});
    }

    const Mrizka& m_stl;
    const Zavod& m_zavod;
    const int m_pocet;
    QStringList m_radky;
};

} // namespace

QStringList KontrolaStartovniListiny(const PracovniData& data) {
    return Kontrola(data).vypis();
}
