#include "model/ZalohySouboru.h"

#include "model/AtomickyZapis.h"
#include "model/DuvodChyby.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <tuple>

namespace {

const QString FormatCasu = QStringLiteral("yyyyMMdd-HHmmss");

QString nazevSPoradim(const QString& slozka, const QString& zaklad, int poradi) {
    const QString nazev = poradi <= 1 ? zaklad + QStringLiteral(".dat")
                                      : QStringLiteral("%1-%2.dat").arg(zaklad).arg(poradi);
    return QDir(slozka).filePath(nazev);
}

} // namespace

QString slozkaZaloh(const QString& cestaSouboru) {
    return QFileInfo(cestaSouboru).absoluteDir().filePath(QStringLiteral("zalohy"));
}

QStringList zalohyZavodu(const QString& slozka, const QString& jmenoZavodu) {
    const QRegularExpression vzor(QStringLiteral("^%1-(\\d{8}-\\d{6})(?:-(\\d+))?\\.dat$")
                                      .arg(QRegularExpression::escape(jmenoZavodu)));
    struct Zaloha {
        QString nazev;
        QString cas;
        int poradi;
    };
    QList<Zaloha> zalohy;
    for (const QString& nazev : QDir(slozka).entryList(QDir::Files)) {
        const auto shoda = vzor.match(nazev);
        if (shoda.hasMatch())
            zalohy.append({nazev, shoda.captured(1),
                           shoda.captured(2).isEmpty() ? 1 : shoda.captured(2).toInt()});
    }
    // Names hold the time, so that they sort as the backups were made.
    std::sort(zalohy.begin(), zalohy.end(), [](const Zaloha& a, const Zaloha& b) {
        return std::tie(a.cas, a.poradi) < std::tie(b.cas, b.poradi);
    });
    QStringList nazvy;
    for (const Zaloha& z : zalohy)
        nazvy.append(z.nazev);
    return nazvy;
}

QString volnyNazev(const QString& slozka, const QString& zaklad) {
    for (int poradi = 1;; ++poradi) {
        const QString cesta = nazevSPoradim(slozka, zaklad, poradi);
        if (!QFileInfo::exists(cesta))
            return cesta;
    }
}

QString zalohovatPredPrepsanim(const QString& cesta, const QDateTime& cas) {
    const QFileInfo soubor(cesta);
    if (!soubor.isFile())
        return {};
    QByteArray obsah;
    if (!precistSoubor(cesta, obsah))
        return duvodChybySouboru(zjistitStavCesty(cesta), PraceSeSouborem::Cteni, 0);
    const QString slozka = slozkaZaloh(cesta);
    if (const QString duvod = vytvoritSlozku(slozka); !duvod.isEmpty())
        return duvod;

    const QString jmeno = soubor.completeBaseName();
    QStringList zalohy = zalohyZavodu(slozka, jmeno);
    QByteArray posledni;
    if (!zalohy.isEmpty() && precistSoubor(QDir(slozka).filePath(zalohy.last()), posledni) &&
        posledni == obsah)
        return {};

    const QString cil = volnyNazev(slozka, jmeno + QLatin1Char('-') + cas.toString(FormatCasu));
    if (const QString duvod = zapsatAtomicky(cil, obsah); !duvod.isEmpty())
        return duvod;
    zalohy.append(QFileInfo(cil).fileName());
    for (qsizetype i = 0; i + PocetZaloh < zalohy.size(); ++i)
        QFile::remove(QDir(slozka).filePath(zalohy[i]));
    return {};
}
