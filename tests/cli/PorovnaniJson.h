#pragma once

#include <QJsonValue>
#include <QString>

// Compares two JSON values structurally: objects by their keys whatever the
// order, arrays item by item, numbers by value (100 equals 100.0). Returns an
// empty text when they are equal, else the path of the first difference and
// what differs there ("/Hlidky/0/Body: 87.3 != 87.30000305").
QString prvniRozdilJson(const QJsonValue& ocekavane, const QJsonValue& skutecne,
                        const QString& cesta = QString());
