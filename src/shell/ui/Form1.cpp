#include "shell/ui/Form1.h"

#include "cups/ui/frmVslPohar.h"
#include "cups/ui/frmVslPriznak.h"
#include "cups/ui/frmVslSumarizace.h"
#include "io/PrikazyExportu.h"
#include "io/PrikazyImportu.h"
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
#include "shell/Dialogy.h"
#include "shell/PracovniData.h"
#include "shell/PracovniTabulky.h"
#include "shell/ui/PresypaciHodiny.h"
#include "shell/ui/StavZamku.h"
#include "shell/ui/frmKontrola.h"
#include "startlist/KontrolaStartovniListiny.h"
#include "startlist/RazeniStartovniListiny.h"
#include "startlist/VyberPoRazeni.h"
#include "startlist/ui/StranaStartovniListiny.h"
#include "startlist/ui/frmStlCasStart.h"
#include "startlist/ui/frmStlNajit.h"
#include "startlist/ui/frmStlStartovniCislo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>

namespace {

// What the enabling states switch, by object name.
const QStringList MenuAPolozkyStavu = {
    QStringLiteral("mnuSoubor"),
    QStringLiteral("mnuNastaveni"),
    QStringLiteral("mnuZobrazit"),
    QStringLiteral("mnuStartovniListina"),
    QStringLiteral("mnuVysledkovaListina"),
    QStringLiteral("mnuSouborNovy"),
    QStringLiteral("mnuSouborOtevrit"),
    QStringLiteral("mnuSouborZavrit"),
    QStringLiteral("mnuSouborUlozit"),
    QStringLiteral("mnuSouborUlozitJako"),
    QStringLiteral("mnuSouborTisk"),
    QStringLiteral("mnuSouborImport"),
    QStringLiteral("mnuSouborExport"),
    QStringLiteral("mnuSouborKonec"),
    QStringLiteral("mnuNastaveniVseobecne"),
    QStringLiteral("mnuNastaveniKategorii"),
    QStringLiteral("mnuNastaveniOddilu"),
    QStringLiteral("mnuNastaveniDisciplin"),
    QStringLiteral("mnuZobrazitStartovniListinu"),
    QStringLiteral("mnuZobrazitVysledkovouListinu"),
};

const QStringList PovoleneBezSouboru = {
    QStringLiteral("mnuSoubor"),        QStringLiteral("mnuSouborNovy"),
    QStringLiteral("mnuSouborOtevrit"), QStringLiteral("mnuSouborImport"),
    QStringLiteral("mnuSouborKonec"),
};

// While a race is open, no second one can be created, opened or imported.
const QStringList ZakazanePoOtevreni = {
    QStringLiteral("mnuSouborNovy"),
    QStringLiteral("mnuSouborOtevrit"),
    QStringLiteral("mnuSouborImport"),
    QStringLiteral("mnuVysledkovaListina"),
};

const QString TextPoctuHlidek = QStringLiteral("Celkový počet hlídek:");

// Below this size nothing is laid out any smaller. The default shows a whole
// result entry frame of twelve controls on a 1366×768 laptop screen.
constexpr QSize NejmensiVelikost(800, 480);
constexpr QSize VychoziVelikost(1200, 680);

} // namespace

Form1::Form1(PracovniData& data, Dialogy& dialogy, Hodiny& hodiny, const QString& slozkaProgramu,
             QWidget* rodic)
    : QMainWindow(rodic), m_data(data), m_dialogy(dialogy), m_hodiny(hodiny),
      m_prikazy(data, dialogy, slozkaProgramu) {
    setObjectName(QStringLiteral("Form1"));
    setMinimumSize(NejmensiVelikost);
    resize(VychoziVelikost);

    vytvoritMenu();
    vytvoritNastrojovouListu();
    vytvoritZalozky();
    vytvoritStavovyRadek();
    propojitPrikazy();

    m_zalozky->setCurrentIndex(0);
    m_data.zavod().CestaAktualnihoSouboru.clear();
    StavBezSouboru();
    NastavitTitulek();
}

QAction* Form1::pridatPolozku(QMenu* menu, const QString& nazev, const QString& titulek) {
    QAction* a = menu->addAction(titulek);
    a->setObjectName(nazev);
    return a;
}

