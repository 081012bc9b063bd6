/*
 * Normalizes a year or start-time box when the focus leaves it. Short values are padded or filled
 * in. Numbers above the field's limit are clamped with a warning through Dialogy. hodnotaOpravena
 * tells the caller whether the number itself changed.
 */
#include "entry/OpusteniPoleZadani.h"

#include "dialogs/Dialogy.h"

namespace {

// A box above its limit takes the limit and says so; text that is not a number
// (pasted) stays as it is.
QString omezit(const QString& text, int maximum, Dialogy& dialogy) {
    bool cislo = false;
    const int hodnota = text.trimmed().toInt(&cislo);
    // Minutes "75" are above 59, so a warning appears and "59" is returned. "42" or "ab" come back
    // unchanged.
    if (!cislo || hodnota <= maximum)
        return text;
    dialogy.upozorneni(QStringLiteral("Maximální hodnota tohoto pole je %1.").arg(maximum));
    return QString::number(maximum);
}

} // namespace

QString opustitRocnik(const QString& text) {
    return text.size() == 1 ? QLatin1Char('0') + text : text;
}

QString opustitHodiny(const QString& text, Dialogy& dialogy) {
    if (text.isEmpty())
        return QStringLiteral("0");
    // Hours are not padded: "7" stays "7".
    return omezit(text, 23, dialogy);
}

QString opustitMinutyNeboSekundy(const QString& text, Dialogy& dialogy) {
    if (text.isEmpty())
        return QStringLiteral("00");
    if (text.size() == 1)
        return QLatin1Char('0') + text;
    return omezit(text, 59, dialogy);
}

bool hodnotaOpravena(const QString& pred, const QString& po) {
    if (pred.trimmed().isEmpty())
        return false;
    bool cisloPred = false;
    bool cisloPo = false;
    const int hodnotaPred = pred.trimmed().toInt(&cisloPred);
    const int hodnotaPo = po.trimmed().toInt(&cisloPo);
    if (!cisloPred || !cisloPo)
        return pred != po;
    // The values are compared as numbers: "7" against "07" is unchanged, while "75" against "59"
    // is a correction.
    return hodnotaPred != hodnotaPo;
}
