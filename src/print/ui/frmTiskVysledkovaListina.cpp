/*
 * Builds the print dialog for the result lists and runs the print the user chose. The constructor
 * puts four choices in a grid: by category, by club, cups and relays, and club-flag points. The
 * first two each have a list and an "all" box. It then hands the grid to the base window and
 * finishes its layout. `tisk`, the base window's print hook, checks that something is chosen, runs
 * the before-print callback and prints one document through `tisknout` with a printing function
 * from the print module. It then runs the after-print callback and closes the dialog as accepted.
 */
#include "print/ui/frmTiskVysledkovaListina.h"

#include "print/PrikazyTisku.h"
#include "print/TiskPoharu.h"
#include "tables/PracovniData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

frmTiskVysledkovaListina::frmTiskVysledkovaListina(PracovniData& data, Dialogy& dialogy,
                                                   Tiskarna& tiskarna,
                                                   std::function<void()> predTiskem,
                                                   std::function<void()> poTisku, QWidget* rodic)
    : OknoTisku(tiskarna, QStringLiteral("frmTiskVysledkovaListina"),
                QStringLiteral("Tisk - Výsledková listina"), QStringLiteral("fraVysledkovaListina"),
                rodic),
      m_data(data), m_dialogy(dialogy), m_predTiskem(std::move(predTiskem)),
      m_poTisku(std::move(poTisku)) {
    m_optKategorie = moznost(QStringLiteral("optKategorie"), QStringLiteral("podle kategorie"));
    // The category choice is the one checked when the dialog opens.
    m_optKategorie->setChecked(true);
    m_cboKategorie = seznam(QStringLiteral("cboKategorie"), polozkyKategorii(data.zavod()));
    m_chkKategorie =
        zaskrtavatko(QStringLiteral("chkKategorie"), QStringLiteral("všechny kategorie"));
    m_optOddil = moznost(QStringLiteral("optOddil"), QStringLiteral("podle oddílu"));
    m_cboOddil = seznam(QStringLiteral("cboOddil"), polozkyOddilu(data.zavod()));
    m_chkOddil = zaskrtavatko(QStringLiteral("chkOddil"), QStringLiteral("všechny oddíly"));
    m_optPohar = moznost(QStringLiteral("optPohar"), QStringLiteral("poháry a štafety"));
    // Item 0 means every cup and relay; the printing function receives the list index unchanged.
    m_cboPohar = seznam(QStringLiteral("cboPohar"),
                        {QStringLiteral("všechny poháry a štafety"), QStringLiteral("bílý pohár"),
                         QStringLiteral("červený pohár"), QStringLiteral("štafeta - ženská"),
                         QStringLiteral("štafeta - mužská")});
    m_optPriznak =
        moznost(QStringLiteral("optPriznak"), QStringLiteral("body podle příznaku oddílů"));

    auto* mrizka = new QGridLayout;
    mrizka->addWidget(m_optKategorie, 0, 0);
    mrizka->addWidget(m_cboKategorie, 0, 1);
    mrizka->addWidget(m_chkKategorie, 0, 2);
    mrizka->addWidget(m_optOddil, 1, 0);
    mrizka->addWidget(m_cboOddil, 1, 1);
    mrizka->addWidget(m_chkOddil, 1, 2);
    mrizka->addWidget(m_optPohar, 2, 0);
    mrizka->addWidget(m_cboPohar, 2, 1);
    // The flag choice has no list or box, so it spans all three columns of its row.
    mrizka->addWidget(m_optPriznak, 3, 0, 1, 3);
    obsah()->addLayout(mrizka);
    dokoncitRozvrzeni();
}

void frmTiskVysledkovaListina::tisk() {
    // A list choice counts only when `vybranoZeSeznamu` accepts its list and "all" box; the cup
    // and flag choices need no selection.
    const bool zvoleno =
        (m_optKategorie->isChecked() && vybranoZeSeznamu(m_cboKategorie, m_chkKategorie)) ||
        (m_optOddil->isChecked() && vybranoZeSeznamu(m_cboOddil, m_chkOddil)) ||
        m_optPohar->isChecked() || m_optPriznak->isChecked();
    if (!jeCoTisknout(zvoleno, m_dialogy))
        return;
    // The before-print callback runs only once the check has passed, so a refused print leaves the
    // main window untouched.
    if (m_predTiskem)
        m_predTiskem();
    if (m_optKategorie->isChecked()) {
        const QString nazev =
            nazevVyberu(QStringLiteral("vysledkova-listina-kategorie"), m_cboKategorie,
                        m_chkKategorie, QStringLiteral("vysledkova-listina-vsech-kategorii"));
        tisknout(nazev, [this](TiskoveZarizeni& z) {
            // The category is passed as the list index plus one, since the race's categories are
            // counted from 1: list item 0 is category 1. The lambda lets the printing move the
            // list's current item.
            tisknoutVysledkyKategorie(
                m_data, m_dialogy, z,
                {m_cboKategorie->currentIndex() + 1, m_chkKategorie->isChecked()},
                [this](int i) { m_cboKategorie->setCurrentIndex(i); });
        });
    } else if (m_optOddil->isChecked()) {
        const QString nazev =
            nazevVyberu(QStringLiteral("vysledkova-listina-oddilu"), m_cboOddil, m_chkOddil,
                        QStringLiteral("vysledkova-listina-vsech-oddilu"));
        tisknout(nazev, [this](TiskoveZarizeni& z) {
            // Clubs are passed by their shown text, not by index.
            tisknoutVysledkyOddilu(m_data, m_dialogy, z,
                                   {m_cboOddil->currentText(), m_chkOddil->isChecked()},
                                   [this](int i) { m_cboOddil->setCurrentIndex(i); });
        });
    } else if (m_optPohar->isChecked()) {
        tisknout(QStringLiteral("pohary-a-stafety"), [this](TiskoveZarizeni& z) {
            // With nothing selected the index is -1; `std::max` turns it into 0, which prints
            // every cup and relay.
            tisknoutPohary(m_data, z, std::max(0, m_cboPohar->currentIndex()));
        });
    } else if (m_optPriznak->isChecked()) {
        tisknout(QStringLiteral("body-podle-priznaku"),
                 [this](TiskoveZarizeni& z) { tisknoutPriznaky(m_data, z); });
    }
    // The after-print callback runs after whichever branch printed, before the dialog closes.
    if (m_poTisku)
        m_poTisku();
    accept();
}
