#include "server/ZkouskaDostupnosti.h"

#include <QTcpSocket>

ZkouskaDostupnosti::ZkouskaDostupnosti(QObject* rodic)
    : QObject(rodic), m_socket(std::make_unique<QTcpSocket>()) {
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, [this] { ukoncit(false); });
    connect(m_socket.get(), &QTcpSocket::connected, this, [this] { ukoncit(true); });
    connect(m_socket.get(), &QTcpSocket::errorOccurred, this, [this] { ukoncit(false); });
}

ZkouskaDostupnosti::~ZkouskaDostupnosti() {
    // Its signals must not reach a half-destroyed object.
    m_socket->disconnect(this);
}

void ZkouskaDostupnosti::zkusit(const QString& hostitel, int port, int casMs) {
    if (m_bezi)
        return;
    m_bezi = true;
    if (hostitel.isEmpty() || hostitel.startsWith(QLatin1Char('/'))) {
        QTimer::singleShot(0, this, [this] { ukoncit(true); });
        return;
    }
    m_limit.start(casMs);
    m_socket->connectToHost(hostitel, static_cast<quint16>(port));
}

void ZkouskaDostupnosti::ukoncit(bool dostupny) {
    if (!m_bezi)
        return;
    m_bezi = false;
    m_limit.stop();
    // abort() may report an error of its own; the try has ended by then.
    m_socket->abort();
    emit hotovo(dostupny);
}
