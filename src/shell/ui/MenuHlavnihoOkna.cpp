// The menu tree and the toolbar of the main window as one table: each row's
// object name, caption, keys, command and the states that enable it.
#include "shell/ui/Form1.h"

#include "startlist/RazeniStartovniListiny.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"
#include "tables/RazeniRadku.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

using Prikaz = std::function<void(Form1&)>;
using namespace Povoleni;

PolozkaMenu podmenu(const char* nadrazene, const char* nazev, const char* titulek,
                    unsigned povoleni = Nikdy) {
    return {DruhPolozky::Menu,
            QString::fromUtf8(nadrazene),
            QString::fromUtf8(nazev),
            QString::fromUtf8(titulek),
            povoleni,
            {},
            {},
            false,
            QStyle::SP_CustomBase,
            {}};
}

PolozkaMenu polozka(const char* nadrazene, const char* nazev, const char* titulek,
                    unsigned povoleni, Prikaz prikaz, QList<QKeySequence> klavesy = {}) {
    return {DruhPolozky::Polozka,
            QString::fromUtf8(nadrazene),
            QString::fromUtf8(nazev),
            QString::fromUtf8(titulek),
            povoleni,
            std::move(prikaz),
            std::move(klavesy),
            false,
            QStyle::SP_CustomBase,
            {}};
}

PolozkaMenu oddelovac(const char* nadrazene) {
    return {DruhPolozky::Oddelovac,
            QString::fromUtf8(nadrazene),
            {},
            {},
            Nikdy,
            {},
            {},
            false,
            QStyle::SP_CustomBase,
            {}};
}

PolozkaMenu tlacitko(const char* nazev, const char* titulek, QStyle::StandardPixmap ikona,
                     unsigned povoleni, Prikaz prikaz) {
    return {DruhPolozky::Tlacitko,
            {},
            QString::fromUtf8(nazev),
            QString::fromUtf8(titulek),
            povoleni,
            std::move(prikaz),
            {},
            false,
            ikona,
            {}};
}

PolozkaMenu zaskrtavaci(PolozkaMenu polozka) {
    polozka.zaskrtavaci = true;
    return polozka;
}

// A command that may change the race, with the name of its undo step.
PolozkaMenu menici(const char* krok, PolozkaMenu polozka) {
    polozka.krok = QString::fromUtf8(krok);
    return polozka;
}

QKeySequence klavesy(QKeyCombination kombinace) {
    return QKeySequence(kombinace);
}

} // namespace

