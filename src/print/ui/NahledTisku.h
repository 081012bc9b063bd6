#pragma once

#include "print/Tiskarna.h"
#include "print/ZaznamTisku.h"

#include <QString>
#include <memory>

class Dialogy;
class QPrinter;

// The print preview: a print command draws into a record, exactly as it would
// draw on the printer, and the window "Náhled tisku" then paints every page of
// the record; from there the pages go to any printer or into a PDF file.
class NahledTisku final : public Tiskarna {
public:
    // `mereni` measures the texts the layouts centre; by default the fonts of
    // a page with the preview's default margins.
    NahledTisku(Dialogy& dialogy, QString slozkaDat, ZaznamTisku::Mereni mereni = {});
    ~NahledTisku() override;
    NahledTisku(const NahledTisku&) = delete;
    NahledTisku& operator=(const NahledTisku&) = delete;

    TiskoveZarizeni& zacitTisk(const QString& nazev) override;
    // Shows the window when the command drew at least one page.
    void dokoncitTisk() override;

    // The pages of the last preview.
    const ZaznamTisku& zaznam() const { return *m_zaznam; }

private:
    Dialogy& m_dialogy;
    QString m_slozkaDat;
    ZaznamTisku::Mereni m_mereni;
    std::unique_ptr<ZaznamTisku> m_zaznam;
    QString m_nazev;
    // Kept from one preview to the next, with the printer and page set-up chosen.
    std::unique_ptr<QPrinter> m_tiskarna;
};
