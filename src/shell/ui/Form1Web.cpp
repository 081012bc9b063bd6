#include "shell/ui/Form1.h"

#include "model/Hodiny.h"
#include "model/SouborZavodu.h"
#include "model/Zavod.h"
#include "print/ui/SystemovaTiskarna.h"
#include "tables/PracovniData.h"
#include "tables/StavZavodu.h"
#include "web/ui/frmVysledkyNaSiti.h"

#include <QLabel>
#include <QStatusBar>
#include <memory>

namespace {

// How long the status bar tells that the server stopped with its race.
constexpr int ZpravaOZastaveniMs = 15000;

} // namespace

void Form1::vytvoritWeb() {
    m_stavWebu = new QLabel(statusBar());
    m_stavWebu->setObjectName(QStringLiteral("stbStatusBarWeb"));
    // After the server panel, before the lock keys.
    statusBar()->insertPermanentWidget(2, m_stavWebu);
    m_stavWebu->setVisible(false);
}

void Form1::vysledkyNaSiti() {
    if (!m_web)
        m_web = std::make_unique<ZverejneniZavodu>();
    SystemovaTiskarna tiskarna(m_dialogy, m_prikazy.slozkaDat());
    frmVysledkyNaSiti okno(
        *m_web, m_dialogy, tiskarna, m_data.zavod().Informace.NazevZavodu,
        [this] { zverejnitZavod(); }, this);
    okno.exec();
    aktualizovatStavWebu();
}

// The race as a save would write it, so that the pages show what the tables
// show; a state the server has already is not rendered again.
void Form1::zverejnitZavod() {
    if (!m_web || !m_web->bezi() || !jeZavodOtevren())
        return;
    auto zavod = std::make_unique<Zavod>();
    if (zavodZBajtu(stavZavodu(m_data), *zavod))
        m_web->zverejnit(*zavod, m_hodiny.ted());
}

// Another race is never served unasked: the next one is started anew from the
// menu, after its own question before it goes out to a network.
void Form1::zastavitWeb() {
    if (!m_web || !m_web->bezi())
        return;
    m_web->zastavit();
    aktualizovatStavWebu();
    statusBar()->showMessage(
        QStringLiteral("Zavřením závodu se zastavil i server výsledků na síti."),
        ZpravaOZastaveniMs);
}

void Form1::aktualizovatStavWebu() {
    const bool bezi = m_web && m_web->bezi();
    m_stavWebu->setText(bezi ? QStringLiteral("Web: ") + m_web->url() : QString());
    m_stavWebu->setToolTip(bezi ? QStringLiteral("Výsledky závodu jsou na síti na adrese %1. "
                                                 "Server se zastaví se zavřením závodu.")
                                      .arg(m_web->url())
                                : QString());
    m_stavWebu->setVisible(bezi);
}
