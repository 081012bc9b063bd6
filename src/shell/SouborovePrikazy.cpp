/*
 * Carries out the open, save, save-as and close commands for the race file, asking the user
 * through Dialogy and stamping locks and backups with the time from Hodiny. Opening first asks
 * zamknoutKOtevreni how the file may be used: held, read-only, as a copy or not at all. It then
 * takes the file's fingerprint and reads the race into PracovniData. Every save goes through
 * zapsatDo, which locks a new path, compares the stored fingerprint with the file on disk and
 * writes with a backup. The held lock, the read-only and recovered flags and the fingerprint are
 * shared by these calls, and uvolnitZavod clears all four together.
 */
#include "shell/SouborovePrikazy.h"

#include "dialogs/Dialogy.h"
#include "model/AtomickyZapis.h"
#include "model/DuvodChyby.h"
#include "model/Hodiny.h"
#include "model/OpakovanaId.h"
#include "model/SlozkaDat.h"
#include "model/SouborZavodu.h"
#include "model/VychoziZavod.h"
#include "model/ZalohySouboru.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QDir>
#include <QFileInfo>

const QString SouborovePrikazy::FiltrSouboruZavodu = QStringLiteral("Soubory závodu (*.dat)|*.dat");
const QString SouborovePrikazy::OtazkaNaUlozeni =
    QStringLiteral("Mají se provedené změny v souboru uložit?");

namespace {

// UlozitSoubor treats a current path ending with this as a race with no file of its own and asks
// for a path instead of writing there.
const QString KonecNovehoSouboru = QStringLiteral("New.dat");
const QString Upozorneni = QStringLiteral("Upozornění");

// The three answers are mapped in zamknoutKOtevreni: Ano gives read-only, Ne gives a copy,
// anything else cancels.
QString otazkaOtevrenoJinde(const QString& cesta, const std::optional<DrzitelZamku>& drzitel) {
    return QStringLiteral("Závod je otevřen v jiné kopii programu:\n\n%1\n\n%2\n\n"
                          "Otevřít ho jen pro čtení?\n\n"
                          "Ano: jen pro čtení, uložit ho půjde jen pod jiným jménem.\n"
                          "Ne: jako kopii, nový neuložený závod.\n"
                          "Storno: neotevírat.")
        .arg(cesta, popisDrzitele(drzitel));
}

// A lock whose holder cannot be read (empty drzitel) gets its own wording, since there is no
// holder to describe.
QString otazkaPrevzeti(const QString& cesta, const std::optional<DrzitelZamku>& drzitel) {
    if (!drzitel)
        return QStringLiteral("Soubor závodu je zamčený poškozeným zámkem:\n\n%1\n\n"
                              "Nelze zjistit, kdo závod otevřel. Převzít zámek?")
            .arg(cesta);
    return QStringLiteral("Soubor závodu zůstal zamčený kopií programu, která už neběží:\n\n"
                          "%1\n\n%2\n\nPřevzít zámek?")
        .arg(cesta, popisDrzitele(drzitel));
}

// The answers are handled in zapsatDo: Ano goes to the save dialog, Ne overwrites the changed
// file, anything else cancels the save.
QString otazkaZmeny(const QString& cesta) {
    return QStringLiteral("Soubor závodu mezitím změnil jiný program nebo jiná kopie tohoto "
                          "programu:\n\n%1\n\n"
                          "Uložit závod pod jiným jménem?\n\n"
                          "Ano: uložit pod jiným jménem.\n"
                          "Ne: přesto soubor přepsat; jeho změněný obsah zůstane mezi zálohami.\n"
                          "Storno: neukládat.")
        .arg(cesta);
}

} // namespace

SouborovePrikazy::SouborovePrikazy(PracovniData& data, Dialogy& dialogy, Hodiny& hodiny,
                                   QString slozkaProgramu)
    : m_data(data), m_dialogy(dialogy), m_hodiny(hodiny),
      m_slozkaProgramu(std::move(slozkaProgramu)) {}

SouborovePrikazy::~SouborovePrikazy() = default;

QString SouborovePrikazy::titulek(const QString& cesta, bool jenProCteni, bool obnovenyNeulozeny) {
    const QString c = cesta.trimmed();
    if (c.isEmpty())
        return QStringLiteral("Trasomat");
    return QStringLiteral("Trasomat - ") + c +
           (jenProCteni ? QStringLiteral(" (jen pro čtení)") : QString()) +
           (obnovenyNeulozeny ? QStringLiteral(" (obnovený, neuložený)") : QString());
}

QString SouborovePrikazy::titulekServeru(const QString& zavod, const QString& hostitel,
                                         const QString& pracoviste) {
    return QStringLiteral("Trasomat - %1 na %2 (%3)").arg(zavod, hostitel, pracoviste);
}

