/*
 * Implements the print command of the command line. precist checks the words against the options
 * that the print kind allows in the druhy table. The race is then opened and its tables filled as
 * in the window. The kind's function draws either into a record of print operations, whose lines
 * go to standard output, or into a PDF file. Every refusal writes its reason to the error stream
 * and returns Odmitnuti, and a print that produced no page is refused too.
 */
#include "cli/PrikazTisku.h"

#include "cli/DialogyNaChybovyVystup.h"
#include "cli/OtevreniZavodu.h"
#include "dialogs/Dialogy.h"
#include "model/AtomickyZapis.h"
#include "model/NahodnyZdroj.h"
#include "model/OpakovanaId.h"
#include "model/SouborZavodu.h"
#include "print/PrikazyTisku.h"
#include "print/TiskPoharu.h"
#include "print/TiskPrukazu.h"
#include "print/ZaznamTisku.h"
#include "print/malovani/PdfZarizeni.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QGuiApplication>
#include <QHash>
#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr int Uspech = 0;
constexpr int Odmitnuti = 1;

// An option of a print; `sHodnotou` when a value follows it.
struct Volba {
    const char* nazev;
    bool sHodnotou;
};

// The parsed words: print kind, race location, PDF path or the operations flag, and the kind's own
// options keyed by their exact spelling.
struct Zadani {
    QString druh;
    QString soubor;
    QString pdf;
    bool operace = false;
    QHash<QString, QString> volby; // a flag has an empty value
};

using Tisk = bool (*)(const Zadani&, PracovniData&, Dialogy&, TiskoveZarizeni&, QTextStream&);

// Each print: its name on the command line, the options it takes (the ones
// with a value marked) and what draws it. A print that cannot be made from the
// options says why on `chyby` and answers false.
struct DruhTisku {
    QList<Volba> volby;
    Tisk tisk;
};

// Declared ahead because precist looks kinds up before the table is defined.
const QHash<QString, DruhTisku>& druhy();

// a[0] is the print kind and a[1] the race location; options follow in any order. For example
// `vysledky z.dat --kategorie D10 --operace` gives druh vysledky, volby {--kategorie: D10} and
// operace true.
std::optional<Zadani> precist(const QStringList& a, QTextStream& chyby) {
    if (a.size() < 2) {
        chyby << QStringLiteral("Příkaz tisk potřebuje druh tisku a soubor závodu.\n");
        return std::nullopt;
    }
    Zadani z;
    z.druh = a[0];
    z.soubor = a[1];
    if (!druhy().contains(z.druh)) {
        chyby << QStringLiteral("Neznámý druh tisku: %1\n").arg(z.druh);
        return std::nullopt;
    }
    const QList<Volba>& povolene = druhy()[z.druh].volby;
    for (int i = 2; i < a.size(); ++i) {
        const QString& v = a[i];
        // --operace and --pdf are taken for every kind, before the kind's own list is consulted.
        if (v == QLatin1String("--operace")) {
            z.operace = true;
            continue;
        }
        if (v == QLatin1String("--pdf")) {
            // An empty path is refused like a missing one, because an empty `pdf` later means that
            // no PDF was asked for.
            if (i + 1 >= a.size() || a[i + 1].isEmpty()) {
                chyby << QStringLiteral("Volba --pdf potřebuje cestu k výstupnímu souboru.\n");
                return std::nullopt;
            }
            z.pdf = a[++i];
            continue;
        }
        // Options match only by exact spelling, so `--oddil=X` is not split and is refused as
        // unknown.
        const auto volba = std::find_if(povolene.begin(), povolene.end(), [&](const Volba& p) {
            return v == QLatin1String(p.nazev);
        });
        if (volba == povolene.end()) {
            chyby << QStringLiteral("Tisk %1 nezná volbu %2.\n").arg(z.druh, v);
            return std::nullopt;
        }
        // A repeated option is refused rather than letting the later value win.
        if (z.volby.contains(v)) {
            chyby << QStringLiteral("Volba %1 je uvedena dvakrát.\n").arg(v);
            return std::nullopt;
        }
        // The next word is taken as the value even when it is empty or starts with a dash.
        if (volba->sHodnotou) {
            if (i + 1 >= a.size()) {
                chyby << QStringLiteral("Volba %1 potřebuje hodnotu.\n").arg(v);
                return std::nullopt;
            }
            z.volby.insert(v, a[++i]);
        } else {
            z.volby.insert(v, QString());
        }
    }
    // Exactly one output is required: giving both or neither makes the two sides equal.
    if (z.operace == !z.pdf.isEmpty()) {
        chyby << QStringLiteral("Zadejte právě jedno z --pdf VYSTUP.pdf a --operace.\n");
        return std::nullopt;
    }
    return z;
}

