#include "startlist/ui/frmStlCasStart.h"

#include "dialogs/ui/OknoNaObrazovce.h"
#include "dialogs/ui/SirkaTitulku.h"
#include "dialogs/ui/TlacitkaOkna.h"
#include "entry/KlavesyZadani.h"
#include "entry/OpusteniPoleZadani.h"
#include "entry/ui/FiltrPsanychZnaku.h"
#include "entry/ui/KratkePole.h"
#include "startlist/PrirazeniCasuStartu.h"
#include "tables/PracovniData.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The user moved on within the window; switching to another window is no leaving.
bool opusteni(QEvent* udalost) {
    if (udalost->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason duvod = static_cast<QFocusEvent*>(udalost)->reason();
    return duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason;
}

} // namespace

frmStlCasStart::frmStlCasStart(PracovniData& data, Dialogy& dialogy, QWidget* rodic)
    : QDialog(rodic), m_data(data), m_dialogy(dialogy) {
    setObjectName(QStringLiteral("frmStlCasStart"));
    setWindowTitle(QStringLiteral("Startovní listina - Přiřazení startovního času"));
    drzetNaObrazovce(*this);
    setModal(true);

    // Typed characters other than digits are dropped; Enter still confirms.
    auto* filtr = new FiltrPsanychZnaku(&povolenZnakCislicNeboEnter, this);
    auto pole = [this, filtr](const char* nazev, int delka) {
        QLineEdit* text = kratkePole(QString::fromLatin1(nazev), delka, this);
        filtr->sledovat(text);
        // Leaving a box applies its rule (opustitPole).
        text->installEventFilter(this);
        return text;
    };
    m_txtOdRadku = pole("txtOdRadku", 4);
    m_txtDoRadku = pole("txtDoRadku", 4);
    m_txtStartCasHod = pole("txtStartCasHod", 2);
    m_txtStartCasMin = pole("txtStartCasMin", 2);
    m_txtStartCasSek = pole("txtStartCasSek", 2);
    m_txtInterval = pole("txtInterval", 3);

    auto* cas = new QHBoxLayout;
    cas->addWidget(m_txtStartCasHod);
    cas->addWidget(new QLabel(QStringLiteral(":"), this));
    cas->addWidget(m_txtStartCasMin);
    cas->addWidget(new QLabel(QStringLiteral(":"), this));
    cas->addWidget(m_txtStartCasSek);
    cas->addStretch();

    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("od řádku číslo:"), m_txtOdRadku);
    formular->addRow(QStringLiteral("do řádku číslo:"), m_txtDoRadku);
    formular->addRow(QStringLiteral("od času:"), cas);
    formular->addRow(QStringLiteral("interval [s]"), m_txtInterval);

    const RadekPotvrzeni potvrzeni = vytvoritRadekPotvrzeni(this);
    m_cmdOK = potvrzeni.potvrdit;
    m_cmdStorno = potvrzeni.zrusit;

    auto* okno = new QVBoxLayout(this);
    okno->addLayout(formular);
    okno->addWidget(potvrzeni.radek);
    nastavitEnter(*this, m_cmdOK);
    sirkaPodleTitulku(*this);

    connect(m_cmdOK, &QPushButton::clicked, this, &frmStlCasStart::ok);
    connect(m_cmdStorno, &QPushButton::clicked, this, &QDialog::reject);

    m_txtOdRadku->setText(QStringLiteral("1"));
    // The window opens in this box: what the user types replaces the 1.
    m_txtOdRadku->selectAll();
    m_txtDoRadku->setText(QString::number(m_data.startovniListina().pocetRadku() - 1));
    m_txtStartCasHod->setText(QStringLiteral("0"));
    m_txtStartCasMin->setText(QStringLiteral("00"));
    m_txtStartCasSek->setText(QStringLiteral("00"));
    m_txtInterval->setText(QStringLiteral("60"));
}

bool frmStlCasStart::eventFilter(QObject* objekt, QEvent* udalost) {
    if (opusteni(udalost))
        opustitPole(qobject_cast<QLineEdit*>(objekt));
    return QDialog::eventFilter(objekt, udalost);
}

bool frmStlCasStart::opustitPole(QLineEdit* pole) {
    const QString pred = pole->text();
    if (pole == m_txtStartCasHod)
        pole->setText(opustitHodiny(pole->text(), m_dialogy));
    else if (pole == m_txtStartCasMin || pole == m_txtStartCasSek)
        pole->setText(opustitMinutyNeboSekundy(pole->text(), m_dialogy));
    return hodnotaOpravena(pred, pole->text());
}

void frmStlCasStart::ok() {
    // Enter confirms from inside a box before the box was left: its rule runs now,
    // so that no value above the limit is taken as a time. A corrected number is
    // shown first; the next Enter assigns the times.
    if (auto* pole = qobject_cast<QLineEdit*>(focusWidget()))
        if (opustitPole(pole)) {
            pole->selectAll();
            return;
        }
    const ZadaniCasuStartu zadani{m_txtOdRadku->text(),     m_txtDoRadku->text(),
                                  m_txtStartCasHod->text(), m_txtStartCasMin->text(),
                                  m_txtStartCasSek->text(), m_txtInterval->text()};
    if (priraditCasyStartu(m_data.startovniListina(), m_dialogy, zadani))
        accept();
}
