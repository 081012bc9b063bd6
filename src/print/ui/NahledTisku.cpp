/*
 * Lets print commands draw into a fresh ZaznamTisku and, when the record holds a page, opens the
 * preview window over it. The window gets a QPrinter that is kept from one preview to the next.
 * Text widths come from the given measure, by default the A4 font metrics with the common printer
 * margin, so centred texts sit as they would on paper.
 */
#include "print/ui/NahledTisku.h"

#include "print/OkrajTiskarny.h"
#include "print/malovani/MalovaneZarizeni.h"
#include "print/ui/frmNahledTisku.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrinter>

namespace {

int sirkaNaStranceNahledu(const Pismo& pismo, const QString& text,
                          TiskoveZarizeni::Orientace orientace, int sirkaStranky) {
    return MalovaneZarizeni::sirkaTextuNaA4(pismo, text, orientace, sirkaStranky,
                                            BeznyOkrajTiskarnyMm);
}

} // namespace

NahledTisku::NahledTisku(Dialogy& dialogy, QString slozkaDat, ZaznamTisku::Mereni mereni)
    : m_dialogy(dialogy), m_slozkaDat(std::move(slozkaDat)),
      m_mereni(mereni ? std::move(mereni) : ZaznamTisku::Mereni(sirkaNaStranceNahledu)),
      m_zaznam(std::make_unique<ZaznamTisku>(m_mereni)) {}

NahledTisku::~NahledTisku() = default;

TiskoveZarizeni& NahledTisku::zacitTisk(const QString& nazev) {
    m_nazev = nazev;
    // Each command gets a new record; the previous one, and what zaznam() returned, is dropped.
    m_zaznam = std::make_unique<ZaznamTisku>(m_mereni);
    return *m_zaznam;
}

void NahledTisku::dokoncitTisk() {
    if (m_zaznam->pocetStranek() == 0)
        return;
    if (!m_tiskarna) {
        // Created on the first shown preview as A4 portrait with the common margins; after that,
        // whatever was chosen for it stays.
        m_tiskarna = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_tiskarna->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                              QMarginsF(BeznyOkrajTiskarnyMm, BeznyOkrajTiskarnyMm,
                                                        BeznyOkrajTiskarnyMm, BeznyOkrajTiskarnyMm),
                                              QPageLayout::Millimeter));
    }
    // The active modal window, usually the print window, is preferred as parent over the active
    // window.
    QWidget* rodic = QApplication::activeModalWidget();
    if (!rodic)
        rodic = QApplication::activeWindow();
    frmNahledTisku okno(*m_zaznam, *m_tiskarna, m_dialogy, m_slozkaDat, m_nazev, rodic);
    okno.exec();
}
