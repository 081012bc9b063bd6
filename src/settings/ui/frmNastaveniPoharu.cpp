/*
 * Edits the four club competitions (two cups and two relays) on a copy of the category table,
 * m_tabulka, which naplnitTabulkuPoharu fills from the race. A row-selecting TabulkaMrizky shows
 * that copy. Each competition gets a frame built from Souteze with a maximum box and an "ano / ne"
 * button. The button flips that competition's column in the selected row through prepnoutUcast.
 * Nothing reaches the race until ok, which passes the table and the four maximum texts to
 * ulozitPohary; Storno just rejects.
 */
#include "settings/ui/frmNastaveniPoharu.h"

#include "dialogs/ui/OknoNaObrazovce.h"
#include "dialogs/ui/TlacitkaOkna.h"
#include "entry/KlavesyZadani.h"
#include "entry/ui/FiltrPsanychZnaku.h"
#include "settings/NastaveniPoharu.h"
#include "tables/PracovniData.h"
#include "tables/ui/TabulkaMrizky.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The object names and texts of one competition's frame, its label, its maximum box and its toggle
// button.
struct Soutez {
    const char* ramecek;
    const char* titulek;
    const char* popisek;
    const char* textPopisku;
    const char* pole;
    const char* tlacitko;
};

// In the order of the competitions in the race.
const Soutez Souteze[] = {
    // The white cup's label has always read so.
    {"fraBilyPohar", "Bílý pohár", "lbl1", "max. hllídek:", "txtBilyPohar", "cmdBilyPoharAnoNe"},
    {"fraCervenyPohar", "Červený pohár", "lbl2", "max. hlídek:", "txtCervenyPohar",
     "cmdCervenyPoharAnoNe"},
    {"fraStafetaZenska", "Štafeta - ženská", "lbl3", "max. hlídek:", "txtStafetaZenska",
     "cmdStafetaZenskaAnoNe"},
    {"fraStafetaMuzska", "Štafeta - mužská", "lbl4", "max. hlídek:", "txtStafetaMuzska",
     "cmdStafetaMuzskaAnoNe"},
};

QPushButton* tlacitko(QWidget* rodic, const char* nazev, const QString& text) {
    auto* t = new QPushButton(text, rodic);
    t->setObjectName(QString::fromLatin1(nazev));
    return t;
}

} // namespace

// Title bar with system menu and close button only, with a hint for a fixed-size dialog.
frmNastaveniPoharu::frmNastaveniPoharu(PracovniData& data, Dialogy& /*dialogy*/, QWidget* rodic)
    : QDialog(rodic, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_data(data), m_tabulka(1, SloupcuTabulkyPoharu) {
    setObjectName(QStringLiteral("frmNastaveniPoharu"));
    setWindowTitle(QStringLiteral("Nastavení - Pohárů a štafet"));
    drzetNaObrazovce(*this);
    setModal(true);

    naplnitTabulkuPoharu(m_tabulka, m_data.zavod());
    m_grid = new TabulkaMrizky(m_tabulka, TabulkaMrizky::Vyber::Radek, this);
    m_grid->setObjectName(QStringLiteral("grdNastaveniPoharu"));
    // The grid's fixed size, together with SetFixedSize below, sets the size of the whole window.
    m_grid->setFixedSize(m_grid->naPixely(8800), 320);

    // One filter watches all four maximum boxes and lets only what povolenZnakCislicNeboEnter
    // accepts be typed.
    auto* filtr = new FiltrPsanychZnaku(&povolenZnakCislicNeboEnter, this);
    const QStringList maxima = textyMaxim(m_data.zavod());
    auto* souteze = new QHBoxLayout;
    // c counts competitions from 1 because prepnoutUcast takes that number; Souteze and m_maxima
    // are indexed from 0, hence c - 1.
    for (int c = 1; c <= 4; ++c) {
        const Soutez& s = Souteze[c - 1];
        auto* ramecek = new QGroupBox(QString::fromUtf8(s.titulek), this);
        ramecek->setObjectName(QString::fromLatin1(s.ramecek));
        auto* popisek = new QLabel(QString::fromUtf8(s.textPopisku), ramecek);
        popisek->setObjectName(QString::fromLatin1(s.popisek));
        // value() gives an empty text when textyMaxim returned fewer than c entries.
        auto* pole = new QLineEdit(maxima.value(c - 1), ramecek);
        pole->setObjectName(QString::fromLatin1(s.pole));
        pole->setMaxLength(MaxDelkaMaxima);
        // The box is wide enough for four digits plus 12 pixels for its frame.
        pole->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        popisek->setBuddy(pole);
        filtr->sledovat(pole);
        // The dialog rewrites a box's text when it loses focus (see eventFilter).
        pole->installEventFilter(this);
        // Enter in any maximum box confirms the whole window, as the OK button does.
        connect(pole, &QLineEdit::returnPressed, this, &frmNastaveniPoharu::ok);
        m_maxima[static_cast<std::size_t>(c - 1)] = pole;
        auto* prepnout = tlacitko(ramecek, s.tlacitko, QStringLiteral("ano / ne"));
        // c is captured by value, so each button toggles its own competition. Focus goes back to
        // the grid so the next row can be reached with the keyboard.
        connect(prepnout, &QPushButton::clicked, this, [this, c] {
            prepnoutUcast(m_tabulka, c);
            m_grid->setFocus();
        });

        auto* uvnitr = new QGridLayout(ramecek);
        uvnitr->addWidget(popisek, 0, 0);
        uvnitr->addWidget(pole, 0, 1);
        uvnitr->addWidget(prepnout, 1, 0, 1, 2);
        souteze->addWidget(ramecek);
    }

    const RadekPotvrzeni potvrzeni = vytvoritRadekPotvrzeni(this);
    QPushButton* ok = potvrzeni.potvrdit;
    QPushButton* storno = potvrzeni.zrusit;
    connect(ok, &QPushButton::clicked, this, &frmNastaveniPoharu::ok);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);

    auto* hlavni = new QVBoxLayout(this);
    hlavni->addLayout(souteze);
    hlavni->addWidget(m_grid);
    hlavni->addWidget(potvrzeni.radek);
    // SetFixedSize pins the window to its layout's size hint, so the user cannot resize it.
    hlavni->setSizeConstraint(QLayout::SetFixedSize);
    // Enter confirms from the maximum boxes (returnPressed above) and presses a
    // focused button; elsewhere it does nothing.
    nastavitEnter(*this, nullptr);
}

// The table view goes before the grid it shows, which dies with the members.
frmNastaveniPoharu::~frmNastaveniPoharu() {
    // Deleting the view also removes it from the dialog's children, so the QWidget destructor does
    // not delete it a second time.
    delete m_grid;
}

bool frmNastaveniPoharu::eventFilter(QObject* objekt, QEvent* udalost) {
    if (udalost->type() == QEvent::FocusOut) {
        // Only the four maximum boxes are normalised; other objects pass straight through.
        for (QLineEdit* pole : m_maxima)
            if (objekt == pole)
                pole->setText(textMaximaPoOpusteni(pole->text()));
    }
    return QDialog::eventFilter(objekt, udalost);
}

void frmNastaveniPoharu::ok() {
    QStringList maxima;
    // m_maxima follows the order of Souteze, so the list reaches ulozitPohary in the race's order
    // of competitions.
    for (const QLineEdit* pole : m_maxima)
        maxima.append(pole->text());
    ulozitPohary(m_data.zavod(), m_tabulka, maxima);
    accept();
}
