// The race on a server: connecting, opening and storing a race there, every
// change of this desk sent as it is made, the other desks' changes taken in
// as they come, and the desk's work going on while the server cannot be
// reached.
//
// The desk keeps working on its own records and tables, exactly as with a
// race file; what goes to the server is the whole-race state after each
// command (the bytes a save writes), of which the server stores the rows that
// changed. Another desk's change comes in as a whole-race state too and is put
// into the records and tables as an undo step is put back, keeping what this
// desk's user looks at and types.
#include "shell/ui/Form1.h"

#include "dialogs/Dialogy.h"
#include "dialogs/ui/PresypaciHodiny.h"
#include "results/ui/RamecPohleduVysledku.h"
#include "results/ui/StranaVysledkoveListiny.h"
#include "server/PracovisteNaServeru.h"
#include "server/PrenosZmen.h"
#include "server/ZpravyKonfliktu.h"
#include "shell/UlozenePripojeni.h"
#include "shell/ui/frmHistorieZmen.h"
#include "shell/ui/frmPripojeniKServeru.h"
#include "startlist/ui/StranaStartovniListiny.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"
#include "tables/StavZavodu.h"
#include "tables/ui/TabulkaMrizky.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <utility>

namespace {

const QString Upozorneni = QStringLiteral("Upozornění");

// A command that asks nothing and may simply run again on the state another
// desk has just written: the orderings and the ranking. Any other command
// meeting another desk's write asks about each patrol instead.
bool lzeOpakovat(const QString& nazev) {
    return nazev.startsWith(QLatin1String("mnuStartovniListinaSeraditPodle")) ||
           nazev == QLatin1String("mnuStartovniListinaSetriditNahodne") ||
           nazev == QLatin1String("mnuVysledkovaListinaSetridit");
}

QString pocetZmen(int n) {
    if (n == 1)
        return QStringLiteral("čeká 1 změna");
    if (n >= 2 && n <= 4)
        return QStringLiteral("čekají %1 změny").arg(n);
    return QStringLiteral("čeká %1 změn").arg(n);
}

int pocetRadku(const RozdilStavu& rozdil) {
    return static_cast<int>(rozdil.radky.size()) + (rozdil.poradi ? 1 : 0);
}

// What the user looks at in one table: the highlighted patrols by ID and the
// scroll position.
struct PohledTabulky {
    QString idAktualni;
    QString idKonce;
    int sloupec = 0;
    int sloupecKonce = 0;
    int svisle = 0;
    int vodorovne = 0;
};

int radekSId(const Mrizka& m, int sloupecId, const QString& id) {
    if (id.isEmpty())
        return 0;
    for (int r = 1; r < m.pocetRadku(); ++r)
        if (m.text(r, sloupecId) == id)
            return r;
    return 0;
}

PohledTabulky zapamatovat(const Mrizka& m, int sloupecId, const TabulkaMrizky* tabulka) {
    return {m.text(m.aktualniRadek(), sloupecId).trimmed(),
            m.text(m.radekKonceVyberu(), sloupecId).trimmed(),
            m.aktualniSloupec(),
            m.sloupecKonceVyberu(),
            tabulka->verticalScrollBar()->value(),
            tabulka->horizontalScrollBar()->value()};
}

void obnovitVyber(Mrizka& m, int sloupecId, const PohledTabulky& p) {
    const int r = radekSId(m, sloupecId, p.idAktualni);
    if (r < 1)
        return;
    const int konec = radekSId(m, sloupecId, p.idKonce);
    m.nastavVyber(r, p.sloupec, konec > 0 ? konec : r, p.sloupecKonce);
}

void obnovitPosun(TabulkaMrizky* tabulka, const PohledTabulky& p) {
    tabulka->verticalScrollBar()->setValue(p.svisle);
    tabulka->horizontalScrollBar()->setValue(p.vodorovne);
}

} // namespace

