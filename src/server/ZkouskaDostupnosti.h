#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class QTcpSocket;

// Whether a server's port takes connections, found out without waiting on it.
// A computer that does not answer at all (the network is cut off) keeps a
// connection attempt waiting for seconds; the database driver would spend them
// holding up the window, a socket of the event loop does not.
class ZkouskaDostupnosti final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZkouskaDostupnosti)

public:
    explicit ZkouskaDostupnosti(QObject* rodic = nullptr);
    ~ZkouskaDostupnosti() override;

    // Starts a try unless one runs; `hotovo` follows from the event loop,
    // false at the latest after `casMs`. A host that is empty or a folder
    // names the server's local socket, which never keeps anyone waiting: it
    // counts as reachable.
    void zkusit(const QString& hostitel, int port, int casMs);
    bool bezi() const { return m_bezi; }

signals:
    void hotovo(bool dostupny);

private:
    void ukoncit(bool dostupny);

    // QtNetwork stays out of the header: the windows that see this one do not link it.
    std::unique_ptr<QTcpSocket> m_socket;
    QTimer m_limit;
    bool m_bezi = false;
};
