// Undo and redo of the commands that change the race, and the recovery file
// that keeps the race across a crash or a power cut.
//
// Both work on whole-race states: the bytes a save would write at that moment
// (tables copied into a copy of the records). One state serves the undo step,
// the recovery file and the test that a command changed anything, and putting
// it back cannot miss a field.
#include "shell/ui/Form1.h"

#include "dialogs/Dialogy.h"
#include "dialogs/ui/PresypaciHodiny.h"
#include "model/Hodiny.h"
#include "results/ui/RamecPohleduVysledku.h"
#include "results/ui/StranaVysledkoveListiny.h"
#include "startlist/ui/StranaStartovniListiny.h"
#include "tables/PracovniData.h"
#include "tables/StavZavodu.h"

#include <QAction>
#include <QFile>
#include <QTabWidget>

namespace {

const QString Upozorneni = QStringLiteral("Upozornění");

// The time tells the user which of their changes the state holds. The path
// stands on a line of its own, so that it does not wrap after its first "/".
QString otazkaObnovy(const QString& cesta, const QDateTime& cas) {
    const QString otazka =
        cesta.isEmpty()
            ? QStringLiteral("Program nebyl řádně ukončen. Obnovit neuložený závod?")
            : QStringLiteral("Program nebyl řádně ukončen. Obnovit neuložené změny tohoto "
                             "závodu?\n\n") +
                  cesta;
    return otazka +
           QStringLiteral("\n\nČas nabízeného stavu závodu: %1.\n\nAno: závod se otevře s "
                          "neuloženými změnami.\nNe: závod se neotevře; neuložené změny se "
                          "uschovají do souboru, jehož jméno program ukáže.")
               .arg(cas.toString(QStringLiteral("d. M. yyyy H:mm:ss")));
}

} // namespace

void Form1::zacitHistorii() {
    m_historie.zacit(stavDesky());
    aktualizovatZpetZnovu();
    zverejnitZavod();
}

void Form1::zaznamenatZmenu(const QString& krok) {
    if (!jeZavodOtevren())
        return;
    if (jeZavodNaServeru()) {
        zapsatNaServer(krok);
        return;
    }
    if (m_historie.zaznamenat(krok, stavZavodu(m_data)))
        zapsatObnovu();
    zverejnitZavod();
    aktualizovatZpetZnovu();
}

void Form1::aktualizovatZpetZnovu() {
    QAction* zpet = akce(QStringLiteral("mnuUpravyZpet"));
    QAction* znovu = akce(QStringLiteral("mnuUpravyZnovu"));
    const bool lze = jeZavodOtevren() && m_data.startovniListina().povoleno() &&
                     m_data.vysledkovaListina().povoleno();
    zpet->setEnabled(lze && m_historie.lzeVratit());
    znovu->setEnabled(lze && m_historie.lzeZopakovat());
    zpet->setText(m_historie.lzeVratit() ? QStringLiteral("&Zpět: ") + m_historie.nazevVraceni()
                                         : QStringLiteral("&Zpět"));
    znovu->setText(m_historie.lzeZopakovat()
                       ? QStringLiteral("Z&novu: ") + m_historie.nazevZopakovani()
                       : QStringLiteral("Z&novu"));
}

void Form1::zpet() {
    if (!akce(QStringLiteral("mnuUpravyZpet"))->isEnabled())
        return;
    if (jeZavodNaServeru())
        vratitNaServeru(true);
    else
        obnovitKrok(m_historie.vratit());
}

void Form1::znovu() {
    if (!akce(QStringLiteral("mnuUpravyZnovu"))->isEnabled())
        return;
    if (jeZavodNaServeru())
        vratitNaServeru(false);
    else
        obnovitKrok(m_historie.zopakovat());
}