void Form1::vytvoritServer() {
    m_server = new PracovisteNaServeru(this);
    m_stavServeru = new QLabel(statusBar());
    m_stavServeru->setObjectName(QStringLiteral("stbStatusBarServer"));
    // Beside the count of patrols, before the lock keys: permanent widgets are
    // counted after the one ordinary widget.
    statusBar()->insertPermanentWidget(1, m_stavServeru);
    m_stavServeru->setVisible(false);
    // A take-in that had to wait (a window over the main one) tries again soon.
    m_odlozenePrevzeti = new QTimer(this);
    m_odlozenePrevzeti->setSingleShot(true);
    m_odlozenePrevzeti->setInterval(300);
    connect(m_odlozenePrevzeti, &QTimer::timeout, this, [this] {
        if (m_server->spojeni() == PracovisteNaServeru::Spojeni::Pripojeno &&
            !m_server->neodeslane(stavDesky()).prazdny() && !m_zapisNaServer)
            poObnoveniSpojeni();
        else
            prevzitZeServeru();
    });
    connect(m_server, &PracovisteNaServeru::stavZmenen, this, &Form1::aktualizovatStavServeru);
    // The history of a patrol is also in the context menu of both tables, on
    // a server race (aktualizovatStavServeru).
    QAction* historie = akce(QStringLiteral("mnuUpravyHistorieZmen"));
    historie->setEnabled(false);
    for (TabulkaMrizky* tabulka : {m_stranaStartovni->grid(), m_stranaVysledkova->grid()})
        tabulka->addAction(historie);
    connect(m_server, &PracovisteNaServeru::zmenaNaServeru, this, &Form1::prevzitZeServeru);
    connect(m_server, &PracovisteNaServeru::spojeniZtraceno, this, &Form1::poZtrateSpojeni);
    connect(m_server, &PracovisteNaServeru::spojeniObnoveno, this, &Form1::poObnoveniSpojeni);
    // A patrol confirmed after another desk changed it since its editing began
    // is a conflict, though this desk took that change in meanwhile.
    connect(&m_data.startovniListina(), &Mrizka::povolenoZmeneno, this, [this](bool povoleno) {
        sledovatUpravu(m_upravaStartovni, povoleno,
                       m_stranaStartovni->zadani().idUpravovaneHlidky());
    });
    connect(&m_data.vysledkovaListina(), &Mrizka::povolenoZmeneno, this, [this](bool povoleno) {
        sledovatUpravu(m_upravaVysledku, povoleno,
                       m_stranaVysledkova->zadani().idZpracovavaneHlidky());
    });
}

bool Form1::jeZavodNaServeru() const {
    return m_server && m_server->maZavod();
}

QByteArray Form1::stavDesky() const {
    if (!jeZavodNaServeru())
        return stavZavodu(m_data);
    // Alike with what the server puts together, so that states compare by
    // their rows and not by leftovers in unused slots. A patrol being added
    // is neither sent nor an undo step until its OK.
    const qint32 rozepsana = rozepsanaHlidka();
    return rozepsana != 0 ? bezHlidky(stavZavodu(m_data), rozepsana)
                          : sjednotitStav(stavZavodu(m_data));
}

qint32 Form1::rozepsanaHlidka() const {
    const ZadaniHlidky& zadani = m_stranaStartovni->zadani();
    if (zadani.rezim() != RezimZadani::Upravy)
        return 0;
    // Its row holds nothing but its ID until OK writes it: every row filled
    // from the records or confirmed has at least its start time.
    const Mrizka& stl = m_data.startovniListina();
    const int r = radekSId(stl, Stl::ID, QString::number(zadani.idUpravovaneHlidky()));
    return r > 0 && stl.text(r, Stl::CasStart).trimmed().isEmpty() ? zadani.idUpravovaneHlidky()
                                                                   : 0;
}

void Form1::sledovatUpravu(qint32& upravovana, bool povoleno, qint32 id) {
    if (!jeZavodNaServeru())
        return;
    if (!povoleno) {
        upravovana = id;
        m_server->zacitUpravu(id);
        return;
    }
    // The confirmation that ended the editing is written right after this.
    if (const qint32 konec = std::exchange(upravovana, 0); konec != 0)
        QTimer::singleShot(0, this, [this, konec] {
            if (m_upravaStartovni != konec && m_upravaVysledku != konec)
                m_server->ukoncitUpravu(konec);
        });
}

void Form1::pripojitKServeru() {
    if (jeZavodOtevren())
        return;
    frmPripojeniKServeru okno(frmPripojeniKServeru::Ucel::Otevrit, *m_server, m_dialogy,
                              nacistPripojeni(m_nastaveni), {}, this);
    if (okno.exec() != QDialog::Accepted) {
        m_server->zavrit();
        return;
    }
    ulozitPripojeni(m_nastaveni, okno.pripojeni());
    otevritZavodNaServeru(okno.nazevZavodu());
}

