#include "dialogs/ui/PosuvnyObsahOkna.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

PosuvnyObsahOkna::PosuvnyObsahOkna(QWidget* obsah, QWidget* rodic) : QScrollArea(rodic) {
    setObjectName(QStringLiteral("PosuvnyObsahOkna"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(obsah);
    // The content's layout asks its parent, the viewport, for a new size.
    viewport()->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nove) {
        if (nove && widget() && widget()->isAncestorOf(nove))
            ensureWidgetVisible(nove);
    });
}

QSize PosuvnyObsahOkna::sizeHint() const {
    // As large as the content wants, with room for a vertical scroll bar, so
    // that a window that is just too low does not also scroll sideways.
    const QSize obsah = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
    const int mezera =
        std::max(0, style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, this));
    return {obsah.width() + verticalScrollBar()->sizeHint().width() + mezera + 2 * frameWidth() + 1,
            obsah.height() + 2 * frameWidth()};
}

QSize PosuvnyObsahOkna::minimumSizeHint() const {
    // A few lines of the content and its scroll bars; the rest scrolls.
    const int radek = fontMetrics().height();
    return QSize(radek * 12, radek * 6).boundedTo(sizeHint());
}

bool PosuvnyObsahOkna::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt == viewport() && udalost->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(objekt, udalost);
}