QMenu* Form1::pridatMenu(QMenu* nadrazene, const QString& nazev, const QString& titulek) {
    QMenu* m = nadrazene ? nadrazene->addMenu(titulek) : menuBar()->addMenu(titulek);
    m->setObjectName(nazev);
    m->menuAction()->setObjectName(nazev);
    return m;
}

QAction* Form1::akce(const QString& nazev) const {
    return findChild<QAction*>(nazev);
}

QMenu* Form1::menu(const QString& nazev) const {
    return findChild<QMenu*>(nazev);
}

void Form1::vytvoritMenu() {
    QMenu* soubor = pridatMenu(nullptr, QStringLiteral("mnuSoubor"), QStringLiteral("&Soubor"));
    connect(pridatPolozku(soubor, QStringLiteral("mnuSouborNovy"), QStringLiteral("Nový")),
            &QAction::triggered, this, &Form1::NovySoubor);
    connect(pridatPolozku(soubor, QStringLiteral("mnuSouborOtevrit"), QStringLiteral("Otevřít")),
            &QAction::triggered, this, &Form1::OtevritSoubor);
    connect(pridatPolozku(soubor, QStringLiteral("mnuSouborZavrit"), QStringLiteral("Zavřít")),
            &QAction::triggered, this, &Form1::ZavritSoubor);
    soubor->addSeparator();
    connect(pridatPolozku(soubor, QStringLiteral("mnuSouborUlozit"), QStringLiteral("Uložit")),
            &QAction::triggered, this, &Form1::UlozitSoubor);
    connect(
        pridatPolozku(soubor, QStringLiteral("mnuSouborUlozitJako"), QStringLiteral("Uložit jako")),
        &QAction::triggered, this, &Form1::UlozitSouborJako);
    soubor->addSeparator();
    QMenu* tisk = pridatMenu(soubor, QStringLiteral("mnuSouborTisk"), QStringLiteral("Tisk"));
    pridatPolozku(tisk, QStringLiteral("mnuSouborTiskPredprezentacniListina"),
                  QStringLiteral("Předprezentační listina"));
    pridatPolozku(tisk, QStringLiteral("mnuSouborTiskPrukazy"), QStringLiteral("Průkazy"));
    pridatPolozku(tisk, QStringLiteral("mnuSouborTiskStartovniListina"),
                  QStringLiteral("Startovní listina"));
    pridatPolozku(tisk, QStringLiteral("mnuSouborTiskVysledkovaListina"),
                  QStringLiteral("Výsledková listina"));
    pridatPolozku(tisk, QStringLiteral("mnuSouborTiskOstatni"), QStringLiteral("Ostatní"));
    soubor->addSeparator();
    QMenu* import = pridatMenu(soubor, QStringLiteral("mnuSouborImport"), QStringLiteral("Import"));
    pridatPolozku(import, QStringLiteral("mnuSouborImportCSV"),
                  QStringLiteral("*.CSV - Excel (text oddělený středníkem)"));
    pridatPolozku(import, QStringLiteral("mnuSouborImportCS2"),
                  QStringLiteral("*.CS2 - internetová databáze"));
    QMenu* export_ =
        pridatMenu(soubor, QStringLiteral("mnuSouborExport"), QStringLiteral("Export"));
    pridatPolozku(export_, QStringLiteral("mnuSouborExportHTM"),
                  QStringLiteral("*.HTM - výsledky"));
    pridatPolozku(export_, QStringLiteral("mnuSouborExportCsv"),
                  QStringLiteral("*.CSV - komplentní datové pole"));
    soubor->addSeparator();
    connect(pridatPolozku(soubor, QStringLiteral("mnuSouborKonec"), QStringLiteral("Konec")),
            &QAction::triggered, this, &Form1::UkoncitProgram);

    QMenu* nastaveni =
        pridatMenu(nullptr, QStringLiteral("mnuNastaveni"), QStringLiteral("&Nastavení"));
    pridatPolozku(nastaveni, QStringLiteral("mnuNastaveniVseobecne"),
                  QStringLiteral("Všeobecné informace"));
    pridatPolozku(nastaveni, QStringLiteral("mnuNastaveniOddilu"), QStringLiteral("Oddílů"));
    pridatPolozku(nastaveni, QStringLiteral("mnuNastaveniKategorii"),
                  QStringLiteral("Věkových kategorií"));
    pridatPolozku(nastaveni, QStringLiteral("mnuNastaveniDisciplin"),
                  QStringLiteral("Disciplín - kontrol"));
    pridatPolozku(nastaveni, QStringLiteral("mnuNastaveniPoharu"),
                  QStringLiteral("Pohárů a štafet"));

    QMenu* zobrazit =
        pridatMenu(nullptr, QStringLiteral("mnuZobrazit"), QStringLiteral("&Zobrazit"));
    QAction* naStartovni = pridatPolozku(zobrazit, QStringLiteral("mnuZobrazitStartovniListinu"),
                                         QStringLiteral("Startovní listinu"));
    QAction* naVysledkovou =
        pridatPolozku(zobrazit, QStringLiteral("mnuZobrazitVysledkovouListinu"),
                      QStringLiteral("Výsledkovou listinu"));
    naStartovni->setCheckable(true);
    naStartovni->setChecked(true);
    naVysledkovou->setCheckable(true);
    // The check marks follow the shown tab, not the click.
    connect(naStartovni, &QAction::triggered, this, [this] {
        m_zalozky->setCurrentIndex(0);
        akce(QStringLiteral("mnuZobrazitStartovniListinu"))
            ->setChecked(m_zalozky->currentIndex() == 0);
    });
    connect(naVysledkovou, &QAction::triggered, this, [this] {
        m_zalozky->setCurrentIndex(1);
        akce(QStringLiteral("mnuZobrazitVysledkovouListinu"))
            ->setChecked(m_zalozky->currentIndex() == 1);
    });

    QMenu* startovni = pridatMenu(nullptr, QStringLiteral("mnuStartovniListina"),
                                  QStringLiteral("Sta&rtovní listina"));
    QMenu* seraditStl = pridatMenu(startovni, QStringLiteral("mnuStartovniListinaSeraditPodle"),
                                   QStringLiteral("Seřadit podle"));
    const QList<std::pair<const char*, const char*>> podle = {
        {"mnuStartovniListinaSeraditPodleStartovnihoCisla", "startovního čísla"},
        {"mnuStartovniListinaSeraditPodlePrijmeni1", "příjmení #1"},
        {"mnuStartovniListinaSeraditPodleJmena1", "jména #1"},
        {"mnuStartovniListinaSeraditPodleOddilu1", "oddílu #1"},
        {"mnuStartovniListinaSeraditPodlePrijmeni2", "příjmení #2"},
        {"mnuStartovniListinaSeraditPodleJmena2", "jména #2"},
        {"mnuStartovniListinaSeraditPodleOddílu2", "oddílu #2"},
        {"mnuStartovniListinaSeraditPodleKategorie", "kategorie"},
        {"mnuStartovniListinaSeraditPodleCasStart", "startovního času"},
    };
    for (const auto& [nazev, titulek] : podle)
        pridatPolozku(seraditStl, QString::fromUtf8(nazev), QString::fromUtf8(titulek));
    QMenu* setriditStl = pridatMenu(startovni, QStringLiteral("mnuStartovniListinaSetridit"),
                                    QStringLiteral("Setřídit"));
    pridatPolozku(setriditStl, QStringLiteral("mnuStartovniListinaSetriditNahodne"),
                  QStringLiteral("náhodně"));
    pridatPolozku(setriditStl,
                  QStringLiteral("mnuStartovniListinaSetriditDvakratProlnoutKategorie"),
                  QStringLiteral("2× prolnout kategorie"));
    pridatPolozku(startovni, QStringLiteral("mnuStartovniListinaStartovniCislo"),
                  QStringLiteral("Přiřadit startovní číslo"));
    pridatPolozku(startovni, QStringLiteral("mnuStartovniListinaStartovniCas"),
                  QStringLiteral("Přiřadit startovní čas"));
    pridatPolozku(startovni, QStringLiteral("mnuStartovniListinaKontrola"),
                  QStringLiteral("Kontrola"));

    QMenu* vysledkova = pridatMenu(nullptr, QStringLiteral("mnuVysledkovaListina"),
                                   QStringLiteral("Výs&ledková listina"));
    QMenu* seraditVsl = pridatMenu(vysledkova, QStringLiteral("mnuVysledkovaListinaSeraditPodle"),
                                   QStringLiteral("Seřadit podle"));
    pridatPolozku(seraditVsl, QStringLiteral("mnuVysledkovaListinaSeraditPodleUmisteni"),
                  QStringLiteral("umístění"));
    pridatPolozku(seraditVsl, QStringLiteral("mnuVysledkovaListinaSeraditPodleStartovnihoCisla"),
                  QStringLiteral("startovního čísla"));
    pridatPolozku(vysledkova, QStringLiteral("mnuVysledkovaListinaSetridit"),
                  QStringLiteral("Setřídit"));
    pridatPolozku(vysledkova, QStringLiteral("mnuVysledkovaListinaPoharyAStafety"),
                  QStringLiteral("Poháry a štafety"));
    pridatPolozku(vysledkova, QStringLiteral("mnuVysledkovaListinaPriznakOddilu"),
                  QStringLiteral("Příznak oddílu - [CZ], [SK] ..."));
    pridatPolozku(vysledkova, QStringLiteral("mnuVysledkovaListinaSumarizacePoharu"),
                  QStringLiteral("Sumarizace poháru"));
    pridatPolozku(vysledkova, QStringLiteral("mnuVysledkovaListinaVymazat"),
                  QStringLiteral("Vymazat"));
    pridatPolozku(vysledkova, QStringLiteral("mnuVysledkovaListinaKontrola"),
                  QStringLiteral("Kontrola"));
}