bool Form1::otevritZavodNaServeru(const QString& nazev) {
    QByteArray stav;
    QString chyba;
    {
        PresypaciHodiny hodiny;
        chyba = m_server->otevritZavod(nazev, stav);
    }
    if (!chyba.isEmpty()) {
        m_server->zavrit();
        m_dialogy.selhani(QStringLiteral("Závod ze serveru nelze otevřít.\n\n") + chyba);
        return false;
    }
    {
        PresypaciHodiny hodiny;
        m_zalozky->setCurrentIndex(0);
        m_prikazy.uvolnitZavod();
        // In the server's order: sorting here would be a change of this desk.
        obnovitStavZavodu(m_data, stav);
        // No file yet: the first "Uložit" asks for one, as for a new race.
        m_data.zavod().CestaAktualnihoSouboru = m_prikazy.cestaNovehoZavodu();
    }
    m_vypadekOhlasen = false;
    poNaplneniTabulek();
    aktualizovatStavServeru();
    return true;
}

void Form1::nahratNaServer() {
    if (!jeZavodOtevren())
        return;
    if (jeZavodNaServeru()) {
        m_dialogy.upozorneni(
            QStringLiteral("Závod už je na serveru jako „%1“.").arg(m_server->precteny().nazev));
        return;
    }
    const QString cesta = m_data.zavod().CestaAktualnihoSouboru.trimmed();
    const QString nazev =
        m_prikazy.zavodMaSoubor() ? QFileInfo(cesta).completeBaseName() : QString();
    frmPripojeniKServeru okno(frmPripojeniKServeru::Ucel::Nahrat, *m_server, m_dialogy,
                              nacistPripojeni(m_nastaveni), nazev, this);
    if (okno.exec() != QDialog::Accepted) {
        m_server->zavrit();
        return;
    }
    ulozitPripojeni(m_nastaveni, okno.pripojeni());
    QByteArray stav = stavZavodu(m_data);
    QString chyba;
    {
        PresypaciHodiny hodiny;
        chyba = m_server->nahratZavod(okno.nazevZavodu(), stav);
    }
    if (!chyba.isEmpty()) {
        m_server->zavrit();
        m_dialogy.selhani(QStringLiteral("Závod nelze nahrát na server.\n\n") + chyba);
        return;
    }
    // The race keeps its file (if it has one) as its archive; its undo steps
    // stay and now undo on the server.
    m_vypadekOhlasen = false;
    vlozitStavDesky(stav);
    m_historie.prevzit(stav);
    NastavitTitulek();
    aktualizovatStavServeru();
    aktualizovatZpetZnovu();
}

void Form1::odejitZeServeru() {
    if (!m_server)
        return;
    m_server->zavrit();
    m_upravaStartovni = 0;
    m_upravaVysledku = 0;
    aktualizovatStavServeru();
}

bool Form1::smiZavritZavodNaServeru(bool sMoznostiStorno) {
    const int neodeslano = pocetRadku(m_server->neodeslane(stavDesky()));
    // Everything is on the server: nothing to ask.
    if (neodeslano == 0)
        return true;
    const auto odpoved = m_dialogy.zprava(
        QStringLiteral("Změny tohoto pracoviště se na server zatím nedostaly (%1).\n\n"
                       "Mají se uložit do souboru závodu?")
            .arg(pocetZmen(neodeslano)),
        Upozorneni, Dialogy::Ikona::Varovani,
        sMoznostiStorno ? Dialogy::Tlacitka::AnoNeStorno : Dialogy::Tlacitka::AnoNe);
    if (odpoved == Dialogy::Odpoved::Storno)
        return false;
    if (odpoved == Dialogy::Odpoved::Ano) {
        PresypaciHodiny hodiny;
        if (!m_prikazy.UlozitSoubor())
            return false;
        m_obnova.odstranit();
    }
    return true;
}

void Form1::spustitPrikaz(const PolozkaMenu& radek) {
    if (radek.krok.isEmpty() || !jeZavodNaServeru()) {
        radek.prikaz(*this);
        if (!radek.krok.isEmpty())
            zaznamenatZmenu(radek.krok);
        return;
    }
    const bool opakovatelny = lzeOpakovat(radek.nazev);
    for (int pokus = 0;; ++pokus) {
        // The command works on the race as the server has it at this moment.
        prevzitZeServeru();
        radek.prikaz(*this);
        if (!jeZavodOtevren() || zapsatNaServer(radek.krok, opakovatelny && pokus < 2))
            return;
    }
}

