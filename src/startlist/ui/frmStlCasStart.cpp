#include "startlist/ui/frmStlCasStart.h"

#include "entry/OpusteniPoleZadani.h"
#include "startlist/PrirazeniCasuStartu.h"
#include "tables/PracovniData.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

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
    : OknoRozsahuRadku(QStringLiteral("frmStlCasStart"),
                       QStringLiteral("Startovní listina - Přiřazení startovního času"),
                       data.startovniListina().pocetRadku() - 1, rodic),
      m_data(data), m_dialogy(dialogy) {
    auto pole = [this](const char* nazev, int delka) {
        QLineEdit* text = ciselnePole(nazev, delka);
        // Leaving a box applies its rule (opustitPole).
        text->installEventFilter(this);
        return text;
    };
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
    pridatRadek(QStringLiteral("od času:"), cas);
    pridatRadek(QStringLiteral("interval [s]"), m_txtInterval);
    dokoncit();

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
    const ZadaniCasuStartu zadani{odRadku()->text(),        doRadku()->text(),
                                  m_txtStartCasHod->text(), m_txtStartCasMin->text(),
                                  m_txtStartCasSek->text(), m_txtInterval->text()};
    if (priraditCasyStartu(m_data.startovniListina(), m_dialogy, zadani))
        accept();
}
