#include "VstupyFuzzeru.h"

#include "io/RadkyTextu.h"
#include "model/Win1250.h"

#include <QBuffer>

namespace {

RadkyTextu precist(QByteArray bajty) {
    QBuffer vstup(&bajty);
    vstup.open(QIODevice::ReadOnly);
    return nacistRadkyTextu(vstup);
}

// Lines as a file holds them: one per line break, and a last line without one.
qsizetype ocekavanyPocetRadku(QByteArrayView bajty) {
    if (bajty.startsWith("\xEF\xBB\xBF"))
        bajty = bajty.sliced(3);
    return bajty.count('\n') + (bajty.isEmpty() || bajty.endsWith('\n') ? 0 : 1);
}

QString porusenePravidlo(const RadkyTextu& text, QByteArrayView bajty) {
    if (text.radky.size() != ocekavanyPocetRadku(bajty))
        return QStringLiteral("the lines are not those of the line breaks");
    for (const QString& radek : text.radky) {
        if (radek != radek.trimmed())
            return QStringLiteral("a line is not trimmed");
        if (Win1250::dekodovat(Win1250::zakodovat(radek)) != radek)
            return QStringLiteral("a line holds a character Windows-1250 has not");
    }
    for (qsizetype i = 0; i < text.radkySNahradou.size(); ++i) {
        const int cislo = text.radkySNahradou[i];
        if (cislo < 1 || cislo > text.radky.size() ||
            (i > 0 && cislo <= text.radkySNahradou[i - 1]))
            return QStringLiteral("a line with a replaced character is named wrongly");
    }
    return {};
}

} // namespace

// What the reader gives is what a file written by the program gives back:
// Windows-1250 (unless those bytes happen to look like UTF-8, which the reader
// then prefers) and UTF-8 with a byte-order mark.
QString fuzzRadkyTextu(const uint8_t* data, size_t velikost) {
    const QByteArray bajty(reinterpret_cast<const char*>(data), static_cast<qsizetype>(velikost));
    const RadkyTextu text = precist(bajty);
    if (const QString chyba = porusenePravidlo(text, bajty); !chyba.isEmpty())
        return chyba;

    const QByteArray win1250 = radkyNaWin1250(text.radky);
    if (!jeTextVUtf8(win1250)) {
        const RadkyTextu znovu = precist(win1250);
        if (znovu.radky != text.radky || !znovu.radkySNahradou.isEmpty())
            return QStringLiteral("lines written in Windows-1250 read back differently");
    }
    QByteArray utf8("\xEF\xBB\xBF");
    for (const QString& radek : text.radky)
        utf8 += radek.toUtf8() + "\r\n";
    const RadkyTextu znovu = precist(utf8);
    if (znovu.radky != text.radky || !znovu.radkySNahradou.isEmpty())
        return QStringLiteral("lines written in UTF-8 read back differently");
    return {};
}
