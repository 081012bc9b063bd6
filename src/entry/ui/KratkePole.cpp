/*
 * Creates a line edit sized for `delka` characters, parented to `rodic`.
 */
#include "entry/ui/KratkePole.h"

#include <QLineEdit>

QLineEdit* kratkePole(const QString& nazev, int delka, QWidget* rodic) {
    auto* pole = new QLineEdit(rodic);
    pole->setObjectName(nazev);
    pole->setMaxLength(delka);
    // The width is that of delka + 2 zeros in the box's font, plus 8 px.
    pole->setFixedWidth(pole->fontMetrics().horizontalAdvance(QString(delka + 2, u'0')) + 8);
    return pole;
}
