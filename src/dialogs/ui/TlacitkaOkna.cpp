#include "dialogs/ui/TlacitkaOkna.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>

namespace {

bool jeEnter(const QEvent* udalost) {
    if (udalost->type() != QEvent::KeyPress)
        return false;
    const int klavesa = static_cast<const QKeyEvent*>(udalost)->key();
    return klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter;
}

// Qt makes some button of a dialog its default one (the first accepting button
// of a button box, or the last button that had the focus); in a window whose
// Enter presses nothing, the Enter that no control took stops here.
class BezVychozihoTlacitka final : public QObject {
public:
    explicit BezVychozihoTlacitka(QDialog& okno) : QObject(&okno), m_okno(okno) {
        okno.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        return objekt == &m_okno && jeEnter(udalost);
    }

private:
    QDialog& m_okno;
};

} // namespace

RadekPotvrzeni vytvoritRadekPotvrzeni(QWidget* okno, const QString& text, const char* nazev) {
    RadekPotvrzeni r;
    r.radek = new QDialogButtonBox(okno);
    r.radek->setObjectName(QStringLiteral("radekPotvrzeni"));
    r.potvrdit = r.radek->addButton(text, QDialogButtonBox::AcceptRole);
    r.potvrdit->setObjectName(QString::fromLatin1(nazev));
    r.zrusit = r.radek->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    r.zrusit->setObjectName(QStringLiteral("cmdStorno"));
    return r;
}

void nastavitEnter(QDialog& okno, QPushButton* vychozi) {
    nastavitEnterTlacitek(okno);
    if (vychozi)
        vychozi->setDefault(true);
    else
        new BezVychozihoTlacitka(okno);
}

void nastavitEnterTlacitek(QWidget& oblast) {
    for (QPushButton* tlacitko : oblast.findChildren<QPushButton*>())
        tlacitko->setAutoDefault(true);
}
