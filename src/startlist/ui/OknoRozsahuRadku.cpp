/*
 * Builds the common part of dialogs that work on a range of start-list rows. It makes a form with
 * "from" and "to" digit boxes, preset to 1 and to the count passed in. A subclass adds its own
 * rows with pridatRadek and then calls dokoncit, which puts the OK/Storno row below the form. OK
 * runs the subclass's ok(), and Storno rejects.
 */
#include "startlist/ui/OknoRozsahuRadku.h"

#include "dialogs/ui/OknoNaObrazovce.h"
#include "dialogs/ui/SirkaTitulku.h"
#include "dialogs/ui/TlacitkaOkna.h"
#include "entry/KlavesyZadani.h"
#include "entry/ui/FiltrPsanychZnaku.h"
#include "entry/ui/KratkePole.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int DelkaCislaRadku = 4;

} // namespace

OknoRozsahuRadku::OknoRozsahuRadku(const QString& nazev, const QString& titulek, int pocetHlidek,
                                   QWidget* rodic)
    : QDialog(rodic) {
    setObjectName(nazev);
    setWindowTitle(titulek);
    drzetNaObrazovce(*this);
    setModal(true);

    // Typed characters other than digits are dropped; Enter still confirms.
    m_filtr = new FiltrPsanychZnaku(&povolenZnakCislicNeboEnter, this);
    m_formular = new QFormLayout;
    // m_filtr must already exist here, because ciselnePole hands each new box to it to watch.
    m_txtOdRadku = ciselnePole("txtOdRadku", DelkaCislaRadku);
    m_txtDoRadku = ciselnePole("txtDoRadku", DelkaCislaRadku);
    pridatRadek(QStringLiteral("od řádku číslo:"), m_txtOdRadku);
    pridatRadek(QStringLiteral("do řádku číslo:"), m_txtDoRadku);

    m_txtOdRadku->setText(QStringLiteral("1"));
    // The window opens in this box: what the user types replaces the 1.
    m_txtOdRadku->selectAll();
    // The upper bound starts at the count given, so the range covers every patrol until the user
    // narrows it.
    m_txtDoRadku->setText(QString::number(pocetHlidek));
}

QLineEdit* OknoRozsahuRadku::ciselnePole(const char* nazev, int delka) {
    QLineEdit* pole = kratkePole(QString::fromLatin1(nazev), delka, this);
    m_filtr->sledovat(pole);
    return pole;
}

void OknoRozsahuRadku::pridatRadek(const QString& popisek, QWidget* pole) {
    m_formular->addRow(popisek, pole);
}

void OknoRozsahuRadku::pridatRadek(const QString& popisek, QLayout* pole) {
    m_formular->addRow(popisek, pole);
}

// This creates the window's top layout, so it runs once and only after the subclass's rows are
// added. OK goes through a lambda to the virtual ok(), which leaves closing to the subclass.
void OknoRozsahuRadku::dokoncit() {
    const RadekPotvrzeni potvrzeni = vytvoritRadekPotvrzeni(this);
    auto* okno = new QVBoxLayout(this);
    okno->addLayout(m_formular);
    okno->addWidget(potvrzeni.radek);
    nastavitEnter(*this, potvrzeni.potvrdit);
    sirkaPodleTitulku(*this);
    connect(potvrzeni.potvrdit, &QPushButton::clicked, this, [this] { ok(); });
    connect(potvrzeni.zrusit, &QPushButton::clicked, this, &QDialog::reject);
}
