#pragma once

#include <QAbstractTableModel>

class Mrizka;

// Shows a grid to a view: grid row 0 is the horizontal header, grid column 0 the
// vertical header; the cells are the rest. The grid owns every text.
class MrizkaModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MrizkaModel)

public:
    explicit MrizkaModel(Mrizka& mrizka, QObject* rodic = nullptr);

    Mrizka& mrizka() const { return m_mrizka; }

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int sekce, Qt::Orientation orientace,
                        int role = Qt::DisplayRole) const override;

signals:
    // After the grid's rows or columns changed and the model was reset.
    void obnoveno();

private:
    Mrizka& m_mrizka;
};
