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

bool importovatCs2(QIODevice& vstup, Zavod& zavod, NahodnyZdroj& nahoda, Dialogy& dialogy) {
    const RadkyTextu text = nacistRadkyTextu(vstup);
    const QStringList& radky = text.radky;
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
        return false;
    }

    // The new race is built apart and replaces the old one whole at the end.
    auto novy = std::make_unique<Zavod>();
    naplnitVychozimiHodnotami(*novy, nahoda);
    novy->PocetHlidek = 0;

    InformaceOZavodu& info = novy->Informace;
    info.NazevZavodu = Win1250::oriznout(radky[0], MaxDelkaInformace);
    info.Poradatel = Win1250::oriznout(radky[1], MaxDelkaInformace);
    info.MistoKonani = Win1250::oriznout(radky[2], MaxDelkaInformace);
    info.StupenZavodu = stupenZCs2(radky[3]);
    info.Datum = Win1250::oriznout(radky[4], MaxDelkaInformace);

    novy->PocetKategorii = static_cast<int16_t>(d - RadekPrvnihoOddelovace - 1);
    for (int k = 1; k <= MaxKategorii; ++k) {
        Kategorie& kategorie = novy->VekoveKategorie[k];
        if (k <= novy->PocetKategorii) {
            kategorie.NazevKategorie = Win1250::oriznout(radky[RadekPrvnihoOddelovace + k - 1],
                                                         MaxDelkaImportovanehoTextu);
            kategorie.ZkratkaKategorie = QStringLiteral("K%1").arg(k);
        } else {
            kategorie.NazevKategorie.clear();
            kategorie.ZkratkaKategorie.clear();
        }
    }

    QHash<int32_t, int> radekId; // the line of the patrol that holds each identifier
    HlaseniOdmitnutychRadku odmitnute(dialogy);
    for (int l = d + 1; l <= radky.size(); ++l) {
        if (l > d + MaxImportovanychHlidek) {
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
                noveIdHlidky(*novy, nahoda, [&radekId](int32_t i) { return radekId.contains(i); });
            dialogy.upozorneni(zpravaOpakovanehoId(l, *id, *drivejsi, hlidka.ID));
        }
        radekId.insert(hlidka.ID, l);
        ++novy->PocetHlidek;
        novy->Hlidky[novy->PocetHlidek] = hlidka;
    }
    odmitnute.uzavrit();

    if (const QString zprava = zpravaNahrazenychZnaku(text.radkySNahradou); !zprava.isEmpty())
        dialogy.upozorneni(zprava);
    sestavitOddilyZHlidek(*novy, dialogy);
    novy->CestaAktualnihoSouboru = zavod.CestaAktualnihoSouboru;
    zavod = std::move(*novy);
    return true;
}
