#include "dialogs/ui/ZretelnyFokus.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionButton>

namespace {
constexpr int SilaRamecku = 2;
}

void ZretelnyFokus::drawControl(ControlElement prvek, const QStyleOption* volba, QPainter* malir,
                                const QWidget* widget) const {
    QProxyStyle::drawControl(prvek, volba, malir, widget);
    if (prvek != CE_PushButton || !(volba->state & State_HasFocus))
        return;
    // A frame in the selection colour just inside the button's edge.
    malir->save();
    malir->setRenderHint(QPainter::Antialiasing, false);
    QPen pero(volba->palette.color(QPalette::Active, QPalette::Highlight), SilaRamecku);
    pero.setJoinStyle(Qt::MiterJoin);
    malir->setPen(pero);
    malir->setBrush(Qt::NoBrush);
    const int okraj = SilaRamecku / 2 + 2;
    malir->drawRect(volba->rect.adjusted(okraj, okraj, -okraj - 1, -okraj - 1));
    malir->restore();
}

void nastavitZretelnyFokus(QApplication& aplikace) {
    // The proxy takes the style Qt chose for the platform; the application owns it.
    aplikace.setStyle(new ZretelnyFokus);
}
