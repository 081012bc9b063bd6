#include "io/RadkyTextu.h"

#include "model/Win1250.h"

#include <QIODevice>
#include <QStringDecoder>
#include <algorithm>

namespace {

constexpr char ZnackaPoradiUtf8[] = "\xEF\xBB\xBF";

bool maZnackuPoradiUtf8(QByteArrayView bajty) {
    return bajty.startsWith(QByteArrayView(ZnackaPoradiUtf8));
}

// A line in the code page of the race: what has no byte there becomes "?".
QString naZnakyKodovani(const QString& text, bool& nahrazeno) {
    const QString vysledek = Win1250::dekodovat(Win1250::zakodovat(text));
    nahrazeno = vysledek != text;
    return vysledek;
}

// Some systems write a letter such as "č" as "c" and a combining caron, which
// Windows-1250 holds only joined.
QString zUtf8(QByteArrayView radek) {
    return QString::fromUtf8(radek).normalized(QString::NormalizationForm_C);
}

} // namespace

bool jeTextVUtf8(QByteArrayView bajty) {
    if (maZnackuPoradiUtf8(bajty))
        return true;
    const bool viceBajtove = std::any_of(
        bajty.begin(), bajty.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (!viceBajtove)
        return false;
    QStringDecoder dekoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // Decoding is what finds a sequence that is not UTF-8.
    const QString text = dekoder.decode(bajty);
    return !dekoder.hasError();
}

RadkyTextu nacistRadkyTextu(QIODevice& vstup) {
    QByteArray bajty = vstup.readAll();
    const bool utf8 = jeTextVUtf8(bajty);
    if (maZnackuPoradiUtf8(bajty))
        bajty.remove(0, static_cast<qsizetype>(sizeof ZnackaPoradiUtf8) - 1);

    RadkyTextu text;
    qsizetype zacatek = 0;
    while (zacatek < bajty.size()) {
        qsizetype konec = bajty.indexOf('\n', zacatek);
        if (konec < 0)
            konec = bajty.size();
        QByteArrayView radek(bajty.constData() + zacatek, konec - zacatek);
        if (radek.endsWith('\r'))
            radek.chop(1);
        bool nahrazeno = false;
        const QString znaky = naZnakyKodovani(
            utf8 ? zUtf8(radek) : Win1250::dekodovat(radek.toByteArray()), nahrazeno);
        text.radky.append(znaky.trimmed());
        if (nahrazeno)
            text.radkySNahradou.append(static_cast<int>(text.radky.size()));
        zacatek = konec + 1;
    }
    return text;
}

QByteArray radkyNaWin1250(const QStringList& radky) {
    QByteArray bajty;
    for (const QString& radek : radky) {
        bajty += Win1250::zakodovat(radek);
        bajty += "\r\n";
    }
    return bajty;
}
