// The commands of the pages: the settings windows, the start-list and results
// commands, the evaluations and the prints, each opened over the main window.
#include "shell/ui/Form1.h"

#include "cups/ui/frmVslPohar.h"
#include "cups/ui/frmVslPriznak.h"
#include "cups/ui/frmVslSumarizace.h"
#include "dialogs/ui/Napoveda.h"
#include "dialogs/ui/PresypaciHodiny.h"
#include "dialogs/ui/frmOProgramu.h"
#include "print/ui/SystemovaTiskarna.h"
#include "print/ui/frmTiskOstatni.h"
#include "print/ui/frmTiskPredprezentacniListina.h"
#include "print/ui/frmTiskPrukazy.h"
#include "print/ui/frmTiskStartovniListina.h"
#include "print/ui/frmTiskVysledkovaListina.h"
#include "results/KontrolaVysledkoveListiny.h"
#include "results/RazeniVysledkoveListiny.h"
#include "results/SetrideniVysledku.h"
#include "results/VymazaniVysledku.h"
#include "results/ui/RamecPohleduVysledku.h"
#include "results/ui/StranaVysledkoveListiny.h"
#include "settings/ui/frmNastaveniDisciplin.h"
#include "settings/ui/frmNastaveniKategorii.h"
#include "settings/ui/frmNastaveniOddilu.h"
#include "settings/ui/frmNastaveniPoharu.h"
#include "settings/ui/frmNastaveniVseobecne.h"
#include "shell/ui/frmKontrola.h"
#include "startlist/KontrolaStartovniListiny.h"
#include "startlist/VyberPoRazeni.h"
#include "startlist/ui/frmStlCasStart.h"
#include "startlist/ui/frmStlNajit.h"
#include "startlist/ui/frmStlStartovniCislo.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"
#include "tables/RazeniRadku.h"

#include <QTabWidget>

void Form1::propojitStranky() {
    connect(m_stranaStartovni, &StranaStartovniListiny::najitPozadovano, this, &Form1::najitHlidku);
    connect(m_stranaStartovni, &StranaStartovniListiny::zavodZmenen, this, &Form1::zaznamenatZmenu);
    connect(m_stranaVysledkova, &StranaVysledkoveListiny::zavodZmenen, this,
            &Form1::zaznamenatZmenu);
    // While an entry row or frame is being typed in, its table is disabled and
    // undo waits: a typed entry is no step.
    connect(&m_data.startovniListina(), &Mrizka::povolenoZmeneno, this,
            &Form1::aktualizovatZpetZnovu);
    connect(&m_data.vysledkovaListina(), &Mrizka::povolenoZmeneno, this,
            &Form1::aktualizovatZpetZnovu);
    m_napoveda = new Napoveda(this);
    m_napoveda->zachytavatF1();
}

void Form1::nastaveniVseobecne() {
    otevrit<frmNastaveniVseobecne>(m_data, m_dialogy);
}

void Form1::nastaveniOddilu() {
    frmNastaveniOddilu okno(m_data, m_dialogy, this);
    okno.exec();
    // A removed club leaves the entry row's club lists at their first item.
    obnovitSeznamy(okno.oddilSmazan() ? VyberPoObnoveni::Prvni : VyberPoObnoveni::Ponechat,
                   VyberPoObnoveni::Ponechat);
}

void Form1::nastaveniKategorii() {
    // The category window works on what the start list shows.
    m_zalozky->setCurrentIndex(0);
    const bool ok =
        otevrit<frmNastaveniKategorii>(m_data, m_dialogy, m_hodiny) == QDialog::Accepted;
    // Its OK refills the category lists with their first item chosen.
    obnovitSeznamy(VyberPoObnoveni::Ponechat,
                   ok ? VyberPoObnoveni::Prvni : VyberPoObnoveni::Ponechat);
}

void Form1::nastaveniDisciplin() {
    otevrit<frmNastaveniDisciplin>(m_data, m_dialogy);
    obnovitSeznamy(VyberPoObnoveni::Ponechat, VyberPoObnoveni::Ponechat);
}

void Form1::nastaveniPoharu() {
    otevrit<frmNastaveniPoharu>(m_data, m_dialogy);
}

void Form1::obnovitSeznamy(VyberPoObnoveni oddily, VyberPoObnoveni kategorie) {
    napsatZahlaviKontrol(m_data);
    m_stranaStartovni->obnovitSeznamy(oddily, kategorie);
    m_stranaVysledkova->obnovitPoNastaveni();
}

void Form1::seraditStartovniListinu(const std::function<void(Mrizka&)>& seradit) {
    PresypaciHodiny hodiny;
    Mrizka& stl = m_data.startovniListina();
    seraditSeZachovanimVyberu(stl, [&stl, &seradit] { seradit(stl); });
}

