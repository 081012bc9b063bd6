#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QTcpSocket>

// Whether `odpoved` holds a whole answer: its head and as many bytes as its
// Content-Length says.
inline bool celaOdpoved(const QByteArray& odpoved) {
    const qsizetype konecHlavicky = odpoved.indexOf("\r\n\r\n");
    if (konecHlavicky < 0)
        return false;
    const QByteArray hlavicka = odpoved.left(konecHlavicky).toLower();
    const qsizetype delka = hlavicka.indexOf("content-length:");
    const qsizetype ocekavano =
        delka < 0 ? 0 : hlavicka.mid(delka + 15).split('\r').front().trimmed().toLongLong();
    return odpoved.size() - konecHlavicky - 4 >= ocekavano;
}

// A raw HTTP exchange over a real socket: `pozadavek` is sent as it is, and
// what the server answers comes back once it is whole, the server closed the
// connection or `casMs` ran out (empty when the connection could not be made).
inline QByteArray vymenitHttp(int port, const QByteArray& pozadavek, int casMs = 5000) {
    QTcpSocket soket;
    soket.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(port));
    if (!soket.waitForConnected(casMs))
        return {};
    soket.write(pozadavek);
    soket.waitForBytesWritten(casMs);
    QByteArray odpoved;
    QElapsedTimer hodiny;
    hodiny.start();
    while (hodiny.elapsed() < casMs && soket.state() == QAbstractSocket::ConnectedState &&
           !celaOdpoved(odpoved)) {
        if (soket.waitForReadyRead(static_cast<int>(casMs - hodiny.elapsed())))
            odpoved += soket.readAll();
    }
    return odpoved + soket.readAll();
}

// GET of one path, the connection closed after the answer.
inline QByteArray ziskat(int port, const QByteArray& cesta, int casMs = 5000) {
    return vymenitHttp(
        port, "GET " + cesta + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", casMs);
}

// The status code of an answer, 0 when there is none.
inline int stavOdpovedi(const QByteArray& odpoved) {
    if (!odpoved.startsWith("HTTP/1.1 "))
        return 0;
    return odpoved.mid(9, 3).toInt();
}

inline QByteArray teloOdpovedi(const QByteArray& odpoved) {
    const qsizetype konecHlavicky = odpoved.indexOf("\r\n\r\n");
    return konecHlavicky < 0 ? QByteArray() : odpoved.mid(konecHlavicky + 4);
}
