#include "startlist/ui/frmStlNajit.h"

#include "shell/PracovniData.h"
#include "shell/ui/TlacitkaOkna.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int MaxDelkaHledanehoRetezce = 20;
}

frmStlNajit::frmStlNajit(PracovniData& data, Dialogy& /*dialogy*/, QWidget* rodic)
    : QDialog(rodic), m_hledani(data.startovniListina()), m_txtHledanyRetezec(new QLineEdit(this)),
      m_chkCelaSlova(new QCheckBox(QStringLiteral("pouze celá slova"), this)),
      m_lblVysledek(new QLabel(this)) {
    setObjectName(QStringLiteral("frmStlNajit"));
    setWindowTitle(QStringLiteral("Startovní listina - Najít"));
    setModal(true);

    auto* lblPopis =
        new QLabel(QStringLiteral("Hledaný řetězec (startovní číslo, příjmení)"), this);
    lblPopis->setObjectName(QStringLiteral("lblPopis"));
    lblPopis->setBuddy(m_txtHledanyRetezec);
    m_txtHledanyRetezec->setObjectName(QStringLiteral("txtHledanyRetezec"));
    m_txtHledanyRetezec->setMaxLength(MaxDelkaHledanehoRetezce);
    m_chkCelaSlova->setObjectName(QStringLiteral("chkCelaSlova"));
    m_lblVysledek->setObjectName(QStringLiteral("lblVysledek"));
    m_lblVysledek->setText(m_hledani.vysledek());

    const RadekPotvrzeni potvrzeni =
        vytvoritRadekPotvrzeni(this, QStringLiteral("&Najít / Najít další"), "cmdNajit");
    QPushButton* cmdNajit = potvrzeni.potvrdit;
    QPushButton* cmdStorno = potvrzeni.zrusit;

    auto* vrstva = new QVBoxLayout(this);
    vrstva->addWidget(lblPopis);
    vrstva->addWidget(m_txtHledanyRetezec);
    vrstva->addWidget(m_chkCelaSlova);
    vrstva->addWidget(m_lblVysledek);
    vrstva->addWidget(potvrzeni.radek);
    // Enter in the box presses the search button.
    nastavitEnter(*this, cmdNajit);

    connect(m_txtHledanyRetezec, &QLineEdit::textChanged, this, [this] {
        m_hledani.zacitZnovu();
        m_lblVysledek->setText(m_hledani.vysledek());
    });
    connect(m_chkCelaSlova, &QCheckBox::clicked, m_txtHledanyRetezec,
            [this] { m_txtHledanyRetezec->setFocus(); });
    connect(cmdNajit, &QPushButton::clicked, this, &frmStlNajit::najit);
    connect(cmdStorno, &QPushButton::clicked, this, &QDialog::reject);

    m_txtHledanyRetezec->setFocus();
}

void frmStlNajit::najit() {
    m_txtHledanyRetezec->setFocus();
    const int radek =
        m_hledani.najitDalsi(m_txtHledanyRetezec->text(), m_chkCelaSlova->isChecked());
    m_lblVysledek->setText(m_hledani.vysledek());
    if (radek > 0)
        emit nalezeno(radek);
}
