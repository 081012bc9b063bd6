#pragma once

#include "print/Tiskarna.h"
#include "print/ui/NahledTisku.h"

#include <QString>
#include <memory>

class Dialogy;
class MalovaneZarizeni;

// The program's printer: the system's default printer, each document one job;
// without a printer the documents of a print command become pages of one PDF
// file in the data folder, named after the print and the time (with "-2", "-3"
// … when that name is taken: no file is ever replaced), which the user is told
// about and which opens in the desktop's viewer. Its preview shows the pages in a
// window instead.
class SystemovaTiskarna final : public Tiskarna {
public:
    SystemovaTiskarna(Dialogy& dialogy, QString slozkaDat);
    ~SystemovaTiskarna() override;

    TiskoveZarizeni& zacitTisk(const QString& nazev) override;
    void dokoncitTisk() override;
    Tiskarna* nahled() override { return &m_nahled; }

private:
    Dialogy& m_dialogy;
    QString m_slozkaDat;
    std::unique_ptr<MalovaneZarizeni> m_zarizeni;
    QString m_cestaPdf;
    NahledTisku m_nahled;
};
