// The menu tree of the main window as one table: each row's object name,
// caption, keys, command and the states that enable it; and the toolbar, whose
// buttons trigger menu items.
//
// Every item has an access key of its own within its menu, and the menu bar's
// keys differ from those of the buttons on either tab.
#include "shell/ui/Form1.h"

#include "startlist/RazeniStartovniListiny.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"
#include "tables/RazeniRadku.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {

using Prikaz = std::function<void(Form1&)>;
using namespace Povoleni;

// Builds a sub-menu row. An empty parent name puts the menu on the menu bar, because the builder
// finds no menu under that name and falls back to menuBar(). Its enable mask defaults to Nikdy.
PolozkaMenu podmenu(const char* nadrazene, const char* nazev, const char* titulek,
                    unsigned povoleni = Nikdy) {
    // The fields follow the member order of PolozkaMenu: kind, parent, object name, caption,
    // enable mask, command, keys, checkable flag, undo step name. A menu row has no command, keys
    // or step.
    return {DruhPolozky::Menu,
            QString::fromUtf8(nadrazene),
            QString::fromUtf8(nazev),
            QString::fromUtf8(titulek),
            povoleni,
            {},
            {},
            false,
            {}};
}

// Builds an ordinary item row, the only kind that carries a command and keys. The command is a
// std::function taking the window, so a pointer to a Form1 member such as &Form1::NovySoubor
// converts to it directly.
PolozkaMenu polozka(const char* nadrazene, const char* nazev, const char* titulek,
                    unsigned povoleni, Prikaz prikaz, QList<QKeySequence> klavesy = {}) {
    // The command and keys are moved in because they are taken by value.
    return {DruhPolozky::Polozka,
            QString::fromUtf8(nadrazene),
            QString::fromUtf8(nazev),
            QString::fromUtf8(titulek),
            povoleni,
            std::move(prikaz),
            std::move(klavesy),
            false,
            {}};
}

// A separator has only a parent. The builder skips the rest of its loop for it, so it gets no
// action, no object name and no entry in the enable list.
PolozkaMenu oddelovac(const char* nadrazene) {
    // The separator's parent must be a menu created by an earlier row, because the builder calls
    // addSeparator() on whatever its lookup returns.
    return {DruhPolozky::Oddelovac, QString::fromUtf8(nadrazene), {}, {}, Nikdy, {}, {}, false, {}};
}

// Takes the row by value, sets one flag and returns the copy. This lets the wrapper nest around a
// polozka() call inside the table's initializer.
PolozkaMenu zaskrtavaci(PolozkaMenu polozka) {
    polozka.zaskrtavaci = true;
    return polozka;
}

// A command that may change the race, with the name of its undo step.
PolozkaMenu menici(const char* krok, PolozkaMenu polozka) {
    // The step name lives only in the row's krok field. Rows built without this wrapper keep it
    // empty.
    polozka.krok = QString::fromUtf8(krok);
    return polozka;
}

// Wraps a key combination such as Qt::CTRL | Qt::Key_N. The result fits the QList<QKeySequence>
// that polozka() takes.
QKeySequence klavesy(QKeyCombination kombinace) {
    return QKeySequence(kombinace);
}

} // namespace

