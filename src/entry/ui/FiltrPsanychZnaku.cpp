/*
 * An event filter installed on each box passed to sledovat. It turns a key press into the
 * character it types and swallows the press when the rule given at construction refuses it. Keys
 * that type nothing pass untouched.
 */
#include "entry/ui/FiltrPsanychZnaku.h"

#include <QKeyEvent>
#include <QWidget>
#include <optional>

namespace {

// The character a key press types, or nothing for a key that types none.
std::optional<char32_t> psanyZnak(const QKeyEvent& udalost) {
    switch (udalost.key()) {
    case Qt::Key_Backspace:
        return U'\b';
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return U'\r';
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return std::nullopt;
    default:
        break;
    }
    // A key held with Ctrl, Alt or Meta counts as a shortcut, not typing.
    if (udalost.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const QList<uint> znaky = udalost.text().toUcs4();
    if (znaky.isEmpty())
        return std::nullopt;
    // Only the first code point of the key's text is checked.
    return static_cast<char32_t>(znaky.front());
}

} // namespace

FiltrPsanychZnaku::FiltrPsanychZnaku(Pravidlo povolen, QObject* rodic)
    : QObject(rodic), m_povolen(povolen) {}

void FiltrPsanychZnaku::sledovat(QWidget* pole) {
    pole->installEventFilter(this);
}

bool FiltrPsanychZnaku::eventFilter(QObject* objekt, QEvent* udalost) {
    if (udalost->type() == QEvent::KeyPress) {
        const auto znak = psanyZnak(*static_cast<QKeyEvent*>(udalost));
        // Returning true consumes the press, so the box never sees it.
        if (znak && !m_povolen(*znak))
            return true;
    }
    return QObject::eventFilter(objekt, udalost);
}
