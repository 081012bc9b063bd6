#pragma once

// For window tests: which controls of a window a user cannot reach on a
// screen whose free area is `plocha` (the window is already placed there).

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRect>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>

// Where the control shows in the window, cut by every parent that holds it.
inline QRect viditelnaCastOvladace(const QWidget& ovladac) {
    const QWidget* okno = ovladac.window();
    QRect viditelna(ovladac.mapTo(okno, QPoint(0, 0)), ovladac.size());
    for (const QWidget* w = ovladac.parentWidget(); w && w != okno; w = w->parentWidget())
        viditelna &= QRect(w->mapTo(okno, QPoint(0, 0)), w->size());
    return viditelna;
}

// Every shown button, text box and drop-down list of the window that is not
// whole inside `plocha` even after the window's scroll areas have brought it
// into view: its object name (or text) and where it stood.
inline QStringList nedosazitelneOvladace(QWidget& okno, const QRect& plocha) {
    QStringList nedosazitelne;
    QList<QWidget*> ovladace;
    for (QWidget* w : okno.findChildren<QWidget*>())
        if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
             qobject_cast<QComboBox*>(w)) &&
            w->isVisible())
            ovladace.append(w);
    for (QWidget* ovladac : ovladace) {
        // As the focus brings it into view (with Qt's margins: with none, the
        // last row of pixels stays out).
        for (QWidget* w = ovladac->parentWidget(); w && w != &okno; w = w->parentWidget())
            if (auto* oblast = qobject_cast<QScrollArea*>(w))
                oblast->ensureWidgetVisible(ovladac);
        QApplication::processEvents();
        const QRect cely(ovladac->mapTo(&okno, QPoint(0, 0)), ovladac->size());
        const QRect naObrazovce(ovladac->mapToGlobal(QPoint(0, 0)), ovladac->size());
        if (viditelnaCastOvladace(*ovladac) != cely || !plocha.contains(naObrazovce)) {
            QString nazev = ovladac->objectName();
            if (auto* t = qobject_cast<QAbstractButton*>(ovladac); t && nazev.isEmpty())
                nazev = t->text();
            if (nazev.isEmpty())
                nazev = QString::fromLatin1(ovladac->metaObject()->className());
            nedosazitelne.append(QStringLiteral("%1 (%2,%3 %4×%5)")
                                     .arg(nazev)
                                     .arg(naObrazovce.x())
                                     .arg(naObrazovce.y())
                                     .arg(naObrazovce.width())
                                     .arg(naObrazovce.height()));
        }
    }
    return nedosazitelne;
}
