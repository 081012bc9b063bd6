/*
 * Shows a recorded print in Qt's print preview dialog and lets it be printed or saved as PDF. Each
 * time the preview asks for its pages, malovat() replays the record through ZarizeniJedneUlohy, a
 * device that puts all documents into one QPrinter job. The constructor reshapes the dialog's
 * toolbar: it hides the orientation and page set-up actions, adds a PDF action and reroutes the
 * print action to tisknout(), then sets keys and Tab order. Both of those look actions up by their
 * translated text or object name. ulozitDoPdf() replays the same record into a separate PDF
 * printer that uses the preview printer's page layout.
 */
#include "print/ui/frmNahledTisku.h"

#include "dialogs/Dialogy.h"
#include "dialogs/ui/OknoNaObrazovce.h"
#include "model/AtomickyZapis.h"
#include "model/DuvodChyby.h"
#include "print/SouborTisku.h"
#include "print/ZaznamTisku.h"
#include "print/malovani/MalovaneZarizeni.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <cerrno>

namespace {

// The documents of a record as pages of one job on a printer (or the preview's
// printer, or a PDF), all in the orientation of the first page.
class ZarizeniJedneUlohy final : public MalovaneZarizeni {
public:
    explicit ZarizeniJedneUlohy(QPrinter& tiskarna) : m_tiskarna(tiskarna) {}
    // Ends the job if the owner did not call dokoncit(). After an earlier dokoncit() the painter
    // is already inactive, so nothing is ended twice.
    ~ZarizeniJedneUlohy() override { dokoncit(); }
    ZarizeniJedneUlohy(const ZarizeniJedneUlohy&) = delete;
    ZarizeniJedneUlohy& operator=(const ZarizeniJedneUlohy&) = delete;

    // False when the printer could not be started or finished (e.g. its file
    // cannot be written); cisloChyby() then tells the system's reason, if any.
    bool dokoncit() {
        konecDokumentu();
        if (m_painter.isActive()) {
            // errno is cleared so that a value left by earlier calls is not taken as end()'s
            // reason. A result of 0 means the system gave none.
            errno = 0;
            const bool hotovo = m_painter.end();
            m_cisloChyby = hotovo ? 0 : errno;
            return hotovo;
        }
        // Reached when no page was ever begun, or when begin() failed. Drawing nothing counts as
        // success.
        return !m_selhalo;
    }
    int cisloChyby() const { return m_cisloChyby; }

protected:
    // The orientation is ignored: every page keeps the one the printer was given before the first
    // page, which the callers take from the record's first page.
    QPainter* zacitStranku(Orientace /*orientace*/) override {
        if (m_painter.isActive()) {
            // Later pages continue the open job instead of starting a new one.
            m_tiskarna.newPage();
            return &m_painter;
        }
        // After a failed begin() no later page retries it, so the first failure's errno is the one
        // kept.
        if (m_selhalo)
            return nullptr;
        errno = 0;
        if (!m_painter.begin(&m_tiskarna)) {
            // Taken at once: the file was opened by begin().
            m_cisloChyby = errno;
            m_selhalo = true;
            return nullptr;
        }
        return &m_painter;
    }
    // A page ends only when the next newPage() is called or when dokoncit() ends the painter.
    void ukoncitStranku() override {}

private:
    QPrinter& m_tiskarna;
    QPainter m_painter;
    bool m_selhalo = false;
    int m_cisloChyby = 0;
};

// An action of the dialog's toolbar, known by its (translated) text.
QAction* akceNahledu(const QToolBar& lista, const char* text) {
    // The dialog's own action texts are translated in the QPrintPreviewDialog context, so the
    // English text is translated the same way before comparing. When no action matches, the result
    // is null and callers skip it.
    const QString hledany = QCoreApplication::translate("QPrintPreviewDialog", text);
    for (QAction* a : lista.actions())
        if (a->text() == hledany)
            return a;
    return nullptr;
}

// The button's tool tip names its key.
void popsatKlavesu(QAction& akce, const QKeySequence& klavesa) {
    // The tip is built from the icon text, so it replaces any tip the action had before.
    akce.setToolTip(akce.iconText() + QStringLiteral(" (") +
                    klavesa.toString(QKeySequence::NativeText) + QLatin1Char(')'));
}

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
    // Without the toolbar, none of the toolbar changes, keys or Tab order are made, but the
    // preview still paints. nastavitKlavesy() and nastavitPoradiTabulatoru() are called only
    // inside this check because both dereference the toolbar unchecked.
    QToolBar* lista = findChild<QToolBar*>();
    if (lista) {
        // The print sets the orientation of its pages; the preview's own switches,
        // and the page set-up that holds them, would only be undone at the next repaint.
        for (const char* skryta : {"Portrait", "Landscape", "Page setup"})
            if (QAction* a = akceNahledu(*lista, skryta))
                a->setVisible(false);
        lista->addSeparator();
        QAction* pdf = lista->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                        QStringLiteral("Uložit PDF"));
        pdf->setObjectName(QStringLiteral("cmdUlozitPdf"));
        connect(pdf, &QAction::triggered, this, &frmNahledTisku::ulozitPdf);
        // The dialog's own print would start its file choice wherever the program runs.
        if (QAction* tisk = akceNahledu(*lista, "Print")) {
            tisk->setObjectName(QStringLiteral("cmdTisk"));
            // Drops the dialog's own connections from this action, so a click runs only
            // tisknout().
            disconnect(tisk, nullptr, this, nullptr);
            connect(tisk, &QAction::triggered, this, &frmNahledTisku::tisknout);
        }
        nastavitKlavesy();
        nastavitPoradiTabulatoru();
    }
    // The preview asks for its pages through this signal; without the connection it would show
    // nothing.
    connect(this, &QPrintPreviewDialog::paintRequested, this, &frmNahledTisku::malovat);
    if (const QScreen* obrazovka = QGuiApplication::primaryScreen()) {
        const QRect plocha = obrazovka->availableGeometry();
        // The window opens at a share of the free screen area: with 1920×1040 available pixels it
        // opens at 1536×936.
        resize(plocha.width() * 4 / 5, plocha.height() * 9 / 10);
    }
}

