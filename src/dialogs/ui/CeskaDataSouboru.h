#pragma once

#include <QIdentityProxyModel>

// Over the file model of Qt's file dialog: the modification date is written the
// Czech way ("13. 12. 2026 9:05"), whatever locale the system runs in.
class CeskaDataSouboru final : public QIdentityProxyModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CeskaDataSouboru)

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    static constexpr int SloupecData = 3;
    static QString text(const QDateTime& cas);

    QVariant data(const QModelIndex& index, int role) const override;
};
