/*
 * Turns a whole race into indented JSON text, written straight into a std::string. ClenyJson
 * gathers the members of one object or array as finished strings. When it closes, it sorts an
 * object's keys and indents each member by four spaces per level. Nested values are built first at
 * the level urovenClenu() gives and then handed to their parent as text. zavodNaJsonText builds
 * the top object from the race information, clubs, categories, disciplines, cups and patrols, and
 * zavodNaJson parses that text back into a QJsonObject.
 */
#include "cli/VypisZavodu.h"

#include "model/Cas.h"

#include <QJsonDocument>
#include <QList>
#include <QLocale>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The JSON text is written directly, as QJsonDocument would write it (keys of an
// object in sorted order, four spaces of indentation): building a QJsonObject of
// a full race first took most of the command's time.

void pridatText(std::string& json, const QString& text) {
    static const char hex[] = "0123456789abcdef";
    json += '"';
    const QByteArray utf8 = text.toUtf8();
    // Fast path: text with no control bytes, quotes or backslashes is copied in one piece.
    const bool bezZnakuKOdstraneni = std::none_of(utf8.begin(), utf8.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == '"' || u == '\\';
    });
    if (bezZnakuKOdstraneni) {
        json.append(utf8.constData(), static_cast<size_t>(utf8.size()));
        json += '"';
        return;
    }
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (u) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\b':
            json += "\\b";
            break;
        case '\f':
            json += "\\f";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        case '\t':
            json += "\\t";
            break;
        default:
            if (u < 0x20) {
                json += "\\u00";
                json += hex[u >> 4];
                json += hex[u & 0xf];
            } else {
                // Bytes from 0x80 up belong to multi-byte UTF-8 sequences and are copied
                // unchanged, so accented letters stay as they are and are not escaped.
                json += c;
            }
        }
    }
    json += '"';
}

std::string odsazeni(int uroven) {
    return std::string(static_cast<size_t>(4 * uroven), ' ');
}

// A time as casNaText writes it, H:MM:SS with unpadded hours, without going
// through QString: a full race has 3,000 of them.
void pridatCas(std::string& json, double cas) {
    // The sign is removed first so that / and % work on a positive count: -3725 seconds gives
    // "-1:02:05". Hours are neither padded nor wrapped, so 90000 seconds gives "25:00:00".
    long long sekundy = casNaSekundy(cas);
    json += '"';
    if (sekundy < 0) {
        json += '-';
        sekundy = -sekundy;
    }
    json += std::to_string(sekundy / 3600);
    const auto dveCislice = [&json](long long hodnota) {
        json += ':';
        json += static_cast<char>('0' + hodnota / 10);
        json += static_cast<char>('0' + hodnota % 10);
    };
    dveCislice(sekundy / 60 % 60);
    dveCislice(sekundy % 60);
    json += '"';
}

// One object or array at nesting level `uroven`: its members are written as they
// come, an object's are sorted by key when it is closed.
class ClenyJson {
public:
    explicit ClenyJson(int uroven) : m_uroven(uroven) {}

    int urovenClenu() const { return m_uroven + 1; }

    void text(const char* klic, const QString& hodnota) {
        std::string v;
        // Every text is trimmed before escaping, so spaces around a field never reach the JSON.
        pridatText(v, hodnota.trimmed());
        pridat(klic, std::move(v));
    }
    void cele(const char* klic, long long hodnota) { pridat(klic, std::to_string(hodnota)); }
    // Infinite and NaN values become null; other values use the shortest form that reads back to
    // the same double, so 0.1 is written as 0.1.
    void desetinne(const char* klic, double hodnota) {
        pridat(klic,
               std::isfinite(hodnota)
                   ? QByteArray::number(hodnota, 'g', QLocale::FloatingPointShortest).toStdString()
                   : std::string("null"));
    }
    void logicka(const char* klic, bool hodnota) { pridat(klic, hodnota ? "true" : "false"); }
    void cas(const char* klic, double hodnota) {
        std::string v;
        pridatCas(v, hodnota);
        pridat(klic, std::move(v));
    }
    // An object or array already written at level urovenClenu().
    void hodnota(const char* klic, std::string json) { pridat(klic, std::move(json)); }

    // Keys are compared by byte with strcmp, so uppercase sorts before lowercase. Only arrays add
    // members with nullptr keys, and strcmp on a null pointer is undefined, so objects must give
    // every member a key.
    std::string objekt() {
        std::sort(m_cleny.begin(), m_cleny.end(),
                  [](const Clen& a, const Clen& b) { return std::strcmp(a.klic, b.klic) < 0; });
        return uzavrit('{', '}', true);
    }
    std::string pole() { return uzavrit('[', ']', false); }

private:
    struct Clen {
        const char* klic;
        std::string hodnota;
    };