QString SouborovePrikazy::titulek() const {
    return titulek(m_data.zavod().CestaAktualnihoSouboru, m_jenProCteni, m_obnovenyNeulozeny);
}

QString SouborovePrikazy::slozkaDat() const {
    return umisteniDat(m_slozkaProgramu).slozkaDat;
}

QString SouborovePrikazy::slozkaDialogu() const {
    return umisteniDat(m_slozkaProgramu).slozkaDialogu;
}

QString SouborovePrikazy::cestaNovehoZavodu() const {
    return ::cestaNovehoZavodu(m_slozkaProgramu);
}

// True exactly while a lock is held or the race was opened read-only; a new race or one opened as
// a copy has neither.
bool SouborovePrikazy::zavodMaSoubor() const {
    return m_zamek || m_jenProCteni;
}

// Destroying the lock frees the file, and the fingerprint goes with it, so no later save compares
// against a file this copy no longer holds.
void SouborovePrikazy::uvolnitZavod() {
    m_zamek.reset();
    m_jenProCteni = false;
    m_obnovenyNeulozeny = false;
    m_otisk.reset();
}

// The previous file's lock is released before the path is replaced by the new-race path.
void SouborovePrikazy::NovySoubor() {
    uvolnitZavod();
    Zavod& zavod = m_data.zavod();
    zavod.CestaAktualnihoSouboru = cestaNovehoZavodu();
    naplnitVychozimiHodnotami(zavod, m_data.nahoda());
    NaplnitTabulky(m_data);
}

bool SouborovePrikazy::OtevritSoubor() {
    const QString cesta =
        m_dialogy.otevritSoubor(QStringLiteral("Otevřít"), slozkaDialogu(), FiltrSouboruZavodu)
            .trimmed();
    // A blank or cancelled dialog counts as no choice, and nothing is opened.
    if (cesta.isEmpty())
        return false;
    return otevritCestu(cesta);
}

// On Ano, pokus is overwritten by the takeover's result, so callers must read pokus.stav again;
// true means only that the user agreed, not that the takeover succeeded.
bool SouborovePrikazy::prevzitOpusteny(const QString& cesta, ZamekZavodu::Pokus& pokus) {
    const auto odpoved = m_dialogy.zprava(otazkaPrevzeti(cesta, pokus.drzitel), Upozorneni,
                                          Dialogy::Ikona::Otazka, Dialogy::Tlacitka::AnoNe);
    if (odpoved != Dialogy::Odpoved::Ano)
        return false;
    pokus = ZamekZavodu::prevzit(cesta, pokus.nalezeny, m_hodiny.ted());
    return true;
}

// Returns Zamceno both for a lock now held and for a path that is no file; the second lets
// otevritZavod report its own error.
SouborovePrikazy::Pristup SouborovePrikazy::zamknoutKOtevreni(const QString& cesta) {
    // What is no file is refused by the reading, with its own message.
    if (!QFileInfo(cesta).isFile())
        return Pristup::Zamceno;
    // Zamceno keeps the lock and Chyba opens read-only after a message. DrziJiny, or Opusteny
    // still left after a refused takeover, goes on to the question below.
    ZamekZavodu::Pokus pokus = ZamekZavodu::zamknout(cesta, m_hodiny.ted());
    // When the user refuses, pokus stays Opusteny and is then treated like a lock another copy
    // holds.
    if (pokus.stav == ZamekZavodu::Stav::Opusteny)
        prevzitOpusteny(cesta, pokus);
    switch (pokus.stav) {
    case ZamekZavodu::Stav::Zamceno:
        m_zamek = std::move(pokus.zamek);
        return Pristup::Zamceno;
    case ZamekZavodu::Stav::Chyba:
        m_dialogy.selhani(QStringLiteral("Soubor závodu nelze zamknout pro zápis:\n\n%1\n\n%2\n\n"
                                         "Závod se otevře jen pro čtení.")
                              .arg(cesta, pokus.chyba));
        return Pristup::JenProCteni;
    case ZamekZavodu::Stav::DrziJiny:
    case ZamekZavodu::Stav::Opusteny:
        break;
    }
    switch (m_dialogy.zprava(otazkaOtevrenoJinde(cesta, pokus.drzitel), Upozorneni,
                             Dialogy::Ikona::Otazka, Dialogy::Tlacitka::AnoNeStorno)) {
    case Dialogy::Odpoved::Ano:
        return Pristup::JenProCteni;
    case Dialogy::Odpoved::Ne:
        return Pristup::Kopie;
    // Storno, or any other answer such as closing the dialog, cancels the opening.
    default:
        return Pristup::Zruseno;
    }
}

