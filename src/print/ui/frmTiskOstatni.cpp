/*
 * Lets the user pick one of four single prints and runs it through the shared print window. The
 * constructor builds the radio buttons and the landscape box, with the cover sheet checked first.
 * tisk() finds the checked option and hands tisknoutOstatni() its kind together with the state of
 * the landscape box.
 */
#include "print/ui/frmTiskOstatni.h"

#include "print/PrikazyTisku.h"
#include "tables/PracovniData.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

frmTiskOstatni::frmTiskOstatni(PracovniData& data, Tiskarna& tiskarna, QWidget* rodic)
    : OknoTisku(tiskarna, QStringLiteral("frmTiskOstatni"), QStringLiteral("Tisk - Ostatní"),
                QStringLiteral("fraOstatni"), rodic),
      m_data(data) {
    m_optVrchniList = moznost(QStringLiteral("optVrchniList"), QStringLiteral("vrchní list"));
    // Checked at the start, so the window opens with a print already chosen.
    m_optVrchniList->setChecked(true);
    m_optPoctyOddil = moznost(QStringLiteral("optPoctyOddil"),
                              QStringLiteral("počty hlídek v jednotlivých oddílech"));
    m_optPoctyKategorie = moznost(QStringLiteral("optPoctyKategorie"),
                                  QStringLiteral("počty hlídek v jednotlivých kategoriích"));
    m_optLegendy = moznost(QStringLiteral("optLegendy"), QStringLiteral("legenda disciplín"));
    m_chkPapir = zaskrtavatko(QStringLiteral("chkPapir"), QStringLiteral("tisk na šířku A4"));

    obsah()->addWidget(m_optVrchniList);
    // Indented under the cover sheet, the only print it applies to.
    auto* papir = new QHBoxLayout;
    papir->addSpacing(24);
    papir->addWidget(m_chkPapir);
    obsah()->addLayout(papir);
    obsah()->addWidget(m_optPoctyOddil);
    obsah()->addWidget(m_optPoctyKategorie);
    obsah()->addWidget(m_optLegendy);
    dokoncitRozvrzeni();
}

void frmTiskOstatni::tisk() {
    struct Volba {
        QRadioButton* moznost;
        OstatniTisk tisk;
        const char* nazev;
    };
    // Each option carries its print kind and the name tisknout() gives the command, for example
    // "pocty-oddily" for the counts per club.
    for (const Volba& v :
         {Volba{m_optVrchniList, OstatniTisk::VrchniList, "vrchni-list"},
          Volba{m_optPoctyOddil, OstatniTisk::PoctyOddilu, "pocty-oddily"},
          Volba{m_optPoctyKategorie, OstatniTisk::PoctyKategorii, "pocty-kategorie"},
          Volba{m_optLegendy, OstatniTisk::Legenda, "legenda"}}) {
        if (!v.moznost->isChecked())
            continue;
        tisknout(QString::fromLatin1(v.nazev), [&](TiskoveZarizeni& z) {
            // The landscape state is passed along with every kind; what it changes is up to
            // tisknoutOstatni().
            tisknoutOstatni(m_data, z, v.tisk, m_chkPapir->isChecked());
        });
    }
    // accept() comes after printing. When the print went only to the preview, OknoTisku::done()
    // keeps the window open.
    accept();
}
