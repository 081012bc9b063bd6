// The start-list tab: the table, the entry row and its buttons. It is longer than
// the program's other files because the entry row's two modes (browsing, and
// editing a new or an existing patrol) switch every box and button together;
// kept in one file, the rules of both modes read as one.
#include "startlist/ui/StranaStartovniListiny.h"

#include "dialogs/Dialogy.h"
#include "entry/OpusteniPoleZadani.h"
#include "entry/SeznamyZadani.h"
#include "entry/ui/KratkePole.h"
#include "entry/ui/ZnakKlavesy.h"
#include "startlist/AutomatickaKategorie.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"
#include "tables/ui/TabulkaMrizky.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>
#include <utility>

namespace {

// Items a club list holds besides the race's clubs.
constexpr int RoleDruhuPolozky = Qt::UserRole;
// This kind is stored on each club-list item under RoleDruhuPolozky. naplnitOddily marks the
// race's clubs as 0, so removing items by kind only ever touches the extra items.
enum DruhPolozky {
    OddilZavodu = 0,
    CiziOddil = 1,          // the shown row's club, which the race's list lacks
    PolozkaJednotlivce = 2, // the single-racer mark while "jed." is checked
};

// An item with no data under the role reads as 0 through toInt, so it counts as OddilZavodu.
DruhPolozky druhPolozky(const QComboBox* seznam, int i) {
    return static_cast<DruhPolozky>(seznam->itemData(i, RoleDruhuPolozky).toInt());
}

// These texts, in list order, are what the sorted-position lookup in vlozitPolozku searches.
QStringList polozky(const QComboBox* seznam) {
    QStringList texty;
    for (int i = 0; i < seznam->count(); ++i)
        texty.append(seznam->itemText(i));
    return texty;
}

// The loop walks from the end, so removing an item does not shift indices it has yet to visit.
// Items whose text equals krome survive. For example, removing CiziOddil except "X" drops every
// foreign item but one named "X".
void odebratPolozky(QComboBox* seznam, DruhPolozky druh, const QString& krome = QString()) {
    for (int i = seznam->count() - 1; i >= 0; --i)
        if (druhPolozky(seznam, i) == druh && seznam->itemText(i) != krome)
            seznam->removeItem(i);
}

// The returned index is where the item landed among the race's sorted clubs, ready for
// setCurrentIndex.
int vlozitPolozku(QComboBox* seznam, const QString& text, DruhPolozky druh) {
    const int i = static_cast<int>(poziceVSerazenychOddilech(polozky(seznam), text));
    seznam->insertItem(i, text, static_cast<int>(druh));
    return i;
}

// Selects the club in a club list. A club the list lacks is shown all the same,
// as an item of its own until another row is shown, so that confirming keeps it.
void vybratOddil(QComboBox* seznam, const QString& nazev) {
    // Foreign items of other clubs go first, so at most one foreign item is left. The one matching
    // this club is spared and found again just below, not inserted twice.
    odebratPolozky(seznam, CiziOddil, nazev);
    int i = seznam->findText(nazev);
    if (i < 0)
        i = vlozitPolozku(seznam, nazev, CiziOddil);
    seznam->setCurrentIndex(i);
}

void naplnitOddily(QComboBox* seznam, const QStringList& nazvy) {
    // clear also drops any foreign and single-racer items, so callers that need them must insert
    // them again, as obnovitSeznamy does.
    seznam->clear();
    for (const QString& nazev : nazvy)
        seznam->addItem(nazev, static_cast<int>(OddilZavodu));
}

// A text the list lacks leaves the current choice unchanged. Unlike vybratOddil, nothing is
// inserted.
void vybratText(QComboBox* seznam, const QString& text) {
    const int i = seznam->findText(text);
    if (i >= 0)
        seznam->setCurrentIndex(i);
}

QLineEdit* textovePole(const char* nazev, int delka, QWidget* rodic) {
    auto* pole = new QLineEdit(rodic);
    pole->setObjectName(QString::fromLatin1(nazev));
    pole->setMaxLength(delka);
    return pole;
}

// These are the boxes with a leaving rule in opustitPole. Focus loss and Enter check this before
// running that rule.
bool jeCasNeboRocnik(PoleZadani pole) {
    switch (pole) {
    case PoleZadani::Rocnik1:
    case PoleZadani::Rocnik2:
    case PoleZadani::StartCasHod:
    case PoleZadani::StartCasMin:
    case PoleZadani::StartCasSek:
        return true;
    default:
        return false;
    }
}

} // namespace

