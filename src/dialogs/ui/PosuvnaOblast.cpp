#include "dialogs/ui/PosuvnaOblast.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

PosuvnaOblast::PosuvnaOblast(QWidget* obsah, Posun posun, QWidget* rodic)
    : QScrollArea(rodic), m_posun(posun) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(obsah);
    if (m_posun == Posun::Svisle)
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The content's layout asks its parent, the viewport, for a new size.
    viewport()->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nove) {
        if (nove && widget() && widget()->isAncestorOf(nove))
            ensureWidgetVisible(nove);
    });
}

int PosuvnaOblast::sirkaSloupce() const {
    // Room for the scroll bar is kept always, so that its coming never cuts the content.
    return widget()->minimumSizeHint().expandedTo(widget()->minimumSize()).width() +
           verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

QSize PosuvnaOblast::sizeHint() const {
    if (m_posun == Posun::Svisle)
        return {sirkaSloupce(), widget()->sizeHint().height() + 2 * frameWidth()};
    // As large as the content wants, with room for a vertical scroll bar, so
    // that a window that is just too low does not also scroll sideways.
    const QSize obsah = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
    const int mezera =
        std::max(0, style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, this));
    return {obsah.width() + verticalScrollBar()->sizeHint().width() + mezera + 2 * frameWidth() + 1,
            obsah.height() + 2 * frameWidth()};
}

QSize PosuvnaOblast::minimumSizeHint() const {
    const int radek = fontMetrics().height();
    if (m_posun == Posun::Svisle)
        return {sirkaSloupce(), std::min(sizeHint().height(), radek * 8)};
    // A few lines of the content and its scroll bars; the rest scrolls.
    return QSize(radek * 12, radek * 6).boundedTo(sizeHint());
}

bool PosuvnaOblast::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt == viewport() && udalost->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(objekt, udalost);
}
