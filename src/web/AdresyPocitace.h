#pragma once

#include <QList>
#include <QString>
#include <utility>

// The addresses the results web server may listen on, each with its label:
// this computer alone (127.0.0.1) first, then each IPv4 address this computer
// has in a network that is up, with the network's name.
QList<std::pair<QString, QString>> adresyPocitace();

// Whether `adresa` is an IP address (a host name is not).
bool jeAdresaIp(const QString& adresa);

// The address as a URL's host: an IPv6 address in brackets.
QString hostitelVUrl(const QString& adresa);
