#include "io/VypisZavodu.h"

#include "model/Cas.h"
#include "model/PolozkyZaznamu.h"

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
                json += c;
            }
        }
    }
    json += '"';
}

void pridatCas(std::string& json, double cas) {
    json += '"';
    for (const QChar z : casNaText(cas))
        json += static_cast<char>(z.unicode()); // digits, ':' and '-'
    json += '"';
}

// Writes the whole text into one string as it goes, with the indentation of
// QJsonDocument. The members of each object are given in the order of their
// keys, as a JSON writer sorts them; building nested texts and copying them
// into their parents took most of the time of a full race.
class ZapisJson {
public:
    explicit ZapisJson(std::string& cil) : m_json(cil) {}

    void objekt(const char* klic) { otevrit(klic, '{'); }
    void pole(const char* klic) { otevrit(klic, '['); }
    void zavrit() {
        const Uroven u = m_urovne.back();
        m_urovne.pop_back();
        if (u.clenu > 0)
            m_json += '\n';
        odsadit();
        m_json += u.konec;
    }

    // `klic` is nullptr for an element of an array.
    void text(const char* klic, const QString& hodnota) {
        clen(klic);
        pridatText(m_json, hodnota.trimmed());
    }
    void cele(const char* klic, long long hodnota) {
        clen(klic);
        m_json += std::to_string(hodnota);
    }
    void desetinne(const char* klic, double hodnota) {
        clen(klic);
        if (std::isfinite(hodnota))
            m_json += QByteArray::number(hodnota, 'g', QLocale::FloatingPointShortest).constData();
        else
            m_json += "null";
    }
    void logicka(const char* klic, bool hodnota) {
        clen(klic);
        m_json += hodnota ? "true" : "false";
    }
    void cas(const char* klic, double hodnota) {
        clen(klic);
        pridatCas(m_json, hodnota);
    }

private:
    struct Uroven {
        char konec;
        int clenu = 0;
        const char* posledniKlic = nullptr;
    };

    void otevrit(const char* klic, char zacatek) {
        if (!m_urovne.empty())
            clen(klic);
        m_json += zacatek;
        m_json += '\n';
        m_urovne.push_back({zacatek == '{' ? '}' : ']'});
    }
    void clen(const char* klic) {
        Uroven& u = m_urovne.back();
        Q_ASSERT(!klic || !u.posledniKlic || std::strcmp(u.posledniKlic, klic) < 0);
        u.posledniKlic = klic;
        if (u.clenu++ > 0)
            m_json += ",\n";
        odsadit();
        if (klic) {
            m_json += '"';
            m_json += klic;
            m_json += "\": ";
        }
    }
    void odsadit() { m_json.append(4 * m_urovne.size(), ' '); }

    std::string& m_json;
    std::vector<Uroven> m_urovne;
};

// A field's value as JSON: a double of the race is a time, a float its points.
void zapsatHodnotu(ZapisJson& z, const char* klic, const QString& t) {
    z.text(klic, t);
}
void zapsatHodnotu(ZapisJson& z, const char* klic, double cas) {
    z.cas(klic, cas);
}
void zapsatHodnotu(ZapisJson& z, const char* klic, float body) {
    z.desetinne(klic, bodyNaJsonCislo(body));
}
void zapsatHodnotu(ZapisJson& z, const char* klic, bool b) {
    z.logicka(klic, b);
}
void zapsatHodnotu(ZapisJson& z, const char* klic, uint8_t v) {
    z.cele(klic, v);
}
void zapsatHodnotu(ZapisJson& z, const char* klic, int16_t v) {
    z.cele(klic, v);
}
void zapsatHodnotu(ZapisJson& z, const char* klic, int32_t v) {
    z.cele(klic, v);
}
template <typename T, int N>
void zapsatHodnotu(ZapisJson& z, const char* klic, const PoleOdJedne<T, N>& pole) {
    z.pole(klic);
    for (const T& prvek : pole)
        zapsatHodnotu(z, nullptr, prvek);
    z.zavrit();
}

// The JSON side of the record descriptions: the fields of a record are taken
// in the race file's order and written as one object in the order of their
// names, as a JSON writer sorts them.
class PolozkyJson {
public:
    explicit PolozkyJson(ZapisJson& z) : m_z(z) {}

    template <typename T> void operator()(const char* klic, const T& hodnota, int /*sirka*/ = 0) {
        m_polozky.push_back({klic, &hodnota, &zapsatPolozku<T>});
    }
    // The record taken since the last object, as an object under `klic`.
    void objekt(const char* klic) {
        std::sort(m_polozky.begin(), m_polozky.end(), [](const Polozka& a, const Polozka& b) {
            return std::strcmp(a.klic, b.klic) < 0;
        });
        m_z.objekt(klic);
        for (const Polozka& p : m_polozky)
            p.zapsat(m_z, p.klic, p.hodnota);
        m_z.zavrit();
        m_polozky.clear();
    }

private:
    struct Polozka {
        const char* klic;
        const void* hodnota;
        void (*zapsat)(ZapisJson&, const char*, const void*);
    };
    template <typename T> static void zapsatPolozku(ZapisJson& z, const char* klic, const void* h) {
        zapsatHodnotu(z, klic, *static_cast<const T*>(h));
    }

    ZapisJson& m_z;
    std::vector<Polozka> m_polozky;
};

// A count read from a file is clamped on reading; clamp again so that a race
// built in memory can never make the printer read past an array.
int pocet(int16_t hodnota, int max) {
    return std::clamp(static_cast<int>(hodnota), 0, max);
}

} // namespace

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
    return QJsonDocument::fromJson(zavodNaJsonText(zavod)).object();
}

QByteArray zavodNaJsonText(const Zavod& zavod) {
    std::string json;
    // A full race writes some 1.3 MB; one allocation up front.
    json.reserve(16384 + 2700 * static_cast<size_t>(pocet(zavod.PocetHlidek, MaxHlidek)));
    ZapisJson z(json);
    PolozkyJson polozky(z);
    z.objekt(nullptr);
    z.pole("Discipliny");
    for (const Disciplina& d : zavod.Discipliny) {
        polozkyDiscipliny(polozky, d);
        polozky.objekt(nullptr);
    }
    z.zavrit();
    z.pole("Hlidky");
    for (int k = 1; k <= pocet(zavod.PocetHlidek, MaxHlidek); ++k) {
        polozkyHlidky(polozky, zavod.Hlidky[k]);
        polozky.objekt(nullptr);
    }
    z.zavrit();
    polozkyInformaci(polozky, zavod.Informace);
    polozky.objekt("Informace");
    z.pole("Oddily");
    for (int k = 1; k <= pocet(zavod.PocetOddilu, MaxOddilu); ++k)
        z.text(nullptr, zavod.Oddily[k].NazevOddilu);
    z.zavrit();
    z.cele("PocetHlidek", zavod.PocetHlidek);
    z.cele("PocetKategorii", zavod.PocetKategorii);
    z.cele("PocetOddilu", zavod.PocetOddilu);
    z.pole("Pohary");
    for (const NastaveniPoharu& p : zavod.Pohary) {
        polozkyPoharu(polozky, p);
        polozky.objekt(nullptr);
    }
    z.zavrit();
    z.pole("VekoveKategorie");
    for (int k = 1; k <= pocet(zavod.PocetKategorii, MaxKategorii); ++k) {
        polozkyKategorie(polozky, zavod.VekoveKategorie[k]);
        polozky.objekt(nullptr);
    }
    z.zavrit();
    z.zavrit();
    json += '\n';
    return QByteArray(json.data(), static_cast<qsizetype>(json.size()));
}
