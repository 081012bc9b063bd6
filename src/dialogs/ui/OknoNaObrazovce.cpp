#include "dialogs/ui/OknoNaObrazovce.h"

#include "dialogs/ui/PosuvnaOblast.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace {

// The window manager's frame. Until the window has been framed it is not
// known, so a title bar and thin borders are assumed.
QMargins ramecOkna(const QWidget& okno) {
    const int okraj = 4;
    const int titulek = std::max(okno.style()->pixelMetric(QStyle::PM_TitleBarHeight),
                                 2 * okno.fontMetrics().height());
    const QRect s = okno.frameGeometry();
    const QRect v = okno.geometry();
    return {std::max(okraj, v.left() - s.left()), std::max(titulek, v.top() - s.top()),
            std::max(okraj, s.right() - v.right()), std::max(okraj, s.bottom() - v.bottom())};
}

const QString NazevPosuvnehoObsahu = QStringLiteral("PosuvnyObsahOkna");

QWidget* posuvnyObsah(QWidget* obsah, QWidget* okno) {
    auto* oblast = new PosuvnaOblast(obsah, PosuvnaOblast::Posun::Oba, okno);
    oblast->setObjectName(NazevPosuvnehoObsahu);
    return oblast;
}

bool maPosuvnyObsah(const QWidget& okno) {
    return okno.findChild<PosuvnaOblast*>(NazevPosuvnehoObsahu, Qt::FindDirectChildrenOnly) !=
           nullptr;
}

// The confirm row, when it is the last item of the window's layout.
QDialogButtonBox* radekPotvrzeni(QLayout& vrstva) {
    if (vrstva.count() == 0)
        return nullptr;
    return qobject_cast<QDialogButtonBox*>(vrstva.itemAt(vrstva.count() - 1)->widget());
}

// The window's content moves into a scrolling area; its confirm row stays below.
void posouvatObsah(QWidget& okno) {
    if (auto* hlavni = qobject_cast<QMainWindow*>(&okno)) {
        if (hlavni->centralWidget())
            hlavni->setCentralWidget(posuvnyObsah(hlavni->takeCentralWidget(), hlavni));
        return;
    }
    QLayout* vrstva = okno.layout();
    if (!vrstva)
        return;
    QDialogButtonBox* potvrzeni = radekPotvrzeni(*vrstva);
    if (potvrzeni)
        vrstva->removeWidget(potvrzeni);
    const QMargins okraje = vrstva->contentsMargins();
    const bool pevnaVelikost = vrstva->sizeConstraint() == QLayout::SetFixedSize;
    // The layout with its widgets goes over to the content (Qt moves a layout
    // that is set on another widget).
    auto* obsah = new QWidget;
    obsah->setObjectName(QStringLiteral("PosuvnyObsahOknaObsah"));
    obsah->setLayout(vrstva);
    vrstva->setSizeConstraint(QLayout::SetDefaultConstraint);
    // A window of a fixed size can now be made smaller than its content.
    if (pevnaVelikost) {
        okno.setMinimumSize(0, 0);
        okno.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    auto* nova = new QVBoxLayout(&okno);
    nova->setContentsMargins(0, 0, 0, potvrzeni ? okraje.bottom() : 0);
    nova->addWidget(posuvnyObsah(obsah, &okno), 1);
    if (potvrzeni) {
        auto* radek = new QHBoxLayout;
        radek->setContentsMargins(okraje.left(), 0, okraje.right(), 0);
        radek->addWidget(potvrzeni);
        nova->addLayout(radek);
    }
}

// The room the window has inside the area, its frame taken off.
QSize volneMisto(const QWidget& okno, const QRect& plocha) {
    return plocha.marginsRemoved(ramecOkna(okno)).size();
}

// Once the content cannot shrink into the room any more, it scrolls.
bool posouvatKdyzNestaci(QWidget& okno, const QSize& volno) {
    if (maPosuvnyObsah(okno))
        return false;
    const QSize obsah = okno.minimumSizeHint();
    if (obsah.width() <= volno.width() && obsah.height() <= volno.height())
        return false;
    posouvatObsah(okno);
    if (QLayout* vrstva = okno.layout())
        vrstva->activate();
    return true;
}

class HlidacObrazovky final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (!objekt->isWidgetType())
            return false;
        auto* okno = static_cast<QWidget*>(objekt);
        const QScreen* obrazovka = okno->screen();
        if (!obrazovka)
            return false;
        // Not when the window manager shows a minimised window again.
        if (udalost->type() == QEvent::Show && !udalost->spontaneous())
            umistitDoPlochy(*okno, obrazovka->availableGeometry());
        // Content shown later (the main window's tabs once a race is open)
        // may need more room than the screen has.
        else if (udalost->type() == QEvent::LayoutRequest && okno->isVisible() &&
                 posouvatKdyzNestaci(*okno, volneMisto(*okno, obrazovka->availableGeometry())))
            umistitDoPlochy(*okno, obrazovka->availableGeometry());
        return false;
    }
};

} // namespace

void drzetNaObrazovce(QWidget& okno) {
    okno.installEventFilter(new HlidacObrazovky(&okno));
}

void umistitDoPlochy(QWidget& okno, const QRect& plocha) {
    const QMargins ramec = ramecOkna(okno);
    const QSize volno = volneMisto(okno, plocha);

    if (QLayout* vrstva = okno.layout())
        vrstva->activate();
    QSize velikost = okno.size();
    if (posouvatKdyzNestaci(okno, volno))
        velikost = velikost.expandedTo(okno.sizeHint());
    // A minimum set by the window itself gives way to the screen.
    const QSize nejmensi = okno.minimumSize();
    if (nejmensi.width() > volno.width() || nejmensi.height() > volno.height())
        okno.setMinimumSize(nejmensi.boundedTo(volno));
    velikost = velikost.boundedTo(volno).expandedTo(okno.minimumSize());

    // The frame stays where it was as long as it fits; else it moves just
    // enough to be inside the area.
    QRect ram(okno.frameGeometry().topLeft(), velikost.grownBy(ramec));
    const QPoint stred = okno.frameGeometry().center();
    if (velikost != okno.size())
        ram.moveCenter(stred);
    ram.moveLeft(std::clamp(ram.left(), plocha.left(), plocha.right() + 1 - ram.width()));
    ram.moveTop(std::clamp(ram.top(), plocha.top(), plocha.bottom() + 1 - ram.height()));
    if (velikost != okno.size())
        okno.resize(velikost);
    if (ram.topLeft() != okno.frameGeometry().topLeft())
        okno.move(ram.topLeft());
}
