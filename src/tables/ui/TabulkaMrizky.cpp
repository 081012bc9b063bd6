/*
 * A table view over a grid that turns the grid's font-independent width units into pixels, widens
 * each column to fit its header and its widest value, and mirrors the current cell and row
 * selection both ways. Widths go from grid to view in prevzitSirku, and user drags go back through
 * sirkaOdUzivatele; m_nastavovaniSirek tells the two apart. Selection moves through vyberZMrizky
 * and vyberDoMrizky, and m_synchronizace stops each of them from setting off the other.
 */
#include "tables/ui/TabulkaMrizky.h"

#include "tables/Mrizka.h"
#include "tables/ui/MrizkaModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelection>
#include <QScopedValueRollback>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <cmath>

namespace {
// Layout units per average character of the font the widths were made for.
constexpr double JednotekNaZnak = 90.0;
} // namespace

// At an average character width of 7 px, 900 units become 70 px.
int TabulkaMrizky::naPixely(int sirka) const {
    return qRound(sirka * fontMetrics().averageCharWidth() / JednotekNaZnak);
}

int TabulkaMrizky::naJednotky(int pixely) const {
    // The character width is kept at least 1 so the division cannot be by zero; at 7 px per
    // character, 70 px give 900 units.
    return qRound(pixely * JednotekNaZnak / std::max(1, fontMetrics().averageCharWidth()));
}

int TabulkaMrizky::sirkaZahlavi(int sloupec) const {
    const QString text = m_mrizka.text(0, sloupec);
    if (text.isEmpty())
        return 0;
    // Measured in the font the header paints it with.
    QHeaderView* zahlavi = horizontalHeader();
    // This uses the model's bold header font, or the header's own font when no model is set, as
    // after the grid announces it is going away.
    const QVariant pismo =
        model() ? model()->headerData(sloupec - 1, Qt::Horizontal, Qt::FontRole) : QVariant();
    QStyleOptionHeader volby;
    volby.initFrom(zahlavi);
    volby.fontMetrics =
        QFontMetrics(pismo.canConvert<QFont>() ? pismo.value<QFont>() : zahlavi->font());
    volby.text = text;
    volby.section = sloupec - 1;
    volby.textAlignment = Qt::AlignCenter;
    return zahlavi->style()
        ->sizeFromContents(QStyle::CT_HeaderSection, &volby, QSize(), zahlavi)
        .width();
}

int TabulkaMrizky::sirkaTextuBunky(const QString& text) const {
    if (text.isEmpty())
        return 0;
    QStyleOptionViewItem volby;
    initViewItemOption(&volby);
    volby.text = text;
    volby.features |= QStyleOptionViewItem::HasDisplay;
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &volby, QSize(), this).width();
}

int TabulkaMrizky::nejmensiSirka(int sloupec) const {
    const QString nejsirsi = m_mrizka.nejsirsiText(sloupec);
    if (sloupec == 0) {
        // The row numbers stand in the vertical header, in its own font.
        QStyleOptionHeader volby;
        volby.initFrom(verticalHeader());
        volby.text = nejsirsi;
        volby.textAlignment = Qt::AlignCenter;
        return nejsirsi.isEmpty() ? 0
                                  : verticalHeader()
                                        ->style()
                                        ->sizeFromContents(QStyle::CT_HeaderSection, &volby,
                                                           QSize(), verticalHeader())
                                        .width();
    }
    // The grid line takes a pixel of the cell.
    const int cara = showGrid() ? 1 : 0;
    // Example: a 60 px header over a widest value of 40 px, plus 1 px of grid line, gives 60.
    return std::max(sirkaZahlavi(sloupec), sirkaTextuBunky(nejsirsi) + cara);
}

TabulkaMrizky::TabulkaMrizky(Mrizka& mrizka, Vyber vyber, QWidget* rodic)
    : QTableView(rodic), m_mrizka(mrizka), m_model(new MrizkaModel(mrizka, this)), m_vyber(vyber) {
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows are selected whole, as one row or as a contiguous block depending on vyber, and cells
    // are not editable from the view.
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

    // The first widths are applied before sectionResized is connected, so they cannot be taken for
    // user drags.
    prevzitSirky();
    connect(&m_mrizka, &Mrizka::sirkaSloupceZmenena, this, &TabulkaMrizky::prevzitSirku);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int sekce, int, int pixely) { sirkaOdUzivatele(sekce, pixely); });
    // A new header text may need a wider column.
    connect(m_model, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation orientace, int prvni, int posledni) {
                if (orientace == Qt::Horizontal)
                    for (int s = prvni; s <= posledni; ++s)
                        prevzitSirku(s + 1);
            });
    connect(&m_mrizka, &Mrizka::vyberZmenen, this, &TabulkaMrizky::vyberZMrizky);
    connect(&m_mrizka, &Mrizka::povolenoZmeneno, this, &QWidget::setEnabled);
    // A window may destroy its grid before this view: the view lets go of it first.
    connect(&m_mrizka, &Mrizka::zanika, this, [this] { setModel(nullptr); });
    // After a model reset, the widths and the selection are applied again from the grid.
    connect(m_model, &MrizkaModel::obnoveno, this, [this] {
        prevzitSirky();
        vyberZMrizky();
    });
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