// The shown tab and the chosen results view stay; both tables, the lists and
// the entry rows follow the records.
void Form1::obnovitKrok(const QByteArray& stav) {
    {
        PresypaciHodiny hodiny;
        obnovitStavZavodu(m_data, stav);
        m_stranaStartovni->obnovitSeznamy(VyberPoObnoveni::Ponechat, VyberPoObnoveni::Ponechat);
        m_stranaVysledkova->obnovitPoNastaveni();
        // A category or club that has no patrol any more shows every patrol.
        RamecPohleduVysledku* pohled = m_stranaVysledkova->ramecPohledu();
        if (m_zalozky->currentIndex() == 1 && pohled->zvolenyPohled() != PohledVysledku::Komplet &&
            m_data.pohledVysledku() == PohledVysledku::Komplet)
            pohled->vybratKomplet();
    }
    zapsatObnovu();
    aktualizovatZpetZnovu();
    zverejnitZavod();
}

void Form1::zapsatObnovu() {
    const QString cesta =
        m_prikazy.zavodMaSoubor() ? m_data.zavod().CestaAktualnihoSouboru.trimmed() : QString();
    const QString chyba = m_obnova.zapsat({m_historie.aktualni(), cesta});
    // Said once a run: the race itself is as it was, only its safety net is gone.
    if (!chyba.isEmpty() && !m_chybaObnovyOhlasena) {
        m_chybaObnovyOhlasena = true;
        m_dialogy.selhani(
            QStringLiteral("Soubor pro obnovu závodu po pádu programu nelze zapsat:\n\n%1\n\n%2")
                .arg(m_obnova.slozka(), chyba));
    }
}

void Form1::ukoncitZavod() {
    zastavitWeb();
    odejitZeServeru();
    m_prikazy.uvolnitZavod();
    m_obnova.odstranit();
    m_historie.vymazat();
    aktualizovatZpetZnovu();
}

void Form1::nabidnoutObnovu() {
    for (const ObnovaZavodu::Opusteny& opusteny : m_obnova.najitOpustene()) {
        if (!opusteny.zaznam) {
            odlozitObnovu(opusteny);
            continue;
        }
        // One race at a time: further files wait for the next start.
        if (jeZavodOtevren())
            break;
        const auto odpoved =
            m_dialogy.zprava(otazkaObnovy(opusteny.zaznam->cesta, opusteny.cas), Upozorneni,
                             Dialogy::Ikona::Otazka, Dialogy::Tlacitka::AnoNe);
        if (odpoved != Dialogy::Odpoved::Ano) {
            odlozitObnovu(opusteny);
            continue;
        }
        prevzitObnovu(*opusteny.zaznam);
        // This run's own file holds the race now.
        if (!m_obnova.soubor().isEmpty() && QFile::exists(m_obnova.soubor()))
            QFile::remove(opusteny.soubor);
    }
}

// Opened as Open opens a race, its changes unsaved: the start list as it stood.
void Form1::prevzitObnovu(const ZaznamObnovy& zaznam) {
    {
        PresypaciHodiny hodiny;
        m_zalozky->setCurrentIndex(0);
        obnovitStavZavodu(m_data, zaznam.zavod);
        m_data.zavod().CestaAktualnihoSouboru =
            zaznam.cesta.isEmpty() ? m_prikazy.cestaNovehoZavodu() : zaznam.cesta;
    }
    // Its file is held again as an opened race's is.
    if (zaznam.cesta.isEmpty())
        m_prikazy.uvolnitZavod();
    else
        m_prikazy.prevzitObnovenyZavod(zaznam.cesta);
    m_prikazy.oznacitObnoveny();
    poNaplneniTabulek();
    zapsatObnovu();
}

void Form1::odlozitObnovu(const ObnovaZavodu::Opusteny& opusteny) {
    QString cil;
    const QString chyba = m_obnova.uschovat(opusteny, m_hodiny.ted(), cil);
    if (!chyba.isEmpty()) {
        m_dialogy.selhani(
            QStringLiteral(
                "Soubor pro obnovu závodu nelze uschovat, zůstává na svém místě:\n\n%1\n\n%2")
                .arg(opusteny.soubor, chyba));
        return;
    }
    if (!opusteny.zaznam)
        m_dialogy.selhani(QStringLiteral("Soubor pro obnovu závodu je poškozený a nebyl "
                                         "otevřen. Byl uschován jako:\n\n") +
                          cil);
    else
        m_dialogy.upozorneni(
            QStringLiteral("Neuložené změny závodu byly uschovány do souboru:\n\n") + cil);
}
