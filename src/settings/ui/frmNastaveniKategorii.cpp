/*
 * Runs the categories settings window: a grid of the race's age categories, the fields of its
 * current row below it, and commands beside it. The grid m_tabulka is filled from the race once
 * and then edited only in memory. Typing in a field writes into the current row, and the add,
 * remove and defaults commands change the grid. A change of selection or of the grid's structure
 * refills the fields from the current row. OK stores the grid through ulozitKategorie and closes
 * only if that succeeds; Storno drops every change.
 */
#include "settings/ui/frmNastaveniKategorii.h"

#include "dialogs/ui/OknoNaObrazovce.h"
#include "dialogs/ui/TlacitkaOkna.h"
#include "entry/ui/FiltrPsanychZnaku.h"
#include "model/Hodiny.h"
#include "settings/NastaveniKategorii.h"
#include "tables/PracovniData.h"
#include "tables/ui/TabulkaMrizky.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace TabulkaKategorii;

namespace {

QPushButton* tlacitko(QWidget* rodic, const char* nazev, const QString& text) {
    auto* t = new QPushButton(text, rodic);
    t->setObjectName(QString::fromLatin1(nazev));
    return t;
}

// Caps what can be typed. A longer cell text is cut in the field but kept in the cell (see
// zobrazitAktualniRadek).
QLineEdit* pole(QWidget* rodic, const char* nazev, int delka) {
    auto* p = new QLineEdit(rodic);
    p->setObjectName(QString::fromLatin1(nazev));
    p->setMaxLength(delka);
    return p;
}

} // namespace

frmNastaveniKategorii::frmNastaveniKategorii(PracovniData& data, Dialogy& dialogy, Hodiny& hodiny,
                                             QWidget* rodic)
    : QDialog(rodic), m_data(data), m_dialogy(dialogy), m_hodiny(hodiny),
      m_tabulka(1, SloupcuTabulkyKategorii) {
    setObjectName(QStringLiteral("frmNastaveniKategorii"));
    setWindowTitle(QStringLiteral("Nastavení - Kategorií"));
    drzetNaObrazovce(*this);
    setModal(true);

    // The grid is filled before the controls are built, so the view and the first
    // zobrazitAktualniRadek see the race's categories.
    naplnitTabulkuKategorii(m_tabulka, m_data.zavod());
    vytvoritOvladani();
    zobrazitAktualniRadek();

    // Connected after the first fill, so that fill's signals cannot reach the fields before they
    // exist.
    connect(&m_tabulka, &Mrizka::vyberZmenen, this, &frmNastaveniKategorii::zobrazitAktualniRadek);
    connect(&m_tabulka, &Mrizka::strukturaZmenena, this,
            &frmNastaveniKategorii::zobrazitAktualniRadek);
}

// The table view goes before the grid it shows, which dies with the members.
frmNastaveniKategorii::~frmNastaveniKategorii() {
    delete m_grid;
}

