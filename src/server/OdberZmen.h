#pragma once

#include <QObject>
#include <QString>

class PripojeniKServeru;

// A desk following one race live: it listens on the race's channel, so that
// every change another desk commits is reported with the race's new version,
// and it holds a shared lock of the race for as long as its connection lives,
// by which the desks on a race are counted. A reader that only shows the race
// (the results web server) takes no lock and is no desk. The reports come
// through the connection's thread's event loop.
class OdberZmen final : public QObject {
    Q_OBJECT
public:
    enum class Ucast { Pracoviste, Ctenar };

    OdberZmen(PripojeniKServeru& pripojeni, int idZavodu, Ucast ucast = Ucast::Pracoviste,
              QObject* rodic = nullptr);
    ~OdberZmen() override;
    Q_DISABLE_COPY_MOVE(OdberZmen)

    // Starts (again, after connecting again). Empty on success, else the reason in Czech.
    QString prihlasit();

signals:
    // Another desk changed the race; `verze` is the race's version now.
    void zmenaZavodu(qint64 verze);

private:
    void prijmout(const QString& kanal, const QVariant& obsah, bool vlastni);

    PripojeniKServeru& m_pripojeni;
    int m_idZavodu;
    Ucast m_ucast;
};

// How many desks follow the race now (each connection once). Empty on
// success, else the reason in Czech.
QString pocetPracovist(PripojeniKServeru& pripojeni, int idZavodu, int& pocet);
