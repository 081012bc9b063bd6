/*
 * Adapts a grid to Qt's table model. Every index is shifted by one because grid row 0 and column 0
 * are the headers. The grid's signals become either a full model reset or a change notice for one
 * cell or one header section.
 */
#include "tables/ui/MrizkaModel.h"

#include "tables/Mrizka.h"

#include <QFont>

MrizkaModel::MrizkaModel(Mrizka& mrizka, QObject* rodic)
    : QAbstractTableModel(rodic), m_mrizka(mrizka) {
    connect(&m_mrizka, &Mrizka::strukturaZmenena, this, [this] {
        // A structural change resets the whole model, and obnoveno then lets the view reapply its
        // widths and selection.
        beginResetModel();
        endResetModel();
        emit obnoveno();
    });
    connect(&m_mrizka, &Mrizka::bunkaZmenena, this, [this](int radek, int sloupec) {
        if (radek == 0 || sloupec == 0) {
            const auto orientace = radek == 0 ? Qt::Horizontal : Qt::Vertical;
            // Cell (0,0) gives section -1 and no signal, because the corner belongs to neither
            // header.
            const int sekce = radek == 0 ? sloupec - 1 : radek - 1;
            if (sekce >= 0)
                emit headerDataChanged(orientace, sekce, sekce);
            return;
        }
        // Grid cell (3,5) becomes model index (2,4).
        const QModelIndex i = index(radek - 1, sloupec - 1);
        emit dataChanged(i, i, {Qt::DisplayRole});
    });
}

int MrizkaModel::rowCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : m_mrizka.pocetRadku() - 1;
}

int MrizkaModel::columnCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : m_mrizka.pocetSloupcu() - 1;
}

QVariant MrizkaModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return m_mrizka.text(index.row() + 1, index.column() + 1);
}

QVariant MrizkaModel::headerData(int sekce, Qt::Orientation orientace, int role) const {
    if (role == Qt::DisplayRole) {
        // Section 4 reads grid cell (0,5) in the horizontal header and (5,0) in the vertical one.
        return orientace == Qt::Horizontal ? m_mrizka.text(0, sekce + 1)
                                           : m_mrizka.text(sekce + 1, 0);
    }
    // Horizontal headers are bold, and TabulkaMrizky measures header widths with this font.
    if (role == Qt::FontRole && orientace == Qt::Horizontal) {
        QFont tucne;
        tucne.setBold(true);
        return tucne;
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}
