#include "io/ImportCs2.h"

#include "dialogs/Dialogy.h"
#include "io/PrevodRegistrace.h"
#include "io/RadkyTextu.h"
#include "model/CisloText.h"
#include "model/IdHlidky.h"
#include "model/VychoziZavod.h"
#include "model/Win1250.h"
#include "model/Zavod.h"

#include <QHash>
#include <limits>
#include <memory>

namespace {

const QString Oddelovac = QStringLiteral("%");
constexpr int RadekPrvnihoOddelovace = 6;
constexpr int MaxDelkaInformace = 50;
constexpr int NejvyssiStupen = 3;

uint8_t stupenZCs2(const QString& radek) {
    const auto stupen = textNaCeleCislo(radek);
    if (stupen && *stupen >= 0 && *stupen <= NejvyssiStupen)
        return static_cast<uint8_t>(*stupen);
    return 0;
}

// The identifier field; nullopt when it holds no whole number a patrol can keep.
std::optional<int32_t> idZCs2(const QString& pole) {
    const auto id = textNaCeleCislo(pole);
    if (!id || *id < std::numeric_limits<int32_t>::min() ||
        *id > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*id);
}

} // namespace

QString zpravaOpakovanehoId(int radek, int32_t id, int radekPredtim, int32_t noveId) {
    return QStringLiteral("Na řádku %1 bylo nalezeno ID %2, které už má hlídka na řádku %3. "
                          "Hlídka dostala nové ID %4, s kterým nebude pracováno jako s "
                          "jednoznačnou identifikací.")
        .arg(radek)
        .arg(id)
        .arg(radekPredtim)
        .arg(noveId);
}

