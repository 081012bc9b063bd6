#pragma once

#include "io/PrikazyExportu.h"
#include "io/PrikazyImportu.h"
#include "shell/NaposledyOtevrene.h"
#include "shell/ObnovaZavodu.h"
#include "shell/SouborovePrikazy.h"
#include "shell/ui/MenuHlavnihoOkna.h"
#include "startlist/ui/StranaStartovniListiny.h"
#include "tables/HistorieZmen.h"
#include "tables/Mrizka.h"
#include "web/ZverejneniZavodu.h"

#include <QMainWindow>
#include <memory>
#include <optional>

class Dialogy;
class Hodiny;
class NabidkaNaposledyOtevrenych;
class Napoveda;
class PracovisteNaServeru;
class PracovniData;
class QAction;
class QLabel;
class QMenu;
class QSettings;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class StranaStartovniListiny;
class StranaVysledkoveListiny;
class UvodniPanel;

// The main window: menus, toolbar, the two working tables on their tabs and the
// status bar, with the three enabling states and the file commands. It is the
// one place that knows every page and window; its code is split by what it does:
// Form1.cpp builds the window and switches its states, MenuHlavnihoOkna.cpp
// holds the menu table, Form1Soubory.cpp the file commands, Form1Stranky.cpp
// the commands of the pages, Form1Obnova.cpp undo, redo and the recovery file,
// Form1Uvod.cpp the panel of first steps and the recent races, Form1Server.cpp
// the race on a server and Form1Web.cpp the results web server.
class Form1 final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form1)

public:
    // `slozkaObnovy` holds the recovery files; empty: none are written.
    // `nastaveni` keeps the races last opened between runs; null: this run only.
    Form1(PracovniData& data, Dialogy& dialogy, Hodiny& hodiny, const QString& slozkaProgramu,
          const QString& slozkaObnovy = QString(), QSettings* nastaveni = nullptr,
          QWidget* rodic = nullptr);

    // The program has started: a race left unsaved by a run that did not end
    // normally is offered back, then the race file given on the command line
    // (empty: none) is opened as Open would open it.
    void poSpusteni(const QString& soubor);

    PracovniData& data() { return m_data; }
    Dialogy& dialogy() { return m_dialogy; }

    // The menu item or menu (its action) of that object name.
    QAction* akce(const QString& nazev) const;
    QMenu* menu(const QString& nazev) const;

    void NovySoubor();
    void OtevritSoubor();
    void UlozitSoubor();
    void UlozitSouborJako();
    void ZavritSoubor();
    void UkoncitProgram();

    // Undo and redo of the last command that changed the race.
    void zpet();
    void znovu();

    void NastavitTitulek();
    void ZakazatOvladani();
    void StavBezSouboru();
    void PovolitOvladani();

    bool jeZavodOtevren() const;

    // A race on a server (Form1Server.cpp): "Připojit k serveru…" connects
    // and opens one of its races, "Nahrát na server…" stores the open race
    // there; from then on every change goes to the server and the other
    // desks' changes come in.
    void pripojitKServeru();
    void nahratNaServer();
    // Opens a race of the server the desk is connected to (the connect
    // window's last step); false after a message.
    bool otevritZavodNaServeru(const QString& nazev);
    bool jeZavodNaServeru() const;
    PracovisteNaServeru& server() { return *m_server; }
    // "Historie změn hlídky…": every change of the patrol of the current row
    // of the shown tab, with the desk and time of each; an earlier state may be
    // put back.
    void historieZmen();

    StranaStartovniListiny* stranaStartovni() const { return m_stranaStartovni; }
    StranaVysledkoveListiny* stranaVysledkova() const { return m_stranaVysledkova; }

