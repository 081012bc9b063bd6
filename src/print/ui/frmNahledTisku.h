#pragma once

#include <QPrintPreviewDialog>

class Dialogy;
class QPrinter;
class ZaznamTisku;

// "Náhled tisku": the recorded pages of one print command, page by page or side
// by side, zoomed, with the page count; "Tisk" sends them to a printer chosen in
// the system's print dialog and "Uložit PDF" into a file chosen in the data
// folder. Each page keeps the orientation its print set.
class frmNahledTisku final : public QPrintPreviewDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmNahledTisku)

public:
    frmNahledTisku(const ZaznamTisku& zaznam, QPrinter& tiskarna, Dialogy& dialogy,
                   QString slozkaDat, QString nazev, QWidget* rodic = nullptr);

    // Pages the preview shows.
    int pocetStran() const;
    // Writes the pages into the PDF file; an empty text on success, else why not.
    QString ulozitDoPdf(const QString& cesta) const;

private:
    void malovat(QPrinter* tiskarna) const;
    void ulozitPdf();

    const ZaznamTisku& m_zaznam;
    QPrinter& m_tiskarna;
    Dialogy& m_dialogy;
    QString m_slozkaDat;
    QString m_nazev;
};