// The table is a function-local static, built once on the first call. The builder stores pointers
// to its rows, and item slots capture references to them, so the table must live for the whole
// program.
const QList<PolozkaMenu>& Form1::tabulkaMenu() {
    // Vzdy enables a row both with a race and without one. Zakladajici adds the JedenZavod bit, so
    // calls with that mark reach the rows that start or import a race.
    constexpr unsigned Vzdy = SeZavodem | BezZavodu;
    constexpr unsigned Zakladajici = SeZavodem | BezZavodu | JedenZavod;
    // Makes a start-list sort command for one column and order. Both are copied into the returned
    // command, so every row gets its own values.
    const auto sloupec = [](int cislo, Mrizka::Razeni razeni) -> Prikaz {
        return [cislo, razeni](Form1& f) { f.seraditStartovniListinuPodleSloupce(cislo, razeni); };
    };
    // One name for the plain ascending order, shared by every sort on a text column.
    const auto abecedne = Mrizka::Razeni::Vzestupne;
    // Order matters: each sub-menu row must come before the rows under it, because children find
    // their parent in a hash that is filled while the rows are read.
    static const QList<PolozkaMenu> tabulka = {
        podmenu("", "mnuSoubor", "&Soubor", Vzdy),
        polozka("mnuSoubor", "mnuSouborNovy", "&Nový", Zakladajici, &Form1::NovySoubor,
                {klavesy(Qt::CTRL | Qt::Key_N)}),
        polozka("mnuSoubor", "mnuSouborOtevrit", "&Otevřít", Zakladajici, &Form1::OtevritSoubor,
                {klavesy(Qt::CTRL | Qt::Key_O)}),
        // Its items are the races of the list (NabidkaNaposledyOtevrenych).
        podmenu("mnuSoubor", "mnuSouborNaposledyOtevrene", "Na&posledy otevřené", Zakladajici),
        // A race on a server, shared by several desks.
        polozka("mnuSoubor", "mnuSouborPripojitKServeru", "Připojit k se&rveru…", Zakladajici,
                &Form1::pripojitKServeru),
        polozka("mnuSoubor", "mnuSouborNahratNaServer", "N&ahrát na server…", SeZavodem,
                &Form1::nahratNaServer),
        polozka("mnuSoubor", "mnuSouborZavrit", "&Zavřít", SeZavodem, &Form1::ZavritSoubor,
                {klavesy(Qt::CTRL | Qt::Key_W)}),
        oddelovac("mnuSoubor"),
        polozka("mnuSoubor", "mnuSouborUlozit", "&Uložit", SeZavodem, &Form1::UlozitSoubor,
                {klavesy(Qt::CTRL | Qt::Key_S)}),
        polozka("mnuSoubor", "mnuSouborUlozitJako", "Uložit &jako", SeZavodem,
                &Form1::UlozitSouborJako, {klavesy(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}),
        oddelovac("mnuSoubor"),
        podmenu("mnuSoubor", "mnuSouborTisk", "&Tisk", SeZavodem),
        // Only a print sorts the start list; a preview leaves it as it is.
        menici("Tisk předprezentační listiny",
               polozka("mnuSouborTisk", "mnuSouborTiskPredprezentacniListina",
                       "&Předprezentační listina", Nikdy, &Form1::tiskPredprezentacniListiny)),
        polozka("mnuSouborTisk", "mnuSouborTiskPrukazy", "P&růkazy", Nikdy, &Form1::tiskPrukazu),
        // On the toolbar too, so enabled by the states.
        polozka("mnuSouborTisk", "mnuSouborTiskStartovniListina", "&Startovní listina",
                SeZavodem, &Form1::tiskStartovniListiny),
        // Records its own step: a print or only a preview.
        polozka("mnuSouborTisk", "mnuSouborTiskVysledkovaListina", "&Výsledková listina",
                SeZavodem, &Form1::tiskVysledkoveListiny),
        polozka("mnuSouborTisk", "mnuSouborTiskOstatni", "&Ostatní", Nikdy, &Form1::tiskOstatni),
        oddelovac("mnuSoubor"),
        podmenu("mnuSoubor", "mnuSouborImport", "&Import", Zakladajici),
        polozka("mnuSouborImport", "mnuSouborImportCSV",
                "*.&CSV - Excel (text oddělený středníkem)", Nikdy,
                [](Form1& f) { f.importovat(FormatImportu::Csv); }),
        polozka("mnuSouborImport", "mnuSouborImportCS2", "*.CS&2 - internetová databáze", Nikdy,
                [](Form1& f) { f.importovat(FormatImportu::Cs2); }),
        podmenu("mnuSoubor", "mnuSouborExport", "&Export", SeZavodem),
        // The exports rank the race first.
        menici("Export HTM", polozka("mnuSouborExport", "mnuSouborExportHTM", "*.&HTM - výsledky",
                                     Nikdy, &Form1::exportovatHtm)),
        menici("Export CSV",
               polozka("mnuSouborExport", "mnuSouborExportCsv", "*.&CSV - kompletní datové pole",
                       Nikdy, &Form1::exportovatCsv)),
        menici("Export XLSX",
               polozka("mnuSouborExport", "mnuSouborExportXlsx", "*.&XLSX - výsledky a datové pole",
                       Nikdy, [](Form1& f) { f.exportovat(exportovatXlsxDoSlozky); })),
        polozka("mnuSoubor", "mnuSouborVysledkyNaSiti", "Výsledky na &síti…", SeZavodem,
                &Form1::vysledkyNaSiti),
        oddelovac("mnuSoubor"),
        polozka("mnuSoubor", "mnuSouborKonec", "&Konec", Vzdy, &Form1::UkoncitProgram,
                {klavesy(Qt::CTRL | Qt::Key_Q)}),

        // Their captions name the step; the history and the entry modes enable them.
        podmenu("", "mnuUpravy", "Úpr&avy", SeZavodem),
        polozka("mnuUpravy", "mnuUpravyZpet", "&Zpět", Nikdy, &Form1::zpet,
                {klavesy(Qt::CTRL | Qt::Key_Z)}),
        polozka("mnuUpravy", "mnuUpravyZnovu", "Z&novu", Nikdy, &Form1::znovu,
                {klavesy(Qt::CTRL | Qt::Key_Y), klavesy(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}),
        // A race on a server keeps every change of each patrol; enabled there only.
        polozka("mnuUpravy", "mnuUpravyHistorieZmen", "&Historie změn hlídky…", Nikdy,
                &Form1::historieZmen),

        podmenu("", "mnuNastaveni", "&Nastavení", SeZavodem),
        menici("Nastavení všeobecných informací",
               polozka("mnuNastaveni", "mnuNastaveniVseobecne", "&Všeobecné informace", SeZavodem,
                       &Form1::nastaveniVseobecne)),
        menici("Nastavení oddílů", polozka("mnuNastaveni", "mnuNastaveniOddilu", "&Oddílů",
                                           SeZavodem, &Form1::nastaveniOddilu)),
        menici("Nastavení věkových kategorií",
               polozka("mnuNastaveni", "mnuNastaveniKategorii", "Věkových &kategorií", SeZavodem,
                       &Form1::nastaveniKategorii)),
        menici("Nastavení disciplín",
               polozka("mnuNastaveni", "mnuNastaveniDisciplin", "&Disciplín - kontrol", SeZavodem,
                       &Form1::nastaveniDisciplin)),
        menici("Nastavení pohárů a štafet",
               polozka("mnuNastaveni", "mnuNastaveniPoharu", "&Pohárů a štafet", Nikdy,
                       &Form1::nastaveniPoharu)),

        podmenu("", "mnuZobrazit", "&Zobrazit", SeZavodem),
        zaskrtavaci(polozka("mnuZobrazit", "mnuZobrazitStartovniListinu", "&Startovní listinu",
                            SeZavodem, [](Form1& f) { f.zobrazitZalozku(0); })),
        zaskrtavaci(polozka("mnuZobrazit", "mnuZobrazitVysledkovouListinu",
                            "&Výsledkovou listinu", SeZavodem,
                            [](Form1& f) { f.zobrazitZalozku(1); })),

        podmenu("", "mnuStartovniListina", "Sta&rtovní listina", SeZavodem),
        podmenu("mnuStartovniListina", "mnuStartovniListinaSeraditPodle", "&Seřadit podle"),
        menici("Seřadit podle startovního čísla",
               polozka("mnuStartovniListinaSeraditPodle",
                       "mnuStartovniListinaSeraditPodleStartovnihoCisla", "&startovního čísla",
                       Nikdy, sloupec(Stl::StartovniCislo, Mrizka::Razeni::CiselneVzestupne))),
        menici("Seřadit podle příjmení #1",
               polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodlePrijmeni1",
                       "&příjmení #1", Nikdy, sloupec(Stl::Prijmeni1, abecedne))),
        menici("Seřadit podle jména #1",
               polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodleJmena1",
                       "&jména #1", Nikdy, sloupec(Stl::Jmeno1, abecedne))),
        menici("Seřadit podle oddílu #1",
               polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodleOddilu1",
                       "&oddílu #1", Nikdy, sloupec(Stl::Oddil1, abecedne))),
        menici("Seřadit podle příjmení #2",
               polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodlePrijmeni2",
                       "příj&mení #2", Nikdy, sloupec(Stl::Prijmeni2, abecedne))),
        menici("Seřadit podle jména #2",
               polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodleJmena2",
                       "jmé&na #2", Nikdy, sloupec(Stl::Jmeno2, abecedne))),
        menici("Seřadit podle oddílu #2",
               polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodleOddílu2",
                       "o&ddílu #2", Nikdy, sloupec(Stl::Oddil2, abecedne))),
        menici("Seřadit podle kategorie",
               polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodleKategorie",
                       "&kategorie", Nikdy,
                       [](Form1& f) {
                           // These lambdas can reach the private m_data and m_dialogs because they
                           // are defined inside a Form1 member function. The inner lambda captures
                           // f by reference; this holds because seraditStartovniListinu calls it
                           // before the outer command returns.
                           f.seraditStartovniListinu([&f](Mrizka& stl) {
                               // Unlike a column sort, sorting by category also takes the race
                               // itself, not only the grid.
                               SeraditPodleKategorie(stl, f.m_data.zavod());
                           });
                       })),
        // On the toolbar too, so enabled by the states.
        menici("Seřadit podle startovního času",
               polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodleCasStart",
                       "startovního č&asu", SeZavodem,
                       [](Form1& f) { f.seraditStartovniListinu(SeraditPodleCasuStartu); })),
        podmenu("mnuStartovniListina", "mnuStartovniListinaSetridit", "Se&třídit"),
        menici("Setřídit náhodně",
               polozka("mnuStartovniListinaSetridit", "mnuStartovniListinaSetriditNahodne",
                       "&náhodně", Nikdy,
                       [](Form1& f) {
                           // The random sort draws from the random source held by the working
                           // data, not from a fresh one.
                           f.seraditStartovniListinu(
                               [&f](Mrizka& stl) { SetriditNahodne(stl, f.m_data.nahoda()); });
                       })),
        menici("2× prolnout kategorie",
               polozka("mnuStartovniListinaSetridit",
                       "mnuStartovniListinaSetriditDvakratProlnoutKategorie",
                       "&2× prolnout kategorie", Nikdy,
                       [](Form1& f) {
                           // Interleaving categories also receives the race and the dialogs, so it
                           // is given more than the grid.
                           f.seraditStartovniListinu([&f](Mrizka& stl) {
                               // Like the other start-list sorts, it runs through
                               // seraditStartovniListinu, which shows the busy cursor and sorts
                               // while keeping the selection.
                               ProlnoutKategorie(stl, f.m_data.zavod(), f.m_dialogy);
                           });
                       })),
        menici("Přiřadit startovní číslo",
               polozka("mnuStartovniListina", "mnuStartovniListinaStartovniCislo",
                       "&Přiřadit startovní číslo", Nikdy, &Form1::prideleniStartovnichCisel)),
        menici("Přiřadit startovní čas",
               polozka("mnuStartovniListina", "mnuStartovniListinaStartovniCas",
                       "Přiřadit startovní č&as", Nikdy, &Form1::prideleniStartovnichCasu)),
        polozka("mnuStartovniListina", "mnuStartovniListinaKontrola", "&Kontrola", Nikdy,
                &Form1::kontrolaStartovniListiny),

        // Shown only on the results tab, so never enabled right after opening.
        podmenu("", "mnuVysledkovaListina", "Výs&ledková listina", SeZavodem | JedenZavod),
        podmenu("mnuVysledkovaListina", "mnuVysledkovaListinaSeraditPodle", "&Seřadit podle"),
        polozka("mnuVysledkovaListinaSeraditPodle", "mnuVysledkovaListinaSeraditPodleUmisteni",
                "&umístění", Nikdy, &Form1::seraditVysledkyPodleUmisteni),
        polozka("mnuVysledkovaListinaSeraditPodle",
                "mnuVysledkovaListinaSeraditPodleStartovnihoCisla", "&startovního čísla", Nikdy,
                &Form1::seraditVysledkyPodleStartovnihoCisla),
        // On the toolbar too, so enabled by the states.
        menici("Setřídit výsledkovou listinu",
               polozka("mnuVysledkovaListina", "mnuVysledkovaListinaSetridit", "Se&třídit",
                       SeZavodem, &Form1::setriditVysledky)),
        // Both windows rank the race as they open.
        menici("Poháry a štafety",
               polozka("mnuVysledkovaListina", "mnuVysledkovaListinaPoharyAStafety",
                       "&Poháry a štafety", Nikdy, &Form1::poharyAStafety)),
        menici("Příznak oddílu",
               polozka("mnuVysledkovaListina", "mnuVysledkovaListinaPriznakOddilu",
                       "Příznak &oddílu - [CZ], [SK] ...", Nikdy, &Form1::priznakOddilu)),
        polozka("mnuVysledkovaListina", "mnuVysledkovaListinaSumarizacePoharu",
                "S&umarizace poháru", Nikdy, &Form1::sumarizacePoharu),
        menici("Vymazat výsledkovou listinu",
               polozka("mnuVysledkovaListina", "mnuVysledkovaListinaVymazat", "&Vymazat", Nikdy,
                       &Form1::vymazatVysledky)),
        polozka("mnuVysledkovaListina", "mnuVysledkovaListinaKontrola", "&Kontrola", Nikdy,
                &Form1::kontrolaVysledkoveListiny),

        // Last in the menu bar.
        podmenu("", "mnuNapoveda", "Nápo&věda", Vzdy),
        polozka("mnuNapoveda", "mnuNapovedaPrirucka", "&Příručka", Vzdy, &Form1::prirucka,
                {QKeySequence(Qt::Key_F1)}),
        polozka("mnuNapoveda", "mnuNapovedaOProgramu", "&O programu", Vzdy, &Form1::oProgramu),
    };
    // Returns a reference to the static table, so every caller sees the same rows.
    return tabulka;
}