StranaStartovniListiny::StranaStartovniListiny(PracovniData& data, Dialogy& dialogy, QWidget* rodic)
    : QWidget(rodic), m_data(data), m_dialogy(dialogy), m_zadani(data, dialogy),
      m_grid(new TabulkaMrizky(data.startovniListina(), TabulkaMrizky::Vyber::BlokRadku, this)) {
    setObjectName(QStringLiteral("SSTab1Startovni"));
    m_grid->setObjectName(QStringLiteral("grdStartovniListina"));
    // Controls must exist before rozmistit lays them out and before the connects below use the
    // buttons.
    vytvoritOvladace();
    rozmistit();

    // The text columns share the width the table has.
    connect(m_grid, &TabulkaMrizky::sirkaZmenena, this, [this](int pixely) {
        // The width arrives in pixels and is turned into the table's own units before the shared
        // columns are sized.
        rozdelitSdileneSloupce(m_data.startovniListina(), m_grid->naJednotky(pixely));
    });
    // Every move of the selection, the user's or a command's (find, delete),
    // shows the current row while browsing; so does a click on the row already
    // selected.
    connect(&m_data.startovniListina(), &Mrizka::vyberZmenen, this,
            &StranaStartovniListiny::vybranRadek);
    connect(m_grid, &TabulkaMrizky::vyberZmenenUzivatelem, this,
            &StranaStartovniListiny::vybranRadek);

    connect(m_pridat, &QPushButton::clicked, this, &StranaStartovniListiny::pridat);
    connect(m_upravit, &QPushButton::clicked, this, &StranaStartovniListiny::upravit);
    connect(m_smazat, &QPushButton::clicked, this, &StranaStartovniListiny::smazat);
    connect(m_najit, &QPushButton::clicked, this, &StranaStartovniListiny::najitPozadovano);
    connect(m_ok, &QPushButton::clicked, this, &StranaStartovniListiny::potvrdit);
    connect(m_jednotlivec, &QCheckBox::clicked, this, &StranaStartovniListiny::prepnoutJednotlivce);

    // The entry row starts empty with time 0:00:00. Applying the mode once makes every control
    // match m_zadani's starting mode.
    vymazatRadekZadani();
    nastavitRezim();
}

