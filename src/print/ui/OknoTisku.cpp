/*
 * A modal print window with a group box for options and the buttons Tisk, Storno and Náhled. Both
 * Tisk and Náhled run the window's tisk(); for Náhled, m_cil points at the printer's preview
 * during that run. tisknout's begin–draw–end sequence therefore goes to the preview instead.
 * m_vytisknuto is set only by runs outside the preview. Options are made with moznost, seznam and
 * zaskrtavatko inside the group box, and dokoncitRozvrzeni fixes the size and Enter key
 * afterwards.
 */
#include "print/ui/OknoTisku.h"

#include "dialogs/ui/OknoNaObrazovce.h"
#include "dialogs/ui/TlacitkaOkna.h"
#include "print/SouborTisku.h"
#include "print/Tiskarna.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

OknoTisku::OknoTisku(Tiskarna& tiskarna, const QString& nazev, const QString& titulek,
                     const QString& nazevRamecku, QWidget* rodic)
    : QDialog(rodic), m_tiskarna(tiskarna), m_cil(&tiskarna) {
    setObjectName(nazev);
    setWindowTitle(titulek);
    drzetNaObrazovce(*this);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    m_ramecek = new QGroupBox(this);
    m_ramecek->setObjectName(nazevRamecku);
    m_obsah = new QVBoxLayout(m_ramecek);

    const RadekPotvrzeni potvrzeni =
        vytvoritRadekPotvrzeni(this, QStringLiteral("&Tisk"), "cmdTisk");
    m_cmdTisk = potvrzeni.potvrdit;
    m_cmdStorno = potvrzeni.zrusit;
    m_cmdNahled =
        potvrzeni.radek->addButton(QStringLiteral("&Náhled"), QDialogButtonBox::ActionRole);
    m_cmdNahled->setObjectName(QStringLiteral("cmdNahled"));
    // Náhled stays disabled when the printer offers no preview.
    m_cmdNahled->setEnabled(tiskarna.nahled() != nullptr);

    auto* okno = new QVBoxLayout(this);
    okno->addWidget(m_ramecek);
    okno->addWidget(potvrzeni.radek);

    connect(m_cmdTisk, &QPushButton::clicked, this, [this] { tisk(); });
    connect(m_cmdNahled, &QPushButton::clicked, this, [this] { nahled(); });
    connect(m_cmdStorno, &QPushButton::clicked, this, &QDialog::reject);
}

void OknoTisku::dokoncitRozvrzeni() {
    // Run after the options are added: the window takes a fixed size, and Enter presses Tisk.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    nastavitEnter(*this, m_cmdTisk);
}

QRadioButton* OknoTisku::moznost(const QString& nazev, const QString& titulek) {
    auto* m = new QRadioButton(titulek, m_ramecek);
    m->setObjectName(nazev);
    return m;
}

QComboBox* OknoTisku::seznam(const QString& nazev, const QStringList& polozky) {
    auto* s = new QComboBox(m_ramecek);
    s->setObjectName(nazev);
    s->addItems(polozky);
    // An empty list has no current item (-1), which vybranoZeSeznamu treats as nothing chosen.
    s->setCurrentIndex(polozky.isEmpty() ? -1 : 0);
    // Keeps the list at least 24 characters wide, whatever its items.
    s->setMinimumContentsLength(24);
    s->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return s;
}

QCheckBox* OknoTisku::zaskrtavatko(const QString& nazev, const QString& titulek) {
    auto* c = new QCheckBox(titulek, m_ramecek);
    c->setObjectName(nazev);
    return c;
}

void OknoTisku::tisknout(const QString& nazev,
                         const std::function<void(TiskoveZarizeni&)>& kreslit) {
    // A print made while jeNahled() holds does not count as printed.
    if (!jeNahled())
        m_vytisknuto = true;
    // The device from zacitTisk is valid only until dokoncitTisk, so drawing has to happen between
    // the two.
    TiskoveZarizeni& zarizeni = m_cil->zacitTisk(nazev);
    kreslit(zarizeni);
    m_cil->dokoncitTisk();
}

void OknoTisku::nahled() {
    Tiskarna* nahled = m_tiskarna.nahled();
    if (!nahled)
        return;
    // m_cil is restored after the run, so the next Tisk goes to the real printer again.
    m_cil = nahled;
    tisk();
    m_cil = &m_tiskarna;
}

void OknoTisku::done(int vysledek) {
    // A close request is ignored while jeNahled() holds.
    if (jeNahled())
        return;
    QDialog::done(vysledek);
}

bool OknoTisku::vybranoZeSeznamu(const QComboBox* seznam, const QCheckBox* vsechny) {
    // True when the list has items and either all are wanted or one is selected.
    return seznam->count() > 0 && (vsechny->isChecked() || seznam->currentIndex() >= 0);
}

QString OknoTisku::nazevVyberu(const QString& druh, const QComboBox* seznam,
                               const QCheckBox* vsechny, const QString& nazevVsech) {
    return vsechny->isChecked() ? nazevVsech : nazevTisku(druh, seznam->currentText());
}