namespace {

// The line of the "%" that closes the category list (the first "%" is line 6),
// or 0 after the user was told why the file is refused.
int konecKategorii(const QStringList& radky, Dialogy& dialogy) {
    const auto jeOddelovac = [&radky](int l) {
        return l >= 1 && l <= radky.size() && radky[l - 1] == Oddelovac;
    };
    const bool sestyJeOddelovac = jeOddelovac(RadekPrvnihoOddelovace);
    int oddelovacu = 0;
    int d = 0;
    for (int l = 1; l <= radky.size(); ++l) {
        if (!jeOddelovac(l))
            continue;
        ++oddelovacu;
        if (l > RadekPrvnihoOddelovace)
            d = l;
    }
    const int zacatekKategorii = sestyJeOddelovac ? RadekPrvnihoOddelovace : 0;
    bool dobry;
    if (d - zacatekKategorii >= MaxKategorii + 2) {
        dialogy.upozorneni(QStringLiteral("Maximální počet věkových kategorií je 40."));
        dobry = false;
    } else if (sestyJeOddelovac && oddelovacu == 2 && d == RadekPrvnihoOddelovace + 1) {
        // A race has at least one category: with none, every patrol would belong
        // to nothing, and the race file cannot hold a count of 0.
        dialogy.upozorneni(QStringLiteral("Soubor neobsahuje žádnou věkovou kategorii."));
        dobry = false;
    } else {
        // The second "%" must close the category list: one before line 6 would
        // leave a negative number of categories.
        dobry = sestyJeOddelovac && oddelovacu == 2 && d > RadekPrvnihoOddelovace;
    }
    if (!dobry) {
        dialogy.upozorneni(ZpravaChybnyTvarSouboru);
        return 0;
    }
    return d;
}

// The header: the race's name, organiser, place, level and date on lines 1 to 5.
void nacistZahlavi(const QStringList& radky, InformaceOZavodu& info) {
    info.NazevZavodu = Win1250::oriznout(radky[0], MaxDelkaInformace);
    info.Poradatel = Win1250::oriznout(radky[1], MaxDelkaInformace);
    info.MistoKonani = Win1250::oriznout(radky[2], MaxDelkaInformace);
    info.StupenZavodu = stupenZCs2(radky[3]);
    info.Datum = Win1250::oriznout(radky[4], MaxDelkaInformace);
}

// The category names between the two "%" lines, abbreviated K1, K2 …; the
// slots after them are emptied.
void nacistKategorie(const QStringList& radky, int konec, Zavod& novy) {
    novy.PocetKategorii = static_cast<int16_t>(konec - RadekPrvnihoOddelovace - 1);
    for (int k = 1; k <= MaxKategorii; ++k) {
        Kategorie& kategorie = novy.VekoveKategorie[k];
        if (k <= novy.PocetKategorii) {
            kategorie.NazevKategorie = Win1250::oriznout(radky[RadekPrvnihoOddelovace + k - 1],
                                                         MaxDelkaImportovanehoTextu);
            kategorie.ZkratkaKategorie = QStringLiteral("K%1").arg(k);
        } else {
            kategorie.NazevKategorie.clear();
            kategorie.ZkratkaKategorie.clear();
        }
    }
}

// The patrols on the lines after the closing "%", each with its identifier
// from the registration database.
void nacistHlidky(const QStringList& radky, int konec, Zavod& novy, NahodnyZdroj& nahoda,
                  Dialogy& dialogy) {
    QHash<int32_t, int> radekId; // the line of the patrol that holds each identifier
    HlaseniOdmitnutychRadku odmitnute(dialogy);
    for (int l = konec + 1; l <= radky.size(); ++l) {
        if (l > konec + MaxImportovanychHlidek) {
            odmitnute.uzavrit();
            dialogy.upozorneni(ZpravaKapacitaHlidek);
            break;
        }
        const QString& radek = radky[l - 1];
        const int stredniku = pocetStredniku(radek);
        if (stredniku != PocetStredniku) {
            odmitnute.nahlasit(zpravaSpatnyPocetSloupcu(l, stredniku + 1));
            continue;
        }
        const QStringList pole = radek.split(QLatin1Char(';'));
        const auto id = idZCs2(pole[9]);
        if (!id) {
            odmitnute.nahlasit(
                QStringLiteral("Zpracovávaný řádek (%1) tabulky nemá v posledním sloupci ID "
                               "hlídky (celé číslo).\nŘádek nebyl načten.")
                    .arg(l));
            continue;
        }
        if (*id <= NejvyssiVlastniId)
            dialogy.upozorneni(QStringLiteral("Na řádku %1 bylo nalezeno ID %2, s kterým nebude "
                                              "pracováno jako s jednoznačnou identifikací.")
                                   .arg(l)
                                   .arg(*id));
        Hlidka hlidka = prazdnaHlidka();
        nastavitZavodniky(hlidka, pole.mid(0, 8));
        hlidka.ZkratkaKategorie = pole[8].trimmed().toUpper();
        hlidka.ID = *id;
        // Identifiers are unique within a race: a repeated one is replaced as
        // for a patrol added by hand, and the patrol is no longer the one the
        // database knows, so the user hears of it.
        if (const auto drivejsi = radekId.constFind(*id); drivejsi != radekId.cend()) {
            hlidka.ID =
                noveIdHlidky(novy, nahoda, [&radekId](int32_t i) { return radekId.contains(i); });
            dialogy.upozorneni(zpravaOpakovanehoId(l, *id, *drivejsi, hlidka.ID));
        }
        radekId.insert(hlidka.ID, l);
        ++novy.PocetHlidek;
        novy.Hlidky[novy.PocetHlidek] = hlidka;
    }
    odmitnute.uzavrit();
}

} // namespace

bool importovatCs2(QIODevice& vstup, Zavod& zavod, NahodnyZdroj& nahoda, Dialogy& dialogy) {
    const RadkyTextu text = nacistRadkyTextu(vstup);
    const int konec = konecKategorii(text.radky, dialogy);
    if (konec == 0)
        return false;
    // The new race is built apart and replaces the old one whole at the end.
    auto novy = std::make_unique<Zavod>();
    naplnitVychozimiHodnotami(*novy, nahoda);
    novy->PocetHlidek = 0;
    nacistZahlavi(text.radky, novy->Informace);
    nacistKategorie(text.radky, konec, *novy);
    nacistHlidky(text.radky, konec, *novy, nahoda, dialogy);
    dokoncitImport(*novy, zavod, text.radkySNahradou, dialogy);
    return true;
}
