/*
 * Builds the main window and switches it between its enabling states. The constructor makes menus,
 * tabs, status bar, page links, server and web parts in that order, then starts with no race: path
 * cleared, first-steps panel shown, caption set. The states are applied by nastavitPovoleni with
 * the marks BezZavodu, SeZavodem and JedenZavod. Whether a race is open is read back from the
 * Close action's enabled state, so the patrol count follows the last state switch.
 */
#include "shell/ui/Form1.h"

#include "dialogs/ui/OknoNaObrazovce.h"
#include "dialogs/ui/PresypaciHodiny.h"
#include "results/ui/RamecPohleduVysledku.h"
#include "results/ui/StranaVysledkoveListiny.h"
#include "server/PracovisteNaServeru.h"
#include "shell/ui/NabidkaNaposledyOtevrenych.h"
#include "shell/ui/StavZamku.h"
#include "shell/ui/UvodniPanel.h"
#include "startlist/ui/StranaStartovniListiny.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString TextPoctuHlidek = QStringLiteral("Celkový počet hlídek:");

// Below this size nothing is laid out any smaller. The default shows a whole
// result entry frame of twelve controls on a 1366×768 laptop screen; a smaller
// screen makes both smaller (OknoNaObrazovce).
constexpr QSize NejmensiVelikost(800, 480);
constexpr QSize VychoziVelikost(1200, 680);

} // namespace

Form1::Form1(PracovniData& data, Dialogy& dialogy, Hodiny& hodiny, const QString& slozkaProgramu,
             const QString& slozkaObnovy, QSettings* nastaveni, QWidget* rodic)
    : QMainWindow(rodic), m_data(data), m_dialogy(dialogy), m_hodiny(hodiny),
      m_prikazy(data, dialogy, hodiny, slozkaProgramu), m_naposledy(nastaveni),
      m_obnova(slozkaObnovy), m_nastaveni(nastaveni) {
    setObjectName(QStringLiteral("Form1"));
    setMinimumSize(NejmensiVelikost);
    resize(VychoziVelikost);
    drzetNaObrazovce(*this);

    vytvoritMenuANastrojovouListu();
    vytvoritZalozky();
    vytvoritStavovyRadek();
    propojitStranky();
    vytvoritServer();
    vytvoritWeb();

    // The first tab added is already current, so setCurrentIndex(0) changes nothing and
    // prepnoutZalozku does not run; the menu check is set by hand.
    m_zalozky->setCurrentIndex(0);
    akce(QStringLiteral("mnuZobrazitStartovniListinu"))->setChecked(true);
    // The path is cleared before the first caption, so the window starts as plain "Trasomat".
    m_data.zavod().CestaAktualnihoSouboru.clear();
    StavBezSouboru();
    NastavitTitulek();
}

QAction* Form1::akce(const QString& nazev) const {
    // findChild searches all descendants and returns the first object of that name, or null when
    // there is none.
    return findChild<QAction*>(nazev);
}

QMenu* Form1::menu(const QString& nazev) const {
    return findChild<QMenu*>(nazev);
}

void Form1::vytvoritZalozky() {
    m_zalozky = new QTabWidget(this);
    m_zalozky->setObjectName(QStringLiteral("SSTab1"));
    m_stranaStartovni = new StranaStartovniListiny(m_data, m_dialogy, m_zalozky);
    m_zalozky->addTab(m_stranaStartovni, QStringLiteral("Startovní listina"));
    m_stranaVysledkova = new StranaVysledkoveListiny(m_data, m_dialogy, m_zalozky);
    m_zalozky->addTab(m_stranaVysledkova, QStringLiteral("Výsledková listina"));
    // Without a race the panel of first steps stands in place of the tabs.
    vytvoritUvod();
    auto* stred = new QWidget(this);
    stred->setObjectName(QStringLiteral("fraStred"));
    auto* vrstva = new QVBoxLayout(stred);
    vrstva->setContentsMargins(0, 0, 0, 0);
    vrstva->addWidget(m_uvod);
    vrstva->addWidget(m_zalozky);
    setCentralWidget(stred);

    connect(m_zalozky, &QTabWidget::currentChanged, this, &Form1::prepnoutZalozku);
    // Any change to the start list's rows refreshes the patrol count in the status bar.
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
    // Stretch 1 lets the count take the spare width, while the lock panels stay at the right edge.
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
    // A missing state (empty optional) short-circuits to disabled, which greys the panel.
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
    // The Close action's enabled state stands for an open race, so this answer follows whichever
    // nastavitPovoleni call last touched that action.
    return akce(QStringLiteral("mnuSouborZavrit"))->isEnabled();
}