void StranaStartovniListiny::vytvoritOvladace() {
    m_startovniCislo = kratkePole(QStringLiteral("txtStlStartovniCislo"), 4, this);
    m_prijmeni1 = textovePole("txtStlPrijmeni1", 20, this);
    m_jmeno1 = textovePole("txtStlJmeno1", 20, this);
    m_rocnik1 = kratkePole(QStringLiteral("txtStlRocnik1"), 2, this);
    m_prijmeni2 = textovePole("txtStlPrijmeni2", 20, this);
    m_jmeno2 = textovePole("txtStlJmeno2", 20, this);
    m_rocnik2 = kratkePole(QStringLiteral("txtStlRocnik2"), 2, this);
    m_rocnik1->setAlignment(Qt::AlignCenter);
    m_rocnik2->setAlignment(Qt::AlignCenter);

    m_oddil1 = new QComboBox(this);
    m_oddil1->setObjectName(QStringLiteral("cboStlOddil1"));
    m_oddil2 = new QComboBox(this);
    m_oddil2->setObjectName(QStringLiteral("cboStlOddil2"));
    m_kategorie = new QComboBox(this);
    m_kategorie->setObjectName(QStringLiteral("cboStlKategorie"));
    // Sizing by a character count rather than by the longest entry keeps a long club or category
    // name from widening the entry row.
    for (QComboBox* seznam : {m_oddil1, m_oddil2, m_kategorie})
        seznam->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_oddil1->setMinimumContentsLength(16);
    m_oddil2->setMinimumContentsLength(16);
    m_kategorie->setMinimumContentsLength(14);

    m_hodiny = kratkePole(QStringLiteral("txtStlStartCasHod"), 2, this);
    m_minuty = kratkePole(QStringLiteral("txtStlStartCasMin"), 2, this);
    m_sekundy = kratkePole(QStringLiteral("txtStlStartCasSek"), 2, this);

    m_jednotlivec = new QCheckBox(QStringLiteral("&jed."), this);
    m_jednotlivec->setObjectName(QStringLiteral("chkJednotlivec"));
    m_jednotlivec->setToolTip(QStringLiteral("jednotlivec"));
    m_pridavatNeustale = new QCheckBox(QStringLiteral("při&dávat neustále"), this);
    m_pridavatNeustale->setObjectName(QStringLiteral("chkStlPridavatNeustale"));
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdStlOK"));

    m_pridat = new QPushButton(QStringLiteral("&Přidat"), this);
    m_pridat->setObjectName(QStringLiteral("cmdStlPridat"));
    m_upravit = new QPushButton(QStringLiteral("Upravit"), this);
    m_upravit->setObjectName(QStringLiteral("cmdStlUpravit"));
    m_smazat = new QPushButton(QStringLiteral("Smazat"), this);
    m_smazat->setObjectName(QStringLiteral("cmdStlSmazat"));
    m_najit = new QPushButton(QStringLiteral("Najít"), this);
    m_najit->setObjectName(QStringLiteral("cmdStlNajit"));
    // Enter presses the focused button, as it does on the results tab.
    for (QPushButton* tlacitko : {m_ok, m_pridat, m_upravit, m_smazat, m_najit})
        tlacitko->setAutoDefault(true);

    // The order of typing a patrol, which Tab follows as Space does.
    const QList<std::pair<QWidget*, PoleZadani>> poradi = {
        {m_startovniCislo, PoleZadani::StartovniCislo},
        {m_prijmeni1, PoleZadani::Prijmeni1},
        {m_jmeno1, PoleZadani::Jmeno1},
        {m_rocnik1, PoleZadani::Rocnik1},
        {m_prijmeni2, PoleZadani::Prijmeni2},
        {m_jmeno2, PoleZadani::Jmeno2},
        {m_rocnik2, PoleZadani::Rocnik2},
        {m_oddil1, PoleZadani::Oddil1},
        {m_oddil2, PoleZadani::Oddil2},
        {m_kategorie, PoleZadani::Kategorie},
        {m_hodiny, PoleZadani::StartCasHod},
        {m_minuty, PoleZadani::StartCasMin},
        {m_sekundy, PoleZadani::StartCasSek},
        {m_jednotlivec, PoleZadani::Jednotlivec},
        {m_pridavatNeustale, PoleZadani::PridavatNeustale},
    };
    // Each control is registered (both lookup maps and the event filter) and chained into Tab
    // order. After the last one, Tab goes to OK, then the table, then the side buttons.
    QWidget* predchozi = nullptr;
    for (const auto& [ovladac, pole] : poradi) {
        zaregistrovat(ovladac, pole);
        if (predchozi)
            setTabOrder(predchozi, ovladac);
        predchozi = ovladac;
    }
    setTabOrder(predchozi, m_ok);
    setTabOrder(m_ok, m_grid);
    setTabOrder(m_grid, m_pridat);
    setTabOrder(m_pridat, m_upravit);
    setTabOrder(m_upravit, m_smazat);
    setTabOrder(m_smazat, m_najit);
}

