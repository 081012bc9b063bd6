/*
 * Lists the addresses a server on this computer can offer, tells IP addresses apart from host
 * names, and formats an address as a URL's host.
 */
#include "web/AdresyPocitace.h"

#include <QHostAddress>
#include <QNetworkInterface>

QList<std::pair<QString, QString>> adresyPocitace() {
    QList<std::pair<QString, QString>> adresy = {
        {QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1 – jen tento počítač")}};
    for (const QNetworkInterface& rozhrani : QNetworkInterface::allInterfaces()) {
        const auto priznaky = rozhrani.flags();
        if (!priznaky.testFlag(QNetworkInterface::IsUp) ||
            priznaky.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& zaznam : rozhrani.addressEntries()) {
            const QHostAddress ip = zaznam.ip();
            // An interface's IPv6 addresses are left out, so every entry after the first is IPv4.
            if (ip.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            adresy.append(
                {ip.toString(),
                 QStringLiteral("%1 – síť %2").arg(ip.toString(), rozhrani.humanReadableName())});
        }
    }
    return adresy;
}

bool jeAdresaIp(const QString& adresa) {
    // A host name such as "localhost" does not parse as an address, so it gives false.
    return !QHostAddress(adresa).isNull();
}

QString hostitelVUrl(const QString& adresa) {
    return QHostAddress(adresa).protocol() == QAbstractSocket::IPv6Protocol
               ? QLatin1Char('[') + adresa + QLatin1Char(']')
               : adresa;
}
