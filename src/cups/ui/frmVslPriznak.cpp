/*
 * A modal dialog that evaluates the open race's place points by club flag once, when it opens, and
 * shows the table read-only. Every flag column is at least wide enough for "000,00" or "[CZ]" plus
 * a margin, and the category column is at least twice that. The window then takes the table's full
 * size, within fixed bounds.
 */
#include "cups/ui/frmVslPriznak.h"

#include "cups/ui/TabulkaVysledkuPoharu.h"
#include "dialogs/ui/OknoNaObrazovce.h"
#include "dialogs/ui/PresypaciHodiny.h"
#include "dialogs/ui/TlacitkaOkna.h"
#include "tables/PracovniData.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

frmVslPriznak::frmVslPriznak(PracovniData& data, QWidget* rodic) : QDialog(rodic) {
    setObjectName(QStringLiteral("frmVslPriznak"));
    setWindowTitle(QStringLiteral("Výsledková listina - Body podle příznaku oddílu"));
    drzetNaObrazovce(*this);
    setModal(true);
    {
        PresypaciHodiny hodiny;
        m_tabulka = VyhodnotitPriznakyOddilu(data.zavod());
    }

    auto* grid = new TabulkaVysledkuPoharu(this);
    grid->setObjectName(QStringLiteral("grdPriznak"));
    grid->zobrazit(m_tabulka);
    // The category column about twice as wide as a flag column.
    const int sirkaPriznaku =
        std::max(grid->fontMetrics().horizontalAdvance(QStringLiteral("000,00")),
                 grid->fontMetrics().horizontalAdvance(QStringLiteral("[CZ]"))) +
        24;
    for (int s = 1; s < grid->columnCount(); ++s) {
        grid->resizeColumnToContents(s);
        grid->setColumnWidth(s, std::max(grid->columnWidth(s), sirkaPriznaku));
    }
    // The first column is sized last, from the flag width just computed.
    grid->resizeColumnToContents(0);
    grid->setColumnWidth(0, std::max(grid->columnWidth(0), 2 * sirkaPriznaku));
    // With no stretched last section, the widths set above stay exact and any spare width is left
    // empty.
    grid->horizontalHeader()->setStretchLastSection(false);

    auto* zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    zavrit->setObjectName(QStringLiteral("cmdZavrit"));
    connect(zavrit, &QPushButton::clicked, this, &QDialog::accept);
    // Enter presses "Zavřít" only when it has the focus.
    nastavitEnter(*this, nullptr);

    auto* dolni = new QHBoxLayout;
    dolni->addStretch();
    dolni->addWidget(zavrit);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(grid, 1);
    hlavni->addLayout(dolni);
    // As large as the table needs, within a laptop screen.
    const QSize obsah = grid->velikostObsahu();
    // For example, content of 500 × 300 and a button 30 high give 524 × 370. The width is held to
    // 360..1100 and the height to 240..680.
    resize(std::clamp(obsah.width() + 24, 360, 1100),
           std::clamp(obsah.height() + zavrit->sizeHint().height() + 40, 240, 680));
}
