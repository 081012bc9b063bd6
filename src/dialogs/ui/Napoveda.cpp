#include "dialogs/ui/Napoveda.h"

#include "dialogs/ui/frmNapoveda.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QWidget>

namespace {

// The chapter of each window that has one, by the window's object name.
const QHash<QString, QString>& kapitolyOken() {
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
    };
    return kapitoly;
}

} // namespace

Napoveda::Napoveda(QWidget* hlavniOkno) : QObject(hlavniOkno), m_hlavniOkno(hlavniOkno) {}

QString Napoveda::kapitolaOkna(const QString& nazevOkna) {
    return kapitolyOken().value(nazevOkna);
}

void Napoveda::otevrit(const QString& kapitola) {
    if (QWidget* modalni = QApplication::activeModalWidget()) {
        // Modal above the modal window: the guide is read, closed, and the
        // window below goes on.
        auto* okno = new frmNapoveda(modalni);
        okno->setAttribute(Qt::WA_DeleteOnClose);
        okno->setWindowModality(Qt::ApplicationModal);
        okno->zobrazit(kapitola);
        okno->show();
        return;
    }
    if (!m_okno) {
        m_okno = new frmNapoveda(m_hlavniOkno);
        m_okno->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_okno->zobrazit(kapitola);
    m_okno->show();
    m_okno->raise();
    m_okno->activateWindow();
}

void Napoveda::zachytavatF1() {
    qApp->installEventFilter(this);
}

bool Napoveda::eventFilter(QObject* objekt, QEvent* udalost) {
    if (udalost->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(udalost)->key() == Qt::Key_F1 &&
        static_cast<QKeyEvent*>(udalost)->modifiers() == Qt::NoModifier && objekt->isWidgetType()) {
        const QString kapitola =
            kapitolaOkna(static_cast<QWidget*>(objekt)->window()->objectName());
        if (!kapitola.isEmpty()) {
            otevrit(kapitola);
            return true;
        }
    }
    return QObject::eventFilter(objekt, udalost);
}