void Form1::vytvoritNastrojovouListu() {
    m_lista = addToolBar(QStringLiteral("Nástroje"));
    m_lista->setObjectName(QStringLiteral("tlbToolbar"));
    m_lista->setMovable(false);
    m_lista->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QStyle* s = style();
    const QList<std::tuple<const char*, const char*, QIcon>> tlacitka = {
        {"tlbNovySoubor", "Nový soubor", s->standardIcon(QStyle::SP_FileIcon)},
        {"tlbOtevritSoubor", "Otevřít soubor", s->standardIcon(QStyle::SP_DialogOpenButton)},
        {"tlbZavritSoubor", "Zavřít soubor", s->standardIcon(QStyle::SP_DialogCloseButton)},
        {"tlbUlozit", "Uložit", s->standardIcon(QStyle::SP_DialogSaveButton)},
        {"tlbTisk", "Tisk", s->standardIcon(QStyle::SP_FileDialogContentsView)},
        {"tlbSetridit", "Setřídit", s->standardIcon(QStyle::SP_ArrowDown)},
    };
    for (const auto& [nazev, titulek, ikona] : tlacitka) {
        QAction* a = m_lista->addAction(ikona, QString::fromUtf8(titulek));
        a->setObjectName(QString::fromUtf8(nazev));
        m_tlacitka.append(a);
    }
    connect(m_tlacitka[0], &QAction::triggered, this, &Form1::NovySoubor);
    connect(m_tlacitka[1], &QAction::triggered, this, &Form1::OtevritSoubor);
    connect(m_tlacitka[2], &QAction::triggered, this, &Form1::ZavritSoubor);
    connect(m_tlacitka[3], &QAction::triggered, this, &Form1::UlozitSoubor);
    connect(m_tlacitka[5], &QAction::triggered, this, [this] {
        if (m_zalozky->currentIndex() == 0) {
            PresypaciHodiny hodiny;
            SeraditPodleCasuStartu(m_data.startovniListina());
        } else {
            setriditVysledky();
        }
    });
}