const QList<PolozkaMenu>& Form1::tabulkaMenu() {
    constexpr unsigned Vzdy = SeZavodem | BezZavodu;
    constexpr unsigned Zakladajici = SeZavodem | BezZavodu | JedenZavod;
    const auto sloupec = [](int sloupec, Mrizka::Razeni razeni) -> Prikaz {
        return
            [sloupec, razeni](Form1& f) { f.seraditStartovniListinuPodleSloupce(sloupec, razeni); };
    };
    const auto abecedne = Mrizka::Razeni::Vzestupne;
    static const QList<PolozkaMenu> tabulka = {
        podmenu("", "mnuSoubor", "&Soubor", Vzdy),
        polozka("mnuSoubor", "mnuSouborNovy", "Nový", Zakladajici, &Form1::NovySoubor,
                {klavesy(Qt::CTRL | Qt::Key_N)}),
        polozka("mnuSoubor", "mnuSouborOtevrit", "Otevřít", Zakladajici, &Form1::OtevritSoubor,
                {klavesy(Qt::CTRL | Qt::Key_O)}),
        polozka("mnuSoubor", "mnuSouborZavrit", "Zavřít", SeZavodem, &Form1::ZavritSoubor,
                {klavesy(Qt::CTRL | Qt::Key_W)}),
        oddelovac("mnuSoubor"),
        polozka("mnuSoubor", "mnuSouborUlozit", "Uložit", SeZavodem, &Form1::UlozitSoubor,
                {klavesy(Qt::CTRL | Qt::Key_S)}),
        polozka("mnuSoubor", "mnuSouborUlozitJako", "Uložit jako", SeZavodem,
                &Form1::UlozitSouborJako, {klavesy(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}),
        oddelovac("mnuSoubor"),
        podmenu("mnuSoubor", "mnuSouborTisk", "Tisk", SeZavodem),
        polozka("mnuSouborTisk", "mnuSouborTiskPredprezentacniListina", "Předprezentační listina",
                Nikdy, &Form1::tiskPredprezentacniListiny),
        polozka("mnuSouborTisk", "mnuSouborTiskPrukazy", "Průkazy", Nikdy, &Form1::tiskPrukazu),
        polozka("mnuSouborTisk", "mnuSouborTiskStartovniListina", "Startovní listina", Nikdy,
                &Form1::tiskStartovniListiny),
        menici("Setřídit", polozka("mnuSouborTisk", "mnuSouborTiskVysledkovaListina", "Výsledková listina", Nikdy,
                &Form1::tiskVysledkoveListiny)),
        polozka("mnuSouborTisk", "mnuSouborTiskOstatni", "Ostatní", Nikdy, &Form1::tiskOstatni),
        oddelovac("mnuSoubor"),
        podmenu("mnuSoubor", "mnuSouborImport", "Import", Zakladajici),
        polozka("mnuSouborImport", "mnuSouborImportCSV", "*.CSV - Excel (text oddělený středníkem)",
                Nikdy, [](Form1& f) { f.importovat(FormatImportu::Csv); }),
        polozka("mnuSouborImport", "mnuSouborImportCS2", "*.CS2 - internetová databáze", Nikdy,
                [](Form1& f) { f.importovat(FormatImportu::Cs2); }),
        podmenu("mnuSoubor", "mnuSouborExport", "Export", SeZavodem),
        menici("Setřídit", polozka("mnuSouborExport", "mnuSouborExportHTM", "*.HTM - výsledky", Nikdy,
                &Form1::exportovatHtm)),
        menici("Setřídit", polozka("mnuSouborExport", "mnuSouborExportCsv", "*.CSV - komplentní datové pole", Nikdy,
                &Form1::exportovatCsv)),
        menici("Setřídit", polozka("mnuSouborExport", "mnuSouborExportXlsx", "*.XLSX - výsledky a datové pole", Nikdy,
                [](Form1& f) { f.exportovat(exportovatXlsxDoSlozky); })),
        oddelovac("mnuSoubor"),
        polozka("mnuSoubor", "mnuSouborKonec", "Konec", Vzdy, &Form1::UkoncitProgram,
                {klavesy(Qt::CTRL | Qt::Key_Q)}),

        // Their captions name the step; the history and the entry modes enable them.
        podmenu("", "mnuUpravy", "Ú&pravy", SeZavodem),
        polozka("mnuUpravy", "mnuUpravyZpet", "Zpět", Nikdy, &Form1::zpet,
                {klavesy(Qt::CTRL | Qt::Key_Z)}),
        polozka("mnuUpravy", "mnuUpravyZnovu", "Znovu", Nikdy, &Form1::znovu,
                {klavesy(Qt::CTRL | Qt::Key_Y), klavesy(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}),

        podmenu("", "mnuNastaveni", "&Nastavení", SeZavodem),
        menici("Nastavení všeobecných informací", polozka("mnuNastaveni", "mnuNastaveniVseobecne", "Všeobecné informace", SeZavodem,
                &Form1::nastaveniVseobecne)),
        menici("Nastavení oddílů", polozka("mnuNastaveni", "mnuNastaveniOddilu", "Oddílů", SeZavodem, &Form1::nastaveniOddilu)),
        menici("Nastavení věkových kategorií", polozka("mnuNastaveni", "mnuNastaveniKategorii", "Věkových kategorií", SeZavodem,
                &Form1::nastaveniKategorii)),
        menici("Nastavení disciplín", polozka("mnuNastaveni", "mnuNastaveniDisciplin", "Disciplín - kontrol", SeZavodem,
                &Form1::nastaveniDisciplin)),
        menici("Nastavení pohárů a štafet", polozka("mnuNastaveni", "mnuNastaveniPoharu", "Pohárů a štafet", Nikdy,
                &Form1::nastaveniPoharu)),

        podmenu("", "mnuZobrazit", "&Zobrazit", SeZavodem),
        zaskrtavaci(polozka("mnuZobrazit", "mnuZobrazitStartovniListinu", "Startovní listinu",
                            SeZavodem, [](Form1& f) { f.zobrazitZalozku(0); })),
        zaskrtavaci(polozka("mnuZobrazit", "mnuZobrazitVysledkovouListinu", "Výsledkovou listinu",
                            SeZavodem, [](Form1& f) { f.zobrazitZalozku(1); })),

        podmenu("", "mnuStartovniListina", "Sta&rtovní listina", SeZavodem),
        podmenu("mnuStartovniListina", "mnuStartovniListinaSeraditPodle", "Seřadit podle"),
        menici("Seřadit podle startovního čísla", polozka("mnuStartovniListinaSeraditPodle",
                "mnuStartovniListinaSeraditPodleStartovnihoCisla", "startovního čísla", Nikdy,
                sloupec(Stl::StartovniCislo, Mrizka::Razeni::CiselneVzestupne))),
        menici("Seřadit podle příjmení #1", polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodlePrijmeni1",
                "příjmení #1", Nikdy, sloupec(Stl::Prijmeni1, abecedne))),
        menici("Seřadit podle jména #1", polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodleJmena1",
                "jména #1", Nikdy, sloupec(Stl::Jmeno1, abecedne))),
        menici("Seřadit podle oddílu #1", polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodleOddilu1",
                "oddílu #1", Nikdy, sloupec(Stl::Oddil1, abecedne))),
        menici("Seřadit podle příjmení #2", polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodlePrijmeni2",
                "příjmení #2", Nikdy, sloupec(Stl::Prijmeni2, abecedne))),
        menici("Seřadit podle jména #2", polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodleJmena2",
                "jména #2", Nikdy, sloupec(Stl::Jmeno2, abecedne))),
        menici("Seřadit podle oddílu #2", polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodleOddílu2",
                "oddílu #2", Nikdy, sloupec(Stl::Oddil2, abecedne))),
        menici("Seřadit podle kategorie", polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodleKategorie",
                "kategorie", Nikdy,
                [](Form1& f) {
                    f.seraditStartovniListinu(
                        [&f](Mrizka& stl) { SeraditPodleKategorie(stl, f.m_data.zavod()); });
                })),
        menici("Seřadit podle startovního času", polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodleCasStart",
                "startovního času", Nikdy,
                [](Form1& f) { f.seraditStartovniListinu(SeraditPodleCasuStartu); })),
        podmenu("mnuStartovniListina", "mnuStartovniListinaSetridit", "Setřídit"),
        menici("Setřídit náhodně", polozka("mnuStartovniListinaSetridit", "mnuStartovniListinaSetriditNahodne", "náhodně",
                Nikdy,
                [](Form1& f) {
                    f.seraditStartovniListinu(
                        [&f](Mrizka& stl) { SetriditNahodne(stl, f.m_data.nahoda()); });
                })),
        menici("2× prolnout kategorie", polozka("mnuStartovniListinaSetridit",
                "mnuStartovniListinaSetriditDvakratProlnoutKategorie", "2× prolnout kategorie",
                Nikdy,
                [](Form1& f) {
                    f.seraditStartovniListinu([&f](Mrizka& stl) {
                        ProlnoutKategorie(stl, f.m_data.zavod(), f.m_dialogy);
                    });
                })),
        menici("Přiřadit startovní číslo", polozka("mnuStartovniListina", "mnuStartovniListinaStartovniCislo",
                "Přiřadit startovní číslo", Nikdy, &Form1::prideleniStartovnichCisel)),
        menici("Přiřadit startovní čas", polozka("mnuStartovniListina", "mnuStartovniListinaStartovniCas", "Přiřadit startovní čas",
                Nikdy, &Form1::prideleniStartovnichCasu)),
        polozka("mnuStartovniListina", "mnuStartovniListinaKontrola", "Kontrola", Nikdy,
                &Form1::kontrolaStartovniListiny),

        // Shown only on the results tab, so never enabled right after opening.
        podmenu("", "mnuVysledkovaListina", "Výs&ledková listina", SeZavodem | JedenZavod),
        podmenu("mnuVysledkovaListina", "mnuVysledkovaListinaSeraditPodle", "Seřadit podle"),
        polozka("mnuVysledkovaListinaSeraditPodle", "mnuVysledkovaListinaSeraditPodleUmisteni",
                "umístění", Nikdy, &Form1::seraditVysledkyPodleUmisteni),
        polozka("mnuVysledkovaListinaSeraditPodle",
                "mnuVysledkovaListinaSeraditPodleStartovnihoCisla", "startovního čísla", Nikdy,
                &Form1::seraditVysledkyPodleStartovnihoCisla),
        menici("Setřídit", polozka("mnuVysledkovaListina", "mnuVysledkovaListinaSetridit", "Setřídit", Nikdy,
                &Form1::setriditVysledky)),
        menici("Setřídit", polozka("mnuVysledkovaListina", "mnuVysledkovaListinaPoharyAStafety", "Poháry a štafety",
                Nikdy, &Form1::poharyAStafety)),
        menici("Setřídit", polozka("mnuVysledkovaListina", "mnuVysledkovaListinaPriznakOddilu",
                "Příznak oddílu - [CZ], [SK] ...", Nikdy, &Form1::priznakOddilu)),
        polozka("mnuVysledkovaListina", "mnuVysledkovaListinaSumarizacePoharu", "Sumarizace poháru",
                Nikdy, &Form1::sumarizacePoharu),
        menici("Vymazat výsledkovou listinu", polozka("mnuVysledkovaListina", "mnuVysledkovaListinaVymazat", "Vymazat", Nikdy,
                &Form1::vymazatVysledky)),
        polozka("mnuVysledkovaListina", "mnuVysledkovaListinaKontrola", "Kontrola", Nikdy,
                &Form1::kontrolaVysledkoveListiny),

        // Last in the menu bar.
        podmenu("", "mnuNapoveda", "Nápo&věda", Vzdy),
        polozka("mnuNapoveda", "mnuNapovedaPrirucka", "Příručka", Vzdy, &Form1::prirucka,
                {QKeySequence(Qt::Key_F1)}),
        polozka("mnuNapoveda", "mnuNapovedaOProgramu", "O programu", Vzdy, &Form1::oProgramu),

        tlacitko("tlbNovySoubor", "Nový soubor", QStyle::SP_FileIcon, Zakladajici,
                 &Form1::NovySoubor),
        tlacitko("tlbOtevritSoubor", "Otevřít soubor", QStyle::SP_DialogOpenButton, Zakladajici,
                 &Form1::OtevritSoubor),
        tlacitko("tlbZavritSoubor", "Zavřít soubor", QStyle::SP_DialogCloseButton, SeZavodem,
                 &Form1::ZavritSoubor),
        tlacitko("tlbUlozit", "Uložit", QStyle::SP_DialogSaveButton, SeZavodem,
                 &Form1::UlozitSoubor),
        menici("Setřídit", tlacitko("tlbTisk", "Tisk", QStyle::SP_FileDialogContentsView, SeZavodem,
                 &Form1::tiskZobrazeneListiny)),
        tlacitko("tlbSetridit", "Setřídit", QStyle::SP_ArrowDown, SeZavodem,
                 &Form1::setriditZobrazenouListinu),
    };
    return tabulka;
}