// m_pole lets the filter go from widget to field, and m_ovladace lets key handling go from a
// target field back to its widget. m_ok is not registered, so its keys bypass eventFilter.
void StranaStartovniListiny::zaregistrovat(QWidget* ovladac, PoleZadani pole) {
    m_pole.insert(ovladac, pole);
    m_ovladace.insert(pole, ovladac);
    ovladac->installEventFilter(this);
}

void StranaStartovniListiny::rozmistit() {
    auto* radekZadani = new QGridLayout;
    // Every label, the two time colons included, goes into m_popisky so that nastavitRezim can
    // grey it together with the boxes.
    const auto popisek = [this](const char* nazev, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setObjectName(QString::fromLatin1(nazev));
        m_popisky.append(l);
        return l;
    };
    QLabel* cislo = popisek("lblStlStartovniCislo", "start. č.");
    cislo->setToolTip(QStringLiteral("startovní číslo"));
    radekZadani->addWidget(cislo, 0, 0);
    radekZadani->addWidget(popisek("lblStlPrijmeni", "příjmení"), 0, 1);
    radekZadani->addWidget(popisek("lblStlJmeno", "jméno"), 0, 2);
    radekZadani->addWidget(popisek("lblStlRocnik", "ročník"), 0, 3);
    radekZadani->addWidget(popisek("lblStlOddil", "oddíl"), 0, 4);
    radekZadani->addWidget(popisek("lblStlKategorie", "kategorie"), 0, 5);
    radekZadani->addWidget(popisek("lblStlCasStart", "čas start"), 0, 6);

    auto* cas = new QHBoxLayout;
    cas->setSpacing(2);
    cas->addWidget(m_hodiny);
    cas->addWidget(popisek("lblStlDvojtecka1", ":"));
    cas->addWidget(m_minuty);
    cas->addWidget(popisek("lblStlDvojtecka2", ":"));
    cas->addWidget(m_sekundy);
    cas->addStretch(1);

    radekZadani->addWidget(m_startovniCislo, 1, 0);
    radekZadani->addWidget(m_prijmeni1, 1, 1);
    radekZadani->addWidget(m_jmeno1, 1, 2);
    radekZadani->addWidget(m_rocnik1, 1, 3);
    radekZadani->addWidget(m_oddil1, 1, 4);
    radekZadani->addWidget(m_kategorie, 1, 5);
    radekZadani->addLayout(cas, 1, 6);
    radekZadani->addWidget(m_jednotlivec, 2, 0);
    radekZadani->addWidget(m_prijmeni2, 2, 1);
    radekZadani->addWidget(m_jmeno2, 2, 2);
    radekZadani->addWidget(m_rocnik2, 2, 3);
    radekZadani->addWidget(m_oddil2, 2, 4);
    radekZadani->addWidget(m_pridavatNeustale, 2, 5);
    radekZadani->addWidget(m_ok, 2, 6);
    // Only the name and club columns stretch. The number, year, category and time columns keep
    // their natural width.
    radekZadani->setColumnStretch(1, 1);
    radekZadani->setColumnStretch(2, 1);
    radekZadani->setColumnStretch(4, 1);

    // The buttons follow the right edge beside the table.
    auto* tlacitka = new QVBoxLayout;
    for (QPushButton* t : {m_pridat, m_upravit, m_smazat, m_najit})
        tlacitka->addWidget(t);
    tlacitka->addStretch(1);

    auto* dole = new QHBoxLayout;
    dole->addWidget(m_grid, 1);
    dole->addLayout(tlacitka);

    auto* vrstva = new QVBoxLayout(this);
    vrstva->addLayout(radekZadani);
    vrstva->addLayout(dole, 1);
}

