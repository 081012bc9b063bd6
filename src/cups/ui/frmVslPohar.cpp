/*
 * A modal dialog that evaluates the open race's cups and relays once, when it opens, and keeps the
 * resulting table. Choosing an order in the combo box re-sorts that kept table in place and shows
 * it again, without a new evaluation. The combo's index is cast straight to RazeniPoharu, so the
 * order of nazvyRazeniPoharu must follow the enum.
 */
#include "cups/ui/frmVslPohar.h"

#include "cups/ui/TabulkaVysledkuPoharu.h"
#include "dialogs/ui/OknoNaObrazovce.h"
#include "dialogs/ui/PresypaciHodiny.h"
#include "dialogs/ui/TlacitkaOkna.h"
#include "tables/PracovniData.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmVslPohar::frmVslPohar(PracovniData& data, QWidget* rodic) : QDialog(rodic) {
    setObjectName(QStringLiteral("frmVslPohar"));
    setWindowTitle(QStringLiteral("Výsledková listina - Poháry a štafety"));
    drzetNaObrazovce(*this);
    setModal(true);
    {
        // The hourglass object lives only in this block, around the evaluation, and is gone before
        // the widgets are built.
        PresypaciHodiny hodiny;
        // The first evaluation is ordered by club.
        m_tabulka = VyhodnotitPoharyAStafety(data.zavod(), RazeniPoharu::Oddil);
    }

    auto* popisek = new QLabel(QStringLiteral("Seřadit podle:"), this);
    popisek->setObjectName(QStringLiteral("lblSeradit"));
    m_seradit = new QComboBox(this);
    m_seradit->setObjectName(QStringLiteral("cboSeradit"));
    m_seradit->addItems(nazvyRazeniPoharu());
    m_seradit->setCurrentIndex(0);
    popisek->setBuddy(m_seradit);

    m_grid = new TabulkaVysledkuPoharu(this);
    m_grid->setObjectName(QStringLiteral("grdPohar"));
    m_grid->zobrazit(m_tabulka);
    // The club names take the free width; a points column fits its header with room.
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Column 0 stretches, so this sizes only the point columns, 1 to SloupcuPoharu - 1.
    for (int s = 1; s < SloupcuPoharu; ++s) {
        m_grid->resizeColumnToContents(s);
        m_grid->setColumnWidth(s, m_grid->columnWidth(s) + 24);
    }
    // The signal is connected only after the index is set and the grid is filled, so building the
    // dialog never triggers a re-sort.
    connect(m_seradit, &QComboBox::currentIndexChanged, this, &frmVslPohar::seradit);

    auto* zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    zavrit->setObjectName(QStringLiteral("cmdZavrit"));
    connect(zavrit, &QPushButton::clicked, this, &QDialog::accept);
    // Enter presses "Zavřít" only when it has the focus.
    nastavitEnter(*this, nullptr);

    auto* horni = new QHBoxLayout;
    horni->addWidget(popisek);
    horni->addWidget(m_seradit);
    horni->addStretch();
    auto* dolni = new QHBoxLayout;
    dolni->addStretch();
    dolni->addWidget(zavrit);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addLayout(horni);
    hlavni->addWidget(m_grid, 1);
    hlavni->addLayout(dolni);
    resize(760, 520);
}

void frmVslPohar::seradit(int index) {
    // An index below 0 or at SloupcuPoharu or above is ignored. Qt sends -1 when the combo has no
    // current item.
    if (index < 0 || index >= SloupcuPoharu)
        return;
    SeraditPoharyAStafety(m_tabulka, static_cast<RazeniPoharu>(index));
    m_grid->zobrazit(m_tabulka);
}