void Form1::aktualizovatPocetHlidek() {
    if (jeZavodOtevren())
        m_pocetHlidek->setText(TextPoctuHlidek + QLatin1Char(' ') +
                               QString::number(m_data.startovniListina().pocetRadku() - 1));
    else
        m_pocetHlidek->setText(TextPoctuHlidek);
}

void Form1::NastavitTitulek() {
    // A server race gets the race name, host and desk caption; any other race gets the file
    // caption.
    setWindowTitle(jeZavodNaServeru() ? SouborovePrikazy::titulekServeru(
                                            m_server->precteny().nazev, m_server->adresa().hostitel,
                                            m_server->pracoviste())
                                      : m_prikazy.titulek());
    // Whenever the caption changes, the race was opened, saved or closed.
    zapamatovatOtevreny();
}

void Form1::ZakazatOvladani() {
    // Both the tabs and the panel are hidden; the caller shows whichever its state needs.
    m_zalozky->setVisible(false);
    m_uvod->setVisible(false);
    nastavitPovoleni(Povoleni::SeZavodem, false);
    aktualizovatPocetHlidek();
}

void Form1::StavBezSouboru() {
    ZakazatOvladani();
    nastavitPovoleni(Povoleni::BezZavodu, true);
    m_stranaStartovni->stavBezSouboru();
    m_stranaVysledkova->stavBezSouboru();
    // The count is refreshed again after the pages are reset, since they change the start list.
    aktualizovatPocetHlidek();
    aktualizovatZpetZnovu();
    m_nabidkaNaposledy->obnovit();
    m_uvod->setVisible(true);
    m_uvod->zamerit();
}

void Form1::PovolitOvladani() {
    m_uvod->setVisible(false);
    m_zalozky->setVisible(true);
    nastavitPovoleni(Povoleni::SeZavodem, true);
    aktualizovatPocetHlidek();
    aktualizovatZpetZnovu();
}

// Lists are filled and the caption set before the controls are enabled; JedenZavod items are then
// disabled and the history starts last, once the race is in place.
void Form1::poNaplneniTabulek() {
    m_stranaStartovni->naplnitSeznamy();
    m_stranaVysledkova->naplnitSeznamy();
    NastavitTitulek();
    PovolitOvladani();
    nastavitPovoleni(Povoleni::JedenZavod, false);
    zacitHistorii();
}

void Form1::prepnoutZalozku(int zalozka) {
    QAction* naStartovni = akce(QStringLiteral("mnuZobrazitStartovniListinu"));
    QAction* naVysledkovou = akce(QStringLiteral("mnuZobrazitVysledkovouListinu"));
    if (zalozka == 0) {
        // Tab-0 items are enabled only while the tabs are shown, so a tab change with no race open
        // enables nothing.
        if (m_zalozky->isVisible()) {
            akce(QStringLiteral("mnuStartovniListina"))->setEnabled(true);
            akce(QStringLiteral("mnuVysledkovaListina"))->setEnabled(false);
        }
    } else {
        {
            // The hourglass lives only for this block, so it is gone before the results page takes
            // over.
            PresypaciHodiny hodiny;
            // Leaving the start list copies its table into the records, so the results page is
            // built from the latest edits.
            UlozitTabulkyDoZaznamu(m_data);
            m_stranaVysledkova->ramecPohledu()->vybratKomplet();
        }
        m_stranaVysledkova->prevzitPoPrepnuti();
        akce(QStringLiteral("mnuStartovniListina"))->setEnabled(false);
        akce(QStringLiteral("mnuVysledkovaListina"))->setEnabled(true);
    }
    naStartovni->setChecked(zalozka == 0);
    naVysledkovou->setChecked(zalozka == 1);
    nastavitTlacitkaListy(zalozka);
}

// The check marks follow the shown tab, not the click.
void Form1::zobrazitZalozku(int zalozka) {
    // If the index does not change, prepnoutZalozku does not run, so the check is set here from
    // the tab actually shown.
    m_zalozky->setCurrentIndex(zalozka);
    akce(zalozka == 0 ? QStringLiteral("mnuZobrazitStartovniListinu")
                      : QStringLiteral("mnuZobrazitVysledkovouListinu"))
        ->setChecked(m_zalozky->currentIndex() == zalozka);
}