// Each toolbar row names two menu items and two tooltips: index 0 for the start-list tab and index
// 1 for the results tab. The tab index is used directly as the array index.
const QList<TlacitkoListy>& Form1::tabulkaListy() {
    // Converts the UTF-8 literals, which hold Czech letters, to QString.
    const auto u8 = [](const char* text) { return QString::fromUtf8(text); };
    // The first four rows name the same item on both tabs, so a tab switch leaves those buttons
    // untouched. Only Tisk and Setřídit change their action.
    static const QList<TlacitkoListy> tabulka = {
        {u8("tlbNovySoubor"),
         u8("Nový soubor"),
         QStyle::SP_FileIcon,
         {u8("mnuSouborNovy"), u8("mnuSouborNovy")},
         {u8("Nový závod"), u8("Nový závod")}},
        {u8("tlbOtevritSoubor"),
         u8("Otevřít soubor"),
         QStyle::SP_DialogOpenButton,
         {u8("mnuSouborOtevrit"), u8("mnuSouborOtevrit")},
         {u8("Otevřít závod"), u8("Otevřít závod")}},
        {u8("tlbZavritSoubor"),
         u8("Zavřít soubor"),
         QStyle::SP_DialogCloseButton,
         {u8("mnuSouborZavrit"), u8("mnuSouborZavrit")},
         {u8("Zavřít závod"), u8("Zavřít závod")}},
        {u8("tlbUlozit"),
         u8("Uložit"),
         QStyle::SP_DialogSaveButton,
         {u8("mnuSouborUlozit"), u8("mnuSouborUlozit")},
         {u8("Uložit závod"), u8("Uložit závod")}},
        {u8("tlbTisk"),
         u8("Tisk"),
         QStyle::SP_FileDialogContentsView,
         {u8("mnuSouborTiskStartovniListina"), u8("mnuSouborTiskVysledkovaListina")},
         {u8("Tisk startovní listiny"), u8("Tisk výsledkové listiny")}},
        {u8("tlbSetridit"),
         u8("Setřídit"),
         QStyle::SP_ArrowDown,
         {u8("mnuStartovniListinaSeraditPodleCasStart"), u8("mnuVysledkovaListinaSetridit")},
         {u8("Seřadit podle startovního času"), u8("Setřídit výsledkovou listinu")}},
    };
    // Static for the same reason as the menu table: the toolbar list keeps pointers to these rows.
    return tabulka;
}