bool SouborovePrikazy::otevritCestu(const QString& cesta) {
    const Pristup pristup = zamknoutKOtevreni(cesta);
    if (pristup == Pristup::Zruseno)
        return false;
    // Taken before the reading: a change in between is asked about at the
    // save, never missed.
    const std::optional<OtiskSouboru> otisk = zjistitOtisk(cesta);
    const OtevrenyZavod otevreny = otevritZavod(cesta, m_data.zavod(), m_data.nahoda());
    if (!otevreny.chyba.isEmpty()) {
        // A failed read drops any lock just taken, so the file is not left held for a race that
        // was not opened.
        m_zamek.reset();
        m_dialogy.selhani(otevreny.chyba);
        return false;
    }
    m_jenProCteni = pristup == Pristup::JenProCteni;
    m_otisk.reset();
    // A copy gets the new-race path and no fingerprint, so its first save asks for a name and
    // never checks the original file.
    if (pristup == Pristup::Kopie) {
        m_data.zavod().CestaAktualnihoSouboru = cestaNovehoZavodu();
    } else {
        m_data.zavod().CestaAktualnihoSouboru = cesta;
        m_otisk = otisk;
    }
    // Leftovers of interrupted writes are removed only when this copy holds the file's lock;
    // read-only and copy openings leave them.
    if (m_zamek)
        odstranitNedokonceneZapisy(cesta, VelikostSouboruZavodu);
    NaplnitTabulky(m_data);
    // The reading reports how many patrols it renumbered; the user is told only when there was at
    // least one.
    if (otevreny.precislovanychHlidek > 0)
        m_dialogy.upozorneni(zpravaOPrecislovani(otevreny.precislovanychHlidek));
    return true;
}

void SouborovePrikazy::prevzitObnovenyZavod(const QString& cesta) {
    uvolnitZavod();
    ZamekZavodu::Pokus pokus = ZamekZavodu::zamknout(cesta, m_hodiny.ted());
    // A refused takeover is turned into Chyba. Together with DrziJiny, which is only announced, it
    // ends in the read-only branch below.
    if (pokus.stav == ZamekZavodu::Stav::Opusteny && !prevzitOpusteny(cesta, pokus))
        pokus.stav = ZamekZavodu::Stav::Chyba;
    else if (pokus.stav == ZamekZavodu::Stav::DrziJiny)
        m_dialogy.upozorneni(QStringLiteral("Závod je otevřen v jiné kopii programu:\n\n%1\n\n%2"
                                            "\n\nObnovený závod půjde uložit jen pod jiným "
                                            "jménem.")
                                 .arg(cesta, popisDrzitele(pokus.drzitel)));
    // Every state other than Zamceno leaves the race read-only, so its next save goes through the
    // save dialog.
    if (pokus.stav == ZamekZavodu::Stav::Zamceno) {
        m_zamek = std::move(pokus.zamek);
        // Changes made to the file after now are told before a save.
        m_otisk = zjistitOtisk(cesta);
    } else {
        m_jenProCteni = true;
    }
}

bool SouborovePrikazy::UlozitSoubor() {
    const QString cesta = m_data.zavod().CestaAktualnihoSouboru.trimmed();
    // Example: a race at a path ending with "New.dat", or opened read-only, goes to the save
    // dialog; any other race is written in place.
    if (m_jenProCteni || cesta.endsWith(KonecNovehoSouboru))
        return UlozitSouborJako();
    return zapsatDo(cesta);
}

bool SouborovePrikazy::UlozitSouborJako() {
    const QString cesta =
        m_dialogy.ulozitSoubor(QStringLiteral("Uložit jako"), slozkaDialogu(), FiltrSouboruZavodu)
            .trimmed();
    if (cesta.isEmpty())
        return false;
    return zapsatDo(cesta);
}

bool SouborovePrikazy::otiskSeZmenil(const QString& cesta) const {
    // Only a save back to the current path with a stored fingerprint is checked; saving to another
    // path never asks.
    if (!m_otisk || cesta != m_data.zavod().CestaAktualnihoSouboru.trimmed())
        return false;
    // A file gone or unreadable holds no one's changes; the write tells its own failure.
    const std::optional<OtiskSouboru> ted = zjistitOtisk(cesta);
    return ted && *ted != *m_otisk;
}

