#pragma once

#include "model/Zavod.h"

#include <QStringList>

// The items of the entry row's lists.

// The race's club names, trimmed, in alphabetical order.
QStringList nazvyOddiluSerazene(const Zavod& zavod);

// The race's category names, trimmed, in slot order (item k − 1 is category k).
QStringList nazvyKategorii(const Zavod& zavod);

// Where a name goes among alphabetically ordered items: after every item that
// does not follow it.
qsizetype poziceVSerazenychOddilech(const QStringList& serazene, const QString& nazev);