bool Form1::zapsatNaServer(const QString& krok, bool opakovatelny) {
    const QByteArray stav = stavDesky();
    if (stav == m_historie.aktualni()) {
        aktualizovatZpetZnovu();
        return true;
    }
    const std::optional<QByteArray> vysledek = odeslatNaServer(stav, opakovatelny);
    if (!vysledek)
        return false;
    m_historie.zaznamenat(krok, stav);
    m_historie.prevzit(*vysledek);
    zapsatObnovu();
    aktualizovatZpetZnovu();
    aktualizovatStavServeru();
    zverejnitZavod();
    return true;
}

std::optional<QByteArray> Form1::odeslatNaServer(QByteArray stav, bool opakovatelny) {
    // Questions open windows of their own; news of other desks waits for the end.
    const QScopedValueRollback zapis(m_zapisNaServer, true);
    Prepsat prepsat;
    for (;;) {
        PracovisteNaServeru::Zapis z;
        {
            PresypaciHodiny hodiny;
            z = m_server->zapsat(stav, prepsat);
        }
        switch (z.vysledek) {
        case PracovisteNaServeru::Zapis::Vysledek::Zapsano:
            if (z.stav != stavDesky())
                vlozitStavDesky(z.stav);
            return z.stav;
        case PracovisteNaServeru::Zapis::Vysledek::Nedostupny:
            // Kept on this desk and in its recovery file; sent when the server is back.
            if (stav != stavDesky())
                vlozitStavDesky(stav);
            return stav;
        case PracovisteNaServeru::Zapis::Vysledek::Chyba:
            m_dialogy.selhani(QStringLiteral("Změnu nelze zapsat na server; zůstává jen na "
                                             "tomto pracovišti.\n\n") +
                              z.chyba);
            return stav;
        case PracovisteNaServeru::Zapis::Vysledek::Konflikty:
            break;
        }
        if (opakovatelny) {
            // The command's result is dropped: it runs again on what the other
            // desk wrote.
            QByteArray pred = m_historie.aktualni();
            if (m_server->prevzit({&pred}).isEmpty()) {
                vlozitStavDesky(pred);
                m_historie.prevzit(pred);
                return std::nullopt;
            }
            opakovatelny = false;
        }
        QList<Konflikt> jejich;
        for (const Konflikt& k : std::as_const(z.konflikty)) {
            const auto odpoved = m_dialogy.zprava(otazkaKonfliktu(k), Upozorneni,
                                                  Dialogy::Ikona::Otazka, Dialogy::Tlacitka::AnoNe);
            if (odpoved != Dialogy::Odpoved::Ano)
                jejich.append(k);
            else if (k.nastaveni)
                prepsat.nastaveni = true;
            else
                prepsat.hlidky.insert(k.id);
        }
        // "Ne": the other desk's values, shown at once.
        if (!jejich.isEmpty()) {
            stav = prevzitRadkyServeru(stav, jejich);
            vlozitStavDesky(stav);
        }
    }
}

void Form1::prevzitZeServeru() {
    if (!jeZavodOtevren() || !jeZavodNaServeru() ||
        m_server->spojeni() != PracovisteNaServeru::Spojeni::Pripojeno || m_zapisNaServer)
        return;
    // A window over the main one (a settings window, a question) may hold
    // rows of the tables: the news waits until it closes.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        m_odlozenePrevzeti->start();
        return;
    }
    const QByteArray puvodni = stavDesky();
    QByteArray stav = puvodni;
    QByteArray historie = m_historie.aktualni();
    if (!m_server->prevzit({&stav, &historie}).isEmpty())
        return;
    m_historie.prevzit(historie);
    if (stav != puvodni) {
        vlozitStavDesky(stav);
        zapsatObnovu();
    }
    aktualizovatZpetZnovu();
    aktualizovatStavServeru();
}