// Creates all menus and actions from the table, then the toolbar. The toolbar must come second,
// because its buttons look up the actions created here by object name.
void Form1::vytvoritMenuANastrojovouListu() {
    // Maps each sub-menu's object name to its QMenu. It is local, because only this loop needs it.
    QHash<QString, QMenu*> menu;
    for (const PolozkaMenu& radek : tabulkaMenu()) {
        // A missing key yields nullptr. For a menu row this means "put it on the menu bar".
        QMenu* nadrazene = menu.value(radek.nadrazene);
        QAction* akce = nullptr;
        switch (radek.druh) {
        case DruhPolozky::Menu: {
            // A menu row becomes a real QMenu, attached either to its parent or to the menu bar,
            // and is registered for the rows that follow.
            QMenu* m =
                nadrazene ? nadrazene->addMenu(radek.titulek) : menuBar()->addMenu(radek.titulek);
            m->setObjectName(radek.nazev);
            menu.insert(radek.nazev, m);
            // The menu's own action then gets the same name, checkable flag and enable handling as
            // any item. This lets a whole menu be enabled or disabled by its mask.
            akce = m->menuAction();
            break;
        }
        case DruhPolozky::Oddelovac:
            nadrazene->addSeparator();
            // continue skips the naming, shortcut and list steps below, which would need an
            // action.
            continue;
        case DruhPolozky::Polozka:
            akce = nadrazene->addAction(radek.titulek);
            break;
        }
        // The object name is how akce() and the toolbar find this action later.
        akce->setObjectName(radek.nazev);
        // Applied to every row. Rows not marked by zaskrtavaci() get false.
        akce->setCheckable(radek.zaskrtavaci);
        // A key runs its item in the item's states, wherever the focus is in the
        // window; a text box keeps its own undo keys (it claims them first).
        akce->setShortcuts(radek.klavesy);
        // Qt::WindowShortcut lets the key fire anywhere in the main window, not only while the
        // menu is open.
        akce->setShortcutContext(Qt::WindowShortcut);
        // Menu rows have no command and so get no triggered slot.
        if (radek.prikaz)
            connect(akce, &QAction::triggered, this, [this, &radek] { spustitPrikaz(radek); });
        // Sub-menus and items alike go into m_polozky, so nastavitPovoleni reaches both.
        m_polozky.append({akce, &radek});
    }
    vytvoritNastrojovouListu();
}