    void pridat(const char* klic, std::string hodnota) {
        m_cleny.push_back({klic, std::move(hodnota)});
    }

    std::string uzavrit(char zacatek, char konec, bool sKlici) const {
        // Estimated size: for each member its value, indentation and key, plus six bytes for
        // quotes, colon, space, comma and newline, with a margin for the brackets and the closing
        // indentation. The string can then usually be built with a single allocation.
        size_t delka = 4 * static_cast<size_t>(m_uroven + 2) + 4;
        for (const Clen& c : m_cleny)
            delka += c.hodnota.size() + 4 * static_cast<size_t>(m_uroven + 1) +
                     (c.klic ? std::strlen(c.klic) : 0) + 6;
        std::string json;
        json.reserve(delka);
        json += zacatek;
        json += '\n';
        const std::string vnitrni = odsazeni(m_uroven + 1);
        for (size_t i = 0; i < m_cleny.size(); ++i) {
            json += vnitrni;
            if (sKlici) {
                json += '"';
                json += m_cleny[i].klic;
                json += "\": ";
            }
            json += m_cleny[i].hodnota;
            json += i + 1 < m_cleny.size() ? ",\n" : "\n";
        }
        json += odsazeni(m_uroven);
        json += konec;
        return json;
    }

    int m_uroven;
    std::vector<Clen> m_cleny;
};

template <int N> std::string logickePole(const PoleOdJedne<bool, N>& pole, int uroven) {
    ClenyJson a(uroven);
    for (bool b : pole)
        a.logicka(nullptr, b);
    return a.pole();
}

std::string informace(const InformaceOZavodu& i, int uroven) {
    ClenyJson o(uroven);
    o.text("ReditelZavodu", i.ReditelZavodu);
    o.text("HlavniRozhodci", i.HlavniRozhodci);
    o.text("StavitelTrati", i.StavitelTrati);
    o.text("PredsedaPoctarskeKomise", i.PredsedaPoctarskeKomise);
    o.text("DataZpracovali", i.DataZpracovali);
    o.text("NazevZavodu", i.NazevZavodu);
    o.text("Poradatel", i.Poradatel);
    o.text("MistoKonani", i.MistoKonani);
    o.cele("StupenZavodu", i.StupenZavodu);
    o.text("Datum", i.Datum);
    return o.objekt();
}

std::string kategorie(const Kategorie& k, int uroven) {
    ClenyJson o(uroven);
    o.text("NazevKategorie", k.NazevKategorie);
    o.text("ZkratkaKategorie", k.ZkratkaKategorie);
    o.cele("RokOd", k.RokOd);
    o.cele("RokDo", k.RokDo);
    o.text("BarvaTrate", k.BarvaTrate);
    return o.objekt();
}

std::string disciplina(const Disciplina& d, int uroven) {
    ClenyJson o(uroven);
    o.text("NazevKontroly", d.NazevKontroly);
    o.text("ZkratkaKontroly", d.ZkratkaKontroly);
    o.logicka("Diskvalifikacni", d.Diskvalifikacni);
    // Nested arrays are built at o.urovenClenu(), so their lines are indented one level deeper
    // than the key that holds them.
    o.hodnota("PlniKategorie", logickePole(d.PlniKategorie, o.urovenClenu()));
    return o.objekt();
}

std::string pohar(const NastaveniPoharu& p, int uroven) {
    ClenyJson o(uroven);
    o.cele("MaxHlidek", p.MaxHlidek);
    o.hodnota("ZapocitatKategorii", logickePole(p.ZapocitatKategorii, o.urovenClenu()));
    return o.objekt();
}

