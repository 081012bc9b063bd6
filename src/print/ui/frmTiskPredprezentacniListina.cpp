#include "print/ui/frmTiskPredprezentacniListina.h"

#include "print/PrikazyTisku.h"
#include "tables/PracovniData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

frmTiskPredprezentacniListina::frmTiskPredprezentacniListina(PracovniData& data, Dialogy& dialogy,
                                                             Tiskarna& tiskarna, QWidget* rodic)
    : OknoTisku(tiskarna, QStringLiteral("frmTiskPredprezentacniListina"),
                QStringLiteral("Tisk - Předprezentační listina"),
                QStringLiteral("fraPredprezentacniListina"), rodic),
      m_data(data), m_dialogy(dialogy) {
    m_optOddil = moznost(QStringLiteral("optOddil"), QStringLiteral("podle odílu"));
    m_optOddil->setChecked(true);
    m_cboOddil = seznam(QStringLiteral("cboOddil"), polozkyOddilu(data.zavod()));
    m_chkOddil = zaskrtavatko(QStringLiteral("chkOddil"), QStringLiteral("všechny oddíly"));

    auto* radek = new QHBoxLayout;
    radek->addWidget(m_optOddil);
    radek->addWidget(m_cboOddil);
    radek->addWidget(m_chkOddil);
    obsah()->addLayout(radek);
    dokoncitRozvrzeni();
}

void frmTiskPredprezentacniListina::tisk() {
    if (m_cboOddil->currentIndex() >= 0 || m_chkOddil->isChecked()) {
        const QString nazev =
            nazevVyberu(QStringLiteral("predprezentacni-listina"), m_cboOddil, m_chkOddil,
                        QStringLiteral("predprezentacni-listina-vsech-oddilu"));
        tisknout(nazev, [this](TiskoveZarizeni& z) {
            tisknoutPredprezentacniListinu(m_data, m_dialogy, z,
                                           {m_cboOddil->currentText(), m_chkOddil->isChecked()},
                                           [this](int i) { m_cboOddil->setCurrentIndex(i); });
        });
    }
    accept();
}
