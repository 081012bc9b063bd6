#pragma once

#include <QDateTime>
#include <memory>
#include <string>
#include <unordered_map>

struct Zavod;

// One answer of the results web server, ready to be sent as it is.
struct StrankaWebu {
    int stav = 200;
    std::string typ; // Content-Type
    std::string telo;
};

// Every page of one state of the race, rendered once when the race changes, so
// that a request only looks its page up. Read by many threads, never changed.
struct StrankyZavodu {
    long long verze = 0;
    // By path as the request names it after decoding ("/vysledky/K1").
    std::unordered_map<std::string, StrankaWebu> podleCesty;
    StrankaWebu nenalezeno;       // any other path
    StrankaWebu nepovolenaMetoda; // anything but GET and HEAD

    // The page of a path; a trailing slash is ignored.
    const StrankaWebu& stranka(const std::string& cesta) const;
};

// Renders the race's pages: "/", "/vysledky", "/vysledky/<category>",
// "/startovka", "/oddily/<club>", "/api/zavod.json" and "/api/verze". `zmena`
// is when the race last changed. Every text of the race is escaped.
std::shared_ptr<const StrankyZavodu> vykreslitStranky(const Zavod& zavod, long long verze,
                                                      const QDateTime& zmena);

// The pages of a server that has no race yet.
std::shared_ptr<const StrankyZavodu> strankyBezZavodu();

// The Content-Security-Policy of every page: nothing from outside, no script
// but the pages' own.
const std::string& pravidlaObsahu();