// Builds one fixed toolbar with one button per row of tabulkaListy(). Each button's action is then
// switched by nastavitTlacitkaListy as the tab changes.
void Form1::vytvoritNastrojovouListu() {
    // The toolbar's title string is passed in directly. The object name set next is a separate
    // identifier.
    m_lista = addToolBar(QStringLiteral("Nástroje"));
    m_lista->setObjectName(QStringLiteral("tlbToolbar"));
    // Not movable, and the text sits under the icon, which is the text set below with setIconText.
    m_lista->setMovable(false);
    m_lista->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const TlacitkoListy& radek : tabulkaListy()) {
        // Both of a row's menu items get the icon and the short text, so the button looks the same
        // whichever tab it follows. The tooltip differs per tab, which is how Tisk tells
        // start-list from results printing.
        for (int zalozka = 0; zalozka < 2; ++zalozka) {
            // akce() looks up the action by object name. It relies on
            // vytvoritMenuANastrojovouListu having created the item first.
            QAction* polozka = akce(radek.polozka[zalozka]);
            polozka->setIcon(style()->standardIcon(radek.ikona));
            polozka->setIconText(radek.titulek);
            polozka->setToolTip(radek.popis[zalozka]);
        }
        // Made as the toolbar makes its own buttons, but its action can change.
        auto* tlacitko = new QToolButton(m_lista);
        tlacitko->setObjectName(radek.nazev);
        tlacitko->setAutoRaise(true);
        // NoFocus keeps a click from taking focus away from the table being edited.
        tlacitko->setFocusPolicy(Qt::NoFocus);
        // The button copies the toolbar's current style and icon size. The two connections keep it
        // matching if the toolbar changes either.
        tlacitko->setToolButtonStyle(m_lista->toolButtonStyle());
        tlacitko->setIconSize(m_lista->iconSize());
        connect(m_lista, &QToolBar::iconSizeChanged, tlacitko, &QToolButton::setIconSize);
        connect(m_lista, &QToolBar::toolButtonStyleChanged, tlacitko,
                &QToolButton::setToolButtonStyle);
        // Every button starts on its start-list item (index 0).
        tlacitko->setDefaultAction(akce(radek.polozka[0]));
        m_lista->addWidget(tlacitko);
        // Keeps the button with a pointer to its static row, so a later tab switch can find the
        // other item.
        m_tlacitkaListy.append({tlacitko, &radek});
    }
}

