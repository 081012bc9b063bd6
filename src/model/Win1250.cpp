#include "model/Win1250.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringView>

namespace {

struct Tabulka {
    QString znaky; // the character of each byte 0..255
    QHash<char32_t, unsigned char> bajty;

    Tabulka() {
        QByteArray vse(256, '\0');
        for (int i = 0; i < 256; ++i)
            vse[i] = static_cast<char>(i);
        QStringDecoder dekoder("windows-1250");
        znaky = dekoder.decode(vse);
        Q_ASSERT(znaky.size() == 256);
        for (int i = 0; i < znaky.size(); ++i) {
            const char16_t z = znaky[i].unicode();
            if (z != 0xFFFD)
                bajty.insert(z, static_cast<unsigned char>(i));
        }
    }
};

const Tabulka& tabulka() {
    static const Tabulka t;
    return t;
}

// Characters of a text, a surrogate pair counting as one.
template <typename F> void proKazdyZnak(const QString& text, F f) {
    for (char32_t z : QStringView(text).toUcs4())
        f(z);
}

} // namespace

namespace Win1250 {

std::optional<unsigned char> bajt(char32_t znak) {
    const auto& b = tabulka().bajty;
    const auto it = b.constFind(znak);
    if (it == b.constEnd())
        return std::nullopt;
    return *it;
}

QByteArray zakodovat(const QString& text) {
    QByteArray vysledek;
    vysledek.reserve(text.size());
    proKazdyZnak(text,
                 [&](char32_t z) { vysledek.append(static_cast<char>(bajt(z).value_or('?'))); });
    return vysledek;
}

QByteArray zakodovatPevne(const QString& text, int sirka) {
    QByteArray b = zakodovat(text).left(sirka);
    b.append(QByteArray(sirka - b.size(), ' '));
    return b;
}

QString dekodovat(const QByteArray& bajty) {
    const QString& znaky = tabulka().znaky;
    QString vysledek;
    vysledek.reserve(bajty.size());
    for (char c : bajty)
        vysledek.append(znaky[static_cast<unsigned char>(c)]);
    return vysledek;
}

QString oriznout(const QString& text, int sirka) {
    const QList<uint> znaky = QStringView(text).toUcs4();
    if (znaky.size() <= sirka)
        return text;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(znaky.constData()), sirka);
}

} // namespace Win1250
