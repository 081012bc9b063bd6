#pragma once

#include "print/malovani/MalovaneZarizeni.h"

#include <QPdfWriter>
#include <QSaveFile>
#include <memory>

// Every document of one print command as pages of one A4 PDF file. The printable
// area of each page is the sheet less BeznyOkrajTiskarnyMm on every side.
class PdfZarizeni final : public MalovaneZarizeni {
public:
    explicit PdfZarizeni(const QString& cesta);
    ~PdfZarizeni() override;

    // Writes the file; an empty text on success, else why it failed. Nothing is
    // written when no page was painted.
    QString dokoncit();

protected:
    QPainter* zacitStranku(Orientace orientace) override;
    void ukoncitStranku() override {}

private:
    // Why the file cannot be written, in Czech.
    QString duvodZapisu(int cisloChyby) const;

    QSaveFile m_soubor;
    std::unique_ptr<QPdfWriter> m_pdf;
    QPainter m_painter;
    QString m_chyba;
};
