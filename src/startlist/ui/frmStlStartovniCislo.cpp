/*
 * Dialog for choosing a row range and a first start number. Checking and assigning are done by
 * priraditStartovniCisla, and the dialog closes only when that call reports success.
 */
#include "startlist/ui/frmStlStartovniCislo.h"

#include "startlist/PrirazeniStartovnichCisel.h"
#include "tables/PracovniData.h"

#include <QLineEdit>

frmStlStartovniCislo::frmStlStartovniCislo(PracovniData& data, Dialogy& dialogy, QWidget* rodic)
    : OknoRozsahuRadku(QStringLiteral("frmStlStartovniCislo"),
                       QStringLiteral("Startovní listina - Přiřazení startovního čísla"),
                       data.startovniListina().pocetRadku() - 1, rodic),
      m_data(data), m_dialogy(dialogy) {
    m_txtOdStartovnihoCisla = ciselnePole("txtOdStartovnihoCisla", 4);
    pridatRadek(QStringLiteral("od startovního čísla:"), m_txtOdStartovnihoCisla);
    dokoncit();
}

void frmStlStartovniCislo::ok() {
    // When the call returns false, the dialog stays open with the user's entries kept.
    if (priraditStartovniCisla(m_data.startovniListina(), m_dialogy, odRadku()->text(),
                               doRadku()->text(), m_txtOdStartovnihoCisla->text()))
        accept();
}
