#include "dialogs/ui/SvislePosuvnaOblast.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>

SvislePosuvnaOblast::SvislePosuvnaOblast(QWidget* obsah, QWidget* rodic) : QScrollArea(rodic) {
    setFrameShape(QFrame::NoFrame);
    // Sideways only when the window is narrower than anything planned for.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    setWidget(obsah);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The content's layout asks its parent, the viewport, for a new size.
    viewport()->installEventFilter(this);
    // Whatever puts the focus into the content, the box with it comes into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nove) {
        if (nove && widget() && widget()->isAncestorOf(nove))
            ensureWidgetVisible(nove);
    });
}

int SvislePosuvnaOblast::sirka() const {
    // Room for the scroll bar is kept always, so that its coming never cuts the content.
    return widget()->minimumSizeHint().expandedTo(widget()->minimumSize()).width() +
           verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

QSize SvislePosuvnaOblast::sizeHint() const {
    return {sirka(), widget()->sizeHint().height() + 2 * frameWidth()};
}

QSize SvislePosuvnaOblast::minimumSizeHint() const {
    return {sirka(), std::min(sizeHint().height(), fontMetrics().height() * 8)};
}

bool SvislePosuvnaOblast::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt == viewport() && udalost->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(objekt, udalost);
}
