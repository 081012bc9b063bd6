#include "startlist/ui/frmStlStartovniCislo.h"

#include "dialogs/ui/OknoNaObrazovce.h"
#include "dialogs/ui/SirkaTitulku.h"
#include "dialogs/ui/TlacitkaOkna.h"
#include "entry/KlavesyZadani.h"
#include "entry/ui/FiltrPsanychZnaku.h"
#include "entry/ui/KratkePole.h"
#include "startlist/PrirazeniStartovnichCisel.h"
#include "tables/PracovniData.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int DelkaPole = 4;

} // namespace

frmStlStartovniCislo::frmStlStartovniCislo(PracovniData& data, Dialogy& dialogy, QWidget* rodic)
    : QDialog(rodic), m_data(data), m_dialogy(dialogy) {
    setObjectName(QStringLiteral("frmStlStartovniCislo"));
    setWindowTitle(QStringLiteral("Startovní listina - Přiřazení startovního čísla"));
    drzetNaObrazovce(*this);
    setModal(true);

    // Typed characters other than digits are dropped; Enter still confirms.
    auto* filtr = new FiltrPsanychZnaku(&povolenZnakCislicNeboEnter, this);
    auto pole = [this, filtr](const char* nazev) {
        QLineEdit* text = kratkePole(QString::fromLatin1(nazev), DelkaPole, this);
        filtr->sledovat(text);
        return text;
    };
    m_txtOdRadku = pole("txtOdRadku");
    m_txtDoRadku = pole("txtDoRadku");
    m_txtOdStartovnihoCisla = pole("txtOdStartovnihoCisla");

    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("od řádku číslo:"), m_txtOdRadku);
    formular->addRow(QStringLiteral("do řádku číslo:"), m_txtDoRadku);
    formular->addRow(QStringLiteral("od startovního čísla:"), m_txtOdStartovnihoCisla);

    const RadekPotvrzeni potvrzeni = vytvoritRadekPotvrzeni(this);
    m_cmdOK = potvrzeni.potvrdit;
    m_cmdStorno = potvrzeni.zrusit;

    auto* okno = new QVBoxLayout(this);
    okno->addLayout(formular);
    okno->addWidget(potvrzeni.radek);
    nastavitEnter(*this, m_cmdOK);
    sirkaPodleTitulku(*this);

    connect(m_cmdOK, &QPushButton::clicked, this, &frmStlStartovniCislo::ok);
    connect(m_cmdStorno, &QPushButton::clicked, this, &QDialog::reject);

    m_txtOdRadku->setText(QStringLiteral("1"));
    // The window opens in this box: what the user types replaces the 1.
    m_txtOdRadku->selectAll();
    m_txtDoRadku->setText(QString::number(m_data.startovniListina().pocetRadku() - 1));
}

void frmStlStartovniCislo::ok() {
    if (priraditStartovniCisla(m_data.startovniListina(), m_dialogy, m_txtOdRadku->text(),
                               m_txtDoRadku->text(), m_txtOdStartovnihoCisla->text()))
        accept();
}