bool SouborovePrikazy::zapsatDo(const QString& cesta) {
    // The tables are copied into the records first, so the bytes written hold the latest edits.
    UlozitTabulkyDoZaznamu(m_data);
    const QString slozka = QFileInfo(cesta).absolutePath();
    // The data folder is created when it is first needed.
    if (QDir(slozka) == QDir(slozkaDat())) {
        if (const QString duvod = vytvoritSlozku(slozka); !duvod.isEmpty()) {
            m_dialogy.selhani(
                QStringLiteral("Složku nelze vytvořit:\n\n%1\n\n%2").arg(slozka, duvod));
            return false;
        }
    }

    std::unique_ptr<ZamekZavodu> novyZamek;
    // A lock is taken whenever the target is not the path already held, as in save-as. It waits in
    // novyZamek and replaces m_zamek only after a successful write, so a failed save keeps the old
    // file held.
    if (!m_zamek || m_zamek->cestaZavodu() != cesta) {
        ZamekZavodu::Pokus pokus = ZamekZavodu::zamknout(cesta, m_hodiny.ted());
        // A refused takeover ends the save with no further message; an agreed one is checked again
        // by the tests below.
        if (pokus.stav == ZamekZavodu::Stav::Opusteny && !prevzitOpusteny(cesta, pokus))
            return false;
        if (pokus.stav == ZamekZavodu::Stav::Chyba) {
            m_dialogy.selhani(zpravaNelzeUlozit(cesta, pokus.chyba));
            return false;
        }
        // Any state still other than Zamceno means another copy holds the target.
        if (pokus.stav != ZamekZavodu::Stav::Zamceno) {
            m_dialogy.selhani(zpravaNelzePrepsat(cesta, pokus.drzitel) +
                              QStringLiteral("\n\nUložte závod pod jiným jménem."));
            return false;
        }
        novyZamek = std::move(pokus.zamek);
    }

    if (otiskSeZmenil(cesta)) {
        switch (m_dialogy.zprava(otazkaZmeny(cesta), Upozorneni, Dialogy::Ikona::Varovani,
                                 Dialogy::Tlacitka::AnoNeStorno)) {
        case Dialogy::Odpoved::Ano:
            return UlozitSouborJako();
        case Dialogy::Odpoved::Ne:
            break;
        default:
            return false;
        }
    }

    odstranitNedokonceneZapisy(cesta, VelikostSouboruZavodu);
    const QByteArray bajty = zavodNaBajty(m_data.zavod());
    const VysledekUlozeni vysledek = ulozitSeZalohou(cesta, bajty, m_hodiny.ted());
    if (!vysledek.chyba.isEmpty()) {
        m_dialogy.selhani(zpravaNelzeUlozit(cesta, vysledek.chyba));
        return false;
    }
    // Only now, with the file written, does the new lock replace the old one, and the old lock
    // object is destroyed here.
    if (novyZamek)
        m_zamek = std::move(novyZamek);
    m_jenProCteni = false;
    m_obnovenyNeulozeny = false;
    m_data.zavod().CestaAktualnihoSouboru = cesta;
    // The fingerprint comes from the bytes just written and the file's new time, so the next save
    // compares against what this copy wrote.
    m_otisk = otiskBajtu(bajty, QFileInfo(cesta).lastModified());
    // A failed backup does not undo the save: it is reported and true is still returned.
    if (!vysledek.chybaZalohy.isEmpty())
        m_dialogy.selhani(
            QStringLiteral("Soubor byl uložen, ale záložní kopii jeho předchozího obsahu nelze "
                           "vytvořit:\n\n%1\n\n%2")
                .arg(slozkaZaloh(cesta), vysledek.chybaZalohy));
    return true;
}

bool SouborovePrikazy::ZavritSoubor() {
    const auto odpoved = m_dialogy.zprava(OtazkaNaUlozeni, Upozorneni, Dialogy::Ikona::Varovani,
                                          Dialogy::Tlacitka::AnoNeStorno);
    // Ano saves first, and a failed or redirected-then-cancelled save keeps the race open; Ne
    // closes without saving.
    if (odpoved == Dialogy::Odpoved::Storno)
        return false;
    if (odpoved == Dialogy::Odpoved::Ano && !UlozitSoubor())
        return false;
    m_data.zavod().CestaAktualnihoSouboru.clear();
    uvolnitZavod();
    return true;
}

bool SouborovePrikazy::smiSkoncit(bool sMoznostiStorno) {
    const auto odpoved = m_dialogy.zprava(OtazkaNaUlozeni, Upozorneni, Dialogy::Ikona::Varovani,
                                          sMoznostiStorno ? Dialogy::Tlacitka::AnoNeStorno
                                                          : Dialogy::Tlacitka::AnoNe);
    if (odpoved == Dialogy::Odpoved::Storno)
        return false;
    if (odpoved == Dialogy::Odpoved::Ano)
        return UlozitSoubor();
    return true;
}
