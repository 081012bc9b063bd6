#include "cli/VypisZavodu.h"

#include "model/Cas.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

QJsonValue text(const QString& t) {
    return t.trimmed();
}

QJsonValue cas(double c) {
    return casNaText(c);
}

template <int N> QJsonArray logickePole(const PoleOdJedne<bool, N>& pole) {
    QJsonArray a;
    for (bool b : pole)
        a.append(b);
    return a;
}

QJsonObject informace(const InformaceOZavodu& i) {
    QJsonObject o;
    o.insert(QStringLiteral("ReditelZavodu"), text(i.ReditelZavodu));
    o.insert(QStringLiteral("HlavniRozhodci"), text(i.HlavniRozhodci));
    o.insert(QStringLiteral("StavitelTrati"), text(i.StavitelTrati));
    o.insert(QStringLiteral("PredsedaPoctarskeKomise"), text(i.PredsedaPoctarskeKomise));
    o.insert(QStringLiteral("DataZpracovali"), text(i.DataZpracovali));
    o.insert(QStringLiteral("NazevZavodu"), text(i.NazevZavodu));
    o.insert(QStringLiteral("Poradatel"), text(i.Poradatel));
    o.insert(QStringLiteral("MistoKonani"), text(i.MistoKonani));
    o.insert(QStringLiteral("StupenZavodu"), static_cast<int>(i.StupenZavodu));
    o.insert(QStringLiteral("Datum"), text(i.Datum));
    return o;
}

QJsonObject kategorie(const Kategorie& k) {
    QJsonObject o;
    o.insert(QStringLiteral("NazevKategorie"), text(k.NazevKategorie));
    o.insert(QStringLiteral("ZkratkaKategorie"), text(k.ZkratkaKategorie));
    o.insert(QStringLiteral("RokOd"), k.RokOd);
    o.insert(QStringLiteral("RokDo"), k.RokDo);
    o.insert(QStringLiteral("BarvaTrate"), text(k.BarvaTrate));
    return o;
}

QJsonObject disciplina(const Disciplina& d) {
    QJsonObject o;
    o.insert(QStringLiteral("NazevKontroly"), text(d.NazevKontroly));
    o.insert(QStringLiteral("ZkratkaKontroly"), text(d.ZkratkaKontroly));
    o.insert(QStringLiteral("Diskvalifikacni"), d.Diskvalifikacni);
    o.insert(QStringLiteral("PlniKategorie"), logickePole(d.PlniKategorie));
    return o;
}

QJsonObject pohar(const NastaveniPoharu& p) {
    QJsonObject o;
    o.insert(QStringLiteral("MaxHlidek"), p.MaxHlidek);
    o.insert(QStringLiteral("ZapocitatKategorii"), logickePole(p.ZapocitatKategorii));
    return o;
}

QJsonObject hlidka(const Hlidka& h) {
    QJsonObject o;
    o.insert(QStringLiteral("Umisteni"), h.Umisteni);
    o.insert(QStringLiteral("StartovniCislo"), h.StartovniCislo);
    o.insert(QStringLiteral("Prijmeni1"), text(h.Prijmeni1));
    o.insert(QStringLiteral("Jmeno1"), text(h.Jmeno1));
    o.insert(QStringLiteral("Rocnik1"), text(h.Rocnik1));
    o.insert(QStringLiteral("Oddil1"), text(h.Oddil1));
    o.insert(QStringLiteral("Prijmeni2"), text(h.Prijmeni2));
    o.insert(QStringLiteral("Jmeno2"), text(h.Jmeno2));
    o.insert(QStringLiteral("Rocnik2"), text(h.Rocnik2));
    o.insert(QStringLiteral("Oddil2"), text(h.Oddil2));
    o.insert(QStringLiteral("ZkratkaKategorie"), text(h.ZkratkaKategorie));
    QJsonArray vysledky;
    for (const QString& v : h.VysledekKontroly)
        vysledky.append(text(v));
    o.insert(QStringLiteral("VysledekKontroly"), vysledky);
    QJsonArray zdrzeni;
    for (int16_t z : h.Zdrzeni)
        zdrzeni.append(z);
    o.insert(QStringLiteral("Zdrzeni"), zdrzeni);
    o.insert(QStringLiteral("PredpokladanyCasStart"), cas(h.PredpokladanyCasStart));
    o.insert(QStringLiteral("CasStart"), cas(h.CasStart));
    o.insert(QStringLiteral("CasCil"), cas(h.CasCil));
    o.insert(QStringLiteral("CasNaTrati"), cas(h.CasNaTrati));
    o.insert(QStringLiteral("TrestneMinuty"), h.TrestneMinuty);
    o.insert(QStringLiteral("ZdrznyCas"), cas(h.ZdrznyCas));
    o.insert(QStringLiteral("KonecnyCas"), cas(h.KonecnyCas));
    o.insert(QStringLiteral("Body"), bodyNaJsonCislo(h.Body));
    o.insert(QStringLiteral("Trida"), text(h.Trida));
    o.insert(QStringLiteral("Postup"), text(h.Postup));
    o.insert(QStringLiteral("DodatecnaDiskvalifikace"), h.DodatecnaDiskvalifikace);
    o.insert(QStringLiteral("Diskvalifikace"), h.Diskvalifikace);
    o.insert(QStringLiteral("DuvodDiskvalifikace"), text(h.DuvodDiskvalifikace));
    o.insert(QStringLiteral("ID"), h.ID);
    return o;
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
    QJsonObject o;
    o.insert(QStringLiteral("Informace"), informace(zavod.Informace));

    const int pocetOddilu = pocet(zavod.PocetOddilu, MaxOddilu);
    o.insert(QStringLiteral("PocetOddilu"), zavod.PocetOddilu);
    QJsonArray oddily;
    for (int k = 1; k <= pocetOddilu; ++k)
        oddily.append(text(zavod.Oddily[k].NazevOddilu));
    o.insert(QStringLiteral("Oddily"), oddily);

    const int pocetKategorii = pocet(zavod.PocetKategorii, MaxKategorii);
    o.insert(QStringLiteral("PocetKategorii"), zavod.PocetKategorii);
    QJsonArray kat;
    for (int k = 1; k <= pocetKategorii; ++k)
        kat.append(kategorie(zavod.VekoveKategorie[k]));
    o.insert(QStringLiteral("VekoveKategorie"), kat);

    QJsonArray discipliny;
    for (const Disciplina& d : zavod.Discipliny)
        discipliny.append(disciplina(d));
    o.insert(QStringLiteral("Discipliny"), discipliny);

    QJsonArray pohary;
    for (const NastaveniPoharu& p : zavod.Pohary)
        pohary.append(pohar(p));
    o.insert(QStringLiteral("Pohary"), pohary);

    const int pocetHlidek = pocet(zavod.PocetHlidek, MaxHlidek);
    o.insert(QStringLiteral("PocetHlidek"), zavod.PocetHlidek);
    QJsonArray hlidky;
    for (int k = 1; k <= pocetHlidek; ++k)
        hlidky.append(hlidka(zavod.Hlidky[k]));
    o.insert(QStringLiteral("Hlidky"), hlidky);
    return o;
}

QByteArray zavodNaJsonText(const Zavod& zavod) {
    return QJsonDocument(zavodNaJson(zavod)).toJson(QJsonDocument::Indented);
}
