#include "results/ui/StranaVysledkoveListiny.h"

#include "shell/PracovniData.h"
#include "shell/ui/TabulkaMrizky.h"

#include <QHBoxLayout>

StranaVysledkoveListiny::StranaVysledkoveListiny(PracovniData& data, Dialogy& dialogy,
                                                 QWidget* rodic)
    : QWidget(rodic), m_data(data), m_dialogy(dialogy),
      m_tabulka(new TabulkaMrizky(data.vysledkovaListina(), TabulkaMrizky::Vyber::Radek, this)) {
    setObjectName(QStringLiteral("SSTab1Vysledkova"));
    m_tabulka->setObjectName(QStringLiteral("grdVysledkovaListina"));
    auto* vrstva = new QHBoxLayout(this);
    vrstva->addWidget(m_tabulka, 1);
}

void StranaVysledkoveListiny::stavBezSouboru() {
    m_data.vysledkovaListina().nastavPovoleno(true);
}

void StranaVysledkoveListiny::naplnitSeznamy() {}
