#include "io/ImportCsv.h"

#include "dialogs/Dialogy.h"
#include "io/PrevodRegistrace.h"
#include "io/RadkyTextu.h"
#include "model/CisloText.h"
#include "model/IdHlidky.h"
#include "model/VychoziZavod.h"
#include "model/Zavod.h"

#include <QHash>
#include <memory>

namespace {

// Texts a spreadsheet may hold for each default category, lower case.
const QHash<QString, QString>& nazvyKategorii() {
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
    const auto cislo = textNaCeleCislo(pole.trimmed());
    if (cislo && *cislo > 0 && *cislo < 9999)
        return static_cast<int16_t>(*cislo);
    return BezStartovnihoCisla;
}

} // namespace

QString kategorieZCsv(const QString& pole) {
    return nazvyKategorii().value(pole.trimmed().toLower()).toUpper();
}

bool importovatCsv(QIODevice& vstup, Zavod& zavod, NahodnyZdroj& nahoda, Dialogy& dialogy) {
    const RadkyTextu text = nacistRadkyTextu(vstup);
    const QStringList& radky = text.radky;
    bool dobry = true;
    for (const QString& radek : radky)
        if (pocetStredniku(radek) != PocetStredniku)
            dobry = false;

    // The new race is built apart, so that a refused file leaves the race as it was.
    auto novy = std::make_unique<Zavod>();
    if (dobry) {
        naplnitVychozimiHodnotami(*novy, nahoda);
        novy->PocetHlidek = 0;
    }

    HlaseniOdmitnutychRadku odmitnute(dialogy);
    const int posledniDatovy = MaxImportovanychHlidek + 1;
    for (int l = 2; l <= radky.size(); ++l) {
        if (l > posledniDatovy) {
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
        if (!dobry)
            continue;
        const QStringList pole = radek.split(QLatin1Char(';'));
        Hlidka hlidka = prazdnaHlidka();
        hlidka.StartovniCislo = startovniCisloZCsv(pole[0]);
        nastavitZavodniky(hlidka, pole.mid(1, 8));
        hlidka.ZkratkaKategorie = kategorieZCsv(pole[9]);
        hlidka.ID = noveIdHlidky(*novy, nahoda);
        ++novy->PocetHlidek;
        novy->Hlidky[novy->PocetHlidek] = hlidka;
    }
    odmitnute.uzavrit();

    if (!dobry) {
        dialogy.upozorneni(ZpravaChybnyTvarSouboru);
        return false;
    }
    if (const QString zprava = zpravaNahrazenychZnaku(text.radkySNahradou); !zprava.isEmpty())
        dialogy.upozorneni(zprava);
    sestavitOddilyZHlidek(*novy, dialogy);
    novy->CestaAktualnihoSouboru = zavod.CestaAktualnihoSouboru;
    zavod = std::move(*novy);
    return true;
}
