/*
 * Builds the cup summary from several race files. SumarizacePoharu keeps each added race only as a
 * trimmed snapshot (NactenyZavod) plus its log lines. An evaluation first runs kontrolaSumarizace.
 * Then sestavitUcastniky matches patrols across races into participants, sums each one's best
 * results and orders them by the categories of the open race. The plain file and the adjusted file
 * are then written line by line through Win1250::zakodovat with CRLF line ends, and afterwards the
 * log is rebuilt from the participant count and the races.
 */
#include "cups/SumarizacePoharu.h"

#include "cups/BunkaCsv.h"
#include "cups/TextBoduPoharu.h"
#include "model/AtomickyZapis.h"
#include "model/CisloText.h"
#include "model/DuvodChyby.h"
#include "model/SouborZavodu.h"
#include "model/Win1250.h"
#include "model/Zavod.h"

#include <QDir>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The log's separator line, 128 dashes, closing each race's entry and the summary head.
const QString Cara = QString(128, QLatin1Char('-'));

// The patrol's pair equals the participant's pair in either order.
bool dvojiceSedi(const QString& a1, const QString& a2, const QString& b1, const QString& b2) {
    // Each name only has to occur in the other pair: (Jan, Eva) matches (Eva, Jan), and (Jan, Jan)
    // also matches (Jan, Eva).
    return (a1 == b1 || a1 == b2) && (a2 == b1 || a2 == b2);
}

bool jeIdDatabaze(int32_t id) {
    // Smaller IDs are not taken as database IDs, so they never decide a match alone.
    return id >= PrvniIdDatabaze;
}

HlidkaSumarizace hlidkaSumarizace(const Hlidka& h) {
    HlidkaSumarizace s;
    s.Prijmeni1 = h.Prijmeni1.trimmed();
    s.Jmeno1 = h.Jmeno1.trimmed();
    s.Rocnik1 = h.Rocnik1.trimmed();
    s.Oddil1 = h.Oddil1.trimmed();
    s.Prijmeni2 = h.Prijmeni2.trimmed();
    s.Jmeno2 = h.Jmeno2.trimmed();
    s.Rocnik2 = h.Rocnik2.trimmed();
    s.Oddil2 = h.Oddil2.trimmed();
    s.ZkratkaKategorie = h.ZkratkaKategorie.trimmed();
    // A damaged file may hold points that are no number; they would break the order.
    s.Body = std::isfinite(h.Body) ? h.Body : 0.0f;
    s.ID = h.ID;
    return s;
}

// The array is a copy: each step takes the largest value (the later race on a tie) and zeroes it.
// Points {5, 8, 8} with n = 2 give 8 from race 3, then 8 from race 2, 16 in all. An n above the
// number of races adds zeroes.
float soucetNejlepsich(std::array<float, MaxNactenychZavodu> body, int pocetZavodu, int n) {
    float celkem = 0;
    for (int krok = 0; krok < n; ++krok) {
        int nejlepsi = -1;
        for (int r = 0; r < pocetZavodu; ++r)
            if (nejlepsi < 0 ||
                body[static_cast<std::size_t>(r)] >= body[static_cast<std::size_t>(nejlepsi)])
                nejlepsi = r; // a later race wins a tie
        // Only when there are no races.
        if (nejlepsi < 0)
            break;
        celkem += body[static_cast<std::size_t>(nejlepsi)];
        body[static_cast<std::size_t>(nejlepsi)] = 0;
    }
    return celkem;
}

QString doplnit(const QString& text, qsizetype sirka) {
    return text.leftJustified(sirka, QLatin1Char(' '));
}

constexpr int SirkaRocniku = 4;

// The first two characters of a year as its fixed field of four holds it, so
// that an empty or one-digit year keeps the columns of the plain file in line.
QString rocnikStrohe(const QString& rocnik) {
    // "5" becomes "5   " and then "5 "; "1998" gives "19".
    return doplnit(rocnik, SirkaRocniku).left(2);
}

QString osoba(const QString& prijmeni, const QString& jmeno, const QString& rocnik,
              bool bezRocniku) {
    QString text = prijmeni + QLatin1Char(' ') + jmeno;
    if (!bezRocniku)
        text += QStringLiteral(" (") + rocnik + QLatin1Char(')');
    return text;
}

} // namespace

