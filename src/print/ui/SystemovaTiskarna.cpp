/*
 * Sends a print command's documents to the system's default printer or, when there is none, into a
 * new PDF file in the data folder. zacitTisk() picks the device and keeps it in m_zarizeni until
 * dokoncitTisk() closes the document. For a PDF, dokoncitTisk() then finishes the file, removes it
 * if it is empty, reports a write error, or tells the user the path and opens it. The two calls go
 * in pairs: dokoncitTisk() does nothing when no device is held.
 */
#include "print/ui/SystemovaTiskarna.h"

#include "dialogs/Dialogy.h"
#include "model/AtomickyZapis.h"
#include "print/SouborTisku.h"
#include "print/malovani/PdfZarizeni.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>

namespace {

// Each document is one job on the default printer.
class TiskarnaZarizeni final : public MalovaneZarizeni {
public:
    // HighResolution draws at the printer's own resolution, and every job uses A4 paper.
    TiskarnaZarizeni() : m_tiskarna(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution) {
        m_tiskarna.setPageSize(QPageSize(QPageSize::A4));
    }
    ~TiskarnaZarizeni() override {
        // A page still open when the device is destroyed is ended here, so the painter never
        // outlives its printer.
        if (m_painter.isActive())
            m_painter.end();
    }

    bool posilaUlohyTiskarne() const override { return true; }

protected:
    // Orientation and title are set before begin(), because the printer takes them for the
    // document that begin() opens. A failed begin() yields a null painter.
    QPainter* zacitStranku(Orientace orientace) override {
        m_tiskarna.setPageOrientation(orientace == Orientace::NaSirku ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
        // The printer queue shows the job under the print's title.
        m_tiskarna.setDocName(titulek());
        return m_painter.begin(&m_tiskarna) ? &m_painter : nullptr;
    }
    void ukoncitStranku() override { m_painter.end(); }

private:
    QPrinter m_tiskarna;
    QPainter m_painter;
};

} // namespace

SystemovaTiskarna::SystemovaTiskarna(Dialogy& dialogy, QString slozkaDat)
    : m_dialogy(dialogy), m_slozkaDat(std::move(slozkaDat)), m_nahled(dialogy, m_slozkaDat) {}

SystemovaTiskarna::~SystemovaTiskarna() = default;

TiskoveZarizeni& SystemovaTiskarna::zacitTisk(const QString& nazev) {
    // Only the PDF branch fills the path, so a printer job never carries an earlier print's file
    // name.
    m_cestaPdf.clear();
    // With no default printer, the print goes to a PDF file instead.
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        m_zarizeni = std::make_unique<TiskarnaZarizeni>();
        return *m_zarizeni;
    }
    // The folder may not exist yet. mkpath() creates it with its parents and leaves an existing
    // one alone.
    QDir().mkpath(m_slozkaDat);
    // Prints of the same second (the card window stays open) each get a file.
    m_cestaPdf = zalozitNovySoubor(m_slozkaDat, nazevPdfTisku(nazev, QDateTime::currentDateTime()),
                                   QStringLiteral(".pdf"));
    m_zarizeni = std::make_unique<PdfZarizeni>(m_cestaPdf);
    return *m_zarizeni;
}

void SystemovaTiskarna::dokoncitTisk() {
    if (!m_zarizeni)
        return;
    m_zarizeni->konecDokumentu();
    // Only the PDF device has a file to finish and report. The printer device is simply released.
    auto* pdf = dynamic_cast<PdfZarizeni*>(m_zarizeni.get());
    if (!pdf) {
        m_zarizeni.reset();
        return;
    }
    const QString chyba = pdf->dokoncit();
    // The page count is read before reset() destroys the device. No pages means there is nothing
    // to announce.
    const bool vytisknuto = pdf->pocetStranek() > 0;
    m_zarizeni.reset();
    // The empty file that held the name is not left behind.
    if (QFileInfo(m_cestaPdf).size() == 0)
        QFile::remove(m_cestaPdf);
    // A write error wins over drawn pages: the user sees the failure, and the file is neither
    // announced nor opened.
    if (!chyba.isEmpty()) {
        m_dialogy.selhani(zpravaNelzeUlozit(m_cestaPdf, chyba));
        return;
    }
    if (!vytisknuto)
        return;
    m_dialogy.upozorneni(
        QStringLiteral("Tiskárna není k dispozici. Tisk byl uložen do souboru:\n\n") +
        QDir::toNativeSeparators(m_cestaPdf));
    // The saved PDF is shown at once in whatever viewer the desktop uses for PDF files.
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_cestaPdf));
}
