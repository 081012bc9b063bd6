/*
 * Shows a Mrizka through a QTableView and keeps the two in step both ways. Widths, the enabled
 * state and the row selection come from the grid, and the user's selection is written back to it.
 * Grid column 0 is the row header and grid column n is view column n-1; grid rows count from 1,
 * view rows from 0. The m_synchronizace flag keeps the two selection handlers from triggering each
 * other.
 */
#include "shell/ui/TabulkaMrizky.h"

#include "shell/Mrizka.h"
#include "shell/ui/MrizkaModel.h"

#include <QHeaderView>
#include <QItemSelection>
#include <QScopedValueRollback>

namespace {
// Layout units per average character of the font the widths were made for.
constexpr double JednotekNaZnak = 90.0;
} // namespace

int TabulkaMrizky::naPixely(int sirka) const {
    // For example, with an average character of 7 px, 900 units become 900·7/90 = 70 px.
    return qRound(sirka * fontMetrics().averageCharWidth() / JednotekNaZnak);
}

int TabulkaMrizky::naJednotky(int pixely) const {
    // The divisor is at least 1, so a font reporting zero width cannot divide by zero.
    return qRound(pixely * JednotekNaZnak / std::max(1, fontMetrics().averageCharWidth()));
}

TabulkaMrizky::TabulkaMrizky(Mrizka& mrizka, Vyber vyber, QWidget* rodic)
    : QTableView(rodic), m_mrizka(mrizka), m_model(new MrizkaModel(mrizka, this)), m_vyber(vyber) {
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(vyber == Vyber::BlokRadku ? QAbstractItemView::ContiguousSelection
                                               : QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setHighlightSections(false);
    setEnabled(mrizka.povoleno());

    prevzitSirky();
    connect(&m_mrizka, &Mrizka::sirkaSloupceZmenena, this, &TabulkaMrizky::prevzitSirku);
    connect(&m_mrizka, &Mrizka::vyberZmenen, this, &TabulkaMrizky::vyberZMrizky);
    connect(&m_mrizka, &Mrizka::povolenoZmeneno, this, &QWidget::setEnabled);
    // A window may destroy its grid before this view: the view lets go of it first.
    connect(&m_mrizka, &Mrizka::zanika, this, [this] { setModel(nullptr); });
    // After the model reports a refresh, widths and selection are read from the grid anew.
    connect(m_model, &MrizkaModel::obnoveno, this, [this] {
        prevzitSirky();
        vyberZMrizky();
    });
    // Current-index changes are forwarded too, since a move can change the current cell without
    // changing the selection.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TabulkaMrizky::vyberDoMrizky);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TabulkaMrizky::vyberDoMrizky);
    vyberZMrizky();
}

void TabulkaMrizky::resizeEvent(QResizeEvent* udalost) {
    QTableView::resizeEvent(udalost);
    emit sirkaZmenena(width());
}

void TabulkaMrizky::prevzitSirky() {
    for (int s = 0; s < m_mrizka.pocetSloupcu(); ++s)
        prevzitSirku(s);
}

void TabulkaMrizky::prevzitSirku(int sloupec) {
    const int sirka = m_mrizka.sirkaSloupce(sloupec);
    // A width of 0 hides the row header or the column; for example, grid column 3 at width 0 hides
    // view column 2.
    if (sloupec == 0) {
        verticalHeader()->setVisible(sirka > 0);
        verticalHeader()->setFixedWidth(naPixely(sirka));
        return;
    }
    const int s = sloupec - 1;
    setColumnHidden(s, sirka == 0);
    if (sirka > 0)
        setColumnWidth(s, naPixely(sirka));
}

void TabulkaMrizky::vyberZMrizky() {
    if (m_synchronizace)
        return;
    // The flag is restored on every return, the early one included.
    QScopedValueRollback zamek(m_synchronizace, true);
    const int radek = m_mrizka.aktualniRadek();
    const int konec = m_mrizka.radekKonceVyberu();
    // A missing current row, a missing block end or an empty model clears the view's selection.
    if (radek < 1 || konec < 1 || m_model->rowCount() == 0) {
        selectionModel()->clear();
        return;
    }
    // Grid column 0 is the header, so the current column is at least 1. For example, grid rows 5
    // and 3 select view rows 2 to 4, and the current cell lands on view row 2.
    const int sloupec = std::max(1, m_mrizka.aktualniSloupec());
    const int od = std::min(radek, konec) - 1;
    const int po = std::max(radek, konec) - 1;
    const QItemSelection vyber(m_model->index(od, 0), m_model->index(po, 0));
    // NoUpdate moves only the current index; the select that follows replaces the selection with
    // whole rows.
    selectionModel()->setCurrentIndex(m_model->index(konec - 1, sloupec - 1),
                                      QItemSelectionModel::NoUpdate);
    selectionModel()->select(vyber,
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(m_model->index(konec - 1, sloupec - 1));
}

void TabulkaMrizky::vyberDoMrizky() {
    if (m_synchronizace)
        return;
    QScopedValueRollback zamek(m_synchronizace, true);
    const QModelIndex aktualni = selectionModel()->currentIndex();
    if (!aktualni.isValid())
        return;
    int od = aktualni.row();
    int po = aktualni.row();
    // The block spans every selected range together with the current row.
    for (const QItemSelectionRange& rozsah : selectionModel()->selection()) {
        od = std::min(od, rozsah.top());
        po = std::max(po, rozsah.bottom());
    }
    // The anchor is the end of the block away from the row the user moved to.
    const int kotva = aktualni.row() == od ? po : od;
    const int posledniSloupec = m_mrizka.pocetSloupcu() - 1;
    // For example, with view rows 2 to 4 selected and the current cell on row 4, the anchor is 2.
    // The grid gets anchor row 3 and current row 5 in its 1-based numbering, with its last column
    // as the final argument.
    m_mrizka.nastavVyber(kotva + 1, aktualni.column() + 1, aktualni.row() + 1, posledniSloupec);
    // Emitted only for changes from the view; those driven by the grid return early on the flag.
    emit vyberZmenenUzivatelem();
}
