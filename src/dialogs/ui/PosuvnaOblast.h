#pragma once

#include <QScrollArea>

// Content that may be larger than the room it gets: it keeps its own size and
// scrolls instead of its boxes being squeezed. The box with the focus is
// scrolled into view, whatever put the focus there.
class PosuvnaOblast final : public QScrollArea {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PosuvnaOblast)

public:
    enum class Posun {
        // A column of boxes at its full width, scrolled up and down (sideways
        // only when the window is narrower than anything planned for).
        Svisle,
        // A whole window's content on a screen too small for it: up and down
        // and, where it must, sideways.
        Oba,
    };

    PosuvnaOblast(QWidget* obsah, Posun posun, QWidget* rodic = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    int sirkaSloupce() const;

    Posun m_posun;
};
