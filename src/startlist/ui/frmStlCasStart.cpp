#include "startlist/ui/frmStlCasStart.h"

#include "dialogs/ui/OknoNaObrazovce.h"
#include "dialogs/ui/SirkaTitulku.h"
#include "dialogs/ui/TlacitkaOkna.h"
#include "entry/KlavesyZadani.h"
#include "entry/OpusteniPoleZadani.h"
#include "startlist/PrirazeniCasuStartu.h"
#include "tables/PracovniData.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Typed characters other than digits and Backspace are dropped; Enter, Escape
// and Tab still reach the dialog.
bool odmitnoutZnak(QEvent* udalost) {
    if (udalost->type() != QEvent::KeyPress)
        return false;
    const QString text = static_cast<QKeyEvent*>(udalost)->text();
    if (text.isEmpty())
        return false;
    const char32_t znak = text.toUcs4().value(0);
    if (znak == U'\r' || znak == U'\n' || znak == U'\x1b' || znak == U'\t')
        return false;
    return !povolenZnakCislic(znak);
}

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

    auto pole = [this](const char* nazev, int delka) {
        auto* text = new QLineEdit(this);
        text->setObjectName(QString::fromLatin1(nazev));
        text->setMaxLength(delka);
        // As wide as the digits it takes, with a little room.
        text->setFixedWidth(text->fontMetrics().horizontalAdvance(QString(delka + 2, u'0')) + 8);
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
    if (odmitnoutZnak(udalost))
        return true;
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
