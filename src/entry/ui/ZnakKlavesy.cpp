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
    // A key held with Ctrl or Meta types nothing: it is the box's own command
    // (undo, redo, select all) or a shortcut of the window. Ctrl with Alt is
    // AltGr on some systems, which types characters.
    const Qt::KeyboardModifiers modifikatory = klavesa->modifiers();
    if ((modifikatory & (Qt::ControlModifier | Qt::MetaModifier)) &&
        !(modifikatory & Qt::AltModifier))
        return std::nullopt;
    const QList<uint> znaky = klavesa->text().toUcs4();
    if (znaky.isEmpty())
        return std::nullopt;
    return static_cast<char32_t>(znaky.first());
}