void Form1::vytvoritMenuANastrojovouListu() {
    m_lista = addToolBar(QStringLiteral("Nástroje"));
    m_lista->setObjectName(QStringLiteral("tlbToolbar"));
    m_lista->setMovable(false);
    m_lista->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    QHash<QString, QMenu*> menu;
    for (const PolozkaMenu& radek : tabulkaMenu()) {
        QMenu* nadrazene = menu.value(radek.nadrazene);
        QAction* akce = nullptr;
        switch (radek.druh) {
        case DruhPolozky::Menu: {
            QMenu* m =
                nadrazene ? nadrazene->addMenu(radek.titulek) : menuBar()->addMenu(radek.titulek);
            m->setObjectName(radek.nazev);
            menu.insert(radek.nazev, m);
            akce = m->menuAction();
            break;
        }
        case DruhPolozky::Oddelovac:
            nadrazene->addSeparator();
            continue;
        case DruhPolozky::Polozka:
            akce = nadrazene->addAction(radek.titulek);
            break;
        case DruhPolozky::Tlacitko:
            akce = m_lista->addAction(style()->standardIcon(radek.ikona), radek.titulek);
            break;
        }
        akce->setObjectName(radek.nazev);
        akce->setCheckable(radek.zaskrtavaci);
        // A key runs its item in the item's states, wherever the focus is in the
        // window; a text box keeps its own undo keys (it claims them first).
        akce->setShortcuts(radek.klavesy);
        akce->setShortcutContext(Qt::WindowShortcut);
        if (radek.prikaz)
            connect(akce, &QAction::triggered, this, [this, &radek] {
                radek.prikaz(*this);
                if (!radek.krok.isEmpty())
                    zaznamenatZmenu(radek.krok);
            });
        m_polozky.append({akce, &radek});
    }
}

void Form1::nastavitPovoleni(unsigned oznaceni, bool povoleno) {
    for (const auto& [akce, radek] : std::as_const(m_polozky))
        if (radek->povoleni & oznaceni)
            akce->setEnabled(povoleno);
}