// At most one of the options that choose what a list prints.
std::optional<QString> jedenVyber(const Zadani& z, const QStringList& moznosti,
                                  QTextStream& chyby) {
    // Returns the single option present, empty text when none is, and nullopt after reporting when
    // two are; the order of `moznosti` decides which name is reported first.
    QString vybrany;
    for (const QString& m : moznosti) {
        if (!z.volby.contains(m))
            continue;
        if (!vybrany.isEmpty()) {
            chyby << QStringLiteral("Volby %1 a %2 nelze použít spolu.\n").arg(vybrany, m);
            return std::nullopt;
        }
        vybrany = m;
    }
    return vybrany;
}

// The slot of the category named so, or 0.
int slotKategorie(const Zavod& zavod, const QString& nazev) {
    const QStringList polozky = polozkyKategorii(zavod);
    // Only the asked name is trimmed. Slots count from 1 so that 0 can mean not found; for
    // example, items {D10, H12} and " H12 " give 2.
    const auto i = polozky.indexOf(nazev.trimmed());
    return i < 0 ? 0 : static_cast<int>(i) + 1;
}

bool tisknoutKategorii(const Zadani& z, PracovniData& data, Dialogy& dialogy,
                       const std::function<void(const VolbaKategorie&)>& tisk) {
    // This option wins over --kategorie; callers reach here only after jedenVyber has made sure
    // the two are not both given.
    if (z.volby.contains(QStringLiteral("--vsechny-kategorie"))) {
        tisk({1, true});
        return true;
    }
    const QString nazev = z.volby.value(QStringLiteral("--kategorie"));
    const int slot = slotKategorie(data.zavod(), nazev);
    if (slot == 0) {
        // Reported through `dialogy` as the window warns, and the print is refused.
        dialogy.upozorneni(QStringLiteral("Věková kategorie %1 se nenachází ve startovní listině.")
                               .arg(nazev.trimmed()));
        return false;
    }
    tisk({slot, false});
    return true;
}

// Both fields are always filled, and the print function decides which applies; without --oddil the
// club name is empty.
VolbaOddilu volbaOddilu(const Zadani& z) {
    return {z.volby.value(QStringLiteral("--oddil")),
            z.volby.contains(QStringLiteral("--vsechny-oddily"))};
}

const QStringList& vyberSeznamu() {
    static const QStringList vyber = {QStringLiteral("--oddil"), QStringLiteral("--kategorie"),
                                      QStringLiteral("--vsechny-oddily"),
                                      QStringLiteral("--vsechny-kategorie")};
    return vyber;
}

bool tiskStartovni(const Zadani& z, PracovniData& data, Dialogy& dialogy, TiskoveZarizeni& zarizeni,
                   QTextStream& chyby) {
    const auto vyber = jedenVyber(z, vyberSeznamu(), chyby);
    if (!vyber)
        return false;
    // With no choice the whole start list prints, whereas results demand a choice.
    if (vyber->isEmpty()) {
        tisknoutKompletniStartovniListinu(data, zarizeni);
        return true;
    }
    // `vyber` is the option's spelling, so this covers --oddil and --vsechny-oddily, and anything
    // else is a category choice.
    if (vyber->contains(QStringLiteral("oddil"))) {
        tisknoutStartovniListinuOddilu(data, dialogy, zarizeni, volbaOddilu(z));
        return true;
    }
    return tisknoutKategorii(z, data, dialogy, [&](const VolbaKategorie& v) {
        tisknoutStartovniListinuKategorie(data, dialogy, zarizeni, v);
    });
}

bool tiskVysledku(const Zadani& z, PracovniData& data, Dialogy& dialogy, TiskoveZarizeni& zarizeni,
                  QTextStream& chyby) {
    const auto vyber = jedenVyber(z, vyberSeznamu(), chyby);
    if (!vyber)
        return false;
    if (vyber->isEmpty()) {
        chyby << QStringLiteral("Tisk vysledky potřebuje --kategorie, --oddil, "
                                "--vsechny-kategorie nebo --vsechny-oddily.\n");
        return false;
    }
    if (vyber->contains(QStringLiteral("oddil"))) {
        tisknoutVysledkyOddilu(data, dialogy, zarizeni, volbaOddilu(z));
        return true;
    }
    return tisknoutKategorii(z, data, dialogy, [&](const VolbaKategorie& v) {
        tisknoutVysledkyKategorie(data, dialogy, zarizeni, v);
    });
}

