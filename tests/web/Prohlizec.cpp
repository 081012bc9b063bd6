/*
 * Runs two child processes for browser tests. SpustenyWeb starts the command-line web server on
 * port 0 and reads the address it prints. Prohlizec starts a headless browser, reads its DevTools
 * address from standard error, finds the page endpoint through an HTTP list and opens a WebSocket
 * to it. Every browser call goes through poslat, which blocks until the reply carrying its id
 * arrives or a timeout ends the wait.
 */
#include "web/Prohlizec.h"

#include "web/SpojeniHttp.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

namespace {

// Reads a process's output until `vzor` matches; the first group, or empty.
QString pockatNaVystup(QProcess& proces, QProcess::ProcessChannel kanal,
                       const QRegularExpression& vzor, int casMs, QString& precteno) {
    // The text read so far builds up in precteno and is matched as a whole on each pass. An
    // address split over two reads is still found, and the caller gets all the output for its
    // error message.
    proces.setReadChannel(kanal);
    QElapsedTimer hodiny;
    hodiny.start();
    while (hodiny.elapsed() < casMs) {
        precteno +=
            QString::fromUtf8(kanal == QProcess::StandardOutput ? proces.readAllStandardOutput()
                                                                : proces.readAllStandardError());
        const QRegularExpressionMatch shoda = vzor.match(precteno);
        if (shoda.hasMatch())
            return shoda.captured(1);
        if (proces.state() == QProcess::NotRunning)
            return {};
        // The wait lasts at most 100 ms, so the time limit is checked again even when the process
        // prints nothing.
        proces.waitForReadyRead(100);
    }
    return {};
}

} // namespace

SpustenyWeb::SpustenyWeb(const QString& zavod, const QProcessEnvironment& prostredi) {
    if (!prostredi.isEmpty())
        m_proces.setProcessEnvironment(prostredi);
    // Port 0 lets the server pick a free port, so the address it prints is the only way to learn
    // that port.
    m_proces.start(QStringLiteral(TRASOMAT_CLI_PATH),
                   {QStringLiteral("web"), zavod, QStringLiteral("--port"), QStringLiteral("0")});
    QString vystup;
    // The capture keeps the trailing slash, so tests append paths such as vysledky to url()
    // directly.
    m_url = pockatNaVystup(m_proces, QProcess::StandardOutput,
                           QRegularExpression(QStringLiteral("(http://\\S+/)")), 10000, vystup);
    if (m_url.isEmpty())
        m_chyby = vystup + QString::fromUtf8(m_proces.readAllStandardError());
}

SpustenyWeb::~SpustenyWeb() {
    if (m_proces.state() != QProcess::NotRunning) {
        m_proces.terminate();
        if (!m_proces.waitForFinished(5000))
            m_proces.kill();
    }
}

int SpustenyWeb::port() const {
    // QUrl::port gives -1 when url is empty, which happens after a failed start.
    return QUrl(m_url).port();
}

// Each instance has its own temporary profile, so runs share no browser state. Debugging port 0
// makes the browser choose a port and announce it on standard error, and about:blank gives it one
// page target to drive.
Prohlizec::Prohlizec() {
    QStringList argumenty = {
        QStringLiteral("--headless=new"),
        QStringLiteral("--disable-gpu"),
        QStringLiteral("--no-first-run"),
        QStringLiteral("--no-default-browser-check"),
        QStringLiteral("--disable-extensions"),
        QStringLiteral("--remote-debugging-port=0"),
        QStringLiteral("--remote-allow-origins=*"),
        QStringLiteral("--user-data-dir=") + m_profil.path(),
        QStringLiteral("--window-size=1280,900"),
        QStringLiteral("about:blank"),
    };
    // The browser loads only the test's own pages on this computer: its sandbox,
    // which refuses root and needs namespaces a CI container may not give, and a
    // large /dev/shm are not needed for that.
    argumenty.prepend(QStringLiteral("--disable-dev-shm-usage"));
    argumenty.prepend(QStringLiteral("--no-sandbox"));
    m_proces.start(QStringLiteral("chromium"), argumenty);
    QString precteno;
    const QString prohlizec = pockatNaVystup(
        m_proces, QProcess::StandardError,
        QRegularExpression(QStringLiteral("DevTools listening on (ws://\\S+)")), 20000, precteno);
    if (prohlizec.isEmpty()) {
        m_chyba = QStringLiteral("chromium did not start: ") + precteno.left(2000);
        return;
    }
    // The page's own endpoint, from the browser's list of targets.
    const QByteArray seznam = teloOdpovedi(ziskat(QUrl(prohlizec).port(), "/json/list"));
    QString stranka;
    // Only targets of type page count; when there are several, the last one listed wins.
    for (const QJsonValue cil : QJsonDocument::fromJson(seznam).array())
        if (cil.toObject().value(QStringLiteral("type")).toString() == QLatin1String("page"))
            stranka = cil.toObject().value(QStringLiteral("webSocketDebuggerUrl")).toString();
    if (stranka.isEmpty()) {
        m_chyba = QStringLiteral("no page target: ") + QString::fromUtf8(seznam);
        return;
    }
    // The loop ends when the connection opens or after ten seconds, whichever comes first; the
    // state check below tells which one it was.
    QEventLoop smycka;
    QObject::connect(&m_spojeni, &QWebSocket::connected, &smycka, &QEventLoop::quit);
    QTimer::singleShot(10000, &smycka, &QEventLoop::quit);
    // The browser names the endpoint by the Host of the request, which had no port.
    QUrl adresa(stranka);
    adresa.setHost(QStringLiteral("127.0.0.1"));
    adresa.setPort(QUrl(prohlizec).port());
    m_spojeni.open(adresa);
    smycka.exec();
    if (m_spojeni.state() != QAbstractSocket::ConnectedState)
        m_chyba = QStringLiteral("no DevTools connection to %1: ").arg(adresa.toString()) +
                  m_spojeni.errorString();
}

