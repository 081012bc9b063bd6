#pragma once

#include <QScrollArea>

// Shows a widget at its full width and scrolls it up and down: when the window
// is too low for the widget, a vertical scroll bar appears beside it instead of
// the widget's boxes being squeezed. The box with the focus is scrolled into view.
class SvislePosuvnaOblast final : public QScrollArea {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SvislePosuvnaOblast)

public:
    explicit SvislePosuvnaOblast(QWidget* obsah, QWidget* rodic = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    int sirka() const;
};