NactenyZavod nactenyZavod(const Zavod& zavod) {
    NactenyZavod n;
    n.NazevZavodu = zavod.Informace.NazevZavodu.trimmed();
    n.Poradatel = zavod.Informace.Poradatel.trimmed();
    n.MistoKonani = zavod.Informace.MistoKonani.trimmed();
    n.Datum = zavod.Informace.Datum.trimmed();
    const int pocet = std::clamp<int>(zavod.PocetHlidek, 0, MaxHlidek);
    n.Hlidky.reserve(pocet);
    for (int i = 1; i <= pocet; ++i)
        n.Hlidky.append(hlidkaSumarizace(zavod.Hlidky[i]));
    return n;
}

QStringList radkyLoguZavodu(const NactenyZavod& zavod) {
    // Three log lines per race: the name, the place with the date, and the separator.
    return {QStringLiteral("    ") + zavod.NazevZavodu,
            QStringLiteral("    ") + zavod.MistoKonani + QStringLiteral(", ") + zavod.Datum, Cara};
}

QStringList kontrolaSumarizace(const NastaveniSumarizace& nastaveni, int pocetNactenych) {
    QStringList zpravy;
    bool prosly = true;
    const std::optional<long long> n = textNaCeleCislo(nastaveni.pocetZapocitavanych);
    if (!n) {
        zpravy.append(QStringLiteral("V textovém poli počet započítávaných nejlepších výsledků "
                                     "musí být číslo."));
        prosly = false;
    } else if (pocetNactenych < *n) {
        zpravy.append(
            QStringLiteral("Snižte počet započítávaných nejlepších výsledků alespoň na %1.")
                .arg(pocetNactenych));
        prosly = false;
    }
    if (pocetNactenych <= 1) {
        zpravy.append(QStringLiteral("Musí být vloženy alespoň dva závody."));
        prosly = false;
    }
    // Index 0 of the switches is not a criterion. Criteria 1 to 6 are checked only once the counts
    // pass, while the output choice is always checked. An empty list means the settings pass.
    if (prosly && std::none_of(nastaveni.porovnavat.begin() + 1, nastaveni.porovnavat.end(),
                               [](bool b) { return b; }))
        zpravy.append(
            QStringLiteral("Porovnávání musí být provedeno alespoň podle jednoho parametru."));
    if (!nastaveni.csvStrohy && !nastaveni.csvUpraveny)
        zpravy.append(QStringLiteral("Vyberte druh výstupu."));
    return zpravy;
}

bool jeTentyzUcastnik(const HlidkaSumarizace& h, const HlidkaSumarizace& u,
                      const PorovnavaciPrepinace& porovnavat) {
    // With the ID switch on and both IDs from the database, the ID alone decides and the other
    // switches are ignored. Otherwise each switched-on criterion must hold, and with none on,
    // every pair matches.
    if (porovnavat[1] && jeIdDatabaze(h.ID) && jeIdDatabaze(u.ID))
        return h.ID == u.ID;
    if (porovnavat[2] && !dvojiceSedi(h.Jmeno1, h.Jmeno2, u.Jmeno1, u.Jmeno2))
        return false;
    if (porovnavat[3] && !dvojiceSedi(h.Prijmeni1, h.Prijmeni2, u.Prijmeni1, u.Prijmeni2))
        return false;
    if (porovnavat[4] && !dvojiceSedi(h.Oddil1, h.Oddil2, u.Oddil1, u.Oddil2))
        return false;
    if (porovnavat[5] && h.ZkratkaKategorie != u.ZkratkaKategorie)
        return false;
    if (porovnavat[6] && !dvojiceSedi(h.Rocnik1, h.Rocnik2, u.Rocnik1, u.Rocnik2))
        return false;
    return true;
}

