#pragma once

#include <QProxyStyle>

class QApplication;

// The application's style with a focus frame on buttons that is plain to see:
// the keyboard user knows at a glance which button Enter or Space presses.
class ZretelnyFokus final : public QProxyStyle {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZretelnyFokus)

public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement prvek, const QStyleOption* volba, QPainter* malir,
                     const QWidget* widget = nullptr) const override;
};

// Gives the whole application this style, once, at start.
void nastavitZretelnyFokus(QApplication& aplikace);
