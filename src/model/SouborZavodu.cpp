#include "model/SouborZavodu.h"

#include "model/AtomickyZapis.h"
#include "model/DuvodChyby.h"
#include "model/KonecnyCas.h"
#include "model/OpakovanaId.h"
#include "model/PolozkyZaznamu.h"
#include "model/Win1250.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <type_traits>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Writes field after field into a buffer already of the file's size: appending
// each field to a growing array was a third of the time of writing.
class Zapisovac {
public:
    explicit Zapisovac(char* cil) : m_bajt(cil) {}

    void text(const QString& t, int sirka) {
        Win1250::zakodovatPevne(m_bajt, t, sirka);
        m_bajt += sirka;
    }
    void bajt(uint8_t b) { *m_bajt++ = static_cast<char>(b); }
    void int16(int16_t v) { cele(v); }
    void int32(int32_t v) { cele(v); }
    void logicka(bool b) { int16(b ? int16_t(-1) : int16_t(0)); }
    void float32(float v) {
        uint32_t u;
        std::memcpy(&u, &v, sizeof u);
        cele(u);
    }
    void float64(double v) {
        uint64_t u;
        std::memcpy(&u, &v, sizeof u);
        cele(u);
    }
    const char* konec() const { return m_bajt; }

private:
    template <typename T> void cele(T v) {
        qToLittleEndian(v, m_bajt);
        m_bajt += sizeof(T);
    }
    char* m_bajt;
};

class Ctenar {
public:
    explicit Ctenar(const QByteArray& zdroj) : m_zdroj(zdroj) {}

    void text(QString& cil, int sirka) {
        Win1250::dekodovatPevneDo(cil, m_zdroj.constData() + m_pozice, sirka);
        m_pozice += sirka;
    }
    uint8_t bajt() { return static_cast<uint8_t>(m_zdroj[m_pozice++]); }
    int16_t int16() { return cele<int16_t>(); }
    int32_t int32() { return cele<int32_t>(); }
    bool logicka() { return int16() != 0; }
    float float32() {
        const uint32_t u = cele<uint32_t>();
        float v;
        std::memcpy(&v, &u, sizeof v);
        return v;
    }
    double float64() {
        const uint64_t u = cele<uint64_t>();
        double v;
        std::memcpy(&v, &u, sizeof v);
        return v;
    }

private:
    template <typename T> T cele() {
        const T v = qFromLittleEndian<T>(m_zdroj.constData() + m_pozice);
        m_pozice += sizeof(T);
        return v;
    }
    const QByteArray& m_zdroj;
    qsizetype m_pozice = 0;
};

// One description of the layout serves both directions: `P` is a Zapisovac or a
// Ctenar and `Z` the race, const or not. The fields of the records are those
// of PolozkyZaznamu.h, which the JSON of `vypis` shares.
template <typename P, typename Z> void prevest(P& p, Z& z);

void pole(Zapisovac& p, const QString& t, int sirka) {
    p.text(t, sirka);
}
void pole(Ctenar& p, QString& t, int sirka) {
    p.text(t, sirka);
}
void pole(Zapisovac& p, int16_t v) {
    p.int16(v);
}
void pole(Ctenar& p, int16_t& v) {
    v = p.int16();
}
void pole(Zapisovac& p, int32_t v) {
    p.int32(v);
}
void pole(Ctenar& p, int32_t& v) {
    v = p.int32();
}
void pole(Zapisovac& p, uint8_t v) {
    p.bajt(v);
}
void pole(Ctenar& p, uint8_t& v) {
    v = p.bajt();
}
void pole(Zapisovac& p, bool v) {
    p.logicka(v);
}
void pole(Ctenar& p, bool& v) {
    v = p.logicka();
}
void pole(Zapisovac& p, float v) {
    p.float32(v);
}
void pole(Ctenar& p, float& v) {
    v = p.float32();
}
void pole(Zapisovac& p, double v) {
    p.float64(v);
}
void pole(Ctenar& p, double& v) {
    v = p.float64();
}

template <typename T> constexpr bool jePole = false;
template <typename T, int N> constexpr bool jePole<PoleOdJedne<T, N>> = true;

// The race file's side of the record descriptions: the fields in turn, every
// slot of an array, the names unused.
template <typename P> struct PolozkySouboru {
    P& p;
    template <typename A> void operator()(const char* /*nazev*/, A& hodnota) {
        if constexpr (jePole<std::remove_const_t<A>>)
            for (auto& prvek : hodnota)
                pole(p, prvek);
        else
            pole(p, hodnota);
    }
    template <typename A> void operator()(const char* /*nazev*/, A& hodnota, int sirka) {
        if constexpr (jePole<std::remove_const_t<A>>)
            for (auto& prvek : hodnota)
                pole(p, prvek, sirka);
        else
            pole(p, hodnota, sirka);
    }
};

template <typename P, typename Z> void prevest(P& p, Z& z) {
    PolozkySouboru<P> polozky{p};
    polozkyInformaci(polozky, z.Informace);
    pole(p, z.PocetOddilu);
    for (auto& oddil : z.Oddily)
        pole(p, oddil.NazevOddilu, Oddil::SirkaNazvu);
    pole(p, z.PocetKategorii);
    for (auto& k : z.VekoveKategorie)
        polozkyKategorie(polozky, k);
    for (auto& d : z.Discipliny)
        polozkyDiscipliny(polozky, d);
    for (auto& n : z.Pohary)
        polozkyPoharu(polozky, n);
    pole(p, z.PocetHlidek);
    for (auto& h : z.Hlidky)
        polozkyHlidky(polozky, h);
}

int16_t omezit(int16_t hodnota, int16_t od, int16_t po) {
    return std::clamp(hodnota, od, po);
}

