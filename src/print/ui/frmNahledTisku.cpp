#include "print/ui/frmNahledTisku.h"

#include "dialogs/Dialogy.h"
#include "dialogs/ui/OknoNaObrazovce.h"
#include "model/DuvodChyby.h"
#include "print/ZaznamTisku.h"
#include "print/malovani/MalovaneZarizeni.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

namespace {

// The documents of a record as pages of one job on a printer (or the preview's
// printer, or a PDF), all in the orientation of the first page.
class ZarizeniJedneUlohy final : public MalovaneZarizeni {
public:
    explicit ZarizeniJedneUlohy(QPrinter& tiskarna) : m_tiskarna(tiskarna) {}
    ~ZarizeniJedneUlohy() override { dokoncit(); }
    ZarizeniJedneUlohy(const ZarizeniJedneUlohy&) = delete;
    ZarizeniJedneUlohy& operator=(const ZarizeniJedneUlohy&) = delete;

    // False when the printer could not be started (e.g. its file cannot be written).
    bool dokoncit() {
        konecDokumentu();
        if (m_painter.isActive())
            return m_painter.end();
        return !m_selhalo;
    }

protected:
    QPainter* zacitStranku(Orientace /*orientace*/) override {
        if (m_painter.isActive()) {
            m_tiskarna.newPage();
            return &m_painter;
        }
        if (m_selhalo || !m_painter.begin(&m_tiskarna)) {
            m_selhalo = true;
            return nullptr;
        }
        return &m_painter;
    }
    void ukoncitStranku() override {}

private:
    QPrinter& m_tiskarna;
    QPainter m_painter;
    bool m_selhalo = false;
};

QPageLayout::Orientation orientaceQt(TiskoveZarizeni::Orientace o) {
    return o == TiskoveZarizeni::Orientace::NaSirku ? QPageLayout::Landscape
                                                    : QPageLayout::Portrait;
}

} // namespace

frmNahledTisku::frmNahledTisku(const ZaznamTisku& zaznam, QPrinter& tiskarna, Dialogy& dialogy,
                               QString slozkaDat, QString nazev, QWidget* rodic)
    : QPrintPreviewDialog(&tiskarna, rodic), m_zaznam(zaznam), m_tiskarna(tiskarna),
      m_dialogy(dialogy), m_slozkaDat(std::move(slozkaDat)), m_nazev(std::move(nazev)) {
    setObjectName(QStringLiteral("frmNahledTisku"));
    setWindowTitle(QStringLiteral("Náhled tisku"));
    drzetNaObrazovce(*this);
    // The print sets the orientation of its pages; the preview's own switch
    // would only be undone at the next repaint.
    const QString naVysku = QCoreApplication::translate("QPrintPreviewDialog", "Portrait");
    const QString naSirku = QCoreApplication::translate("QPrintPreviewDialog", "Landscape");
    QToolBar* lista = findChild<QToolBar*>();
    if (lista) {
        for (QAction* a : lista->actions())
            if (a->text() == naVysku || a->text() == naSirku)
                a->setVisible(false);
        lista->addSeparator();
        QAction* pdf = lista->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                        QStringLiteral("Uložit PDF"));
        pdf->setObjectName(QStringLiteral("cmdUlozitPdf"));
        pdf->setToolTip(QStringLiteral("Uložit stránky do souboru PDF"));
        connect(pdf, &QAction::triggered, this, &frmNahledTisku::ulozitPdf);
    }
    connect(this, &QPrintPreviewDialog::paintRequested, this, &frmNahledTisku::malovat);
    if (const QScreen* obrazovka = QGuiApplication::primaryScreen()) {
        const QRect plocha = obrazovka->availableGeometry();
        resize(plocha.width() * 4 / 5, plocha.height() * 9 / 10);
    }
}

int frmNahledTisku::pocetStran() const {
    const auto* nahled = findChild<QPrintPreviewWidget*>();
    return nahled ? nahled->pageCount() : 0;
}

void frmNahledTisku::malovat(QPrinter* tiskarna) const {
    tiskarna->setPageOrientation(orientaceQt(m_zaznam.orientacePrvniStranky()));
    ZarizeniJedneUlohy zarizeni(*tiskarna);
    prehratZaznam(m_zaznam, zarizeni);
    zarizeni.dokoncit();
}

QString frmNahledTisku::ulozitDoPdf(const QString& cesta) const {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(cesta);
    pdf.setCreator(QStringLiteral("Trasomat"));
    pdf.setPageLayout(m_tiskarna.pageLayout());
    pdf.setPageOrientation(orientaceQt(m_zaznam.orientacePrvniStranky()));
    ZarizeniJedneUlohy zarizeni(pdf);
    prehratZaznam(m_zaznam, zarizeni);
    if (!zarizeni.dokoncit() || !QFileInfo::exists(cesta))
        return duvodChybySouboru(zjistitStavCesty(cesta), PraceSeSouborem::Zapis, 0);
    return {};
}

void frmNahledTisku::ulozitPdf() {
    QDir().mkpath(m_slozkaDat);
    QString cesta =
        m_dialogy.ulozitSoubor(QStringLiteral("Uložit jako PDF"),
                               QDir(m_slozkaDat).filePath(m_nazev + QStringLiteral(".pdf")),
                               QStringLiteral("Dokument PDF (*.pdf)|*.pdf"));
    if (cesta.isEmpty())
        return;
    if (QFileInfo(cesta).suffix().isEmpty())
        cesta += QStringLiteral(".pdf");
    const QString chyba = ulozitDoPdf(cesta);
    if (!chyba.isEmpty()) {
        m_dialogy.chybaSouboru(QStringLiteral("Soubor nelze uložit:\n\n%1\n\n%2")
                                   .arg(QDir::toNativeSeparators(cesta), chyba));
        return;
    }
    m_dialogy.upozorneni(QStringLiteral("Tisk byl uložen do souboru:\n\n") +
                         QDir::toNativeSeparators(cesta));
}
