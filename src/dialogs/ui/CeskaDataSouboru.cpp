/*
 * A proxy over the model of Qt's file dialog that replaces the display text of the date column
 * with the modification time in a fixed Czech pattern. Single-digit days, months and hours are not
 * padded.
 */
#include "dialogs/ui/CeskaDataSouboru.h"

#include <QDateTime>
#include <QFileSystemModel>

QString CeskaDataSouboru::text(const QDateTime& cas) {
    return cas.toString(QStringLiteral("d. M. yyyy H:mm"));
}

QVariant CeskaDataSouboru::data(const QModelIndex& index, int role) const {
    // Only the display text of that column changes. Other roles and columns, or a source that is
    // not a QFileSystemModel, pass through unchanged.
    if (role == Qt::DisplayRole && index.column() == SloupecData)
        if (const auto* soubory = qobject_cast<const QFileSystemModel*>(sourceModel()))
            return text(soubory->lastModified(mapToSource(index)));
    return QIdentityProxyModel::data(index, role);
}