// Puts each toolbar button on the action that zalozka names: 0 for the start list, 1 for results.
// zalozka indexes a two-item array, so only 0 and 1 are valid.
void Form1::nastavitTlacitkaListy(int zalozka) {
    // std::as_const stops the range-for from detaching the list, which it might do on a non-const
    // Qt container.
    for (const auto& [tlacitko, radek] : std::as_const(m_tlacitkaListy)) {
        QAction* polozka = akce(radek->polozka[zalozka]);
        // Buttons whose two entries are the same action, such as Uložit, stop here. So do repeated
        // calls for the same tab.
        if (tlacitko->defaultAction() == polozka)
            continue;
        // The button holds only its current action: with two it would offer a menu.
        tlacitko->removeAction(tlacitko->defaultAction());
        // setDefaultAction also adds the action to the button's own list. That is why the old one
        // is removed first, so the list stays at one action.
        tlacitko->setDefaultAction(polozka);
    }
}

// Enables or disables every menu and item whose mask shares a bit with oznaceni. For example, with
// JedenZavod the change reaches Nový, Otevřít, Naposledy otevřené, Připojit k serveru, Import and
// the Výsledková listina menu, but not Uložit, whose mask is SeZavodem only.
void Form1::nastavitPovoleni(unsigned oznaceni, bool povoleno) {
    // Rows whose mask shares no bit with the mark keep their current enable state. Since sub-menu
    // actions are in the list, disabling a menu this way also closes off the items under it.
    for (const auto& [akce, radek] : std::as_const(m_polozky))
        if (radek->povoleni & oznaceni)
            akce->setEnabled(povoleno);
}
