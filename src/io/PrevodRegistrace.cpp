/*
 * Turns the fields of a registration line into patrol texts and carries out the closing steps both
 * registration imports share. The field helpers trim, cut and normalise single fields, and
 * nastavitZavodniky applies them to the eight racer fields of one patrol. While lines are read,
 * HlaseniOdmitnutychRadku counts the refused ones and shows only the first few; `uzavrit` must
 * follow the reading to tell how many more there were. dokoncitImport then reports replaced
 * characters, rebuilds the club list from the finished patrols and only after that moves the new
 * race over the old one.
 */
#include "io/PrevodRegistrace.h"

#include "dialogs/Dialogy.h"
#include "model/CisloText.h"
#include "model/Win1250.h"
#include "model/Zavod.h"

const QString ZpravaKapacitaHlidek =
    QStringLiteral("Maximální kapacita programu je 500 závodníků/závodních dvojic.");
const QString ZpravaChybnyTvarSouboru = QStringLiteral("Chybný tvar souboru.");

namespace {
const QString ZpravaKapacitaOddilu = QStringLiteral("Maximální kapacita programu je 100 oddílů.");
}

int pocetStredniku(const QString& radek) {
    return static_cast<int>(radek.count(QLatin1Char(';')));
}

// Only the first character is raised and the rest stays as typed, so "  novák " becomes "Novák"
// and "NOVÁK" stays "NOVÁK".
QString jmenoZRegistrace(const QString& pole) {
    QString jmeno = Win1250::oriznout(pole.trimmed(), MaxDelkaImportovanehoTextu);
    if (!jmeno.isEmpty())
        jmeno[0] = jmeno[0].toUpper();
    return jmeno;
}

QString rocnikZRegistrace(const QString& pole) {
    QString rocnik = pole.trimmed();
    // "1987" becomes "87", a single "7" is kept as it is, and "abc" becomes "bc", which is not a
    // number and so gives an empty year; the second trim drops a blank the last two characters may
    // begin with.
    if (rocnik.size() > 1)
        rocnik = rocnik.right(2);
    return textNaCeleCislo(rocnik) ? rocnik.trimmed() : QString();
}

QString oddilZRegistrace(const QString& pole) {
    return Win1250::oriznout(pole.trimmed(), MaxDelkaImportovanehoTextu);
}

// `p` must hold at least eight fields, indexed 0 to 7.
void nastavitZavodniky(Hlidka& hlidka, const QStringList& p) {
    hlidka.Prijmeni1 = jmenoZRegistrace(p[0]);
    hlidka.Jmeno1 = jmenoZRegistrace(p[1]);
    hlidka.Rocnik1 = rocnikZRegistrace(p[2]);
    hlidka.Oddil1 = oddilZRegistrace(p[3]);
    hlidka.Prijmeni2 = jmenoZRegistrace(p[4]);
    hlidka.Jmeno2 = jmenoZRegistrace(p[5]);
    hlidka.Rocnik2 = rocnikZRegistrace(p[6]);
    // The test runs on the converted texts, so a second year that is not a number counts as empty;
    // a single racer gets the mark whatever the second club field holds.
    const bool jednotlivec =
        hlidka.Prijmeni2.isEmpty() && hlidka.Jmeno2.isEmpty() && hlidka.Rocnik2.isEmpty();
    hlidka.Oddil2 = jednotlivec ? ZnackaJednotlivce : oddilZRegistrace(p[7]);
}

QString zpravaSpatnyPocetSloupcu(int cisloRadku, int pocetSloupcu) {
    return QStringLiteral("Zpracovávaný řádek (%1) tabulky má špatný počet sloupců (%2).\n"
                          "Požadovaný počet sloupců je %3.")
        .arg(cisloRadku)
        .arg(pocetSloupcu)
        .arg(PocetSloupcu);
}

void HlaseniOdmitnutychRadku::nahlasit(const QString& zprava) {
    // Every refused line is counted, but only the first five are shown: with eight refused lines
    // five messages appear here and `uzavrit` later adds "… a další 3 řádky.".
    if (++m_odmitnuto <= MaxHlasenychRadku)
        m_dialogy.upozorneni(zprava);
}