// The lists are read by their current text, so a foreign club or the single-racer mark is read
// like any other club.
ObsahZadani StranaStartovniListiny::precistObsah() const {
    ObsahZadani o;
    o.startovniCislo = m_startovniCislo->text();
    o.prijmeni1 = m_prijmeni1->text();
    o.jmeno1 = m_jmeno1->text();
    o.rocnik1 = m_rocnik1->text();
    o.oddil1 = m_oddil1->currentText();
    o.prijmeni2 = m_prijmeni2->text();
    o.jmeno2 = m_jmeno2->text();
    o.rocnik2 = m_rocnik2->text();
    o.oddil2 = m_oddil2->currentText();
    o.kategorie = m_kategorie->currentText();
    o.hodiny = m_hodiny->text();
    o.minuty = m_minuty->text();
    o.sekundy = m_sekundy->text();
    o.jednotlivec = m_jednotlivec->isChecked();
    return o;
}

// The order matters. "jed." is switched only when it differs, because prepnoutJednotlivce clears
// the second racer's boxes. The texts are set last, after that clearing. Club 2 is chosen only for
// a pair, since for a single racer that list holds the mark.
void StranaStartovniListiny::zobrazitObsah(const ObsahZadani& o) {
    vybratOddil(m_oddil1, o.oddil1);
    if (o.jednotlivec != m_jednotlivec->isChecked()) {
        m_jednotlivec->setChecked(o.jednotlivec);
        prepnoutJednotlivce(o.jednotlivec);
    }
    if (!o.jednotlivec)
        vybratOddil(m_oddil2, o.oddil2);
    vybratText(m_kategorie, o.kategorie);
    zobrazitTexty(o);
}

void StranaStartovniListiny::zobrazitTexty(const ObsahZadani& o) {
    m_startovniCislo->setText(o.startovniCislo);
    m_prijmeni1->setText(o.prijmeni1);
    m_jmeno1->setText(o.jmeno1);
    m_rocnik1->setText(o.rocnik1);
    m_prijmeni2->setText(o.prijmeni2);
    m_jmeno2->setText(o.jmeno2);
    m_rocnik2->setText(o.rocnik2);
    m_hodiny->setText(o.hodiny);
    m_minuty->setText(o.minuty);
    m_sekundy->setText(o.sekundy);
}

// The time boxes are reset to 0, 00 and 00 rather than emptied. The lists and checkboxes keep
// their choice.
void StranaStartovniListiny::vymazatRadekZadani() {
    for (QLineEdit* pole :
         {m_startovniCislo, m_prijmeni1, m_jmeno1, m_rocnik1, m_prijmeni2, m_jmeno2, m_rocnik2})
        pole->clear();
    m_hodiny->setText(QStringLiteral("0"));
    m_minuty->setText(QStringLiteral("00"));
    m_sekundy->setText(QStringLiteral("00"));
}

// The registered controls, the labels and OK are enabled only while editing. Upravit and Smazat
// are only ever turned off here; while browsing they are left to vybranRadek. For example, when
// editing with "jed." checked, every box is on except the second racer's four.
void StranaStartovniListiny::nastavitRezim() {
    const bool upravy = m_zadani.rezim() == RezimZadani::Upravy;
    // What browsing enables goes first, so that the focus leaving a disabled
    // control has somewhere to go.
    m_data.startovniListina().nastavPovoleno(!upravy);
    m_pridat->setEnabled(!upravy);
    m_najit->setEnabled(!upravy);
    if (upravy) {
        m_upravit->setEnabled(false);
        m_smazat->setEnabled(false);
    }
    for (QWidget* ovladac : std::as_const(m_ovladace))
        ovladac->setEnabled(upravy);
    for (QLabel* popisek : std::as_const(m_popisky))
        popisek->setEnabled(upravy);
    m_ok->setEnabled(upravy);
    const bool druhyZavodnik = upravy && !m_jednotlivec->isChecked();
    for (QWidget* ovladac : {static_cast<QWidget*>(m_prijmeni2), static_cast<QWidget*>(m_jmeno2),
                             static_cast<QWidget*>(m_rocnik2), static_cast<QWidget*>(m_oddil2)})
        ovladac->setEnabled(druhyZavodnik);
}

