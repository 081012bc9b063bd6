/*
 * Imports a spreadsheet registration list into a new race. Lines are read, split into CSV records,
 * and checked for shape. The first record is a header checked only for its field count and quotes.
 * Each later record that is not blank becomes a patrol with a start number, competitors, a default
 * category abbreviation and a freshly generated identifier. A single malformed record refuses the
 * whole file, but the loop still runs to report every bad line. A good race replaces the old one
 * through dokoncitImport.
 */
#include "io/ImportCsv.h"

#include "dialogs/Dialogy.h"
#include "io/PrevodRegistrace.h"
#include "io/RadkyTextu.h"
#include "io/ZaznamyCsv.h"
#include "model/CisloText.h"
#include "model/IdHlidky.h"
#include "model/VychoziZavod.h"
#include "model/Zavod.h"

#include <QHash>
#include <memory>

namespace {

// Texts a spreadsheet may hold for each default category, lower case.
const QHash<QString, QString>& nazvyKategorii() {
    // The table is built once, on first use. Each default abbreviation maps to itself and to each
    // of its accepted texts, and all keys are lower case.
    static const QHash<QString, QString> tabulka = [] {
        const QList<std::pair<const char*, QStringList>> radky = {
            {"k1", {QStringLiteral("nejmladší žákyně"), QStringLiteral("nžd")}},
            {"k2", {QStringLiteral("nejmladší žáci"), QStringLiteral("nžh")}},
            {"k3", {QStringLiteral("mladší žákyně"), QStringLiteral("mžd")}},
            {"k4", {QStringLiteral("mladší žáci"), QStringLiteral("mžh")}},
            {"k5", {QStringLiteral("starší žákyně"), QStringLiteral("sžd")}},
            {"k6", {QStringLiteral("starší žáci"), QStringLiteral("sžh")}},
            {"k7", {QStringLiteral("mladší dorostenky"), QStringLiteral("mdd")}},
            {"k8", {QStringLiteral("mladší dorostenci"), QStringLiteral("mdh")}},
            {"k9", {QStringLiteral("starší dorostenky"), QStringLiteral("sdd")}},
            {"k10", {QStringLiteral("starší dorostenci"), QStringLiteral("sdh")}},
            {"k11", {QStringLiteral("ženy - a"), QStringLiteral("ženy-a"), QStringLiteral("ža")}},
            {"k12", {QStringLiteral("muži - a"), QStringLiteral("muži-a"), QStringLiteral("ma")}},
            {"k13", {QStringLiteral("ženy - b"), QStringLiteral("ženy-b"), QStringLiteral("žb")}},
            {"k14", {QStringLiteral("muži - b"), QStringLiteral("muži-b"), QStringLiteral("mb")}},
            {"k15", {QStringLiteral("do 30 let"), QStringLiteral("30")}},
            {"k16", {QStringLiteral("od 30 do 70 let"), QStringLiteral("3070")}},
            {"k17", {QStringLiteral("nad 70 let"), QStringLiteral("70")}},
            {"k18", {QStringLiteral("mimo soutěž"), QStringLiteral("ms")}},
        };
        QHash<QString, QString> t;
        for (const auto& [zkratka, texty] : radky) {
            // Typing the abbreviation itself is accepted: "K5" lowers to "k5", finds itself and
            // returns "K5".
            t.insert(QString::fromLatin1(zkratka), QString::fromLatin1(zkratka));
            for (const QString& text : texty)
                t.insert(text, QString::fromLatin1(zkratka));
        }
        return t;
    }();
    return tabulka;
}

// Only numbers from 1 to 9998 are start numbers.
int16_t startovniCisloZCsv(const QString& pole) {
    // For example, " 12 " gives 12, while "0", "-3", "9999" or text give BezStartovnihoCisla.
    const auto cislo = textNaCeleCislo(pole.trimmed());
    if (cislo && *cislo > 0 && *cislo < 9999)
        return static_cast<int16_t>(*cislo);
    return BezStartovnihoCisla;
}

QString zpravaChybnychUvozovek(int cisloRadku) {
    return QStringLiteral("Zpracovávaný řádek (%1) tabulky má neuzavřené uvozovky.")
        .arg(cisloRadku);
}

// How many empty rows were left out, and which: the first ten line numbers
// are enough to find them.
QString zpravaVynechanychRadku(const QList<int>& radky) {
    // With 12 empty rows the message lists ten line numbers followed by "…". The wording follows
    // Czech plural forms for 1, for 2 to 4, and for 5 or more.
    constexpr int Vypsat = 10;
    QStringList cisla;
    for (qsizetype i = 0; i < radky.size() && i < Vypsat; ++i)
        cisla.append(QString::number(radky[i]));
    if (radky.size() > Vypsat)
        cisla.append(QStringLiteral("…"));
    const QString seznam = cisla.join(QStringLiteral(", "));
    const qsizetype pocet = radky.size();
    if (pocet == 1)
        return QStringLiteral("Vynechán 1 prázdný řádek tabulky (řádek %1).").arg(seznam);
    if (pocet <= 4)
        return QStringLiteral("Vynechány %1 prázdné řádky tabulky (řádky %2).")
            .arg(pocet)
            .arg(seznam);
    return QStringLiteral("Vynecháno %1 prázdných řádků tabulky (řádky %2).")
        .arg(pocet)
        .arg(seznam);
}

} // namespace