QList<UcastnikPoharu> sestavitUcastniky(const QList<NactenyZavod>& zavody,
                                        const PorovnavaciPrepinace& porovnavat,
                                        int pocetZapocitavanych, const Zavod& otevreny) {
    // Races past MaxNactenychZavodu are ignored, which keeps every BodyZavodu index in range.
    const int pocetZavodu =
        static_cast<int>(std::min<qsizetype>(zavody.size(), MaxNactenychZavodu));
    QList<UcastnikPoharu> ucastnici;
    for (int r = 0; r < pocetZavodu; ++r) {
        for (const HlidkaSumarizace& h : zavody[r].Hlidky) {
            bool nalezen = false;
            // Also the participants this race has added so far; one patrol may
            // give its points to several participants.
            for (UcastnikPoharu& u : ucastnici) {
                if (jeTentyzUcastnik(h, u.identita, porovnavat)) {
                    // A participant matched by two patrols of one race keeps the later patrol's
                    // points.
                    u.BodyZavodu[static_cast<std::size_t>(r)] = h.Body;
                    nalezen = true;
                }
            }
            if (!nalezen) {
                UcastnikPoharu u;
                // The first patrol met becomes the identity that later patrols are compared with.
                u.identita = h;
                u.BodyZavodu[static_cast<std::size_t>(r)] = h.Body;
                ucastnici.append(u);
            }
        }
    }
    for (UcastnikPoharu& u : ucastnici)
        u.Celkem = soucetNejlepsich(u.BodyZavodu, pocetZavodu, pocetZapocitavanych);

    // Position of the category in the open race; unknown ones after all of them.
    const int pocetKategorii = std::clamp<int>(otevreny.PocetKategorii, 0, MaxKategorii);
    QHash<QString, int> poradiKategorie;
    // Counting down makes the first slot win when an abbreviation repeats, as insert overwrites.
    for (int k = pocetKategorii; k >= 1; --k)
        poradiKategorie.insert(otevreny.VekoveKategorie[k].ZkratkaKategorie.trimmed(), k);
    std::vector<std::pair<int, qsizetype>> klice;
    for (qsizetype i = 0; i < ucastnici.size(); ++i) {
        const QString& kategorie = ucastnici[i].identita.ZkratkaKategorie;
        // Unknown categories are numbered after all the others, in the order met: with 3 known
        // ones, the first unknown gets 3 + 1 + 3 = 7. Only the order of these numbers matters.
        if (!poradiKategorie.contains(kategorie))
            poradiKategorie.insert(kategorie,
                                   static_cast<int>(poradiKategorie.size()) + 1 + pocetKategorii);
        klice.emplace_back(poradiKategorie.value(kategorie), i);
    }
    // Stable sort by category position, then by total, highest first; equal totals keep the order
    // in which participants were first met.
    std::stable_sort(klice.begin(), klice.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return ucastnici[a.second].Celkem > ucastnici[b.second].Celkem;
    });
    QList<UcastnikPoharu> serazeni;
    serazeni.reserve(ucastnici.size());
    for (const auto& klic : klice)
        serazeni.append(ucastnici[klic.second]);
    return serazeni;
}

// Writes the plain file. The six name and club cells are padded to their column's widest value,
// and years are cut to a fixed two characters. The per-race points follow, each ended by ";", and
// then the rounded total.
QStringList radkySouboruStrohe(const QList<UcastnikPoharu>& ucastnici, int pocetZavodu) {
    // The six name and club cells as written, so that the padding lines up what is written.
    QList<std::array<QString, 6>> bunky;
    // Widths are measured after bunkaCsv, so quotes and the formula guard count.
    qsizetype sirky[6] = {};
    for (const UcastnikPoharu& u : ucastnici) {
        const HlidkaSumarizace& h = u.identita;
        std::array<QString, 6> b = {bunkaCsv(h.Prijmeni1), bunkaCsv(h.Jmeno1), bunkaCsv(h.Oddil1),
                                    bunkaCsv(h.Prijmeni2), bunkaCsv(h.Jmeno2), bunkaCsv(h.Oddil2)};
        for (std::size_t i = 0; i < b.size(); ++i)
            sirky[i] = std::max(sirky[i], b[i].size());
        bunky.append(b);
    }
    const QString oddelovac = QStringLiteral(" ; ");
    QStringList radky;
    for (qsizetype i = 0; i < ucastnici.size(); ++i) {
        const UcastnikPoharu& u = ucastnici[i];
        const HlidkaSumarizace& h = u.identita;
        const std::array<QString, 6>& b = bunky[i];
        QString radek = doplnit(b[0], sirky[0]) + oddelovac + doplnit(b[1], sirky[1]) + oddelovac +
                        bunkaCsv(rocnikStrohe(h.Rocnik1)) + oddelovac + doplnit(b[2], sirky[2]) +
                        oddelovac + doplnit(b[3], sirky[3]) + oddelovac + doplnit(b[4], sirky[4]) +
                        oddelovac + bunkaCsv(rocnikStrohe(h.Rocnik2)) + oddelovac +
                        doplnit(b[5], sirky[5]) + oddelovac + bunkaCsv(h.ZkratkaKategorie) +
                        oddelovac;
        // The count is capped again here, as it comes in from the caller.
        for (int r = 0; r < pocetZavodu && r < MaxNactenychZavodu; ++r)
            radek += bodyNaText(u.BodyZavodu[static_cast<std::size_t>(r)]) + QLatin1Char(';');
        radek += zaokrouhlenaBodyNaText(u.Celkem, 1);
        radky.append(radek);
    }
    return radky;
}