// Browsing mode alone leaves Upravit and Smazat as they were, so they are turned off explicitly.
void StranaStartovniListiny::stavBezSouboru() {
    m_zadani.prohlizet();
    nastavitRezim();
    m_upravit->setEnabled(false);
    m_smazat->setEnabled(false);
}

// "jed." is unchecked without prepnoutJednotlivce because both club lists are cleared and refilled
// just below, which removes any mark item.
void StranaStartovniListiny::naplnitSeznamy() {
    const Zavod& z = m_data.zavod();
    m_zadani.prohlizet();
    m_jednotlivec->setChecked(false);
    const QStringList oddily = nazvyOddiluSerazene(z);
    naplnitOddily(m_oddil1, oddily);
    naplnitOddily(m_oddil2, oddily);
    m_kategorie->clear();
    m_kategorie->addItems(nazvyKategorii(z));
    for (QComboBox* seznam : {m_oddil1, m_oddil2, m_kategorie})
        seznam->setCurrentIndex(seznam->count() > 0 ? 0 : -1);
    vymazatRadekZadani();
    nastavitRezim();
    // The cleared entry row shows no patrol, so there is nothing to edit until
    // a row is chosen.
    m_upravit->setEnabled(false);
    m_smazat->setEnabled(false);
}

void StranaStartovniListiny::obnovitSeznamy(VyberPoObnoveni vyberOddilu,
                                            VyberPoObnoveni vyberKategorie) {
    const Zavod& z = m_data.zavod();
    const QStringList oddily = nazvyOddiluSerazene(z);
    for (QComboBox* seznam : {m_oddil1, m_oddil2}) {
        const QString volba = seznam->currentText();
        const int i = seznam->currentIndex();
        // With no current item (index -1), the kind is taken to be a race club.
        const DruhPolozky druh = i >= 0 ? druhPolozky(seznam, i) : OddilZavodu;
        naplnitOddily(seznam, oddily);
        // The single-racer mark is put back whatever vyberOddilu says, so the list keeps agreeing
        // with the still-checked "jed.".
        if (druh == PolozkaJednotlivce) {
            // "jed." stays checked with its "_" item.
            seznam->setCurrentIndex(vlozitPolozku(seznam, volba, PolozkaJednotlivce));
        } else if (vyberOddilu == VyberPoObnoveni::Ponechat &&
                   (oddily.contains(volba) || druh == CiziOddil)) {
            // A kept choice survives only if the club is still a race club or was already foreign.
            // A race club that no longer exists falls through to the first item.
            vybratOddil(seznam, volba);
        } else {
            seznam->setCurrentIndex(seznam->count() > 0 ? 0 : -1);
        }
    }
    // Categories are known by their position, so a kept choice keeps its slot.
    const int kategorie =
        vyberKategorie == VyberPoObnoveni::Ponechat ? m_kategorie->currentIndex() : 0;
    m_kategorie->clear();
    m_kategorie->addItems(nazvyKategorii(z));
    // A kept index beyond the new list falls back to 0, or to -1 when the list is empty. For
    // example, slot 4 of a list that now has 3 items becomes 0.
    m_kategorie->setCurrentIndex(kategorie >= 0 && kategorie < m_kategorie->count() ? kategorie
                                 : m_kategorie->count() > 0                         ? 0
                                                                                    : -1);
    // While editing, this returns at once, so values the user has typed are not overwritten.
    vybranRadek();
}

// Returning early while editing means a selection move can never overwrite typing.
void StranaStartovniListiny::vybranRadek() {
    if (m_zadani.rezim() != RezimZadani::Prohlizeni)
        return;
    const Mrizka& stl = m_data.startovniListina();
    // Only rows 1 to pocetRadku()-1 are shown. With pocetRadku 5, these are rows 1 to 4, and row 0
    // or a missing selection shows nothing.
    if (stl.aktualniRadek() < 1 || stl.aktualniRadek() >= stl.pocetRadku())
        return;
    // m_zadani receives the row's current content and returns what the entry row should show. The
    // two buttons then follow its povoleniTlacitek.
    zobrazitObsah(m_zadani.vybratRadek(precistObsah()));
    const PovoleniTlacitek povoleni = m_zadani.povoleniTlacitek();
    m_upravit->setEnabled(povoleni.upravit);
    m_smazat->setEnabled(povoleni.smazat);
}

