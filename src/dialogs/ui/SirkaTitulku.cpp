#include "dialogs/ui/SirkaTitulku.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

void sirkaPodleTitulku(QWidget& okno) {
    // Title bars commonly show the title in a bold face of the system font; the
    // icon and up to three frame buttons take about a title-bar height each.
    QFont pismo = okno.font();
    pismo.setBold(true);
    const QFontMetrics metrika(pismo);
    const int sirka = metrika.horizontalAdvance(okno.windowTitle()) + 5 * (metrika.height() + 8);
    okno.setMinimumWidth(std::max(okno.minimumWidth(), sirka));
}