void Form1::seraditStartovniListinuPodleSloupce(int sloupec, Mrizka::Razeni razeni) {
    seraditStartovniListinu(
        [sloupec, razeni](Mrizka& stl) { seraditPodleSloupce(stl, sloupec, razeni); });
}

void Form1::prideleniStartovnichCisel() {
    otevrit<frmStlStartovniCislo>(m_data, m_dialogy);
}

void Form1::prideleniStartovnichCasu() {
    otevrit<frmStlCasStart>(m_data, m_dialogy);
}

void Form1::kontrolaStartovniListiny() {
    QStringList radky;
    {
        PresypaciHodiny hodiny;
        radky = KontrolaStartovniListiny(m_data);
    }
    frmKontrola okno(TitulekKontrolyStartovniListiny, radky, this);
    Napoveda::urcitTema(okno, QStringLiteral("KontrolaStartovniListiny"));
    okno.exec();
}

void Form1::najitHlidku() {
    otevrit<frmStlNajit>(m_data, m_dialogy);
}

void Form1::seraditVysledkyPodleUmisteni() {
    SeraditVysledkyPodleUmisteni(m_data.vysledkovaListina());
}

void Form1::seraditVysledkyPodleStartovnihoCisla() {
    SeraditVysledkyPodleStartovnihoCisla(m_data.vysledkovaListina());
}

void Form1::setriditVysledky() {
    PresypaciHodiny hodiny;
    SetriditVysledkovouListinu(m_data.zavod());
    obnovitPohledVysledku();
}

void Form1::obnovitPohledVysledku() {
    m_stranaVysledkova->ramecPohledu()->zobrazitVybranyPohled();
}

// Both evaluations rank the race first; the view then shows the ranked records.
void Form1::poharyAStafety() {
    otevrit<frmVslPohar>(m_data);
    obnovitPohledVysledku();
}

void Form1::priznakOddilu() {
    otevrit<frmVslPriznak>(m_data);
    obnovitPohledVysledku();
}

void Form1::sumarizacePoharu() {
    otevrit<frmVslSumarizace>(m_data.zavod(), m_dialogy, m_prikazy.slozkaProgramu());
}

void Form1::vymazatVysledky() {
    if (!VymazatVysledkovouListinu(m_data, m_dialogy))
        return;
    m_zalozky->setCurrentIndex(0);
    m_stranaStartovni->naplnitSeznamy();
    m_stranaVysledkova->naplnitSeznamy();
}

void Form1::kontrolaVysledkoveListiny() {
    QStringList radky;
    {
        PresypaciHodiny hodiny;
        m_stranaVysledkova->ramecPohledu()->vybratKomplet();
        radky = KontrolaVysledkoveListiny(m_data);
    }
    frmKontrola okno(TitulekKontrolyVysledkoveListiny, radky, this);
    Napoveda::urcitTema(okno, QStringLiteral("KontrolaVysledkoveListiny"));
    okno.exec();
}

// Each print command gets the printer afresh: without one, its pages go to a PDF.
void Form1::tiskPredprezentacniListiny() {
    SystemovaTiskarna tiskarna(m_dialogy, m_prikazy.slozkaDat());
    otevrit<frmTiskPredprezentacniListina>(m_data, m_dialogy, tiskarna);
}

void Form1::tiskPrukazu() {
    SystemovaTiskarna tiskarna(m_dialogy, m_prikazy.slozkaDat());
    otevrit<frmTiskPrukazy>(m_data, tiskarna);
}

void Form1::tiskStartovniListiny() {
    SystemovaTiskarna tiskarna(m_dialogy, m_prikazy.slozkaDat());
    otevrit<frmTiskStartovniListina>(m_data, m_dialogy, tiskarna);
}

// Both a print and a preview rank the race; the step says which of them ran.
void Form1::tiskVysledkoveListiny() {
    SystemovaTiskarna tiskarna(m_dialogy, m_prikazy.slozkaDat());
    frmTiskVysledkovaListina okno(
        m_data, m_dialogy, tiskarna, [this] { m_zalozky->setCurrentIndex(1); },
        [this] { obnovitPohledVysledku(); }, this);
    okno.exec();
    zaznamenatZmenu(okno.vytisknuto() ? QStringLiteral("Tisk výsledkové listiny")
                                      : QStringLiteral("Náhled výsledkové listiny"));
}

void Form1::tiskOstatni() {
    SystemovaTiskarna tiskarna(m_dialogy, m_prikazy.slozkaDat());
    otevrit<frmTiskOstatni>(m_data, tiskarna);
}

// With a race open, the guide opens at the chapter of the tab shown.
void Form1::prirucka() {
    m_napoveda->otevrit(m_zalozky->isHidden()
                            ? QString()
                            : Napoveda::kapitolaOkna(m_zalozky->currentWidget()->objectName()));
}

void Form1::oProgramu() {
    frmOProgramu okno(m_prikazy.slozkaDat(), this);
    okno.exec();
}
