#include "server/PripojeniKServeru.h"

#include "server/DuvodChybyServeru.h"
#include "server/SchemaServeru.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

PripojeniKServeru::PripojeniKServeru(AdresaServeru adresa, QString pracoviste)
    : m_adresa(std::move(adresa)), m_pracoviste(std::move(pracoviste)),
      // Unique while this object lives, without a counter shared by all.
      m_nazevSpojeni(QStringLiteral("trasomat-%1").arg(reinterpret_cast<quintptr>(this), 0, 16)) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_nazevSpojeni);
    db.setHostName(m_adresa.hostitel);
    db.setPort(m_adresa.port);
    db.setDatabaseName(m_adresa.databaze);
    db.setUserName(m_adresa.uzivatel);
    // Only values checked to be plain words go into the options: the driver
    // puts them into the connection string as they are.
    QStringList volby = {QStringLiteral("connect_timeout=%1").arg(CasNaPripojeniSekund),
                         // A network that goes away mid-query (a desk's Wi-Fi)
                         // sends no word: without these the query would wait
                         // for the system's TCP timeout of many minutes, the
                         // window with it. Found dead within some ten seconds.
                         QStringLiteral("keepalives_idle=5"),
                         QStringLiteral("keepalives_interval=2"),
                         QStringLiteral("keepalives_count=2"),
                         QStringLiteral("tcp_user_timeout=%1").arg(CasNaPripojeniSekund * 1000)};
    if (!m_adresa.sslmode.isEmpty())
        volby.append(QStringLiteral("sslmode=%1").arg(m_adresa.sslmode));
    db.setConnectOptions(volby.join(QLatin1Char(';')));
}

PripojeniKServeru::~PripojeniKServeru() {
    {
        QSqlDatabase db = QSqlDatabase::database(m_nazevSpojeni, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_nazevSpojeni);
}

QSqlDatabase PripojeniKServeru::databaze() const {
    return QSqlDatabase::database(m_nazevSpojeni, false);
}

QString PripojeniKServeru::pripojit() {
    const QString chybaNazvu = chybaNazvuPracoviste(m_pracoviste);
    if (!chybaNazvu.isEmpty())
        return chybaNazvu;
    QSqlDatabase db = databaze();
    if (!db.isValid())
        return duvodChybyServeru(
            QSqlError(QStringLiteral("Driver not loaded"), {}, QSqlError::ConnectionError));
    db.close();
    if (!db.open())
        return duvodChybyServeru(db.lastError());
    QSqlQuery dotaz(db);
    dotaz.prepare(QStringLiteral("SELECT set_config('application_name', ?, false)"));
    dotaz.addBindValue(m_pracoviste);
    if (!dotaz.exec())
        return duvodChybyServeru(dotaz.lastError());
    return pripravitSchema(db);
}

void PripojeniKServeru::odpojit() {
    databaze().close();
}

QString chybaNazvuPracoviste(const QString& pracoviste) {
    if (pracoviste.trimmed().isEmpty())
        return QStringLiteral("Pracoviště musí mít název (například „Výsledky 1“).");
    if (pracoviste.size() > MaxDelkaPracoviste)
        return QStringLiteral("Název pracoviště může mít nejvýš %1 znaků.").arg(MaxDelkaPracoviste);
    return {};
}