std::string hlidka(const Hlidka& h, int uroven) {
    ClenyJson o(uroven);
    o.cele("Umisteni", h.Umisteni);
    o.cele("StartovniCislo", h.StartovniCislo);
    o.text("Prijmeni1", h.Prijmeni1);
    o.text("Jmeno1", h.Jmeno1);
    o.text("Rocnik1", h.Rocnik1);
    o.text("Oddil1", h.Oddil1);
    o.text("Prijmeni2", h.Prijmeni2);
    o.text("Jmeno2", h.Jmeno2);
    o.text("Rocnik2", h.Rocnik2);
    o.text("Oddil2", h.Oddil2);
    o.text("ZkratkaKategorie", h.ZkratkaKategorie);
    ClenyJson vysledky(o.urovenClenu());
    for (const QString& v : h.VysledekKontroly)
        vysledky.text(nullptr, v);
    o.hodnota("VysledekKontroly", vysledky.pole());
    ClenyJson zdrzeni(o.urovenClenu());
    for (int16_t z : h.Zdrzeni)
        zdrzeni.cele(nullptr, z);
    o.hodnota("Zdrzeni", zdrzeni.pole());
    o.cas("PredpokladanyCasStart", h.PredpokladanyCasStart);
    o.cas("CasStart", h.CasStart);
    o.cas("CasCil", h.CasCil);
    o.cas("CasNaTrati", h.CasNaTrati);
    o.cele("TrestneMinuty", h.TrestneMinuty);
    o.cas("ZdrznyCas", h.ZdrznyCas);
    o.cas("KonecnyCas", h.KonecnyCas);
    // Points go through bodyNaJsonCislo, so the printed number has the digits of the float and not
    // those of its widened double.
    o.desetinne("Body", bodyNaJsonCislo(h.Body));
    o.text("Trida", h.Trida);
    o.text("Postup", h.Postup);
    o.logicka("DodatecnaDiskvalifikace", h.DodatecnaDiskvalifikace);
    o.logicka("Diskvalifikace", h.Diskvalifikace);
    o.text("DuvodDiskvalifikace", h.DuvodDiskvalifikace);
    o.cele("ID", h.ID);
    return o.objekt();
}

// A count read from a file is clamped on reading; clamp again so that a race
// built in memory can never make the printer read past an array.
int pocet(int16_t hodnota, int max) {
    // A negative count gives 0, so the loop never runs, and an oversized count is cut to the
    // array's maximum.
    return std::clamp(static_cast<int>(hodnota), 0, max);
}

} // namespace

// Writes the float in its shortest decimal form and reads that back as a double. 0.1f then becomes
// exactly 0.1 rather than 0.10000000149011612, and it prints as 0.1. If either conversion fails,
// the plainly widened value is returned.
double bodyNaJsonCislo(float body) {
    if (!std::isfinite(body))
        return static_cast<double>(body); // QJsonDocument writes null for these
    std::array<char, 64> buf{};
    const auto zapsano = std::to_chars(buf.data(), buf.data() + buf.size(), body);
    double hodnota = 0;
    const auto precteno = std::from_chars(buf.data(), zapsano.ptr, hodnota);
    if (zapsano.ec != std::errc() || precteno.ec != std::errc())
        return static_cast<double>(body);
    return hodnota;
}

QJsonObject zavodNaJson(const Zavod& zavod) {
    // Parses the text just written, so the object holds exactly the values the printed JSON shows.
    return QJsonDocument::fromJson(zavodNaJsonText(zavod)).object();
}

QByteArray zavodNaJsonText(const Zavod& zavod) {
    ClenyJson o(0);
    const int uroven = o.urovenClenu();
    o.hodnota("Informace", informace(zavod.Informace, uroven));

    // The count is written as stored, while the array lists only the clamped number of entries,
    // read from index 1 upward.
    o.cele("PocetOddilu", zavod.PocetOddilu);
    ClenyJson oddily(uroven);
    for (int k = 1; k <= pocet(zavod.PocetOddilu, MaxOddilu); ++k)
        oddily.text(nullptr, zavod.Oddily[k].NazevOddilu);
    o.hodnota("Oddily", oddily.pole());

    o.cele("PocetKategorii", zavod.PocetKategorii);
    ClenyJson kat(uroven);
    for (int k = 1; k <= pocet(zavod.PocetKategorii, MaxKategorii); ++k)
        kat.hodnota(nullptr, kategorie(zavod.VekoveKategorie[k], kat.urovenClenu()));
    o.hodnota("VekoveKategorie", kat.pole());

    ClenyJson discipliny(uroven);
    // Disciplines and cups are written in full; no count limits them.
    for (const Disciplina& d : zavod.Discipliny)
        discipliny.hodnota(nullptr, disciplina(d, discipliny.urovenClenu()));
    o.hodnota("Discipliny", discipliny.pole());

    ClenyJson pohary(uroven);
    for (const NastaveniPoharu& p : zavod.Pohary)
        pohary.hodnota(nullptr, pohar(p, pohary.urovenClenu()));
    o.hodnota("Pohary", pohary.pole());

    o.cele("PocetHlidek", zavod.PocetHlidek);
    ClenyJson hlidky(uroven);
    for (int k = 1; k <= pocet(zavod.PocetHlidek, MaxHlidek); ++k)
        hlidky.hodnota(nullptr, hlidka(zavod.Hlidky[k], hlidky.urovenClenu()));
    o.hodnota("Hlidky", hlidky.pole());
    // The top object ends with a newline, as QJsonDocument's indented output does.
    return QByteArray::fromStdString(o.objekt() + '\n');
}