void Form1::vytvoritZalozky() {
    m_zalozky = new QTabWidget(this);
    m_zalozky->setObjectName(QStringLiteral("SSTab1"));
    m_stranaStartovni = new StranaStartovniListiny(m_data, m_dialogy, m_zalozky);
    m_zalozky->addTab(m_stranaStartovni, QStringLiteral("Startovní listina"));
    m_stranaVysledkova = new StranaVysledkoveListiny(m_data, m_dialogy, m_zalozky);
    m_zalozky->addTab(m_stranaVysledkova, QStringLiteral("Výsledková listina"));
    setCentralWidget(m_zalozky);

    connect(m_zalozky, &QTabWidget::currentChanged, this, &Form1::prepnoutZalozku);
    connect(&m_data.startovniListina(), &Mrizka::strukturaZmenena, this,
            &Form1::aktualizovatPocetHlidek);
}

void Form1::vytvoritStavovyRadek() {
    QStatusBar* radek = statusBar();
    radek->setObjectName(QStringLiteral("stbStatusBar"));
    m_pocetHlidek = new QLabel(TextPoctuHlidek, radek);
    m_pocetHlidek->setObjectName(QStringLiteral("stbStatusBarPocetHlidek"));
    m_caps = new QLabel(QStringLiteral("CAPS"), radek);
    m_caps->setObjectName(QStringLiteral("stbStatusBarCaps"));
    m_num = new QLabel(QStringLiteral("NUM"), radek);
    m_num->setObjectName(QStringLiteral("stbStatusBarNum"));
    radek->addWidget(m_pocetHlidek, 1);
    radek->addPermanentWidget(m_caps);
    radek->addPermanentWidget(m_num);
    aktualizovatZamky();
    // The lock keys switch the state, and so may another program while this
    // one was in the background.
    qApp->installEventFilter(this);
}