void StranaStartovniListiny::pridat() {
    ObsahZadani o = precistObsah();
    // If m_zadani refuses, the page stays in browsing and nothing changes. Otherwise the content
    // it may have altered is shown as texts only, so the lists and "jed." keep their choice.
    if (!m_zadani.pridat(o))
        return;
    // This is set only after a successful start and is emitted as the undo step's name on confirm.
    m_krokPotvrzeni = QStringLiteral("Přidat hlídku");
    zobrazitTexty(o);
    nastavitRezim();
    m_prijmeni1->setFocus();
}

void StranaStartovniListiny::upravit() {
    m_zadani.upravit();
    m_krokPotvrzeni = QStringLiteral("Upravit hlídku");
    nastavitRezim();
    m_prijmeni1->setFocus();
}

void StranaStartovniListiny::potvrdit() {
    if (m_zadani.rezim() != RezimZadani::Upravy)
        return;
    const ObsahZadani o = precistObsah();
    // The result is not checked here. The mode m_zadani is in afterwards decides what
    // nastavitRezim enables below.
    m_zadani.potvrdit(o);
    // A patrol stored as a single racer had "jed." checked for it; it is
    // unchecked again for the next one.
    if (zadanJednotlivec(o)) {
        m_jednotlivec->setChecked(false);
        prepnoutJednotlivce(false);
    }
    nastavitRezim();
    m_grid->setFocus();
    // The patrol is one step; a next one added at once is the next.
    emit zavodZmenen(m_krokPotvrzeni);
    if (m_pridavatNeustale->isChecked())
        pridat();
    else
        // The stored row stays selected: it is shown as stored, and "Upravit"
        // and "Smazat" follow it as after choosing it.
        vybranRadek();
}

void StranaStartovniListiny::smazat() {
    m_zadani.smazat();
    // After the delete, the entry row shows whatever row the selection now holds. The undo step is
    // emitted only after that.
    vybranRadek();
    emit zavodZmenen(QStringLiteral("Smazat hlídku"));
}

void StranaStartovniListiny::prepnoutJednotlivce(bool zaskrtnuto) {
    // Any old mark is removed first, so exactly one mark item is in the list and selected.
    // Unchecking removes it and selects the first club, or -1 if the list is empty.
    if (zaskrtnuto) {
        m_prijmeni2->clear();
        m_jmeno2->clear();
        m_rocnik2->clear();
        odebratPolozky(m_oddil2, PolozkaJednotlivce);
        m_oddil2->setCurrentIndex(vlozitPolozku(m_oddil2, ZnackaJednotlivce, PolozkaJednotlivce));
    } else {
        odebratPolozky(m_oddil2, PolozkaJednotlivce);
        m_oddil2->setCurrentIndex(m_oddil2->count() > 0 ? 0 : -1);
    }
    // nastavitRezim enables or greys the second racer's boxes to match the new state.
    nastavitRezim();
    // While browsing the box is disabled, so focus is moved only when it can take it.
    if (m_prijmeni1->isEnabled())
        m_prijmeni1->setFocus();
}