protected:
    void closeEvent(QCloseEvent* udalost) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    // The menu tree and the toolbar, row by row (MenuHlavnihoOkna.cpp).
    static const QList<PolozkaMenu>& tabulkaMenu();
    static const QList<TlacitkoListy>& tabulkaListy();
    void vytvoritMenuANastrojovouListu();
    void vytvoritNastrojovouListu();
    // The toolbar buttons take the menu items of the shown tab.
    void nastavitTlacitkaListy(int zalozka);
    void vytvoritZalozky();
    void vytvoritStavovyRadek();
    void propojitStranky();
    // Enables or disables every row of the menu table that carries the mark.
    void nastavitPovoleni(unsigned oznaceni, bool povoleno);
    void poNaplneniTabulek();
    void prepnoutZalozku(int zalozka);
    void zobrazitZalozku(int zalozka);
    void aktualizovatPocetHlidek();
    void aktualizovatZamky();
    // Opens a window modally, owned by this one.
    template <typename Okno, typename... Argumenty> int otevrit(Argumenty&... argumenty);

    // Undo, redo and the recovery file (Form1Obnova.cpp).
    // A command has ended: when it changed the race, it becomes an undo step
    // and the recovery file is written.
    void zaznamenatZmenu(const QString& krok);
    void zacitHistorii();
    void aktualizovatZpetZnovu();
    void obnovitKrok(const QByteArray& stav);
    void zapsatObnovu();
    // The race ends normally: no recovery file, no history.
    void ukoncitZavod();
    void nabidnoutObnovu();
    void prevzitObnovu(const ZaznamObnovy& zaznam);
    void odlozitObnovu(const ObnovaZavodu::Opusteny& opusteny);

    // The race on a server (Form1Server.cpp).
    void vytvoritServer();
    // A menu command: on a server race it runs on the server's state of
    // this moment, and a command that met another desk's write runs again.
    void spustitPrikaz(const PolozkaMenu& radek);
    // The desk's change goes to the server; false when the command is to run
    // again on the state another desk has just written.
    bool zapsatNaServer(const QString& krok, bool opakovatelny = false);
    // Sends a state, asking about each conflict; the state the desk holds
    // afterwards, or none when the command is to run again.
    std::optional<QByteArray> odeslatNaServer(QByteArray stav, bool opakovatelny);
    void prevzitZeServeru();
    // Puts a state into the records and tables while the user keeps what they
    // look at and type: the entry row and frame, the selection, the scroll.
    void vlozitStavDesky(const QByteArray& stav);
    QByteArray stavDesky() const;
    // The patrol "Přidat" added to the start list and the entry row is still
    // typing for the first time; 0 when there is none.
    qint32 rozepsanaHlidka() const;
    void vratitNaServeru(bool zpet);
    void sledovatUpravu(qint32& upravovana, bool povoleno, qint32 id);
    void aktualizovatStavServeru();
    void poZtrateSpojeni(const QString& duvod);
    void poObnoveniSpojeni();
    // Closing a server race loses nothing unless the desk has unsent changes.
    bool smiZavritZavodNaServeru(bool sMoznostiStorno);
    void odejitZeServeru();

    // The no-race panel and the races last opened (Form1Uvod.cpp).
    void vytvoritUvod();
    void otevritNaposledy(const QString& cesta);
    // The race now has a file of its own (opened or saved): it joins the list.
    void zapamatovatOtevreny();

    // File commands (Form1Soubory.cpp).
    void otevritZavod(const std::function<bool()>& otevrit);
    // The closing question and the save it may ask for.
    bool smiSkoncit(bool sMoznostiStorno);
    void importovat(FormatImportu format);
    void exportovat(VysledekExportu (*export_)(Zavod&, const QString&));
    void exportovatHtm();
    void exportovatCsv();

    // Commands of the pages (Form1Stranky.cpp).
    void nastaveniVseobecne();
    void nastaveniOddilu();
    void nastaveniKategorii();
    void nastaveniDisciplin();
    void nastaveniPoharu();
    void obnovitSeznamy(VyberPoObnoveni oddily, VyberPoObnoveni kategorie);
    // Every ordering of the start list keeps the selection on the patrol the
    // entry row shows.
    void seraditStartovniListinu(const std::function<void(Mrizka&)>& seradit);
    void seraditStartovniListinuPodleSloupce(int sloupec, Mrizka::Razeni razeni);
    void prideleniStartovnichCisel();
    void prideleniStartovnichCasu();
    void kontrolaStartovniListiny();
    void najitHlidku();
    void seraditVysledkyPodleUmisteni();
    void seraditVysledkyPodleStartovnihoCisla();
    void setriditVysledky();
    // Every command that ranks the records (ranking, the cups and flag windows,
    // the exports, the result-list print) ends here, so that the results table
    // shows the records' new places and points and no stale cell is copied back.
    void obnovitPohledVysledku();
    void poharyAStafety();
    void priznakOddilu();
    void sumarizacePoharu();
    void vymazatVysledky();
    void kontrolaVysledkoveListiny();
    void tiskPredprezentacniListiny();
    void tiskPrukazu();
    void tiskStartovniListiny();
    void tiskVysledkoveListiny();
    void tiskOstatni();
    // "Výsledky na síti…" and the state of the race it serves (Form1Web.cpp).
    void vytvoritWeb();
    void vysledkyNaSiti();
    void zverejnitZavod();
    // The server serves the race it was started on: it stops when that race
    // is closed, and the status bar says so.
    void zastavitWeb();
    void aktualizovatStavWebu();
    // "Nápověda": the guide at its contents, and "O programu".
    void prirucka();
    void oProgramu();

    PracovniData& m_data;
    Dialogy& m_dialogy;
    Hodiny& m_hodiny;
    SouborovePrikazy m_prikazy;

    QTabWidget* m_zalozky = nullptr;
    UvodniPanel* m_uvod = nullptr;
    NaposledyOtevrene m_naposledy;
    NabidkaNaposledyOtevrenych* m_nabidkaNaposledy = nullptr;
    StranaStartovniListiny* m_stranaStartovni = nullptr;
    StranaVysledkoveListiny* m_stranaVysledkova = nullptr;
    QToolBar* m_lista = nullptr;
    // Every action made from the menu table, with its row.
    QList<std::pair<QAction*, const PolozkaMenu*>> m_polozky;
    QList<std::pair<QToolButton*, const TlacitkoListy*>> m_tlacitkaListy;
    QLabel* m_pocetHlidek = nullptr;
    QLabel* m_caps = nullptr;
    QLabel* m_num = nullptr;
    // The guide; F1 in a window with a chapter opens it there.
    Napoveda* m_napoveda = nullptr;
    bool m_ukoncovani = false;

    HistorieZmen m_historie;
    ObnovaZavodu m_obnova;
    bool m_chybaObnovyOhlasena = false;
    // The results web server of the open race; made when first started.
    std::unique_ptr<ZverejneniZavodu> m_web;
    QLabel* m_stavWebu = nullptr;

    QSettings* m_nastaveni = nullptr;
    PracovisteNaServeru* m_server = nullptr;
    QLabel* m_stavServeru = nullptr;
    QTimer* m_odlozenePrevzeti = nullptr;
    bool m_zapisNaServer = false;
    bool m_vypadekOhlasen = false;
    // The patrols the entry row and the result frame edit (0: none).
    qint32 m_upravaStartovni = 0;
    qint32 m_upravaVysledku = 0;
};

template <typename Okno, typename... Argumenty> int Form1::otevrit(Argumenty&... argumenty) {
    Okno okno(argumenty..., this);
    return okno.exec();
}