void Form1::aktualizovatZamky() {
    // Where the state cannot be read, the panels stay greyed.
    const auto stav = precistStavZamku();
    m_caps->setEnabled(stav && stav->caps);
    m_num->setEnabled(stav && stav->num);
}

bool Form1::eventFilter(QObject* objekt, QEvent* udalost) {
    if (udalost->type() == QEvent::ApplicationActivate) {
        aktualizovatZamky();
    } else if (udalost->type() == QEvent::KeyRelease) {
        const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
        if (klavesa == Qt::Key_CapsLock || klavesa == Qt::Key_NumLock)
            aktualizovatZamky();
    }
    // Only watched, never taken: every event goes on to its receiver.
    Q_UNUSED(objekt);
    return false;
}

bool Form1::jeZavodOtevren() const {
    return akce(QStringLiteral("mnuSouborZavrit"))->isEnabled();
}

void Form1::aktualizovatPocetHlidek() {
    if (jeZavodOtevren())
        m_pocetHlidek->setText(TextPoctuHlidek + QLatin1Char(' ') +
                               QString::number(m_data.startovniListina().pocetRadku() - 1));
    else
        m_pocetHlidek->setText(TextPoctuHlidek);
}

void Form1::nastavitPovoleni(const QStringList& nazvy, bool povoleno) {
    for (const QString& nazev : nazvy)
        if (QAction* a = akce(nazev))
            a->setEnabled(povoleno);
}

void Form1::NastavitTitulek() {
    setWindowTitle(SouborovePrikazy::titulek(m_data.zavod().CestaAktualnihoSouboru));
}

void Form1::ZakazatOvladani() {
    m_zalozky->setVisible(false);
    nastavitPovoleni(MenuAPolozkyStavu, false);
    for (QAction* t : m_tlacitka)
        t->setEnabled(false);
    aktualizovatPocetHlidek();
}

void Form1::StavBezSouboru() {
    ZakazatOvladani();
    nastavitPovoleni(PovoleneBezSouboru, true);
    m_tlacitka[0]->setEnabled(true);
    m_tlacitka[1]->setEnabled(true);
    m_stranaStartovni->stavBezSouboru();
    m_stranaVysledkova->stavBezSouboru();
    aktualizovatPocetHlidek();
}

void Form1::PovolitOvladani() {
    m_zalozky->setVisible(true);
    nastavitPovoleni(MenuAPolozkyStavu, true);
    for (QAction* t : m_tlacitka)
        t->setEnabled(true);
    aktualizovatPocetHlidek();
}

void Form1::zakazatNovyAOtevrit() {
    nastavitPovoleni(ZakazanePoOtevreni, false);
    m_tlacitka[0]->setEnabled(false);
    m_tlacitka[1]->setEnabled(false);
}

void Form1::poNaplneniTabulek() {
    m_stranaStartovni->naplnitSeznamy();
    m_stranaVysledkova->naplnitSeznamy();
    NastavitTitulek();
    PovolitOvladani();
    zakazatNovyAOtevrit();
}

void Form1::NovySoubor() {
    {
        PresypaciHodiny hodiny;
        m_zalozky->setCurrentIndex(0);
        m_prikazy.NovySoubor();
    }
    poNaplneniTabulek();
}

// The busy cursor covers whole commands; their dialogs show the usual cursor.
void Form1::OtevritSoubor() {
    m_zalozky->setCurrentIndex(0);
    PresypaciHodiny hodiny;
    if (!m_prikazy.OtevritSoubor())
        return;
    poNaplneniTabulek();
}

void Form1::UlozitSoubor() {
    {
        PresypaciHodiny hodiny;
        m_prikazy.UlozitSoubor();
    }
    NastavitTitulek();
}

void Form1::UlozitSouborJako() {
    {
        PresypaciHodiny hodiny;
        m_prikazy.UlozitSouborJako();
    }
    NastavitTitulek();
}

