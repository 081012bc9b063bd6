#include "entry/ui/ZnakKlavesy.h"

#include "entry/KlavesyZadani.h"

#include <QKeyEvent>

std::optional<char32_t> znakKlavesy(const QKeyEvent* klavesa) {
    switch (klavesa->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KlavesaEnter;
    case Qt::Key_Backspace:
        return KlavesaBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return std::nullopt;
    default:
        break;
    }
    // A key held with Ctrl, Alt or Meta types nothing: it is the box's own
    // command (undo, redo, select all) or a shortcut of the window.
    if (klavesa->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const QList<uint> znaky = klavesa->text().toUcs4();
    if (znaky.isEmpty())
        return std::nullopt;
    return static_cast<char32_t>(znaky.first());
}