void TabulkaMrizky::changeEvent(QEvent* udalost) {
    QTableView::changeEvent(udalost);
    // A new font or style changes both the unit-to-pixel scale and the measured widths, so every
    // column is redone.
    if (udalost->type() == QEvent::FontChange || udalost->type() == QEvent::StyleChange)
        prevzitSirky();
}

void TabulkaMrizky::prevzitSirku(int sloupec) {
    if (sloupec < 0 || sloupec >= m_mrizka.pocetSloupcu())
        return;
    // This is held for the whole call, so the sectionResized that setColumnWidth emits is not
    // stored as a user drag.
    QScopedValueRollback zamek(m_nastavovaniSirek, true);
    const int sirka = m_mrizka.sirkaSloupce(sloupec);
    int pixely = naPixely(sirka);
    if (sirka > 0) {
        const int nejmene = nejmensiSirka(sloupec);
        if (pixely < nejmene) {
            pixely = nejmene;
            // The grid learns the width shown, so that layouts sharing out the
            // free width count what the column really takes.
            const int jednotky = static_cast<int>(std::ceil(
                nejmene * JednotekNaZnak / std::max(1, fontMetrics().averageCharWidth())));
            m_mrizka.nastavSirkuSloupce(sloupec, jednotky);
        }
    }
    if (sloupec == 0) {
        // Grid column 0 is the vertical header, which is shown only for a width above 0.
        verticalHeader()->setVisible(sirka > 0);
        verticalHeader()->setFixedWidth(pixely);
        return;
    }
    const int s = sloupec - 1;
    // A width of 0 hides the column; grid column 5 is view column 4.
    setColumnHidden(s, sirka == 0);
    if (sirka > 0)
        setColumnWidth(s, pixely);
}

void TabulkaMrizky::sirkaOdUzivatele(int sekce, int pixely) {
    // Only a drag of the column's edge; the widths set from the grid come here too.
    if (m_nastavovaniSirek || pixely <= 0)
        return;
    m_mrizka.nastavSirkuOdUzivatele(sekce + 1, naJednotky(pixely));
}

void TabulkaMrizky::vyberZMrizky() {
    if (m_synchronizace)
        return;
    // This is held while the selection model is written, so vyberDoMrizky ignores the signals this
    // raises.
    QScopedValueRollback zamek(m_synchronizace, true);
    const int radek = m_mrizka.aktualniRadek();
    const int konec = m_mrizka.radekKonceVyberu();
    // With no current row, no selection end, or an empty table, the view's selection is cleared.
    if (radek < 1 || konec < 1 || m_model->rowCount() == 0) {
        selectionModel()->clear();
        return;
    }
    // A current column of 0, which is the header, moves to the first cell column.
    const int sloupec = std::max(1, m_mrizka.aktualniSloupec());
    const int od = std::min(radek, konec) - 1;
    const int po = std::max(radek, konec) - 1;
    // Grid rows 7 and 3, in either order, select model rows 2 to 6, and the current index sits on
    // the end row.
    const QItemSelection vyber(m_model->index(od, 0), m_model->index(po, 0));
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
    // The span covers every selected range and the current row, so a current row outside the
    // selection still counts.
    for (const QItemSelectionRange& rozsah : selectionModel()->selection()) {
        od = std::min(od, rozsah.top());
        po = std::max(po, rozsah.bottom());
    }
    // The anchor is the end of the block away from the row the user moved to.
    const int kotva = aktualni.row() == od ? po : od;
    const int posledniSloupec = m_mrizka.pocetSloupcu() - 1;
    // Grid coordinates are the model's plus one, and the selection reaches the grid's last column,
    // as whole-row selection does.
    m_mrizka.nastavVyber(kotva + 1, aktualni.column() + 1, aktualni.row() + 1, posledniSloupec);
    // This is not emitted for changes made by vyberZMrizky, since those return early.
    emit vyberZmenenUzivatelem();
}