QStringList radkySouboruUpravene(const QList<UcastnikPoharu>& ucastnici,
                                 const QList<NactenyZavod>& zavody, const Zavod& otevreny) {
    const int pocetZavodu =
        static_cast<int>(std::min<qsizetype>(zavody.size(), MaxNactenychZavodu));
    // Two empty lines come first, then a block of five lines and an empty one for each race.
    QStringList radky{QString(), QString()};
    for (int r = 0; r < pocetZavodu; ++r) {
        const NactenyZavod& z = zavody[r];
        radky << QStringLiteral("%1. závod:").arg(r + 1)
              << bunkaCsv(QStringLiteral("Název závodu: ") + z.NazevZavodu)
              << bunkaCsv(QStringLiteral("Pořadatel: ") + z.Poradatel)
              << bunkaCsv(QStringLiteral("Místo konání: ") + z.MistoKonani)
              << bunkaCsv(QStringLiteral("Datum: ") + z.Datum) << QString();
    }
    QString zahlavi = QStringLiteral("pořadí;příjmení a jméno;oddíl;příjmení a jméno;oddíl;");
    for (int r = 0; r < pocetZavodu; ++r)
        zahlavi += bunkaCsv(zavody[r].MistoKonani.left(6)) + QLatin1Char(';');
    zahlavi += QStringLiteral("celkem;postup");

    const int pocetKategorii = std::clamp<int>(otevreny.PocetKategorii, 0, MaxKategorii);
    QString predchozi;
    for (const UcastnikPoharu& u : ucastnici) {
        const HlidkaSumarizace& h = u.identita;
        // A category heading starts whenever the category changes. This relies on the participants
        // coming grouped by category, as sestavitUcastniky orders them.
        if (h.ZkratkaKategorie != predchozi) {
            radky.append(QString());
            // The name line is written once per matching slot of the open race, so it is not
            // written at all for an unknown category.
            for (int k = 1; k <= pocetKategorii; ++k) {
                const Kategorie& kat = otevreny.VekoveKategorie[k];
                if (kat.ZkratkaKategorie.trimmed() == h.ZkratkaKategorie)
                    radky.append(bunkaCsv(h.ZkratkaKategorie + QStringLiteral(" - ") +
                                          kat.NazevKategorie.trimmed()));
            }
            radky.append(zahlavi);
            predchozi = h.ZkratkaKategorie;
        }
        // The first cell, under "pořadí", stays empty. A year is shown only when present, and the
        // second racer's year is also left out when it holds ZnackaJednotlivce.
        QStringList pole{QString(), osoba(h.Prijmeni1, h.Jmeno1, h.Rocnik1, h.Rocnik1.isEmpty()),
                         h.Oddil1,
                         osoba(h.Prijmeni2, h.Jmeno2, h.Rocnik2,
                               h.Rocnik2.isEmpty() || h.Rocnik2 == ZnackaJednotlivce),
                         h.Oddil2};
        for (int r = 0; r < pocetZavodu; ++r)
            pole.append(bodyNaText(u.BodyZavodu[static_cast<std::size_t>(r)]));
        // The empty last cell stands under "postup".
        pole << zaokrouhlenaBodyNaText(u.Celkem, 1) << QString();
        // Unlike in the plain file, every cell here goes through radekCsv.
        radky.append(radekCsv(pole));
    }
    return radky;
}

QStringList logVyhodnoceni(int pocetUcastniku, const QList<NactenyZavod>& zavody) {
    QStringList log{
        QString(),
        QStringLiteral("     Celkový počet účastníků poháru (přibližný): %1").arg(pocetUcastniku),
        QString(),
        QStringLiteral("     DOPORUČUJI PROVÉST KONTROLU VÝSTUPŮ!"),
        QString(),
        Cara};
    for (const NactenyZavod& z : zavody)
        log += radkyLoguZavodu(z);
    return log;
}

