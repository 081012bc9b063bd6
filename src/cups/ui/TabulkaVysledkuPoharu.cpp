/*
 * Shows a table of texts whose first row is the header, reads the texts back the same way, and
 * reports the size that shows them all. zobrazit rebuilds the whole grid from the texts each time.
 * texty() returns the header and then each data row, each row as wide as the header: cells missing
 * from a row come back empty, and cells beyond the header's width are gone. velikostObsahu sums
 * the current column widths and row heights, so it is meant to be read after the widths are set.
 */
#include "cups/ui/TabulkaVysledkuPoharu.h"

#include <QHeaderView>
#include <QScrollBar>

TabulkaVysledkuPoharu::TabulkaVysledkuPoharu(QWidget* rodic) : QTableWidget(rodic) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setVisible(false);
    // Row height follows the font plus 8 pixels, so rows fit their text at any font size.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    setWordWrap(false);
    QFont tucne = horizontalHeader()->font();
    tucne.setBold(true);
    horizontalHeader()->setFont(tucne);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
}

void TabulkaVysledkuPoharu::zobrazit(const QList<QStringList>& texty) {
    // For an empty list, value(0) gives an empty header, which leaves zero columns and zero rows.
    const QStringList zahlavi = texty.value(0);
    clear();
    setColumnCount(static_cast<int>(zahlavi.size()));
    setHorizontalHeaderLabels(zahlavi);
    // Row 0 of the texts is the header, so the grid has one row fewer; the max keeps an empty list
    // at zero rows instead of minus one.
    setRowCount(static_cast<int>(std::max<qsizetype>(texty.size() - 1, 0)));
    for (qsizetype r = 1; r < texty.size(); ++r) {
        for (qsizetype s = 0; s < zahlavi.size(); ++s) {
            // A row shorter than the header gets empty cells from value(s); cells past the
            // header's width are never read.
            auto* bunka = new QTableWidgetItem(texty[r].value(s));
            // The first column names the row; the others hold points.
            bunka->setTextAlignment(s == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                           : Qt::AlignRight | Qt::AlignVCenter);
            setItem(static_cast<int>(r - 1), static_cast<int>(s), bunka);
        }
    }
}

QSize TabulkaVysledkuPoharu::velikostObsahu() const {
    // The vertical scroll bar's width is always added, so the width is enough whether or not the
    // bar appears.
    int sirka = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int s = 0; s < columnCount(); ++s)
        sirka += columnWidth(s);
    int vyska = 2 * frameWidth() + horizontalHeader()->sizeHint().height();
    for (int r = 0; r < rowCount(); ++r)
        vyska += rowHeight(r);
    return {sirka, vyska};
}

QList<QStringList> TabulkaVysledkuPoharu::texty() const {
    QList<QStringList> vysledek;
    QStringList zahlavi;
    for (int s = 0; s < columnCount(); ++s)
        zahlavi.append(horizontalHeaderItem(s) ? horizontalHeaderItem(s)->text() : QString());
    vysledek.append(zahlavi);
    for (int r = 0; r < rowCount(); ++r) {
        QStringList radek;
        for (int s = 0; s < columnCount(); ++s)
            radek.append(item(r, s) ? item(r, s)->text() : QString());
        vysledek.append(radek);
    }
    return vysledek;
}