bool tiskPredprezentace(const Zadani& z, PracovniData& data, Dialogy& dialogy,
                        TiskoveZarizeni& zarizeni, QTextStream& chyby) {
    const auto vyber =
        jedenVyber(z, {QStringLiteral("--oddil"), QStringLiteral("--vsechny-oddily")}, chyby);
    if (!vyber)
        return false;
    if (vyber->isEmpty()) {
        chyby << QStringLiteral("Tisk predprezentace potřebuje --oddil nebo --vsechny-oddily.\n");
        return false;
    }
    tisknoutPredprezentacniListinu(data, dialogy, zarizeni, volbaOddilu(z));
    return true;
}

bool tiskPrukazu(const Zadani& z, PracovniData& data, Dialogy&, TiskoveZarizeni& zarizeni,
                 QTextStream& chyby) {
    // Both bounds are passed on as text; TiskPrukazu judges whether the range lies in the start
    // list.
    if (!z.volby.contains(QStringLiteral("--od")) || !z.volby.contains(QStringLiteral("--do"))) {
        chyby << QStringLiteral("Tisk prukazy potřebuje --od N a --do N.\n");
        return false;
    }
    VolbaPrukazu v;
    v.odRadku = z.volby.value(QStringLiteral("--od"));
    v.doRadku = z.volby.value(QStringLiteral("--do"));
    if (z.volby.contains(QStringLiteral("--kalibrace"))) {
        // Split only at commas: "1.5,-2" gives X "1.5" and Y "-2", while "1,2,3" is refused. The
        // numbers are not checked here.
        const QStringList xy = z.volby.value(QStringLiteral("--kalibrace")).split(QLatin1Char(','));
        if (xy.size() != 2) {
            chyby << QStringLiteral("Volba --kalibrace má tvar X,Y (milimetry).\n");
            return false;
        }
        v.kalibraceX = xy[0];
        v.kalibraceY = xy[1];
    }
    // Colour is on unless --bez-barvy is given.
    v.barvaTrate = !z.volby.contains(QStringLiteral("--bez-barvy"));
    // The window refuses a bad range silently; here it is said why nothing printed.
    if (!TiskPrukazu(zarizeni, data.startovniListina(), data.zavod(), v)) {
        chyby << QStringLiteral("Rozsah řádků %1 až %2 není ve startovní listině; nic se "
                                "netiskne.\n")
                     .arg(v.odRadku, v.doRadku);
        return false;
    }
    return true;
}

bool tiskPoharu(const Zadani& z, PracovniData& data, Dialogy&, TiskoveZarizeni& zarizeni,
                QTextStream& chyby) {
    bool ok = true;
    // Without --pohar the value defaults to "0". For example, "3" chooses 3, while "5" or "x" is
    // refused.
    const int pohar = z.volby.value(QStringLiteral("--pohar"), QStringLiteral("0")).toInt(&ok);
    if (!ok || pohar < 0 || pohar > 4) {
        chyby << QStringLiteral("Volba --pohar má hodnotu 0 až 4.\n");
        return false;
    }
    tisknoutPohary(data, zarizeni, pohar);
    return true;
}

bool tiskPriznaku(const Zadani&, PracovniData& data, Dialogy&, TiskoveZarizeni& zarizeni,
                  QTextStream&) {
    tisknoutPriznaky(data, zarizeni);
    return true;
}

// One template serves the remaining prints, with the kind fixed per table entry; only vrchni-list
// lists --na-sirku, so for the others the flag is never present.
template <OstatniTisk Druh>
bool tiskOstatni(const Zadani& z, PracovniData& data, Dialogy&, TiskoveZarizeni& zarizeni,
                 QTextStream&) {
    tisknoutOstatni(data, zarizeni, Druh, z.volby.contains(QStringLiteral("--na-sirku")));
    return true;
}

