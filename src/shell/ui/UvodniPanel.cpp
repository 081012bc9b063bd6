/*
 * Builds the no-race panel: a centred, vertically scrolling column with a heading, buttons for a
 * new race, opening and connecting, one button per recent race, and a manual button. Every button
 * triggers an action passed in and follows its enabled state. The recent-race buttons also copy
 * text, tool tip and visibility from their action whenever it changes, and a "none yet" label
 * shows while none of them is visible.
 */
#include "shell/ui/UvodniPanel.h"

#include "dialogs/ui/PosuvnaOblast.h"
#include "dialogs/ui/TlacitkaOkna.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* popisek(const char* nazev, const QString& text, QWidget* rodic) {
    auto* l = new QLabel(text, rodic);
    l->setObjectName(QString::fromLatin1(nazev));
    return l;
}

} // namespace

UvodniPanel::UvodniPanel(QAction& novy, QAction& otevrit, QAction& pripojit, QAction& prirucka,
                         const QList<QAction*>& naposledy, QWidget* rodic)
    : QWidget(rodic) {
    setObjectName(QStringLiteral("fraUvodniPanel"));
    auto* sloupec = new QWidget(this);
    sloupec->setObjectName(QStringLiteral("fraUvodniPanelObsah"));

    QLabel* nadpis = popisek("lblUvodNadpis", QStringLiteral("Žádný závod není otevřen"), sloupec);
    QFont velke = nadpis->font();
    // pointSizeF is -1 for a font sized in pixels; then the heading is only made bold.
    if (velke.pointSizeF() > 0)
        velke.setPointSizeF(velke.pointSizeF() * 1.4);
    velke.setBold(true);
    nadpis->setFont(velke);
    m_novy = tlacitko("cmdNovyZavod", QStringLiteral("Nový závod"), novy);
    QPushButton* otevritZavod =
        tlacitko("cmdOtevritZavod", QStringLiteral("Otevřít závod"), otevrit);
    auto* prvniKroky = new QHBoxLayout;
    prvniKroky->addWidget(m_novy);
    prvniKroky->addWidget(otevritZavod);
    prvniKroky->addWidget(
        tlacitko("cmdPripojitKServeru", QStringLiteral("Připojit k serveru…"), pripojit));
    prvniKroky->addStretch(1);

    QLabel* nadpisNaposledy =
        popisek("lblNaposledyOtevrene", QStringLiteral("Naposledy otevřené"), sloupec);
    QFont tucne = nadpisNaposledy->font();
    tucne.setBold(true);
    nadpisNaposledy->setFont(tucne);
    m_zadny = popisek("lblNaposledyOtevreneZadny", QStringLiteral("Zatím žádný závod"), sloupec);
    m_zadny->setEnabled(false);

    auto* vrstva = new QVBoxLayout(sloupec);
    vrstva->addWidget(nadpis);
    vrstva->addSpacing(fontMetrics().height() / 2);
    vrstva->addLayout(prvniKroky);
    vrstva->addSpacing(fontMetrics().height());
    vrstva->addWidget(nadpisNaposledy);
    vrstva->addWidget(m_zadny);
    for (QAction* a : naposledy) {
        auto* t = new QPushButton(sloupec);
        // Names are numbered from 1 in list order, so the first action's button is
        // cmdNaposledyOtevreny1.
        t->setObjectName(QStringLiteral("cmdNaposledyOtevreny%1").arg(m_naposledy.size() + 1));
        t->setFlat(true);
        // The path reads from its start, like the lines of a list.
        t->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 6px;"));
        connect(t, &QPushButton::clicked, a, &QAction::trigger);
        // A change of any one recent action refreshes all the buttons.
        connect(a, &QAction::changed, this, &UvodniPanel::aktualizovatNaposledy);
        vrstva->addWidget(t);
        m_naposledy.append({t, a});
    }
    vrstva->addSpacing(fontMetrics().height());
    auto* napoveda = new QHBoxLayout;
    napoveda->addWidget(tlacitko("cmdPrirucka", QStringLiteral("F1 Příručka"), prirucka));
    napoveda->addStretch(1);
    vrstva->addLayout(napoveda);
    // The first copy is made here, since the actions already carry their text before any change
    // signal.
    aktualizovatNaposledy();

    // A low window scrolls the steps rather than cut them.
    auto* okraje = new QHBoxLayout(this);
    okraje->addStretch(1);
    okraje->addWidget(new PosuvnaOblast(sloupec, PosuvnaOblast::Posun::Svisle, this), 0,
                      Qt::AlignVCenter);
    okraje->addStretch(1);
    nastavitEnterTlacitek(*this);
}

QPushButton* UvodniPanel::tlacitko(const char* nazev, const QString& text, QAction& akce) {
    auto* t = new QPushButton(text, this);
    t->setObjectName(QString::fromLatin1(nazev));
    // The tool tip shows the action's shortcut in platform notation; an action without a shortcut
    // gives no tool tip.
    if (!akce.shortcut().isEmpty())
        t->setToolTip(akce.shortcut().toString(QKeySequence::NativeText));
    t->setEnabled(akce.isEnabled());
    connect(t, &QPushButton::clicked, &akce, &QAction::trigger);
    // The lambda is bound to the button, so the connection ends when the button is destroyed.
    connect(&akce, &QAction::changed, t, [t, &akce] { t->setEnabled(akce.isEnabled()); });
    return t;
}

void UvodniPanel::aktualizovatNaposledy() {
    bool zadny = true;
    for (const auto& [t, a] : std::as_const(m_naposledy)) {
        t->setText(a->text());
        t->setToolTip(a->toolTip());
        t->setEnabled(a->isEnabled());
        t->setVisible(a->isVisible());
        // zadny stays true only while every action is hidden, and also when the list is empty.
        zadny = zadny && !a->isVisible();
    }
    m_zadny->setVisible(zadny);
}

void UvodniPanel::zamerit() {
    m_novy->setFocus(Qt::OtherFocusReason);
}