void Form1::vlozitStavDesky(const QByteArray& stav) {
    Mrizka& stl = m_data.startovniListina();
    Mrizka& vsl = m_data.vysledkovaListina();
    TabulkaMrizky* tabulkaStl = m_stranaStartovni->grid();
    TabulkaMrizky* tabulkaVsl = m_stranaVysledkova->grid();
    const PohledTabulky pohledStl = zapamatovat(stl, Stl::ID, tabulkaStl);
    const PohledTabulky pohledVsl = zapamatovat(vsl, Vsl::ID, tabulkaVsl);
    auto* upravitVysledek =
        m_stranaVysledkova->findChild<QPushButton*>(QStringLiteral("cmdVslUpravit"));
    const bool lzeUpravitVysledek = upravitVysledek && upravitVysledek->isEnabled();
    QWidget* fokus = QApplication::focusWidget();
    const bool vysledekSeUpravuje = !vsl.povoleno();
    const qint32 rozepsana = rozepsanaHlidka();
    const QStringList bunkyRozepsane =
        rozepsana != 0 ? stl.radek(radekSId(stl, Stl::ID, QString::number(rozepsana)))
                       : QStringList();

    obnovitStavZavodu(m_data, stav);
    // The patrol being added keeps its row at the end, for its OK to fill.
    if (rozepsana != 0 && radekSId(stl, Stl::ID, QString::number(rozepsana)) == 0) {
        Mrizka::HromadnaZmena zmena(stl);
        stl.pridatRadek(QString());
        stl.nastavRadek(stl.pocetRadku() - 1, bunkyRozepsane);
        stl.nastavText(stl.pocetRadku() - 1, Stl::Poradi, QString::number(stl.pocetRadku() - 1));
    }
    // The entry row then shows the highlighted patrol again, unless it is
    // being typed in: that stays as typed, with its patrol.
    obnovitVyber(stl, Stl::ID, pohledStl);
    m_stranaStartovni->obnovitSeznamy(VyberPoObnoveni::Ponechat, VyberPoObnoveni::Ponechat);
    m_stranaVysledkova->obnovitPoNastaveni();
    RamecPohleduVysledku* pohled = m_stranaVysledkova->ramecPohledu();
    if (m_zalozky->currentIndex() == 1 && pohled->zvolenyPohled() != PohledVysledku::Komplet &&
        m_data.pohledVysledku() == PohledVysledku::Komplet)
        pohled->vybratKomplet();
    if (!vysledekSeUpravuje) {
        obnovitVyber(vsl, Vsl::ID, pohledVsl);
        // The scorer who chose a row may still edit it.
        if (lzeUpravitVysledek &&
            vsl.text(vsl.aktualniRadek(), Vsl::ID).trimmed() == pohledVsl.idAktualni)
            upravitVysledek->setEnabled(true);
    }
    obnovitPosun(tabulkaStl, pohledStl);
    obnovitPosun(tabulkaVsl, pohledVsl);
    if (fokus && fokus != QApplication::focusWidget() && fokus->isEnabled() && fokus->isVisible())
        fokus->setFocus(Qt::OtherFocusReason);
    aktualizovatPocetHlidek();
    // The results on the network follow what other desks confirmed too.
    zverejnitZavod();
}

void Form1::vratitNaServeru(bool zpet) {
    const HistorieZmen::Krok krok = zpet ? m_historie.krokKVraceni() : m_historie.krokKZopakovani();
    RozlozenyZavod z;
    RozlozenyZavod na;
    RozlozenyZavod ted;
    if (!rozlozitStav(zpet ? krok.po : krok.pred, z) ||
        !rozlozitStav(zpet ? krok.pred : krok.po, na) || !rozlozitStav(stavDesky(), ted))
        return;
    // Only the rows the step changed go back; a row another desk has changed
    // since is overwritten only when the user says so.
    const RozlozenyZavod vysledek = prenestZmeny(z, na, ted, [this](const RadekZavodu& radek) {
        return m_dialogy.zprava(otazkaKonfliktu(m_server->zmenaRadku(radek)), Upozorneni,
                                Dialogy::Ikona::Otazka,
                                Dialogy::Tlacitka::AnoNe) == Dialogy::Odpoved::Ano;
    });
    if (zpet)
        m_historie.vratit();
    else
        m_historie.zopakovat();
    const QByteArray stav = slozitStav(vysledek);
    {
        PresypaciHodiny hodiny;
        vlozitStavDesky(stav);
    }
    const std::optional<QByteArray> poZapisu = odeslatNaServer(stav, false);
    m_historie.prevzit(poZapisu.value_or(stav));
    zapsatObnovu();
    aktualizovatZpetZnovu();
    aktualizovatStavServeru();
}

