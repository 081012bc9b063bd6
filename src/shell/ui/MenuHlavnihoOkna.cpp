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

PolozkaMenu nabidka(const char* nadrazene, const char* nazev, const char* titulek,
                    unsigned povoleni = Nikdy) {
    return {DruhPolozky::Menu,
            QString::fromUtf8(nadrazene),
            QString::fromUtf8(nazev),
            QString::fromUtf8(titulek),
            povoleni,
            {},
            {},
            false,
            QStyle::SP_CustomBase};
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
            QStyle::SP_CustomBase};
}

PolozkaMenu oddelovac(const char* nadrazene) {
    return {DruhPolozky::Oddelovac, QString::fromUtf8(nadrazene), {}, {}, Nikdy, {}, {}, false,
            QStyle::SP_CustomBase};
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
            ikona};
}

PolozkaMenu zaskrtavaci(PolozkaMenu polozka) {
    polozka.zaskrtavaci = true;
    return polozka;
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
        nabidka("", "mnuSoubor", "&Soubor", Vzdy),
        polozka("mnuSoubor", "mnuSouborNovy", "Nový", Zakladajici, &Form1::NovySoubor),
        polozka("mnuSoubor", "mnuSouborOtevrit", "Otevřít", Zakladajici, &Form1::OtevritSoubor),
        polozka("mnuSoubor", "mnuSouborZavrit", "Zavřít", SeZavodem, &Form1::ZavritSoubor),
        oddelovac("mnuSoubor"),
        polozka("mnuSoubor", "mnuSouborUlozit", "Uložit", SeZavodem, &Form1::UlozitSoubor),
        polozka("mnuSoubor", "mnuSouborUlozitJako", "Uložit jako", SeZavodem,
                &Form1::UlozitSouborJako),
        oddelovac("mnuSoubor"),
        nabidka("mnuSoubor", "mnuSouborTisk", "Tisk", SeZavodem),
        polozka("mnuSouborTisk", "mnuSouborTiskPredprezentacniListina", "Předprezentační listina",
                Nikdy, &Form1::tiskPredprezentacniListiny),
        polozka("mnuSouborTisk", "mnuSouborTiskPrukazy", "Průkazy", Nikdy, &Form1::tiskPrukazu),
        polozka("mnuSouborTisk", "mnuSouborTiskStartovniListina", "Startovní listina", Nikdy,
                &Form1::tiskStartovniListiny),
        polozka("mnuSouborTisk", "mnuSouborTiskVysledkovaListina", "Výsledková listina", Nikdy,
                &Form1::tiskVysledkoveListiny),
        polozka("mnuSouborTisk", "mnuSouborTiskOstatni", "Ostatní", Nikdy, &Form1::tiskOstatni),
        oddelovac("mnuSoubor"),
        nabidka("mnuSoubor", "mnuSouborImport", "Import", Zakladajici),
        polozka("mnuSouborImport", "mnuSouborImportCSV", "*.CSV - Excel (text oddělený středníkem)",
                Nikdy, [](Form1& f) { f.importovat(FormatImportu::Csv); }),
        polozka("mnuSouborImport", "mnuSouborImportCS2", "*.CS2 - internetová databáze", Nikdy,
                [](Form1& f) { f.importovat(FormatImportu::Cs2); }),
        nabidka("mnuSoubor", "mnuSouborExport", "Export", SeZavodem),
        polozka("mnuSouborExport", "mnuSouborExportHTM", "*.HTM - výsledky", Nikdy,
                &Form1::exportovatHtm),
        polozka("mnuSouborExport", "mnuSouborExportCsv", "*.CSV - komplentní datové pole", Nikdy,
                &Form1::exportovatCsv),
        oddelovac("mnuSoubor"),
        polozka("mnuSoubor", "mnuSouborKonec", "Konec", Vzdy, &Form1::UkoncitProgram),

        nabidka("", "mnuNastaveni", "&Nastavení", SeZavodem),
        polozka("mnuNastaveni", "mnuNastaveniVseobecne", "Všeobecné informace", SeZavodem,
                &Form1::nastaveniVseobecne),
        polozka("mnuNastaveni", "mnuNastaveniOddilu", "Oddílů", SeZavodem, &Form1::nastaveniOddilu),
        polozka("mnuNastaveni", "mnuNastaveniKategorii", "Věkových kategorií", SeZavodem,
                &Form1::nastaveniKategorii),
        polozka("mnuNastaveni", "mnuNastaveniDisciplin", "Disciplín - kontrol", SeZavodem,
                &Form1::nastaveniDisciplin),
        polozka("mnuNastaveni", "mnuNastaveniPoharu", "Pohárů a štafet", Nikdy,
                &Form1::nastaveniPoharu),

        nabidka("", "mnuZobrazit", "&Zobrazit", SeZavodem),
        zaskrtavaci(polozka("mnuZobrazit", "mnuZobrazitStartovniListinu", "Startovní listinu",
                            SeZavodem, [](Form1& f) { f.zobrazitZalozku(0); })),
        zaskrtavaci(polozka("mnuZobrazit", "mnuZobrazitVysledkovouListinu", "Výsledkovou listinu",
                            SeZavodem, [](Form1& f) { f.zobrazitZalozku(1); })),

        nabidka("", "mnuStartovniListina", "Sta&rtovní listina", SeZavodem),
        nabidka("mnuStartovniListina", "mnuStartovniListinaSeraditPodle", "Seřadit podle"),
        polozka("mnuStartovniListinaSeraditPodle",
                "mnuStartovniListinaSeraditPodleStartovnihoCisla", "startovního čísla", Nikdy,
                sloupec(Stl::StartovniCislo, Mrizka::Razeni::CiselneVzestupne)),
        polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodlePrijmeni1",
                "příjmení #1", Nikdy, sloupec(Stl::Prijmeni1, abecedne)),
        polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodleJmena1",
                "jména #1", Nikdy, sloupec(Stl::Jmeno1, abecedne)),
        polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodleOddilu1",
                "oddílu #1", Nikdy, sloupec(Stl::Oddil1, abecedne)),
        polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodlePrijmeni2",
                "příjmení #2", Nikdy, sloupec(Stl::Prijmeni2, abecedne)),
        polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodleJmena2",
                "jména #2", Nikdy, sloupec(Stl::Jmeno2, abecedne)),
        polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodleOddílu2",
                "oddílu #2", Nikdy, sloupec(Stl::Oddil2, abecedne)),
        polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodleKategorie",
                "kategorie", Nikdy,
                [](Form1& f) {
                    f.seraditStartovniListinu(
                        [&f](Mrizka& stl) { SeraditPodleKategorie(stl, f.m_data.zavod()); });
                }),
        polozka("mnuStartovniListinaSeraditPodle", "mnuStartovniListinaSeraditPodleCasStart",
                "startovního času", Nikdy,
                [](Form1& f) { f.seraditStartovniListinu(SeraditPodleCasuStartu); }),
        nabidka("mnuStartovniListina", "mnuStartovniListinaSetridit", "Setřídit"),
        polozka("mnuStartovniListinaSetridit", "mnuStartovniListinaSetriditNahodne", "náhodně",
                Nikdy,
                [](Form1& f) {
                    f.seraditStartovniListinu(
                        [&f](Mrizka& stl) { SetriditNahodne(stl, f.m_data.nahoda()); });
                }),
        polozka("mnuStartovniListinaSetridit",
                "mnuStartovniListinaSetriditDvakratProlnoutKategorie", "2× prolnout kategorie",
                Nikdy,
                [](Form1& f) {
                    f.seraditStartovniListinu([&f](Mrizka& stl) {
                        ProlnoutKategorie(stl, f.m_data.zavod(), f.m_dialogy);
                    });
                }),
        polozka("mnuStartovniListina", "mnuStartovniListinaStartovniCislo",
                "Přiřadit startovní číslo", Nikdy, &Form1::prideleniStartovnichCisel),
        polozka("mnuStartovniListina", "mnuStartovniListinaStartovniCas", "Přiřadit startovní čas",
                Nikdy, &Form1::prideleniStartovnichCasu),
        polozka("mnuStartovniListina", "mnuStartovniListinaKontrola", "Kontrola", Nikdy,
                &Form1::kontrolaStartovniListiny),

        // Shown only on the results tab, so never enabled right after opening.
        nabidka("", "mnuVysledkovaListina", "Výs&ledková listina", SeZavodem | JedenZavod),
        nabidka("mnuVysledkovaListina", "mnuVysledkovaListinaSeraditPodle", "Seřadit podle"),
        polozka("mnuVysledkovaListinaSeraditPodle", "mnuVysledkovaListinaSeraditPodleUmisteni",
                "umístění", Nikdy, &Form1::seraditVysledkyPodleUmisteni),
        polozka("mnuVysledkovaListinaSeraditPodle",
                "mnuVysledkovaListinaSeraditPodleStartovnihoCisla", "startovního čísla", Nikdy,
                &Form1::seraditVysledkyPodleStartovnihoCisla),
        polozka("mnuVysledkovaListina", "mnuVysledkovaListinaSetridit", "Setřídit", Nikdy,
                &Form1::setriditVysledky),
        polozka("mnuVysledkovaListina", "mnuVysledkovaListinaPoharyAStafety", "Poháry a štafety",
                Nikdy, &Form1::poharyAStafety),
        polozka("mnuVysledkovaListina", "mnuVysledkovaListinaPriznakOddilu",
                "Příznak oddílu - [CZ], [SK] ...", Nikdy, &Form1::priznakOddilu),
        polozka("mnuVysledkovaListina", "mnuVysledkovaListinaSumarizacePoharu", "Sumarizace poháru",
                Nikdy, &Form1::sumarizacePoharu),
        polozka("mnuVysledkovaListina", "mnuVysledkovaListinaVymazat", "Vymazat", Nikdy,
                &Form1::vymazatVysledky),
        polozka("mnuVysledkovaListina", "mnuVysledkovaListinaKontrola", "Kontrola", Nikdy,
                &Form1::kontrolaVysledkoveListiny),

        // Last in the menu bar.
        nabidka("", "mnuNapoveda", "Nápo&věda", Vzdy),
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
        tlacitko("tlbTisk", "Tisk", QStyle::SP_FileDialogContentsView, SeZavodem,
                 &Form1::tiskZobrazeneListiny),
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
        akce->setShortcuts(radek.klavesy);
        if (radek.prikaz)
            connect(akce, &QAction::triggered, this, [this, &radek] { radek.prikaz(*this); });
        m_polozky.append({akce, &radek});
    }
}

void Form1::nastavitPovoleni(unsigned oznaceni, bool povoleno) {
    for (const auto& [akce, radek] : std::as_const(m_polozky))
        if (radek->povoleni & oznaceni)
            akce->setEnabled(povoleno);
}
