#include "startlist/ui/StranaStartovniListiny.h"

#include "shell/PracovniData.h"
#include "shell/PracovniTabulky.h"
#include "shell/ui/TabulkaMrizky.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

StranaStartovniListiny::StranaStartovniListiny(PracovniData& data, Dialogy& dialogy, QWidget* rodic)
    : QWidget(rodic), m_data(data), m_dialogy(dialogy),
      m_tabulka(new TabulkaMrizky(data.startovniListina(), TabulkaMrizky::Vyber::BlokRadku, this)) {
    setObjectName(QStringLiteral("SSTab1Startovni"));
    m_tabulka->setObjectName(QStringLiteral("grdStartovniListina"));

    auto* vrstva = new QVBoxLayout(this);
    auto* radek = new QHBoxLayout;
    radek->addWidget(m_tabulka, 1);
    vrstva->addLayout(radek, 1);

    // The text columns share the width the table has.
    connect(m_tabulka, &TabulkaMrizky::sirkaZmenena, this, [this](int pixely) {
        rozdelitSdileneSloupce(m_data.startovniListina(), m_tabulka->naJednotky(pixely));
    });
}

void StranaStartovniListiny::stavBezSouboru() {
    m_data.startovniListina().nastavPovoleno(true);
}

void StranaStartovniListiny::naplnitSeznamy() {}