bool StranaStartovniListiny::eventFilter(QObject* objekt, QEvent* udalost) {
    const auto it = m_pole.constFind(objekt);
    if (it == m_pole.constEnd())
        return QWidget::eventFilter(objekt, udalost);
    const PoleZadani pole = *it;
    switch (udalost->type()) {
    case QEvent::KeyPress:
        // A true result from zpracovatKlavesu swallows the key press.
        return zpracovatKlavesu(pole, udalost);
    case QEvent::KeyRelease:
        // On key release the box already holds the typed digit, so the automatic category is
        // picked as each digit lands.
        if (pole == PoleZadani::Rocnik1 || pole == PoleZadani::Rocnik2)
            vybratAutomatickouKategorii(static_cast<QLineEdit*>(m_ovladace.value(pole)));
        break;
    case QEvent::FocusOut: {
        // Not when only the window lost its activation or a menu opened.
        const Qt::FocusReason duvod = static_cast<QFocusEvent*>(udalost)->reason();
        // Only the time and year boxes have a leaving rule. The focus reason filters out losses
        // caused by window activation or a popup.
        if (jeCasNeboRocnik(pole) && duvod != Qt::ActiveWindowFocusReason &&
            duvod != Qt::PopupFocusReason)
            opustitPole(pole);
        break;
    }
    default:
        break;
    }
    // Unconsumed events still go to the base class, so the control receives them as usual.
    return QWidget::eventFilter(objekt, udalost);
}

bool StranaStartovniListiny::zpracovatKlavesu(PoleZadani pole, QEvent* udalost) {
    const auto znak = znakKlavesy(static_cast<QKeyEvent*>(udalost));
    // A key that maps to no character passes through untouched.
    if (!znak)
        return false;
    // reakceNaKlavesu decides per field and per "jed." state whether to pass, drop, confirm, move
    // on, or copy a club.
    const ReakceKlavesy reakce = reakceNaKlavesu(pole, *znak, m_jednotlivec->isChecked());
    using Druh = ReakceKlavesy::Druh;
    switch (reakce.druh) {
    case Druh::Propustit:
        return false;
    case Druh::Zahodit:
        return true;
    case Druh::Potvrdit:
        // The box is confirmed as it would be on leaving it; a number corrected
        // to its limit is shown first and the next Enter stores it.
        if (jeCasNeboRocnik(pole) && opustitPole(pole)) {
            static_cast<QLineEdit*>(m_ovladace.value(pole))->selectAll();
            return true;
        }
        potvrdit();
        return true;
    case Druh::Presunout:
        break;
    case Druh::KopirovatOddil:
        // The club goes through vybratOddil, so a club the other list lacks appears there as a
        // foreign item. Focus then moves to the target as with Presunout.
        if (pole == PoleZadani::Oddil1)
            vybratOddil(m_oddil2, m_oddil1->currentText());
        else
            vybratOddil(m_oddil1, m_oddil2->currentText());
        break;
    }
    // As with Tab, a box entered this way has its text selected, so that the
    // typed value replaces the "0" and "00" a new patrol's time boxes hold.
    if (reakce.cil)
        if (QWidget* cil = m_ovladace.value(*reakce.cil))
            cil->setFocus(Qt::TabFocusReason);
    // This is reached only by Presunout and KopirovatOddil. The key is consumed even when there is
    // no target.
    return true;
}

bool StranaStartovniListiny::opustitPole(PoleZadani pole) {
    auto* box = static_cast<QLineEdit*>(m_ovladace.value(pole));
    const QString pred = box->text();
    // Only the year and time fields have a rule. Any other field keeps its text, so pred equals
    // the text compared below.
    switch (pole) {
    case PoleZadani::Rocnik1:
    case PoleZadani::Rocnik2:
        box->setText(opustitRocnik(box->text()));
        break;
    case PoleZadani::StartCasHod:
        box->setText(opustitHodiny(box->text(), m_dialogy));
        break;
    case PoleZadani::StartCasMin:
    case PoleZadani::StartCasSek:
        box->setText(opustitMinutyNeboSekundy(box->text(), m_dialogy));
        break;
    default:
        break;
    }
    return hodnotaOpravena(pred, box->text());
}

void StranaStartovniListiny::vybratAutomatickouKategorii(const QLineEdit* rocnik) {
    // With no category for this year, or one the list lacks, the current category stays.
    if (const auto nazev = automatickaKategorie(m_data.zavod(), rocnik->text()))
        vybratText(m_kategorie, *nazev);
}