void Form1::ZavritSoubor() {
    bool zavreno = false;
    {
        PresypaciHodiny hodiny;
        zavreno = m_prikazy.ZavritSoubor();
    }
    if (zavreno)
        StavBezSouboru();
    NastavitTitulek();
}

bool Form1::smiSkoncit(bool sMoznostiStorno) {
    PresypaciHodiny hodiny;
    return m_prikazy.smiSkoncit(sMoznostiStorno);
}

void Form1::UkoncitProgram() {
    if (jeZavodOtevren() && !smiSkoncit(true))
        return;
    m_ukoncovani = true;
    close();
}

void Form1::closeEvent(QCloseEvent* udalost) {
    // Escape or the frame's button at the question answer nothing: the window
    // and the race stay.
    if (!m_ukoncovani && jeZavodOtevren() && !smiSkoncit(false)) {
        udalost->ignore();
        return;
    }
    m_ukoncovani = false;
    udalost->accept();
}

void Form1::prepnoutZalozku(int zalozka) {
    QAction* naStartovni = akce(QStringLiteral("mnuZobrazitStartovniListinu"));
    QAction* naVysledkovou = akce(QStringLiteral("mnuZobrazitVysledkovouListinu"));
    if (zalozka == 0) {
        if (m_zalozky->isVisible()) {
            akce(QStringLiteral("mnuStartovniListina"))->setEnabled(true);
            akce(QStringLiteral("mnuVysledkovaListina"))->setEnabled(false);
        }
    } else {
        {
            PresypaciHodiny hodiny;
            UlozitTabulkyDoZaznamu(m_data);
            m_stranaVysledkova->ramecPohledu()->vybratKomplet();
        }
        m_stranaVysledkova->prevzitPoPrepnuti();
        akce(QStringLiteral("mnuStartovniListina"))->setEnabled(false);
        akce(QStringLiteral("mnuVysledkovaListina"))->setEnabled(true);
    }
    naStartovni->setChecked(zalozka == 0);
    naVysledkovou->setChecked(zalozka == 1);
}

template <typename Okno, typename... Argumenty> int Form1::otevrit(Argumenty&... argumenty) {
    Okno okno(argumenty..., this);
    return okno.exec();
}

void Form1::obnovitSeznamy(VyberPoObnoveni oddily, VyberPoObnoveni kategorie) {
    napsatZahlaviKontrol(m_data);
    m_stranaStartovni->obnovitSeznamy(oddily, kategorie);
    m_stranaVysledkova->obnovitPoNastaveni();
}

void Form1::obnovitPohledVysledku() {
    m_stranaVysledkova->ramecPohledu()->zobrazitVybranyPohled();
}

void Form1::setriditVysledky() {
    PresypaciHodiny hodiny;
    SetriditVysledkovouListinu(m_data.zavod());
    obnovitPohledVysledku();
}

