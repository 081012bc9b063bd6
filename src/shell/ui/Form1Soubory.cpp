// The file commands of the main window: new, open, save, close, end, and the
// imports and exports that replace or write out the whole race.
#include "shell/ui/Form1.h"

#include "dialogs/Dialogy.h"
#include "dialogs/ui/PresypaciHodiny.h"
#include "tables/PracovniData.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QTabWidget>

void Form1::NovySoubor() {
    {
        PresypaciHodiny hodiny;
        m_zalozky->setCurrentIndex(0);
        m_prikazy.NovySoubor();
    }
    poNaplneniTabulek();
}

// The busy cursor covers whole commands; their dialogs show the usual cursor.
void Form1::otevritZavod(const std::function<bool()>& otevrit) {
    m_zalozky->setCurrentIndex(0);
    PresypaciHodiny hodiny;
    if (!otevrit())
        return;
    poNaplneniTabulek();
}

void Form1::OtevritSoubor() {
    otevritZavod([this] { return m_prikazy.OtevritSoubor(); });
}

void Form1::poSpusteni(const QString& soubor) {
    nabidnoutObnovu();
    const QString cesta =
        soubor.trimmed().isEmpty() ? QString() : QFileInfo(soubor.trimmed()).absoluteFilePath();
    if (cesta.isEmpty())
        return;
    // One race at a time: a race taken back from the recovery file stays, and
    // the user learns that the race asked for was not opened.
    if (jeZavodOtevren()) {
        const QString obnoveny = m_data.zavod().CestaAktualnihoSouboru.trimmed();
        if (!m_prikazy.zavodMaSoubor() || QFileInfo(obnoveny) != QFileInfo(cesta))
            m_dialogy.upozorneni(
                m_prikazy.zavodMaSoubor()
                    ? QStringLiteral("Závod %1 nebyl otevřen, protože byl obnoven závod %2.")
                          .arg(QFileInfo(cesta).fileName(), QFileInfo(obnoveny).fileName())
                    : QStringLiteral("Závod %1 nebyl otevřen, protože byl obnoven neuložený závod.")
                          .arg(QFileInfo(cesta).fileName()));
        return;
    }
    otevritZavod([this, &cesta] { return m_prikazy.otevritCestu(cesta); });
}

// A save leaves nothing unsaved: the recovery file goes.
void Form1::UlozitSoubor() {
    bool ulozeno = false;
    {
        PresypaciHodiny hodiny;
        ulozeno = m_prikazy.UlozitSoubor();
    }
    if (ulozeno)
        m_obnova.odstranit();
    NastavitTitulek();
}

void Form1::UlozitSouborJako() {
    bool ulozeno = false;
    {
        PresypaciHodiny hodiny;
        ulozeno = m_prikazy.UlozitSouborJako();
    }
    if (ulozeno)
        m_obnova.odstranit();
    NastavitTitulek();
}

void Form1::ZavritSoubor() {
    bool zavreno = false;
    if (jeZavodNaServeru()) {
        zavreno = smiZavritZavodNaServeru(true);
        if (zavreno)
            m_data.zavod().CestaAktualnihoSouboru.clear();
    } else {
        PresypaciHodiny hodiny;
        zavreno = m_prikazy.ZavritSoubor();
    }
    if (zavreno) {
        ukoncitZavod();
        StavBezSouboru();
    }
    NastavitTitulek();
}

bool Form1::smiSkoncit(bool sMoznostiStorno) {
    if (jeZavodNaServeru())
        return smiZavritZavodNaServeru(sMoznostiStorno);
    PresypaciHodiny hodiny;
    return m_prikazy.smiSkoncit(sMoznostiStorno);
}

void Form1::UkoncitProgram() {
    if (jeZavodOtevren() && !smiSkoncit(true))
        return;
    m_ukoncovani = true;
    close();
}

void Form1::closeEvent(QCloseEvent* udalost) {
    // Escape or the frame's button at the question answer nothing: the window
    // and the race stay.
    if (!m_ukoncovani && jeZavodOtevren() && !smiSkoncit(false)) {
        udalost->ignore();
        return;
    }
    m_ukoncovani = false;
    ukoncitZavod();
    udalost->accept();
}

// An import opens its race as New does; a refused file leaves no race open.
void Form1::importovat(FormatImportu format) {
    m_zalozky->setCurrentIndex(0);
    const QString soubor = zvolitSouborImportu(format, m_dialogy, m_prikazy.slozkaProgramu());
    if (soubor.isEmpty())
        return;
    bool prijat = false;
    {
        PresypaciHodiny hodiny;
        prijat = importovatSoubor(format, soubor, m_data, m_dialogy, m_prikazy.cestaNovehoZavodu());
    }
    if (!prijat)
        return;
    // An imported race has never been saved; it is kept as a change is.
    poNaplneniTabulek();
    zapsatObnovu();
}

// The exports rank the records; the results view is refreshed so that it
// shows what the records now hold.
void Form1::exportovat(VysledekExportu (*export_)(Zavod&, const QString&)) {
    VysledekExportu vysledek;
    {
        PresypaciHodiny hodiny;
        vysledek = export_(m_data.zavod(), m_prikazy.slozkaDat());
        obnovitPohledVysledku();
    }
    oznamitExport(vysledek, m_dialogy);
}

void Form1::exportovatHtm() {
    // The results page is made from the results tab, whose opening takes the
    // records from the tables.
    m_zalozky->setCurrentIndex(1);
    exportovat(exportovatHtmDoSlozky);
}

void Form1::exportovatCsv() {
    exportovat(exportovatCsvDoSlozky);
}
