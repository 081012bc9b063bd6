#include "model/Win1250.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr uint16_t ZadnyBajt = 0xFFFF;

// Both directions as plain arrays: a race file holds some 17,000 texts, and a
// hash lookup or a UCS-4 copy per text was most of the time of a save.
struct Tabulka {
    std::array<char16_t, 256> znaky{};     // the character of each byte
    std::array<uint16_t, 0x10000> bajty{}; // the byte of each BMP character
    Tabulka() {
        QByteArray vse(256, '\0');
        for (int i = 0; i < 256; ++i)
            vse[i] = static_cast<char>(i);
        QStringDecoder dekoder("windows-1250");
        const QString dekodovano = dekoder.decode(vse);
        Q_ASSERT(dekodovano.size() == 256);
        bajty.fill(ZadnyBajt);
        for (int i = 0; i < 256; ++i) {
            const char16_t z = dekodovano[i].unicode();
            znaky[i] = z;
            if (z != 0xFFFD)
                bajty[z] = static_cast<uint16_t>(i);
        }
    }
};

const Tabulka& tabulka() {
    static const Tabulka t;
    return t;
}

// Texts of NUL characters up to this length (every field of the race file is
// within it) share constant storage, known by its address: a slot never written
// holds zero bytes, and a file padded with them is mostly such fields.
constexpr qsizetype NejdelsiNulovyText = 128;
constexpr std::array<char16_t, NejdelsiNulovyText> NulovyText{};

QString nulovyText(qsizetype delka) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(NulovyText.data()), delka);
}

bool jeNulovyText(const QString& text) {
    return text.constData() == reinterpret_cast<const QChar*>(NulovyText.data());
}

// Eight bytes at a time: under the sanitizers a check per byte cost as much as
// decoding.
bool jenNulovyBajty(const char* bajty, qsizetype delka) {
    qsizetype i = 0;
    for (; i + 8 <= delka; i += 8) {
        uint64_t osm;
        std::memcpy(&osm, bajty + i, sizeof osm);
        if (osm != 0)
            return false;
    }
    for (; i < delka; ++i)
        if (bajty[i] != 0)
            return false;
    return true;
}

// Calls f with the byte of each character of the text, at most `nejvice`
// characters; a surrogate pair is one character, and a character without a
// byte (every one outside the BMP) gives "?".
template <typename F> void proKazdyBajt(const QString& text, qsizetype nejvice, F f) {
    const auto& bajty = tabulka().bajty;
    const char16_t* z = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const konec = z + text.size();
    for (qsizetype pocet = 0; z < konec && pocet < nejvice; ++pocet) {
        const char16_t c = *z++;
        if (QChar::isHighSurrogate(c) && z < konec && QChar::isLowSurrogate(*z)) {
            ++z;
            f('?');
            continue;
        }
        const uint16_t b = bajty[c];
        f(b == ZadnyBajt ? '?' : static_cast<char>(b));
    }
}

} // namespace

namespace Win1250 {

std::optional<unsigned char> bajt(char32_t znak) {
    if (znak > 0xFFFF)
        return std::nullopt;
    const uint16_t b = tabulka().bajty[znak];
    if (b == ZadnyBajt)
        return std::nullopt;
    return static_cast<unsigned char>(b);
}

QByteArray zakodovat(const QString& text) {
    QByteArray vysledek;
    vysledek.reserve(text.size());
    proKazdyBajt(text, text.size(), [&](char b) { vysledek.append(b); });
    return vysledek;
}

void zakodovatPevneDo(QByteArray& cil, const QString& text, int sirka) {
    const qsizetype zacatek = cil.size();
    cil.resize(zacatek + sirka);
    zakodovatPevne(cil.data() + zacatek, text, sirka);
}

void zakodovatPevne(char* cil, const QString& text, int sirka) {
    if (jeNulovyText(text)) {
        const qsizetype nul = std::min<qsizetype>(text.size(), sirka);
        std::memset(cil, 0, nul);
        std::memset(cil + nul, ' ', sirka - nul);
        return;
    }
    char* const konec = cil + sirka;
    proKazdyBajt(text, sirka, [&](char b) { *cil++ = b; });
    std::memset(cil, ' ', konec - cil);
}

QString dekodovat(QByteArrayView bajty) {
    const auto& znaky = tabulka().znaky;
    QString vysledek(bajty.size(), Qt::Uninitialized);
    char16_t* z = reinterpret_cast<char16_t*>(vysledek.data());
    for (char c : bajty)
        *z++ = znaky[static_cast<unsigned char>(c)];
    return vysledek;
}

void dekodovatPevneDo(QString& cil, const char* bajty, int sirka) {
    qsizetype delka = sirka;
    while (delka > 0 && bajty[delka - 1] == ' ')
        --delka;
    if (delka == 0) {
        cil.clear();
        return;
    }
    if (delka <= NejdelsiNulovyText && jenNulovyBajty(bajty, delka)) {
        if (!jeNulovyText(cil) || cil.size() != delka)
            cil = nulovyText(delka);
        return;
    }
    const auto& znaky = tabulka().znaky;
    const auto* b = reinterpret_cast<const unsigned char*>(bajty);
    // Comparing reads `cil` without detaching it, so that a text shared with a
    // copy of the race stays shared when the field has not changed.
    qsizetype stejnych = 0;
    if (cil.size() == delka) {
        const auto* z = reinterpret_cast<const char16_t*>(cil.constData());
        while (stejnych < delka && z[stejnych] == znaky[b[stejnych]])
            ++stejnych;
        if (stejnych == delka)
            return;
    }
    if (cil.isDetached() && cil.capacity() >= delka) {
        cil.resize(delka);
    } else {
        cil = QString(delka, Qt::Uninitialized);
        stejnych = 0;
    }
    auto* z = reinterpret_cast<char16_t*>(cil.data());
    for (qsizetype i = stejnych; i < delka; ++i)
        z[i] = znaky[b[i]];
}

QString oriznout(const QString& text, int sirka) {
    // A text never has more characters than UTF-16 units.
    if (text.size() <= sirka)
        return text;
    qsizetype jednotek = 0;
    for (int znaku = 0; znaku < sirka && jednotek < text.size(); ++znaku) {
        const bool par = text[jednotek].isHighSurrogate() && jednotek + 1 < text.size() &&
                         text[jednotek + 1].isLowSurrogate();
        jednotek += par ? 2 : 1;
    }
    return jednotek == text.size() ? text : text.left(jednotek);
}

} // namespace Win1250
