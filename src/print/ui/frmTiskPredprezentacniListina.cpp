/*
 * Prints the pre-presentation list for the club chosen in the list, or for all clubs. tisk() first
 * checks through jeCoTisknout() that the selection names something, then names the command after
 * it and draws it. In the preview the list is drawn by ukazatPredprezentacniListinu(); a real
 * print uses tisknoutPredprezentacniListinu().
 */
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
    // An empty club list, or no item chosen while "všechny oddíly" is unchecked, stops here and
    // nothing is printed.
    if (!jeCoTisknout(vybranoZeSeznamu(m_cboOddil, m_chkOddil), m_dialogy))
        return;
    const QString nazev =
        nazevVyberu(QStringLiteral("predprezentacni-listina"), m_cboOddil, m_chkOddil,
                    QStringLiteral("predprezentacni-listina-vsech-oddilu"));
    tisknout(nazev, [this](TiskoveZarizeni& z) {
        // The club and the "all" flag are read inside the drawing callback, at the time the device
        // is ready.
        const VolbaOddilu volba{m_cboOddil->currentText(), m_chkOddil->isChecked()};
        // Lets the print move the club list's current item by index.
        const VyberPolozky vybrat = [this](int i) { m_cboOddil->setCurrentIndex(i); };
        // The print sorts the start list by category; a preview only shows it so.
        if (jeNahled())
            ukazatPredprezentacniListinu(m_data, m_dialogy, z, volba, vybrat);
        else
            tisknoutPredprezentacniListinu(m_data, m_dialogy, z, volba, vybrat);
    });
    // After the print, accept() closes the window unless the print went only to the preview.
    accept();
}