void Form1::aktualizovatStavServeru() {
    akce(QStringLiteral("mnuUpravyHistorieZmen"))
        ->setEnabled(jeZavodNaServeru() &&
                     m_server->spojeni() == PracovisteNaServeru::Spojeni::Pripojeno);
    for (TabulkaMrizky* tabulka : {m_stranaStartovni->grid(), m_stranaVysledkova->grid()})
        tabulka->setContextMenuPolicy(jeZavodNaServeru() ? Qt::ActionsContextMenu
                                                         : Qt::DefaultContextMenu);
    if (!jeZavodNaServeru()) {
        m_stavServeru->setVisible(false);
        return;
    }
    const AdresaServeru& a = m_server->adresa();
    QString text;
    QString popis = QStringLiteral("Závod „%1“ na %2:%3, databáze %4, pracoviště „%5“")
                        .arg(m_server->precteny().nazev, a.hostitel)
                        .arg(a.port)
                        .arg(a.databaze, m_server->pracoviste());
    if (m_server->spojeni() == PracovisteNaServeru::Spojeni::Pripojeno) {
        text = QStringLiteral("Server: připojeno, %1 pracoviště").arg(m_server->pocetPracovist());
        m_stavServeru->setStyleSheet(QString());
    } else {
        const int neodeslano = pocetRadku(m_server->neodeslane(stavDesky()));
        text = QStringLiteral("Server: nedostupný");
        if (neodeslano > 0)
            text += QStringLiteral(", ") + pocetZmen(neodeslano);
        popis += QStringLiteral("\n") + m_server->duvodNedostupnosti();
        m_stavServeru->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    }
    m_stavServeru->setText(text);
    m_stavServeru->setToolTip(popis);
    m_stavServeru->setVisible(true);
}

void Form1::poZtrateSpojeni(const QString& duvod) {
    aktualizovatStavServeru();
    // Said once until the server is back; meanwhile the panel tells.
    if (m_vypadekOhlasen)
        return;
    m_vypadekOhlasen = true;
    m_dialogy.selhani(QStringLiteral("Server závodu není dostupný.\n\n%1\n\nPracoviště pracuje "
                                     "dál na své kopii závodu a změny pošle na server, až bude "
                                     "zase dostupný. Do té doby je závod chráněn souborem pro "
                                     "obnovu.")
                          .arg(duvod));
}

void Form1::poObnoveniSpojeni() {
    m_vypadekOhlasen = false;
    if (!jeZavodOtevren() || m_zapisNaServer)
        return;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        m_odlozenePrevzeti->start();
        return;
    }
    const QByteArray stav = stavDesky();
    if (m_server->neodeslane(stav).prazdny()) {
        prevzitZeServeru();
        return;
    }
    // What the desk did meanwhile goes first, each conflict asked; then the
    // other desks' changes are in too.
    const std::optional<QByteArray> vysledek = odeslatNaServer(stav, false);
    if (vysledek)
        m_historie.prevzit(*vysledek);
    zapsatObnovu();
    aktualizovatZpetZnovu();
    aktualizovatStavServeru();
}

void Form1::historieZmen() {
    if (!jeZavodNaServeru() || m_server->spojeni() != PracovisteNaServeru::Spojeni::Pripojeno)
        return;
    const bool naStartovni = m_zalozky->currentIndex() == 0;
    const Mrizka& tabulka = naStartovni ? m_data.startovniListina() : m_data.vysledkovaListina();
    bool ok = false;
    const int sloupecId = naStartovni ? static_cast<int>(Stl::ID) : static_cast<int>(Vsl::ID);
    const qint32 id = tabulka.text(tabulka.aktualniRadek(), sloupecId).trimmed().toInt(&ok);
    if (!ok || id == 0) {
        m_dialogy.upozorneni(QStringLiteral("Vyberte hlídku, jejíž historii změn chcete vidět."));
        return;
    }
    // The window checks a put-back against the race as this desk read it, on a
    // copy: the desk then takes the state in as another desk's change, and its
    // own unsent rows stay its own.
    PrectenyZavod precteny = m_server->precteny();
    frmHistorieZmen okno(m_server->pripojeni(), precteny, id, m_dialogy, this);
    okno.exec();
    if (okno.zapsano())
        prevzitZeServeru();
}
