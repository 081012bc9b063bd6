// The no-race state's panel of first steps and the races last opened.
#include "shell/ui/Form1.h"

#include "shell/ui/NabidkaNaposledyOtevrenych.h"
#include "shell/ui/UvodniPanel.h"
#include "tables/PracovniData.h"

#include <QFileInfo>

void Form1::vytvoritUvod() {
    m_nabidkaNaposledy = new NabidkaNaposledyOtevrenych(
        m_naposledy, *menu(QStringLiteral("mnuSouborNaposledyOtevrene")));
    connect(m_nabidkaNaposledy, &NabidkaNaposledyOtevrenych::otevrit, this,
            &Form1::otevritNaposledy);
    m_uvod = new UvodniPanel(
        *akce(QStringLiteral("mnuSouborNovy")), *akce(QStringLiteral("mnuSouborOtevrit")),
        *akce(QStringLiteral("mnuSouborPripojitKServeru")),
        *akce(QStringLiteral("mnuNapovedaPrirucka")), m_nabidkaNaposledy->akce(), this);
}

// As "Otevřít" opens the chosen file, with the same questions.
void Form1::otevritNaposledy(const QString& cesta) {
    // One race at a time, as for "Otevřít".
    if (jeZavodOtevren())
        return;
    otevritZavod([this, &cesta] { return m_prikazy.otevritCestu(cesta); });
}

void Form1::zapamatovatOtevreny() {
    const QString cesta = m_data.zavod().CestaAktualnihoSouboru.trimmed();
    if (!m_prikazy.zavodMaSoubor() || cesta.isEmpty() || !m_nabidkaNaposledy)
        return;
    m_naposledy.zaznamenat(QFileInfo(cesta).absoluteFilePath());
    m_nabidkaNaposledy->obnovit();
}