// For example, "Mladší Žáci " becomes "mladší žáci", which maps to "k4" and then "K4". An unknown
// text gives an empty string, so the patrol gets no category.
QString kategorieZCsv(const QString& pole) {
    return nazvyKategorii().value(pole.trimmed().toLower()).toUpper();
}

bool importovatCsv(QIODevice& vstup, Zavod& zavod, NahodnyZdroj& nahoda, Dialogy& dialogy) {
    const RadkyTextu text = nacistRadkyTextu(vstup);
    const QList<ZaznamCsv> zaznamy = zaznamyCsv(text.radky);
    const auto maTvar = [](const ZaznamCsv& z) {
        return !z.chybneUvozovky && z.pole.size() == PocetSloupcu;
    };
    // An empty file counts as good and yields a race without patrols. Blank table rows are exempt
    // from the shape check.
    bool dobry = zaznamy.isEmpty() || maTvar(zaznamy.front());
    for (qsizetype i = 1; i < zaznamy.size(); ++i)
        if (!zaznamy[i].jePrazdnyRadekTabulky() && !maTvar(zaznamy[i]))
            dobry = false;

    // The new race is built apart, so that a refused file leaves the race as it was.
    auto novy = std::make_unique<Zavod>();
    // A refused file never fills the new race, because it is discarded.
    if (dobry) {
        naplnitVychozimiHodnotami(*novy, nahoda);
        novy->PocetHlidek = 0;
    }

    HlaseniOdmitnutychRadku odmitnute(dialogy);
    // A header of another count of fields only makes the file bad; a quote that
    // does not close is told wherever it is, since it may hide the rest of the file.
    if (!zaznamy.isEmpty() && zaznamy.front().chybneUvozovky)
        odmitnute.nahlasit(zpravaChybnychUvozovek(zaznamy.front().cisloRadku));
    QList<int> vynechane;
    int datovych = 0;
    // Starts at 1 to skip the header.
    for (qsizetype i = 1; i < zaznamy.size(); ++i) {
        const ZaznamCsv& zaznam = zaznamy[i];
        if (zaznam.jePrazdnyRadekTabulky()) {
            vynechane.append(zaznam.cisloRadku);
            continue;
        }
        // Counts every non-blank record, bad ones included. Pending reports are closed before the
        // capacity warning so that it follows them.
        if (++datovych > MaxImportovanychHlidek) {
            odmitnute.uzavrit();
            dialogy.upozorneni(ZpravaKapacitaHlidek);
            break;
        }
        if (zaznam.chybneUvozovky) {
            odmitnute.nahlasit(zpravaChybnychUvozovek(zaznam.cisloRadku));
            continue;
        }
        if (zaznam.pole.size() != PocetSloupcu) {
            odmitnute.nahlasit(
                zpravaSpatnyPocetSloupcu(zaznam.cisloRadku, static_cast<int>(zaznam.pole.size())));
            continue;
        }
        // Once the file is known to be bad, records are still walked, but only to report them.
        if (!dobry)
            continue;
        const QStringList& pole = zaznam.pole;
        Hlidka hlidka = prazdnaHlidka();
        // Column 0 is the start number, 1 to 8 the competitors and 9 the category.
        hlidka.StartovniCislo = startovniCisloZCsv(pole[0]);
        nastavitZavodniky(hlidka, pole.mid(1, 8));
        hlidka.ZkratkaKategorie = kategorieZCsv(pole[9]);
        // No identifier is read from the file, so each patrol gets a new one that is unique within
        // the race being built.
        hlidka.ID = noveIdHlidky(*novy, nahoda);
        ++novy->PocetHlidek;
        novy->Hlidky[novy->PocetHlidek] = hlidka;
    }
    odmitnute.uzavrit();

    // The refusal comes after all line reports, and `zavod` is left untouched.
    if (!dobry) {
        dialogy.upozorneni(ZpravaChybnyTvarSouboru);
        return false;
    }
    // The empty-row note is passed only when some rows were skipped.
    dokoncitImport(*novy, zavod, text.radkySNahradou, dialogy,
                   vynechane.isEmpty() ? QString() : zpravaVynechanychRadku(vynechane));
    return true;
}
