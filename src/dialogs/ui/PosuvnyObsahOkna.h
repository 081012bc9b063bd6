#pragma once

#include <QScrollArea>

// The content of a window that is larger than the screen can show: it keeps
// its own size and scrolls, up and down and, where it must, sideways. The box
// with the focus is scrolled into view.
class PosuvnyObsahOkna final : public QScrollArea {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PosuvnyObsahOkna)

public:
    explicit PosuvnyObsahOkna(QWidget* obsah, QWidget* rodic = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
};
