/*
 * Writes every page painted during one print command into one A4 PDF through a QSaveFile, which
 * replaces the file only when dokoncit commits it. The first page opens the file and creates the
 * writer and painter; later pages only set the layout and start a new page. A failure is kept in
 * m_chyba, later pages are refused, and dokoncit returns the reason.
 */
#include "print/malovani/PdfZarizeni.h"

#include "model/DuvodChyby.h"
#include "print/OkrajTiskarny.h"

#include <QPageLayout>
#include <QPageSize>
#include <cerrno>

namespace {

constexpr int Rozliseni = 600;

QPageLayout::Orientation orientaceStranky(TiskoveZarizeni::Orientace o) {
    return o == TiskoveZarizeni::Orientace::NaSirku ? QPageLayout::Landscape
                                                    : QPageLayout::Portrait;
}

} // namespace

PdfZarizeni::PdfZarizeni(const QString& cesta) : m_soubor(cesta) {}

PdfZarizeni::~PdfZarizeni() {
    if (m_painter.isActive())
        m_painter.end();
}

QPainter* PdfZarizeni::zacitStranku(Orientace orientace) {
    // The page's units cover the sheet less a printer's margins, as on a printer.
    constexpr double m = BeznyOkrajTiskarnyMm;
    const QPageLayout rozvrzeni(QPageSize(QPageSize::A4), orientaceStranky(orientace),
                                QMarginsF(m, m, m, m), QPageLayout::Millimeter);
    if (!m_pdf) {
        // errno is cleared so duvodZapisu sees only the open's own error number.
        errno = 0;
        if (!m_soubor.open(QIODevice::WriteOnly)) {
            m_chyba = duvodZapisu(errno);
            return nullptr;
        }
        m_pdf = std::make_unique<QPdfWriter>(&m_soubor);
        m_pdf->setResolution(Rozliseni);
        m_pdf->setCreator(QStringLiteral("Trasomat"));
        // Viewers and file lists show what the file is.
        m_pdf->setTitle(titulek());
        m_pdf->setPageLayout(rozvrzeni);
        if (!m_painter.begin(m_pdf.get())) {
            m_chyba = QStringLiteral("Soubor PDF nelze vytvořit.");
            return nullptr;
        }
        return &m_painter;
    }
    // After a failed begin, the painter stays inactive and every later page is refused.
    if (!m_painter.isActive())
        return nullptr;
    // The layout is set before newPage so the new page takes this page's orientation.
    m_pdf->setPageLayout(rozvrzeni);
    m_pdf->newPage();
    return &m_painter;
}

QString PdfZarizeni::dokoncit() {
    // An open page is ended first; a stored error wins over writing.
    konecDokumentu();
    if (!m_chyba.isEmpty())
        return m_chyba;
    // Without a painted page there is no writer, so nothing is written and no error is reported.
    if (!m_pdf)
        return {};
    m_painter.end();
    errno = 0;
    // commit puts the finished file in place; a failure is explained from errno.
    if (!m_soubor.commit())
        return duvodZapisu(errno);
    return {};
}

QString PdfZarizeni::duvodZapisu(int cisloChyby) const {
    return duvodChybySouboru(zjistitStavCesty(m_soubor.fileName()), PraceSeSouborem::Zapis,
                             cisloChyby);
}