void HlaseniOdmitnutychRadku::uzavrit() {
    // A second call stays silent, so the remainder is told at most once.
    if (m_uzavreno)
        return;
    m_uzavreno = true;
    if (m_odmitnuto > MaxHlasenychRadku)
        m_dialogy.upozorneni(zpravaDalsichRadku(m_odmitnuto - MaxHlasenychRadku));
}

QString zpravaDalsichRadku(int pocet) {
    // Czech plural forms: 1 takes "řádek", 2 to 4 take "řádky", and anything else takes "dalších …
    // řádků".
    if (pocet == 1)
        return QStringLiteral("… a další 1 řádek.");
    if (pocet >= 2 && pocet <= 4)
        return QStringLiteral("… a další %1 řádky.").arg(pocet);
    return QStringLiteral("… a dalších %1 řádků.").arg(pocet);
}

QString zpravaNahrazenychZnaku(const QList<int>& radky) {
    if (radky.isEmpty())
        return {};
    // A few line numbers are enough to find the place in the file.
    constexpr int Vypsat = 10;
    QStringList cisla;
    for (qsizetype i = 0; i < radky.size() && i < Vypsat; ++i)
        cisla.append(QString::number(radky[i]));
    QString zprava =
        QStringLiteral("Znaky, které kódování Windows-1250 nezná, byly nahrazeny "
                       "znakem \"?\".\n%1 %2")
            .arg(radky.size() == 1 ? QStringLiteral("Řádek:") : QStringLiteral("Řádky:"),
                 cisla.join(QStringLiteral(", ")));
    // With 12 lines the first ten numbers are listed, followed by " (celkem 12 řádků)".
    if (radky.size() > Vypsat)
        zprava += QStringLiteral(" (celkem %1 řádků)").arg(radky.size());
    return zprava;
}

void sestavitOddilyZHlidek(Zavod& zavod, Dialogy& dialogy) {
    // Clubs are counted from 1, and slot 1 always holds the unregistered club. Because names are
    // compared trimmed against every club already listed, a patrol naming that club adds nothing.
    zavod.Oddily[1].NazevOddilu = NeregistrovanyOddil;
    zavod.PocetOddilu = 1;
    bool plno = false;
    const auto pridat = [&](const QString& nazev) {
        const QString oddil = nazev.trimmed();
        if (oddil.isEmpty() || oddil == ZnackaJednotlivce)
            return;
        for (int i = 1; i <= zavod.PocetOddilu; ++i)
            if (zavod.Oddily[i].NazevOddilu.trimmed() == oddil)
                return;
        // Once the list is full, `plno` makes sure the message is shown only once, however many
        // clubs are left out.
        if (zavod.PocetOddilu >= MaxOddilu) {
            if (!plno)
                dialogy.upozorneni(ZpravaKapacitaOddilu);
            plno = true;
            return;
        }
        ++zavod.PocetOddilu;
        zavod.Oddily[zavod.PocetOddilu].NazevOddilu = oddil;
    };
    // Two separate passes put all first clubs ahead of any club that appears only as a second
    // club.
    for (int i = 1; i <= zavod.PocetHlidek; ++i)
        pridat(zavod.Hlidky[i].Oddil1);
    for (int i = 1; i <= zavod.PocetHlidek; ++i)
        pridat(zavod.Hlidky[i].Oddil2);
}

void dokoncitImport(Zavod& novy, Zavod& zavod, const QList<int>& radkySNahradou, Dialogy& dialogy,
                    const QString& zaverecnaZprava) {
    // The replaced-character message comes before any club-capacity message, and `zaverecnaZprava`
    // comes last.
    if (const QString zprava = zpravaNahrazenychZnaku(radkySNahradou); !zprava.isEmpty())
        dialogy.upozorneni(zprava);
    sestavitOddilyZHlidek(novy, dialogy);
    if (!zaverecnaZprava.isEmpty())
        dialogy.upozorneni(zaverecnaZprava);
    // The path is copied before the move so the new race keeps the old one; `novy` is left
    // moved-from.
    novy.CestaAktualnihoSouboru = zavod.CestaAktualnihoSouboru;
    zavod = std::move(novy);
}