Prohlizec::~Prohlizec() {
    m_spojeni.close();
    if (m_proces.state() != QProcess::NotRunning) {
        m_proces.terminate();
        if (!m_proces.waitForFinished(5000))
            m_proces.kill();
    }
}

// Replies and unrequested events arrive on the same socket, so the handler drops every message
// whose id differs. An event has no id, so toInt gives 0, which never matches because ids start at
// 1. An error reply has no result, and no reply within 15 s leaves vysledek undefined; both reach
// callers as null or false.
QJsonValue Prohlizec::poslat(const QString& metoda, const QJsonObject& parametry) {
    const int id = m_dalsiId++;
    QJsonValue vysledek;
    QEventLoop smycka;
    const auto spojeni = QObject::connect(
        &m_spojeni, &QWebSocket::textMessageReceived, &smycka, [&](const QString& zprava) {
            const QJsonObject o = QJsonDocument::fromJson(zprava.toUtf8()).object();
            if (o.value(QStringLiteral("id")).toInt() != id)
                return;
            vysledek = o.value(QStringLiteral("result"));
            smycka.quit();
        });
    // The timer is tied to smycka, so a timer that outlives this call never quits a later loop.
    QTimer::singleShot(15000, &smycka, &QEventLoop::quit);
    m_spojeni.sendTextMessage(
        QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("id"), id},
                                                    {QStringLiteral("method"), metoda},
                                                    {QStringLiteral("params"), parametry}})
                              .toJson(QJsonDocument::Compact)));
    smycka.exec();
    // This must happen before returning, because the handler captures this frame's locals by
    // reference.
    QObject::disconnect(spojeni);
    return vysledek;
}

void Prohlizec::otevrit(const QString& url) {
    poslat(QStringLiteral("Page.navigate"), {{QStringLiteral("url"), url}});
    // The wait's result is ignored, so a page still unfinished after 10 s is used as it is.
    pockat(QStringLiteral("document.readyState === 'complete'"), 10000);
}

// returnByValue makes objects come back as JSON, and the value sits at result.result.value. A
// thrown exception or a failed command gives an undefined value, which toBool reads as false.
QJsonValue Prohlizec::vyhodnotit(const QString& vyraz) {
    return poslat(QStringLiteral("Runtime.evaluate"),
                  {{QStringLiteral("expression"), vyraz}, {QStringLiteral("returnByValue"), true}})
        .toObject()
        .value(QStringLiteral("result"))
        .toObject()
        .value(QStringLiteral("value"));
}

// The loop polls every 50 ms and lets other events run between checks. For example, an expression
// that turns true on the third check returns a little over 100 ms; one never true within casMs
// returns -1.
qint64 Prohlizec::pockat(const QString& vyraz, int casMs) {
    QElapsedTimer hodiny;
    hodiny.start();
    while (hodiny.elapsed() < casMs) {
        if (vyhodnotit(vyraz).toBool())
            return hodiny.elapsed();
        QEventLoop smycka;
        QTimer::singleShot(50, &smycka, &QEventLoop::quit);
        smycka.exec();
    }
    return -1;
}

// Scale factor 1 keeps one image pixel per CSS pixel. Widths under 600 also turn on mobile
// emulation, so 375 acts as a phone and 1280 does not.
void Prohlizec::nastavitOkno(int sirka, int vyska) {
    poslat(QStringLiteral("Emulation.setDeviceMetricsOverride"),
           {{QStringLiteral("width"), sirka},
            {QStringLiteral("height"), vyska},
            {QStringLiteral("deviceScaleFactor"), 1},
            {QStringLiteral("mobile"), sirka < 600}});
}

// captureBeyondViewport takes the whole page height, not only the window. The base64 data decodes
// to PNG bytes, and a failed command gives an empty array.
QByteArray Prohlizec::snimek() {
    return QByteArray::fromBase64(poslat(QStringLiteral("Page.captureScreenshot"),
                                         {{QStringLiteral("format"), QStringLiteral("png")},
                                          {QStringLiteral("captureBeyondViewport"), true}})
                                      .toObject()
                                      .value(QStringLiteral("data"))
                                      .toString()
                                      .toLatin1());
}

QByteArray Prohlizec::pdf() {
    return QByteArray::fromBase64(
        poslat(QStringLiteral("Page.printToPDF"), {{QStringLiteral("printBackground"), false}})
            .toObject()
            .value(QStringLiteral("data"))
            .toString()
            .toLatin1());
}
