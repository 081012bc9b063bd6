#include "shell/ui/Form1.h"

#include "model/Hodiny.h"
#include "model/SouborZavodu.h"
#include "model/Zavod.h"
#include "print/ui/SystemovaTiskarna.h"
#include "tables/PracovniData.h"
#include "tables/StavZavodu.h"
#include "web/ui/frmVysledkyNaSiti.h"

#include <memory>

void Form1::vysledkyNaSiti() {
    if (!m_web)
        m_web = std::make_unique<ZverejneniZavodu>();
    SystemovaTiskarna tiskarna(m_dialogy, m_prikazy.slozkaDat());
    frmVysledkyNaSiti okno(
        *m_web, m_dialogy, tiskarna, m_data.zavod().Informace.NazevZavodu,
        [this] { zverejnitZavod(); }, this);
    okno.exec();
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