QString zapsatRadkyCsv(const QString& cesta, const QStringList& radky) {
    QByteArray obsah;
    for (const QString& radek : radky)
        obsah += Win1250::zakodovat(radek) + "\r\n";
    return zapsatAtomicky(cesta, obsah);
}

SumarizacePoharu::SumarizacePoharu(const Zavod& otevreny) : m_otevreny(otevreny) {}

bool SumarizacePoharu::pridatZavod(const QString& cesta, ZpravySumarizace& zpravy) {
    // A full list or an empty path gives false without any message.
    if (!lzePridatZavod() || cesta.trimmed().isEmpty())
        return false;
    auto zavod = std::make_unique<Zavod>();
    // The whole race is loaded, but only its trimmed snapshot is kept.
    const QString chyba = nacistZavod(cesta, *zavod);
    if (!chyba.isEmpty()) {
        zpravy.append({chyba, true});
        return false;
    }
    m_zavody.append(nactenyZavod(*zavod));
    m_log += radkyLoguZavodu(m_zavody.back());
    // The race is already added; the message only says that no more can follow.
    if (!lzePridatZavod())
        zpravy.append({QStringLiteral("Maximální počet načtených soborů je deset.")});
    return true;
}

bool SumarizacePoharu::vyhodnotitDoSlozky(const NastaveniSumarizace& nastaveni,
                                          const QString& slozkaDat, ZpravySumarizace& zpravy) {
    if (!zkontrolovat(nastaveni, zpravy))
        return false;
    // The folder is made only for an evaluation that will write into it.
    if (const QString duvod = vytvoritSlozku(slozkaDat); !duvod.isEmpty()) {
        zpravy.append(
            {QStringLiteral("Složku nelze vytvořit:\n\n%1\n\n%2").arg(slozkaDat, duvod), true});
        return false;
    }
    const QDir data(slozkaDat);
    // Both outputs go under fixed names in the folder, whichever of them is chosen.
    return zapsatVystupy(nastaveni, data.filePath(NazevSouboruStrohe),
                         data.filePath(NazevSouboruUpravene), zpravy);
}

bool SumarizacePoharu::vyhodnotit(const NastaveniSumarizace& nastaveni, const QString& cestaStrohe,
                                  const QString& cestaUpravene, ZpravySumarizace& zpravy) {
    // Nothing is written when the check fails.
    return zkontrolovat(nastaveni, zpravy) &&
           zapsatVystupy(nastaveni, cestaStrohe, cestaUpravene, zpravy);
}

bool SumarizacePoharu::zkontrolovat(const NastaveniSumarizace& nastaveni,
                                    ZpravySumarizace& zpravy) const {
    const QStringList chyby = kontrolaSumarizace(nastaveni, pocetNactenychZavodu());
    for (const QString& chyba : chyby)
        zpravy.append({chyba});
    return chyby.isEmpty();
}

bool SumarizacePoharu::zapsatVystupy(const NastaveniSumarizace& nastaveni,
                                     const QString& cestaStrohe, const QString& cestaUpravene,
                                     ZpravySumarizace& zpravy) {
    // Both callers check first, so the number parses; the 0 fallback is not reached through them.
    const int n = static_cast<int>(textNaCeleCislo(nastaveni.pocetZapocitavanych).value_or(0));
    const QList<UcastnikPoharu> ucastnici =
        sestavitUcastniky(m_zavody, nastaveni.porovnavat, n, m_otevreny);
    bool zapsano = true;
    const auto zapsat = [&](const QString& cesta, const QStringList& radky) {
        const QString chyba = zapsatRadkyCsv(cesta, radky);
        if (chyba.isEmpty()) {
            // Each file gets its own message, and a failed one does not stop the other.
            zpravy.append({QStringLiteral("Export byl proveden do souboru:\n\n") + cesta});
        } else {
            zpravy.append({zpravaNelzeUlozit(cesta, chyba), true});
            zapsano = false;
        }
    };
    if (nastaveni.csvStrohy)
        zapsat(cestaStrohe, radkySouboruStrohe(ucastnici, pocetNactenychZavodu()));
    if (nastaveni.csvUpraveny)
        zapsat(cestaUpravene, radkySouboruUpravene(ucastnici, m_zavody, m_otevreny));
    // The log is replaced, not extended: the race lines added by pridatZavod are rebuilt after the
    // summary head.
    m_log = logVyhodnoceni(static_cast<int>(ucastnici.size()), m_zavody);
    return zapsano;
}
