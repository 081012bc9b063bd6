#pragma once

#include "web/WebovyServer.h"

#include <QDateTime>
#include <QString>
#include <memory>

struct Zavod;

// The results web server of one race and the race's version: every new state
// of the race is rendered once and served from then on. The version grows by
// one with each state that differs from the last, unless the source has a
// version of its own (a server race).
class ZverejneniZavodu final {
public:
    ZverejneniZavodu();
    ~ZverejneniZavodu();
    ZverejneniZavodu(const ZverejneniZavodu&) = delete;
    ZverejneniZavodu& operator=(const ZverejneniZavodu&) = delete;

    QString spustit(const QString& adresa, int port, const LimityWebu& limity = {});
    void zastavit();
    bool bezi() const { return m_server.bezi(); }
    int port() const { return m_server.port(); }
    const QString& adresa() const { return m_adresa; }
    // http://ADDRESS:PORT/ while it runs, else empty.
    QString url() const;

    // A state of the race, changed at `zmena`. False when it is the state
    // served already.
    bool zverejnit(const Zavod& zavod, const QDateTime& zmena, long long verze = 0);
    long long verze() const { return m_verze; }

private:
    WebovyServer m_server;
    QString m_adresa;
    long long m_verze = 0;
    std::unique_ptr<Zavod> m_posledni;
};