void frmNahledTisku::nastavitKlavesy() {
    QToolBar& lista = *findChild<QToolBar*>();
    const auto nastavit = [](QAction* a, const QList<QKeySequence>& klavesy) {
        if (!a)
            return;
        a->setShortcuts(klavesy);
        // Actions that are not found are skipped. The tool tip names only the first key of the
        // list.
        popsatKlavesu(*a, klavesy.first());
    };
    nastavit(akceNahledu(lista, "Print"), {QKeySequence::Print});
    nastavit(findChild<QAction*>(QStringLiteral("cmdUlozitPdf")), {QKeySequence::Save});
    nastavit(akceNahledu(lista, "Previous page"), {Qt::Key_PageUp});
    nastavit(akceNahledu(lista, "Next page"), {Qt::Key_PageDown});
    nastavit(akceNahledu(lista, "First page"), {Qt::Key_Home});
    nastavit(akceNahledu(lista, "Last page"), {Qt::Key_End});
    // These four view actions are found by their object names rather than their texts.
    nastavit(findChild<QAction*>(QStringLiteral("fitPageAction")), {Qt::CTRL | Qt::Key_0});
    nastavit(findChild<QAction*>(QStringLiteral("singleModeAction")), {Qt::CTRL | Qt::Key_1});
    nastavit(findChild<QAction*>(QStringLiteral("facingModeAction")), {Qt::CTRL | Qt::Key_2});
    nastavit(findChild<QAction*>(QStringLiteral("overviewModeAction")), {Qt::CTRL | Qt::Key_3});

    // The zoom buttons zoom on their click, not through their actions: the keys
    // click them, by actions of their own.
    const QList<std::pair<const char*, QList<QKeySequence>>> zvetseni = {
        {"Zoom in", {QKeySequence::ZoomIn, Qt::CTRL | Qt::Key_Equal}},
        {"Zoom out", {QKeySequence::ZoomOut}},
    };
    for (const auto& [text, klavesy] : zvetseni) {
        QAction* tlacitkova = akceNahledu(lista, text);
        auto* tlacitko =
            tlacitkova ? qobject_cast<QToolButton*>(lista.widgetForAction(tlacitkova)) : nullptr;
        if (!tlacitko)
            continue;
        popsatKlavesu(*tlacitkova, klavesy.first());
        // The key action belongs to the dialog and is added to it, so its shortcut works anywhere
        // in the window. Its object name is the text without spaces, such as "ZoomIn".
        auto* klavesa = new QAction(this);
        klavesa->setObjectName(QString::fromLatin1(text).remove(QLatin1Char(' ')));
        klavesa->setShortcuts(klavesy);
        // click() makes the button run its own zoom handling, exactly as a mouse click would.
        connect(klavesa, &QAction::triggered, tlacitko, &QToolButton::click);
        addAction(klavesa);
    }
}

