#pragma once

#include <QPrintPreviewDialog>

class Dialogy;
class QPrinter;
class ZaznamTisku;

// "Náhled tisku": the recorded pages of one print command, page by page or side
// by side, zoomed, with the page count; "Tisk" sends them to a printer chosen in
// the system's print dialog and "Uložit PDF" into a file chosen in the data
// folder, both proposing the name "Tisk" gives its PDFs. Each page keeps the
// orientation its print set, so the page set-up is not offered. Every button
// has its key and Tab reaches the whole toolbar.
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
    void nastavitKlavesy();
    void nastavitPoradiTabulatoru();
    void malovat(QPrinter* tiskarna) const;
    void tisknout();
    void ulozitPdf();
    // A PDF's path in the data folder that no file takes yet.
    QString navrhCestyPdf() const;

    const ZaznamTisku& m_zaznam;
    QPrinter& m_tiskarna;
    Dialogy& m_dialogy;
    QString m_slozkaDat;
    QString m_nazev;
};
