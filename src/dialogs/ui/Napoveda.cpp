/*
 * Opens the program's help at the chapter that belongs to a window. Once F1 capture is on, an
 * application-wide filter catches a bare F1 on any widget, takes that widget's top-level window,
 * and looks the chapter up by the window's theme property if one is set, else by its object name.
 * Over a modal window, the help opens as its own application-modal window that deletes itself when
 * closed. Otherwise, one help window parented to the main window is shown, brought forward and
 * reused.
 */
#include "dialogs/ui/Napoveda.h"

#include "dialogs/ui/frmNapoveda.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace {

// The chapter of each window that has one, by the window's object name.
const QHash<QString, QString>& kapitolyOken() {
    // Built once, on first use. The keys are window object names, or theme names set with
    // urcitTema, such as "SSTab1Startovni". A name missing from the table gives an empty chapter.
    static const QHash<QString, QString> kapitoly = {
        {QStringLiteral("frmNastaveniVseobecne"), QStringLiteral("nastaveni.html#vseobecne")},
        {QStringLiteral("frmNastaveniOddilu"), QStringLiteral("nastaveni.html#oddily")},
        {QStringLiteral("frmNastaveniKategorii"), QStringLiteral("nastaveni.html#kategorie")},
        {QStringLiteral("frmNastaveniDisciplin"), QStringLiteral("nastaveni.html#discipliny")},
        {QStringLiteral("frmNastaveniPoharu"), QStringLiteral("nastaveni.html#pohary")},
        {QStringLiteral("frmStlStartovniCislo"), QStringLiteral("cisla-a-casy.html#cisla")},
        {QStringLiteral("frmStlCasStart"), QStringLiteral("cisla-a-casy.html#casy")},
        {QStringLiteral("frmStlNajit"), QStringLiteral("startovni-listina.html#hledani")},
        {QStringLiteral("frmVysledneCasy"), QStringLiteral("vysledky.html#souhrn")},
        {QStringLiteral("frmVslPohar"), QStringLiteral("pohary.html#pohary")},
        {QStringLiteral("frmVslPriznak"), QStringLiteral("pohary.html#priznak")},
        {QStringLiteral("frmVslSumarizace"), QStringLiteral("sumarizace.html")},
        {QStringLiteral("frmTiskPredprezentacniListina"),
         QStringLiteral("tisk.html#predprezentacni")},
        {QStringLiteral("frmTiskPrukazy"), QStringLiteral("tisk.html#prukazy")},
        {QStringLiteral("frmTiskStartovniListina"), QStringLiteral("tisk.html#startovni")},
        {QStringLiteral("frmTiskVysledkovaListina"), QStringLiteral("tisk.html#vysledkova")},
        {QStringLiteral("frmTiskOstatni"), QStringLiteral("tisk.html#ostatni")},
        {QStringLiteral("frmNahledTisku"), QStringLiteral("tisk.html#nahled")},
        {QStringLiteral("frmVysledkyNaSiti"), QStringLiteral("vysledky-na-siti.html")},
        {QStringLiteral("frmPripojeniKServeru"), QStringLiteral("vice-pocitacu.html#pripojeni")},
        {QStringLiteral("frmHistorieZmen"), QStringLiteral("vice-pocitacu.html#historie")},
        {QStringLiteral("SSTab1Startovni"), QStringLiteral("startovni-listina.html")},
        {QStringLiteral("SSTab1Vysledkova"), QStringLiteral("vysledky.html")},
        {QStringLiteral("KontrolaStartovniListiny"),
         QStringLiteral("startovni-listina.html#kontrola")},
        {QStringLiteral("KontrolaVysledkoveListiny"), QStringLiteral("poradi.html#kontrola")},
    };
    return kapitoly;
}

// The property name that urcitTema writes and eventFilter reads.
constexpr auto VlastnostTematu = "temaNapovedy";

} // namespace

// The main window is the parent, and so owns this object.
Napoveda::Napoveda(QWidget* hlavniOkno) : QObject(hlavniOkno), m_hlavniOkno(hlavniOkno) {}

QString Napoveda::kapitolaOkna(const QString& nazevOkna) {
    // value() gives an empty text for a window with no chapter.
    return kapitolyOken().value(nazevOkna);
}

void Napoveda::urcitTema(QWidget& okno, const QString& tema) {
    // A theme takes the object name's place in the F1 lookup, so several views of one window can
    // lead to different chapters.
    okno.setProperty(VlastnostTematu, tema);
}

void Napoveda::otevrit(const QString& kapitola) {
    // A non-modal help window could not be used while a modal window blocks input, so a separate
    // modal one is opened above it.
    if (QWidget* modalni = QApplication::activeModalWidget()) {
        // Modal above the modal window: the guide is read, closed, and the
        // window below goes on.
        auto* okno = new frmNapoveda(modalni);
        okno->setAttribute(Qt::WA_DeleteOnClose);
        okno->setWindowModality(Qt::ApplicationModal);
        // Shown first, so that the page is laid out for its real width.
        okno->show();
        okno->zobrazit(kapitola);
        return;
    }
    // A help window is created only when none is held; otherwise the existing one is shown again
    // at the new chapter.
    if (!m_okno) {
        m_okno = new frmNapoveda(m_hlavniOkno);
        m_okno->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Shown before zobrazit for the same reason as above: the page then lays out at its real
    // width.
    m_okno->show();
    m_okno->zobrazit(kapitola);
    m_okno->raise();
    m_okno->activateWindow();
}

void Napoveda::zachytavatF1() {
    // Installed on the application object, so the filter sees each key press before the widget
    // that has the focus.
    qApp->installEventFilter(this);
}

bool Napoveda::eventFilter(QObject* objekt, QEvent* udalost) {
    // Only F1 with no modifier counts, and only on widgets; any other key or combination passes
    // straight through.
    if (udalost->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(udalost)->key() == Qt::Key_F1 &&
        static_cast<QKeyEvent*>(udalost)->modifiers() == Qt::NoModifier && objekt->isWidgetType()) {
        // window() gives the top-level window of the focused widget, which is the dialog itself
        // for a widget inside a dialog.
        const QWidget* okno = static_cast<QWidget*>(objekt)->window();
        const QVariant tema = okno->property(VlastnostTematu);
        const QString kapitola =
            kapitolaOkna(tema.isValid() ? tema.toString() : okno->objectName());
        // Returning true consumes the key. When there is no chapter, F1 goes on to the widget as
        // usual.
        if (!kapitola.isEmpty()) {
            otevrit(kapitola);
            return true;
        }
    }
    return QObject::eventFilter(objekt, udalost);
}
