/*
 * Walks two JSON values in step and returns a text naming the first place where they differ, or an
 * empty text when they match. prvniRozdilJson recurses through objects and arrays and extends a
 * slash-separated path as it goes down. typ names a value's kind for type mismatches, and text
 * renders a scalar for value mismatches. Both helpers only feed the messages that prvniRozdilJson
 * builds.
 */
#include "PorovnaniJson.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace {

// Undefined breaks out of the switch and reaches the final return, so every enum value is handled
// and the function never falls off its end.
QString typ(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("bool");
    case QJsonValue::Double:
        return QStringLiteral("number");
    case QJsonValue::String:
        return QStringLiteral("string");
    case QJsonValue::Array:
        return QStringLiteral("array");
    case QJsonValue::Object:
        return QStringLiteral("object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("undefined");
}

QString text(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        // The shortest form that reads back to the same double, so 0.5 prints as "0.5" and not
        // with padding digits.
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::String:
        // Strings are quoted so that "1" and 1 look different in a message.
        return QLatin1Char('"') + v.toString() + QLatin1Char('"');
    default:
        // Null, arrays and objects are shown by their type name only.
        return typ(v);
    }
}

} // namespace

QString prvniRozdilJson(const QJsonValue& ocekavane, const QJsonValue& skutecne,
                        const QString& cesta) {
    // An empty path stands for the root and prints as "/". Children extend cesta rather than
    // misto, so a root key comes out as "/a" and not "//a".
    const QString misto = cesta.isEmpty() ? QStringLiteral("/") : cesta;
    // Types are compared first, so false against 0 reports "bool != number" before any value is
    // looked at.
    if (ocekavane.type() != skutecne.type())
        return QStringLiteral("%1: %2 != %3").arg(misto, typ(ocekavane), typ(skutecne));
    switch (ocekavane.type()) {
    case QJsonValue::Object: {
        const QJsonObject o = ocekavane.toObject();
        const QJsonObject s = skutecne.toObject();
        // QJsonObject returns its keys sorted. Keys found only in the actual object are appended
        // after them, so a missing key is reported before an unexpected one.
        QStringList klice = o.keys();
        for (const QString& k : s.keys())
            if (!o.contains(k))
                klice.append(k);
        for (const QString& k : klice) {
            const QString podcesta = cesta + QLatin1Char('/') + k;
            // Only the appended keys can fail this test.
            if (!o.contains(k))
                return QStringLiteral("%1: unexpected key").arg(podcesta);
            if (!s.contains(k))
                return QStringLiteral("%1: missing key").arg(podcesta);
            const QString rozdil = prvniRozdilJson(o.value(k), s.value(k), podcesta);
            if (!rozdil.isEmpty())
                return rozdil;
        }
        return {};
    }
    case QJsonValue::Array: {
        const QJsonArray o = ocekavane.toArray();
        const QJsonArray s = skutecne.toArray();
        // The shared prefix is compared first, so a differing item wins over a length difference.
        // For [1, 2] against [1, 2, 3] the loop finds nothing, and the length check then reports
        // "2 items != 3 items" at the array's own path.
        for (qsizetype i = 0; i < std::min(o.size(), s.size()); ++i) {
            const QString rozdil =
                prvniRozdilJson(o[i], s[i], cesta + QLatin1Char('/') + QString::number(i));
            if (!rozdil.isEmpty())
                return rozdil;
        }
        // The length message uses misto, so a root array reports at "/".
        if (o.size() != s.size())
            return QStringLiteral("%1: %2 items != %3 items")
                .arg(misto)
                .arg(o.size())
                .arg(s.size());
        return {};
    }
    case QJsonValue::Double:
        // 100 and 100.0 are one number, whichever way the text wrote it.
        if (ocekavane.toDouble() != skutecne.toDouble())
            return QStringLiteral("%1: %2 != %3").arg(misto, text(ocekavane), text(skutecne));
        return {};
    case QJsonValue::Bool:
    case QJsonValue::String:
        if (ocekavane != skutecne)
            return QStringLiteral("%1: %2 != %3").arg(misto, text(ocekavane), text(skutecne));
        return {};
    // Null and Undefined values hold no data, so once their types match they are equal.
    default:
        return {};
    }
}