void nulovatNeciselny(double& cas) {
    if (!std::isfinite(cas))
        cas = 0;
}

// What a damaged file holds where the program expects a time or points counts
// as none, as an empty cell would: the infinities and NaN become 0, and so does
// a final time that is no result (zero or below).
void uklidit(Hlidka& h) {
    nulovatNeciselny(h.PredpokladanyCasStart);
    nulovatNeciselny(h.CasStart);
    nulovatNeciselny(h.CasCil);
    nulovatNeciselny(h.CasNaTrati);
    nulovatNeciselny(h.ZdrznyCas);
    if (!jeKonecnyCasVysledkem(h.KonecnyCas))
        h.KonecnyCas = 0;
    if (!std::isfinite(h.Body))
        h.Body = 0;
}

QString zpravaNelzeOtevrit(const QString& cesta, const QString& duvod) {
    return QStringLiteral("Soubor nelze otevřít:\n\n%1\n\n%2").arg(cesta, duvod);
}

QString duvodPodleStavu(const QString& cesta, PraceSeSouborem prace, int cisloChyby) {
    return duvodChybySouboru(zjistitStavCesty(cesta), prace, cisloChyby, VelikostSouboruZavodu);
}

// Opens for reading only a regular file: a named pipe would block for ever and a
// device would never end. The test is made on the opened file, so that nothing
// can be swapped in between.
QString otevritObycejnySoubor(const QString& cesta, QFile& soubor) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(cesta).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return duvodPodleStavu(cesta, PraceSeSouborem::Cteni, errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool slozka = S_ISDIR(info.st_mode);
        ::close(fd);
        return slozka ? QStringLiteral("Cesta vede ke složce, ne k souboru.")
                      : QStringLiteral("Nejde o obyčejný soubor (je to například roura nebo "
                                       "zařízení).");
    }
    if (!soubor.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return duvodPodleStavu(cesta, PraceSeSouborem::Cteni, 0);
    }
    return {};
#else
    soubor.setFileName(cesta);
    if (!QFileInfo(cesta).isFile() || !soubor.open(QIODevice::ReadOnly))
        return duvodPodleStavu(cesta, PraceSeSouborem::Cteni, 0);
    return {};
#endif
}

} // namespace

QByteArray zavodNaBajty(const Zavod& zavod) {
    QByteArray bajty;
    zapsatZavodDo(zavod, bajty);
    return bajty;
}

QByteArray hlidkaNaBajty(const Hlidka& h) {
    QByteArray bajty(VelikostHlidky, Qt::Uninitialized);
    Zapisovac p(bajty.data());
    PolozkySouboru<Zapisovac> polozky{p};
    polozkyHlidky(polozky, h);
    Q_ASSERT(p.konec() == bajty.constData() + bajty.size());
    return bajty;
}

bool hlidkaZBajtu(const QByteArray& bajty, Hlidka& h) {
    if (bajty.size() != VelikostHlidky)
        return false;
    Ctenar p(bajty);
    PolozkySouboru<Ctenar> polozky{p};
    polozkyHlidky(polozky, h);
    uklidit(h);
    return true;
}

void zapsatZavodDo(const Zavod& zavod, QByteArray& cil) {
    cil.resize(VelikostSouboruZavodu); // keeps the capacity, and every byte is written
    Zapisovac p(cil.data());
    prevest(p, zavod);
    Q_ASSERT(p.konec() == cil.constData() + cil.size());
}

bool zavodZBajtu(const QByteArray& bajty, Zavod& zavod) {
    if (bajty.size() != VelikostSouboruZavodu)
        return false;
    // Past the size check nothing can fail, so the file is read straight into
    // the race: every field but the path comes from the file. Building a new
    // race and moving it over was a third of the time.
    Ctenar p(bajty);
    prevest(p, zavod);
    // A damaged or foreign file must not make anything read past an array.
    zavod.PocetOddilu = omezit(zavod.PocetOddilu, 1, MaxOddilu);
    zavod.PocetKategorii = omezit(zavod.PocetKategorii, 1, MaxKategorii);
    zavod.PocetHlidek = omezit(zavod.PocetHlidek, 0, MaxHlidek);
    for (int i = 1; i <= zavod.PocetHlidek; ++i)
        uklidit(zavod.Hlidky[i]);
    return true;
}

QString ulozitZavod(const Zavod& zavod, const QString& cesta) {
    return zapsatAtomicky(cesta, zavodNaBajty(zavod));
}

QString nacistZavod(const QString& cesta, Zavod& zavod) {
    QFile soubor;
    const QString duvod = otevritObycejnySoubor(cesta, soubor);
    if (!duvod.isEmpty())
        return zpravaNelzeOtevrit(cesta, duvod);
    errno = 0;
    const QByteArray bajty = soubor.read(VelikostSouboruZavodu + 1);
    if (soubor.error() != QFileDevice::NoError)
        return zpravaNelzeOtevrit(cesta, duvodPodleCislaChyby(errno));
    if (bajty.size() != VelikostSouboruZavodu)
        return QStringLiteral("Soubor není soubor závodu (má jinou velikost než %1 bajtů):\n\n%2")
            .arg(VelikostSouboruZavodu)
            .arg(cesta);
    zavodZBajtu(bajty, zavod);
    return {};
}

OtevrenyZavod otevritZavod(const QString& cesta, Zavod& zavod, NahodnyZdroj& nahoda) {
    OtevrenyZavod vysledek;
    vysledek.chyba = nacistZavod(cesta, zavod);
    if (vysledek.chyba.isEmpty())
        vysledek.precislovanychHlidek = precislovatOpakovanaId(zavod, nahoda);
    return vysledek;
}
