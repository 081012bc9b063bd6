/*
 * Runs the start-list find dialog. On each press the typed text and the whole-word flag go to the
 * HledaniVeStartovniListine object, and its result text is shown in the label. A found row is
 * announced through nalezeno, but only after the window has moved off that row. Editing the text
 * restarts the search, so the next press starts from the beginning instead of continuing from the
 * last match.
 */
#include "startlist/ui/frmStlNajit.h"

#include "dialogs/ui/OknoNaObrazovce.h"
#include "dialogs/ui/SirkaTitulku.h"
#include "dialogs/ui/TlacitkaOkna.h"
#include "tables/PracovniData.h"
#include "tables/ui/TabulkaMrizky.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int MaxDelkaHledanehoRetezce = 20;
}

// The Dialogy argument is unused. m_hledani is built on the same grid that m_startovniListina
// refers to; uhnoutRadku compares table grids against that address to find the start-list view.
frmStlNajit::frmStlNajit(PracovniData& data, Dialogy& /*dialogy*/, QWidget* rodic)
    : QDialog(rodic), m_startovniListina(data.startovniListina()),
      m_hledani(data.startovniListina()), m_txtHledanyRetezec(new QLineEdit(this)),
      m_chkCelaSlova(new QCheckBox(QStringLiteral("pouze celá slova"), this)),
      m_lblVysledek(new QLabel(this)) {
    setObjectName(QStringLiteral("frmStlNajit"));
    setWindowTitle(QStringLiteral("Startovní listina - Najít"));
    drzetNaObrazovce(*this);
    setModal(true);

    auto* lblPopis =
        new QLabel(QStringLiteral("Hledaný řetězec (startovní číslo, příjmení)"), this);
    lblPopis->setObjectName(QStringLiteral("lblPopis"));
    lblPopis->setBuddy(m_txtHledanyRetezec);
    m_txtHledanyRetezec->setObjectName(QStringLiteral("txtHledanyRetezec"));
    m_txtHledanyRetezec->setMaxLength(MaxDelkaHledanehoRetezce);
    m_chkCelaSlova->setObjectName(QStringLiteral("chkCelaSlova"));
    m_lblVysledek->setObjectName(QStringLiteral("lblVysledek"));
    // The label shows the search's starting result text before anything has been searched.
    m_lblVysledek->setText(m_hledani.vysledek());

    const RadekPotvrzeni potvrzeni =
        vytvoritRadekPotvrzeni(this, QStringLiteral("&Najít / Najít další"), "cmdNajit");
    QPushButton* cmdNajit = potvrzeni.potvrdit;
    QPushButton* cmdStorno = potvrzeni.zrusit;

    auto* vrstva = new QVBoxLayout(this);
    vrstva->addWidget(lblPopis);
    vrstva->addWidget(m_txtHledanyRetezec);
    vrstva->addWidget(m_chkCelaSlova);
    vrstva->addWidget(m_lblVysledek);
    vrstva->addWidget(potvrzeni.radek);
    // Enter in the box presses the search button.
    nastavitEnter(*this, cmdNajit);
    sirkaPodleTitulku(*this);

    // Every edit resets the search, so only repeated presses with an unchanged text step through
    // later matches.
    connect(m_txtHledanyRetezec, &QLineEdit::textChanged, this, [this] {
        m_hledani.zacitZnovu();
        m_lblVysledek->setText(m_hledani.vysledek());
    });
    // Clicking the check box would leave focus on it, so focus goes back to the text box and
    // typing can go on.
    connect(m_chkCelaSlova, &QCheckBox::clicked, m_txtHledanyRetezec,
            [this] { m_txtHledanyRetezec->setFocus(); });
    connect(cmdNajit, &QPushButton::clicked, this, &frmStlNajit::najit);
    connect(cmdStorno, &QPushButton::clicked, this, &QDialog::reject);

    m_txtHledanyRetezec->setFocus();
}

void frmStlNajit::najit() {
    m_txtHledanyRetezec->setFocus();
    // Only a positive row counts as a hit, because grid row 0 is the header. The label is updated
    // whether or not something was found.
    const int radek =
        m_hledani.najitDalsi(m_txtHledanyRetezec->text(), m_chkCelaSlova->isChecked());
    m_lblVysledek->setText(m_hledani.vysledek());
    if (radek > 0) {
        // The window moves before the signal, so its position is already settled when receivers
        // select the row.
        uhnoutRadku(radek);
        emit nalezeno(radek);
    }
}

void frmStlNajit::uhnoutRadku(int radek) {
    QWidget* vlastnik = parentWidget();
    if (!vlastnik)
        return;
    // Every TabulkaMrizky under the owner's top-level window is searched, plus that window itself
    // if it is one. Only the first visible table showing the start-list grid is used.
    QList<TabulkaMrizky*> tabulky = vlastnik->window()->findChildren<TabulkaMrizky*>();
    if (auto* sama = qobject_cast<TabulkaMrizky*>(vlastnik->window()))
        tabulky.append(sama);
    for (const TabulkaMrizky* tabulka : tabulky) {
        if (&tabulka->mrizka() != &m_startovniListina || !tabulka->isVisible())
            continue;
        // The view's model row is the grid row minus one, so grid row 1 is model row 0.
        const QRect bunka = tabulka->visualRect(tabulka->model()->index(radek - 1, 0));
        // The row is taken as a band across the whole viewport width, in global coordinates, so it
        // can be compared with the dialog's frame.
        const QRect naObrazovce(tabulka->viewport()->mapToGlobal(QPoint(0, bunka.top())),
                                QSize(tabulka->viewport()->width(), bunka.height()));
        const QRect okno = frameGeometry();
        // If the dialog does not cover the row, it stays where it is.
        if (!okno.intersects(naObrazovce))
            return;
        const QScreen* obrazovka = screen();
        const QRect plocha = obrazovka ? obrazovka->availableGeometry() : QRect();
        // Below the row when the window fits there, else above it.
        int y = naObrazovce.bottom() + 1 + 8;
        if (plocha.isValid() && y + okno.height() > plocha.bottom() + 1)
            y = naObrazovce.top() - 8 - okno.height();
        if (plocha.isValid())
            y = std::max(y, plocha.top());
        // Only the vertical position changes.
        move(okno.left(), y);
        return;
    }
}
