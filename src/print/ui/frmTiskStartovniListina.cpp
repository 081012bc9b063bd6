/*
 * Prints the start list whole, by club or by category, from three options, each with its list and
 * "all" box where it has one. tisk() checks that the checked option names something, then runs
 * exactly one print command whose name follows the option and the selection, and closes through
 * accept(). The club print gets the club's text, the category print gets the category's number,
 * and both get a callback that moves their list to an index.
 */
#include "print/ui/frmTiskStartovniListina.h"

#include "print/PrikazyTisku.h"
#include "tables/PracovniData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

frmTiskStartovniListina::frmTiskStartovniListina(PracovniData& data, Dialogy& dialogy,
                                                 Tiskarna& tiskarna, QWidget* rodic)
    : OknoTisku(tiskarna, QStringLiteral("frmTiskStartovniListina"),
                QStringLiteral("Tisk - Startovní Listina"), QStringLiteral("fraStartovniListina"),
                rodic),
      m_data(data), m_dialogy(dialogy) {
    // None of the three options is checked at the start, so zvoleno stays false and nothing prints
    // until the user picks one.
    m_optKomplet =
        moznost(QStringLiteral("optKomplet"), QStringLiteral("kompletní startovní listina"));
    m_optOddil = moznost(QStringLiteral("optOddil"), QStringLiteral("podle oddílu"));
    m_cboOddil = seznam(QStringLiteral("cboOddil"), polozkyOddilu(data.zavod()));
    m_chkOddil = zaskrtavatko(QStringLiteral("chkOddil"), QStringLiteral("všechny oddíly"));
    m_optKategorie = moznost(QStringLiteral("optKategorie"), QStringLiteral("podle kategorie"));
    m_cboKategorie = seznam(QStringLiteral("cboKategorie"), polozkyKategorii(data.zavod()));
    m_chkKategorie =
        zaskrtavatko(QStringLiteral("chkKategorie"), QStringLiteral("všechny kategorie"));

    auto* mrizka = new QGridLayout;
    mrizka->addWidget(m_optKomplet, 0, 0, 1, 3);
    mrizka->addWidget(m_optOddil, 1, 0);
    mrizka->addWidget(m_cboOddil, 1, 1);
    mrizka->addWidget(m_chkOddil, 1, 2);
    mrizka->addWidget(m_optKategorie, 2, 0);
    mrizka->addWidget(m_cboKategorie, 2, 1);
    mrizka->addWidget(m_chkKategorie, 2, 2);
    obsah()->addLayout(mrizka);
    dokoncitRozvrzeni();
}

void frmTiskStartovniListina::tisk() {
    // The complete list needs no selection; the other two need their list to name something. For
    // example, "podle kategorie" with an empty category list and its "all" box unchecked gives
    // false.
    const bool zvoleno =
        m_optKomplet->isChecked() ||
        (m_optOddil->isChecked() && vybranoZeSeznamu(m_cboOddil, m_chkOddil)) ||
        (m_optKategorie->isChecked() && vybranoZeSeznamu(m_cboKategorie, m_chkKategorie));
    if (!jeCoTisknout(zvoleno, m_dialogy))
        return;
    // The else branch is reached only with the category option checked, since zvoleno was true for
    // one of the three.
    if (m_optKomplet->isChecked()) {
        tisknout(QStringLiteral("startovni-listina"),
                 [this](TiskoveZarizeni& z) { tisknoutKompletniStartovniListinu(m_data, z); });
    } else if (m_optOddil->isChecked()) {
        const QString nazev =
            nazevVyberu(QStringLiteral("startovni-listina-oddilu"), m_cboOddil, m_chkOddil,
                        QStringLiteral("startovni-listina-vsech-oddilu"));
        tisknout(nazev, [this](TiskoveZarizeni& z) {
            tisknoutStartovniListinuOddilu(m_data, m_dialogy, z,
                                           {m_cboOddil->currentText(), m_chkOddil->isChecked()},
                                           [this](int i) { m_cboOddil->setCurrentIndex(i); });
        });
    } else {
        const QString nazev =
            nazevVyberu(QStringLiteral("startovni-listina-kategorie"), m_cboKategorie,
                        m_chkKategorie, QStringLiteral("startovni-listina-vsech-kategorii"));
        tisknout(nazev, [this](TiskoveZarizeni& z) {
            tisknoutStartovniListinuKategorie(
                m_data, m_dialogy, z,
                {m_cboKategorie->currentIndex() + 1, m_chkKategorie->isChecked()},
                [this](int i) { m_cboKategorie->setCurrentIndex(i); });
        });
    }
    // The window closes after the print, unless the print went only to the preview.
    accept();
}
