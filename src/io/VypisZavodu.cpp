#include "io/VypisZavodu.h"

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

template <int N>
void logickePole(ZapisJson& z, const char* klic, const PoleOdJedne<bool, N>& pole) {
    z.pole(klic);
    for (bool b : pole)
        z.logicka(nullptr, b);
    z.zavrit();
}

void informace(ZapisJson& z, const InformaceOZavodu& i) {
    z.objekt("Informace");
    z.text("DataZpracovali", i.DataZpracovali);
    z.text("Datum", i.Datum);
    z.text("HlavniRozhodci", i.HlavniRozhodci);
    z.text("MistoKonani", i.MistoKonani);
    z.text("NazevZavodu", i.NazevZavodu);
    z.text("Poradatel", i.Poradatel);
    z.text("PredsedaPoctarskeKomise", i.PredsedaPoctarskeKomise);
    z.text("ReditelZavodu", i.ReditelZavodu);
    z.text("StavitelTrati", i.StavitelTrati);
    z.cele("StupenZavodu", i.StupenZavodu);
    z.zavrit();
}

void kategorie(ZapisJson& z, const Kategorie& k) {
    z.objekt(nullptr);
    z.text("BarvaTrate", k.BarvaTrate);
    z.text("NazevKategorie", k.NazevKategorie);
    z.cele("RokDo", k.RokDo);
    z.cele("RokOd", k.RokOd);
    z.text("ZkratkaKategorie", k.ZkratkaKategorie);
    z.zavrit();
}

void disciplina(ZapisJson& z, const Disciplina& d) {
    z.objekt(nullptr);
    z.logicka("Diskvalifikacni", d.Diskvalifikacni);
    z.text("NazevKontroly", d.NazevKontroly);
    logickePole(z, "PlniKategorie", d.PlniKategorie);
    z.text("ZkratkaKontroly", d.ZkratkaKontroly);
    z.zavrit();
}

void pohar(ZapisJson& z, const NastaveniPoharu& p) {
    z.objekt(nullptr);
    z.cele("MaxHlidek", p.MaxHlidek);
    logickePole(z, "ZapocitatKategorii", p.ZapocitatKategorii);
    z.zavrit();
}

void hlidka(ZapisJson& z, const Hlidka& h) {
    z.objekt(nullptr);
    z.desetinne("Body", bodyNaJsonCislo(h.Body));
    z.cas("CasCil", h.CasCil);
    z.cas("CasNaTrati", h.CasNaTrati);
    z.cas("CasStart", h.CasStart);
    z.logicka("Diskvalifikace", h.Diskvalifikace);
    z.logicka("DodatecnaDiskvalifikace", h.DodatecnaDiskvalifikace);
    z.text("DuvodDiskvalifikace", h.DuvodDiskvalifikace);
    z.cele("ID", h.ID);
    z.text("Jmeno1", h.Jmeno1);
    z.text("Jmeno2", h.Jmeno2);
    z.cas("KonecnyCas", h.KonecnyCas);
    z.text("Oddil1", h.Oddil1);
    z.text("Oddil2", h.Oddil2);
    z.text("Postup", h.Postup);
    z.cas("PredpokladanyCasStart", h.PredpokladanyCasStart);
    z.text("Prijmeni1", h.Prijmeni1);
    z.text("Prijmeni2", h.Prijmeni2);
    z.text("Rocnik1", h.Rocnik1);
    z.text("Rocnik2", h.Rocnik2);
    z.cele("StartovniCislo", h.StartovniCislo);
    z.cele("TrestneMinuty", h.TrestneMinuty);
    z.text("Trida", h.Trida);
    z.cele("Umisteni", h.Umisteni);
    z.pole("VysledekKontroly");
    for (const QString& v : h.VysledekKontroly)
        z.text(nullptr, v);
    z.zavrit();
    z.pole("Zdrzeni");
    for (int16_t zdrzeni : h.Zdrzeni)
        z.cele(nullptr, zdrzeni);
    z.zavrit();
    z.cas("ZdrznyCas", h.ZdrznyCas);
    z.text("ZkratkaKategorie", h.ZkratkaKategorie);
    z.zavrit();
}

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
    z.objekt(nullptr);
    z.pole("Discipliny");
    for (const Disciplina& d : zavod.Discipliny)
        disciplina(z, d);
    z.zavrit();
    z.pole("Hlidky");
    for (int k = 1; k <= pocet(zavod.PocetHlidek, MaxHlidek); ++k)
        hlidka(z, zavod.Hlidky[k]);
    z.zavrit();
    informace(z, zavod.Informace);
    z.pole("Oddily");
    for (int k = 1; k <= pocet(zavod.PocetOddilu, MaxOddilu); ++k)
        z.text(nullptr, zavod.Oddily[k].NazevOddilu);
    z.zavrit();
    z.cele("PocetHlidek", zavod.PocetHlidek);
    z.cele("PocetKategorii", zavod.PocetKategorii);
    z.cele("PocetOddilu", zavod.PocetOddilu);
    z.pole("Pohary");
    for (const NastaveniPoharu& p : zavod.Pohary)
        pohar(z, p);
    z.zavrit();
    z.pole("VekoveKategorie");
    for (int k = 1; k <= pocet(zavod.PocetKategorii, MaxKategorii); ++k)
        kategorie(z, zavod.VekoveKategorie[k]);
    z.zavrit();
    z.zavrit();
    json += '\n';
    return QByteArray(json.data(), static_cast<qsizetype>(json.size()));
}