void frmNastaveniKategorii::vytvoritOvladani() {
    m_grid = new TabulkaMrizky(m_tabulka, TabulkaMrizky::Vyber::Radek, this);
    m_grid->setObjectName(QStringLiteral("grdNasteveniKategorii"));
    m_grid->setMinimumSize(m_grid->naPixely(7400), 360);

    m_pocet = new QLabel(this);
    m_pocet->setObjectName(QStringLiteral("lblPocetKategorii"));

    m_nazev = pole(this, "txtNazevKategorie", MaxDelkaNazvuKategorie);
    m_zkratka = pole(this, "txtZkratkaKategorie", MaxDelkaZkratkyKategorie);
    // The field is read-only and has no link to zapsatPole, so it never writes the abbreviation
    // cell.
    m_zkratka->setReadOnly(true);
    m_rokOd = pole(this, "txtRokOd", MaxDelkaRoku);
    m_rokDo = pole(this, "txtRokDo", MaxDelkaRoku);
    m_barva = pole(this, "txtBarvaTrate", MaxDelkaBarvyTrate);
    // One filter watches both year fields and lets through only the keys povolenZnakRoku accepts.
    auto* filtr = new FiltrPsanychZnaku(&povolenZnakRoku, this);
    filtr->sledovat(m_rokOd);
    filtr->sledovat(m_rokDo);

    // Each field writes its column of the current row on every change; zapsatPole drops the writes
    // that zobrazitAktualniRadek causes itself.
    connect(m_nazev, &QLineEdit::textChanged, this,
            [this](const QString& t) { zapsatPole(Nazev, t); });
    connect(m_rokOd, &QLineEdit::textChanged, this,
            [this](const QString& t) { zapsatPole(RokOd, t); });
    connect(m_rokDo, &QLineEdit::textChanged, this,
            [this](const QString& t) { zapsatPole(RokDo, t); });
    connect(m_barva, &QLineEdit::textChanged, this,
            [this](const QString& t) { zapsatPole(Barva, t); });

    auto* pridat = tlacitko(this, "cmdPridat", QStringLiteral("Přidat"));
    auto* ubrat = tlacitko(this, "cmdUbrat", QStringLiteral("Ubrat"));
    auto* implicitni = tlacitko(this, "cmdImplicitni", QStringLiteral("Implicitní"));
    const RadekPotvrzeni potvrzeni = vytvoritRadekPotvrzeni(this);
    QPushButton* ok = potvrzeni.potvrdit;
    QPushButton* storno = potvrzeni.zrusit;
    // These commands change only the grid and report refusals through the dialogs; the race is not
    // touched.
    connect(pridat, &QPushButton::clicked, this, [this] { pridatKategorii(m_tabulka, m_dialogy); });
    connect(ubrat, &QPushButton::clicked, this, [this] { ubratKategorii(m_tabulka, m_dialogy); });
    // The defaults take the current year from the clock.
    connect(implicitni, &QPushButton::clicked, this,
            [this] { doplnitImplicitniKategorie(m_tabulka, m_dialogy, m_hodiny.aktualniRok()); });
    connect(ok, &QPushButton::clicked, this, &frmNastaveniKategorii::ok);
    // Storno rejects without touching the race, because every edit lives only in m_tabulka.
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);

    auto* popisky = new QGridLayout;
    // setBuddy ties each label to the field beside it.
    const auto popisek = [this](const QString& text, QLineEdit* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    popisky->addWidget(popisek(QStringLiteral("Název věkové kategorie"), m_nazev), 1, 0);
    popisky->addWidget(m_nazev, 2, 0);
    popisky->addWidget(popisek(QStringLiteral("Zkratka"), m_zkratka), 1, 1);
    popisky->addWidget(m_zkratka, 2, 1);
    auto* rokNarozeni = new QLabel(QStringLiteral("Rok Narození"), this);
    rokNarozeni->setAlignment(Qt::AlignCenter);
    // The "Rok Narození" caption spans the two year columns above Od and Do.
    popisky->addWidget(rokNarozeni, 0, 2, 1, 2);
    popisky->addWidget(popisek(QStringLiteral("Od"), m_rokOd), 1, 2);
    popisky->addWidget(m_rokOd, 2, 2);
    popisky->addWidget(popisek(QStringLiteral("Do"), m_rokDo), 1, 3);
    popisky->addWidget(m_rokDo, 2, 3);
    popisky->addWidget(popisek(QStringLiteral("Barva tratě"), m_barva), 1, 4);
    popisky->addWidget(m_barva, 2, 4);
    // Stretches of 4:1:1:1:3 give the name the most width and each year field the least.
    popisky->setColumnStretch(0, 4);
    popisky->setColumnStretch(1, 1);
    popisky->setColumnStretch(2, 1);
    popisky->setColumnStretch(3, 1);
    popisky->setColumnStretch(4, 3);

    auto* upravy = new QVBoxLayout;
    upravy->addWidget(pridat);
    upravy->addWidget(ubrat);
    upravy->addWidget(implicitni);
    upravy->addStretch();

    auto* horni = new QHBoxLayout;
    horni->addWidget(m_grid, 1);
    horni->addLayout(upravy);

    auto* radek = new QHBoxLayout;
    radek->addWidget(m_pocet);
    radek->addStretch();
    radek->addWidget(potvrzeni.radek);

    auto* hlavni = new QVBoxLayout(this);
    hlavni->addLayout(horni, 1);
    hlavni->addLayout(popisky);
    hlavni->addLayout(radek);
    // Enter presses only a focused button here.
    nastavitEnter(*this, nullptr);
}

void frmNastaveniKategorii::zobrazitAktualniRadek() {
    // The count is refreshed here too, because adding and removing reach this method through
    // strukturaZmenena.
    m_pocet->setText(textPoctuKategorii(m_tabulka));
    // Filling the fields is no edit: the cells keep their texts, even those
    // longer than a field takes.
    QScopedValueRollback plneni(m_plneniPoli, true);
    // m_plneniPoli stays true until the method returns, so none of the five setText calls below
    // writes back.
    const QStringList texty = poleAktualniKategorie(m_tabulka);
    // The texts come in the order name, abbreviation, year from, year to, colour.
    m_nazev->setText(texty[0]);
    m_zkratka->setText(texty[1]);
    m_rokOd->setText(texty[2]);
    m_rokDo->setText(texty[3]);
    m_barva->setText(texty[4]);
}

void frmNastaveniKategorii::zapsatPole(int sloupec, const QString& text) {
    // This flag is set while zobrazitAktualniRadek fills the fields.
    if (m_plneniPoli)
        return;
    // sloupec is Nazev, RokOd, RokDo or Barva, as the connections pass it.
    zapsatDoAktualniKategorie(m_tabulka, static_cast<Sloupec>(sloupec), text);
}

void frmNastaveniKategorii::ok() {
    // On a refusal the window stays open and keeps the edits.
    if (ulozitKategorie(m_data, m_tabulka, m_dialogy))
        accept();
}