// Function-local statics, built on the first call and then shared by precist and tisknout.
const QHash<QString, DruhTisku>& druhy() {
    // The option list of startovni and vysledky; its names must match vyberSeznamu, which is what
    // jedenVyber checks against.
    static const QList<Volba> vyber = {{"--oddil", true},
                                       {"--kategorie", true},
                                       {"--vsechny-oddily", false},
                                       {"--vsechny-kategorie", false}};
    static const QHash<QString, DruhTisku> seznam = {
        {QStringLiteral("startovni"), {vyber, &tiskStartovni}},
        {QStringLiteral("predprezentace"),
         {{{"--oddil", true}, {"--vsechny-oddily", false}}, &tiskPredprezentace}},
        {QStringLiteral("prukazy"),
         {{{"--od", true}, {"--do", true}, {"--kalibrace", true}, {"--bez-barvy", false}},
          &tiskPrukazu}},
        {QStringLiteral("vysledky"), {vyber, &tiskVysledku}},
        {QStringLiteral("pohary"), {{{"--pohar", true}}, &tiskPoharu}},
        {QStringLiteral("priznaky"), {{}, &tiskPriznaku}},
        {QStringLiteral("vrchni-list"),
         {{{"--na-sirku", false}}, &tiskOstatni<OstatniTisk::VrchniList>}},
        {QStringLiteral("pocty-oddily"), {{}, &tiskOstatni<OstatniTisk::PoctyOddilu>}},
        {QStringLiteral("pocty-kategorie"), {{}, &tiskOstatni<OstatniTisk::PoctyKategorii>}},
        {QStringLiteral("legenda"), {{}, &tiskOstatni<OstatniTisk::Legenda>}},
    };
    return seznam;
}

// Draws the chosen print; false when the options do not make a print, which
// has then been said on `chyby`.
bool tisknout(const Zadani& z, PracovniData& data, Dialogy& dialogy, TiskoveZarizeni& zarizeni,
              QTextStream& chyby) {
    // precist has refused any kind missing from the table, so the entry found here carries its
    // function.
    return druhy().value(z.druh).tisk(z, data, dialogy, zarizeni, chyby);
}

} // namespace

// Judged from the raw words before any parsing: the first word is tisk and some word is exactly
// --pdf.
bool tiskDoPdf(const QStringList& argumenty) {
    return !argumenty.isEmpty() && argumenty.front() == QLatin1String("tisk") &&
           argumenty.contains(QStringLiteral("--pdf"));
}

int prikazTisku(const QStringList& argumenty, QTextStream& vystup, QTextStream& chyby) {
    const auto zadani = precist(argumenty, chyby);
    if (!zadani)
        return Odmitnuti;
    // A PDF needs a QGuiApplication instance; a plain QCoreApplication is refused before the race
    // is opened.
    if (!zadani->pdf.isEmpty() && !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        chyby << QStringLiteral("Tisk do PDF potřebuje grafickou aplikaci.\n");
        return Odmitnuti;
    }

    SystemovyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    // Opened as the window opens a race: repeated patrol IDs are re-drawn.
    if (!otevritZavodCli(zadani->soubor, data.zavod(), nahoda, chyby))
        return Odmitnuti;
    // The prints read the working tables, so these are filled before any drawing.
    NaplnitTabulky(data);
    // Warnings from the print functions go to the error stream, each after its title.
    DialogyNaChybovyVystup dialogy(chyby, DialogyNaChybovyVystup::Titulek::Vypsat);

    // A print that printed nothing (an absent club or category, a bad card
    // range, an empty batch) is refused, as every command that does nothing is.
    if (zadani->operace) {
        // Records each drawing operation instead of drawing, and gives them back as text lines.
        ZaznamTisku zaznam;
        if (!tisknout(*zadani, data, dialogy, zaznam, chyby))
            return Odmitnuti;
        // Only a page operation counts as printed; other operations alone leave the print refused.
        const bool vytisknuto =
            std::any_of(zaznam.operace().begin(), zaznam.operace().end(), [](const auto& o) {
                return o.druh == ZaznamTisku::Operace::Druh::Stranka;
            });
        if (!vytisknuto) {
            chyby << QStringLiteral("Nebyla vytištěna žádná stránka.\n");
            return Odmitnuti;
        }
        for (const QString& radek : zaznam.radky())
            vystup << radek << '\n';
        return Uspech;
    }

    PdfZarizeni pdf(zadani->pdf);
    if (!tisknout(*zadani, data, dialogy, pdf, chyby))
        return Odmitnuti;
    // Finishes the file and returns its error text, which is reported before the page count is
    // looked at.
    const QString chybaPdf = pdf.dokoncit();
    if (!chybaPdf.isEmpty()) {
        chyby << zpravaNelzeUlozit(zadani->pdf, chybaPdf) << '\n';
        return Odmitnuti;
    }
    // A PDF with no page is refused, with a message naming the file.
    if (pdf.pocetStranek() == 0) {
        chyby << QStringLiteral("Nebyla vytištěna žádná stránka; soubor %1 nevznikl.\n")
                     .arg(zadani->pdf);
        return Odmitnuti;
    }
    return Uspech;
}