// Tab goes along the toolbar, left to right, then to the pages.
void frmNahledTisku::nastavitPoradiTabulatoru() {
    QToolBar& lista = *findChild<QToolBar*>();
    QList<QWidget*> poradi;
    for (QAction* a : lista.actions()) {
        QWidget* w = lista.widgetForAction(a);
        // Separators and hidden actions get no Tab stop, which leaves out the three actions the
        // constructor hid.
        if (!w || a->isSeparator() || !a->isVisible())
            continue;
        // Tool buttons are made reachable by Tab.
        if (auto* tlacitko = qobject_cast<QToolButton*>(w))
            tlacitko->setFocusPolicy(Qt::TabFocus);
        // The page number stands in a box with its count.
        if (!(w->focusPolicy() & Qt::TabFocus))
            w = w->findChild<QLineEdit*>();
        // A widget that takes no Tab focus and holds no line edit is left out.
        if (w)
            poradi.append(w);
    }
    if (auto* stranky = findChild<QGraphicsView*>())
        poradi.append(stranky);
    // Chaining neighbours from index 1 makes n-1 calls for n widgets, so zero or one widget sets
    // no order.
    for (qsizetype i = 1; i < poradi.size(); ++i)
        setTabOrder(poradi[i - 1], poradi[i]);
}

int frmNahledTisku::pocetStran() const {
    const auto* nahled = findChild<QPrintPreviewWidget*>();
    // Gives 0 when the preview widget cannot be found.
    return nahled ? nahled->pageCount() : 0;
}

void frmNahledTisku::malovat(QPrinter* tiskarna) const {
    // Orientation and title must be set before the device begins the job, since ZarizeniJedneUlohy
    // ignores the orientation of each page.
    tiskarna->setPageOrientation(orientaceQt(m_zaznam.orientacePrvniStranky()));
    tiskarna->setDocName(m_zaznam.titulek());
    ZarizeniJedneUlohy zarizeni(*tiskarna);
    prehratZaznam(m_zaznam, zarizeni);
    zarizeni.dokoncit();
}

QString frmNahledTisku::ulozitDoPdf(const QString& cesta) const {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(cesta);
    pdf.setCreator(QStringLiteral("Trasomat"));
    pdf.setDocName(m_zaznam.titulek());
    // The layout is copied first and the orientation then overrides it. Size and margins follow
    // the preview's printer, but the record's first page sets the orientation.
    pdf.setPageLayout(m_tiskarna.pageLayout());
    pdf.setPageOrientation(orientaceQt(m_zaznam.orientacePrvniStranky()));
    ZarizeniJedneUlohy zarizeni(pdf);
    prehratZaznam(m_zaznam, zarizeni);
    // A file that is missing after a reported success also counts as a failure. The message uses
    // the path's state and the system reason taken from begin() or end().
    if (!zarizeni.dokoncit() || !QFileInfo::exists(cesta))
        return duvodChybySouboru(zjistitStavCesty(cesta), PraceSeSouborem::Zapis,
                                 zarizeni.cisloChyby());
    return {};
}

void frmNahledTisku::tisknout() {
    // The preview's own printer is used, so the choices made in the dialog apply to the pages the
    // preview prints.
    QPrintDialog dialog(&m_tiskarna, this);
    dialog.setObjectName(QStringLiteral("dlgTisk"));
    // Printed into a file, the pages go where "Tisk" puts its PDFs, under a new name.
    if (auto* soubor = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
        soubor->setText(navrhCestyPdf());
    // Cancelling leaves the preview open and prints nothing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // print() sends the pages again through malovat(), this time to the printer set up in the
    // dialog. The window then closes.
    if (auto* nahled = findChild<QPrintPreviewWidget*>())
        nahled->print();
    accept();
}

QString frmNahledTisku::navrhCestyPdf() const {
    // The time is read at each call, so two proposals made at different seconds can differ.
    return volnaCesta(m_slozkaDat, nazevPdfTisku(m_nazev, QDateTime::currentDateTime()),
                      QStringLiteral(".pdf"));
}

void frmNahledTisku::ulozitPdf() {
    // The folder is created before the save dialog opens, so the proposed path points into an
    // existing folder.
    QDir().mkpath(m_slozkaDat);
    const QString cesta =
        potvrditCestuPdf(m_dialogy.ulozitSoubor(QStringLiteral("Uložit jako PDF"), navrhCestyPdf(),
                                                QStringLiteral("Dokument PDF (*.pdf)|*.pdf")),
                         m_dialogy);
    // An empty path from the confirmation ends here, with nothing written.
    if (cesta.isEmpty())
        return;
    const QString chyba = ulozitDoPdf(cesta);
    if (!chyba.isEmpty()) {
        m_dialogy.selhani(zpravaNelzeUlozit(QDir::toNativeSeparators(cesta), chyba));
        return;
    }
    m_dialogy.upozorneni(QStringLiteral("Tisk byl uložen do souboru:\n\n") +
                         QDir::toNativeSeparators(cesta));
}