void Form1::propojitPrikazy() {
    const auto pripojit = [this](const char* nazev, auto prikaz) {
        connect(akce(QString::fromUtf8(nazev)), &QAction::triggered, this, prikaz);
    };

    // An import opens its race as New does; a refused file leaves no race open.
    const auto importovat = [this](FormatImportu format) {
        m_zalozky->setCurrentIndex(0);
        const QString soubor = zvolitSouborImportu(format, m_dialogy, m_prikazy.slozkaProgramu());
        if (soubor.isEmpty())
            return;
        bool prijat = false;
        {
            PresypaciHodiny hodiny;
            prijat =
                importovatSoubor(format, soubor, m_data, m_dialogy, m_prikazy.cestaNovehoZavodu());
        }
        if (prijat)
            poNaplneniTabulek();
    };
    pripojit("mnuSouborImportCSV", [importovat] { importovat(FormatImportu::Csv); });
    pripojit("mnuSouborImportCS2", [importovat] { importovat(FormatImportu::Cs2); });
    // The exports rank the records; the results view is refreshed so that it
    // shows what the records now hold.
    const auto exportovat = [this](VysledekExportu (*export_)(Zavod&, const QString&)) {
        VysledekExportu vysledek;
        {
            PresypaciHodiny hodiny;
            vysledek = export_(m_data.zavod(), m_prikazy.slozkaDat());
            obnovitPohledVysledku();
        }
        m_dialogy.upozorneni(vysledek.zprava);
    };
    pripojit("mnuSouborExportHTM", [this, exportovat] {
        // The results page is made from the results tab, whose opening takes
        // the records from the tables.
        m_zalozky->setCurrentIndex(1);
        exportovat(exportovatHtmDoSlozky);
    });
    pripojit("mnuSouborExportCsv", [exportovat] { exportovat(exportovatCsvDoSlozky); });

    pripojit("mnuNastaveniVseobecne",
             [this] { otevrit<frmNastaveniVseobecne>(m_data, m_dialogy); });
    pripojit("mnuNastaveniOddilu", [this] {
        frmNastaveniOddilu okno(m_data, m_dialogy, this);
        okno.exec();
        // A removed club leaves the entry row's club lists at their first item.
        obnovitSeznamy(okno.oddilSmazan() ? VyberPoObnoveni::Prvni : VyberPoObnoveni::Ponechat,
                       VyberPoObnoveni::Ponechat);
    });
    pripojit("mnuNastaveniKategorii", [this] {
        // The category window works on what the start list shows.
        m_zalozky->setCurrentIndex(0);
        const bool ok =
            otevrit<frmNastaveniKategorii>(m_data, m_dialogy, m_hodiny) == QDialog::Accepted;
        // Its OK refills the category lists with their first item chosen.
        obnovitSeznamy(VyberPoObnoveni::Ponechat,
                       ok ? VyberPoObnoveni::Prvni : VyberPoObnoveni::Ponechat);
    });
    pripojit("mnuNastaveniDisciplin", [this] {
        otevrit<frmNastaveniDisciplin>(m_data, m_dialogy);
        obnovitSeznamy(VyberPoObnoveni::Ponechat, VyberPoObnoveni::Ponechat);
    });
    pripojit("mnuNastaveniPoharu", [this] { otevrit<frmNastaveniPoharu>(m_data, m_dialogy); });

    Mrizka& stl = m_data.startovniListina();
    const QList<std::tuple<const char*, int, Mrizka::Razeni>> razeni = {
        {"mnuStartovniListinaSeraditPodleStartovnihoCisla", Stl::StartovniCislo,
         Mrizka::Razeni::CiselneVzestupne},
        {"mnuStartovniListinaSeraditPodlePrijmeni1", Stl::Prijmeni1, Mrizka::Razeni::Vzestupne},
        {"mnuStartovniListinaSeraditPodleJmena1", Stl::Jmeno1, Mrizka::Razeni::Vzestupne},
        {"mnuStartovniListinaSeraditPodleOddilu1", Stl::Oddil1, Mrizka::Razeni::Vzestupne},
        {"mnuStartovniListinaSeraditPodlePrijmeni2", Stl::Prijmeni2, Mrizka::Razeni::Vzestupne},
        {"mnuStartovniListinaSeraditPodleJmena2", Stl::Jmeno2, Mrizka::Razeni::Vzestupne},
        {"mnuStartovniListinaSeraditPodleOddílu2", Stl::Oddil2, Mrizka::Razeni::Vzestupne},
    };
    // After every ordering the selection stays on the patrol the entry row shows.
    const auto seradit = [this, pripojit, &stl](const char* nazev, auto razeni) {
        pripojit(nazev, [&stl, razeni] {
            PresypaciHodiny hodiny;
            seraditSeZachovanimVyberu(stl, razeni);
        });
    };
    for (const auto& [nazev, sloupec, rezim] : razeni)
        seradit(nazev, [&stl, sloupec, rezim] { seraditPodleSloupce(stl, sloupec, rezim); });
    seradit("mnuStartovniListinaSeraditPodleKategorie",
            [this, &stl] { SeraditPodleKategorie(stl, m_data.zavod()); });
    seradit("mnuStartovniListinaSeraditPodleCasStart", [&stl] { SeraditPodleCasuStartu(stl); });
    seradit("mnuStartovniListinaSetriditNahodne",
            [this, &stl] { SetriditNahodne(stl, m_data.nahoda()); });
    seradit("mnuStartovniListinaSetriditDvakratProlnoutKategorie",
            [this, &stl] { ProlnoutKategorie(stl, m_data.zavod(), m_dialogy); });
    pripojit("mnuStartovniListinaStartovniCislo",
             [this] { otevrit<frmStlStartovniCislo>(m_data, m_dialogy); });
    pripojit("mnuStartovniListinaStartovniCas",
             [this] { otevrit<frmStlCasStart>(m_data, m_dialogy); });
    pripojit("mnuStartovniListinaKontrola", [this] {
        QStringList radky;
        {
            PresypaciHodiny hodiny;
            radky = KontrolaStartovniListiny(m_data);
        }
        frmKontrola okno(TitulekKontrolyStartovniListiny, radky, this);
        okno.exec();
    });
    connect(m_stranaStartovni, &StranaStartovniListiny::najitPozadovano, this,
            [this] { otevrit<frmStlNajit>(m_data, m_dialogy); });

    Mrizka& vsl = m_data.vysledkovaListina();
    pripojit("mnuVysledkovaListinaSeraditPodleUmisteni",
             [&vsl] { SeraditVysledkyPodleUmisteni(vsl); });
    pripojit("mnuVysledkovaListinaSeraditPodleStartovnihoCisla",
             [&vsl] { SeraditVysledkyPodleStartovnihoCisla(vsl); });
    pripojit("mnuVysledkovaListinaSetridit", [this] { setriditVysledky(); });
    // Both evaluations rank the race first; the view then shows the ranked records.
    pripojit("mnuVysledkovaListinaPoharyAStafety", [this] {
        otevrit<frmVslPohar>(m_data);
        obnovitPohledVysledku();
    });
    pripojit("mnuVysledkovaListinaPriznakOddilu", [this] {
        otevrit<frmVslPriznak>(m_data);
        obnovitPohledVysledku();
    });
    pripojit("mnuVysledkovaListinaSumarizacePoharu", [this] {
        otevrit<frmVslSumarizace>(m_data.zavod(), m_dialogy, m_prikazy.slozkaProgramu());
    });
    pripojit("mnuVysledkovaListinaVymazat", [this] {
        if (!VymazatVysledkovouListinu(m_data, m_dialogy))
            return;
        m_zalozky->setCurrentIndex(0);
        m_stranaStartovni->naplnitSeznamy();
        m_stranaVysledkova->naplnitSeznamy();
    });
    pripojit("mnuVysledkovaListinaKontrola", [this] {
        QStringList radky;
        {
            PresypaciHodiny hodiny;
            m_stranaVysledkova->ramecPohledu()->vybratKomplet();
            radky = KontrolaVysledkoveListiny(m_data);
        }
        frmKontrola okno(TitulekKontrolyVysledkoveListiny, radky, this);
        okno.exec();
    });

    // Each print command gets the printer afresh: without one, its pages go to a PDF.
    const auto tiskStartovniListiny = [this] {
        SystemovaTiskarna tiskarna(m_dialogy, m_prikazy.slozkaDat());
        otevrit<frmTiskStartovniListina>(m_data, m_dialogy, tiskarna);
    };
    const auto tiskVysledkoveListiny = [this] {
        SystemovaTiskarna tiskarna(m_dialogy, m_prikazy.slozkaDat());
        std::function<void()> naVysledky = [this] { m_zalozky->setCurrentIndex(1); };
        std::function<void()> obnovit = [this] { obnovitPohledVysledku(); };
        otevrit<frmTiskVysledkovaListina>(m_data, m_dialogy, tiskarna, naVysledky, obnovit);
    };
    pripojit("mnuSouborTiskPredprezentacniListina", [this] {
        SystemovaTiskarna tiskarna(m_dialogy, m_prikazy.slozkaDat());
        otevrit<frmTiskPredprezentacniListina>(m_data, m_dialogy, tiskarna);
    });
    pripojit("mnuSouborTiskPrukazy", [this] {
        SystemovaTiskarna tiskarna(m_dialogy, m_prikazy.slozkaDat());
        otevrit<frmTiskPrukazy>(m_data, tiskarna);
    });
    pripojit("mnuSouborTiskStartovniListina", tiskStartovniListiny);
    pripojit("mnuSouborTiskVysledkovaListina", tiskVysledkoveListiny);
    pripojit("mnuSouborTiskOstatni", [this] {
        SystemovaTiskarna tiskarna(m_dialogy, m_prikazy.slozkaDat());
        otevrit<frmTiskOstatni>(m_data, tiskarna);
    });
    connect(akce(QStringLiteral("tlbTisk")), &QAction::triggered, this,
            [this, tiskStartovniListiny, tiskVysledkoveListiny] {
                if (m_zalozky->currentIndex() == 0)
                    tiskStartovniListiny();
                else
                    tiskVysledkoveListiny();
            });
}
