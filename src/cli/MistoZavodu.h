#pragma once

#include "server/PrectenyZavod.h"

#include <QString>
#include <QTextStream>
#include <memory>
#include <optional>

class NahodnyZdroj;
class PripojeniKServeru;
struct Zavod;

// Where a command reads or writes a race: a race file, or a race on a server
// given as postgresql://USER@HOST:PORT/DATABASE?zavod=NAME. Every command goes
// through here, so each takes either.
class MistoZavodu final {
public:
    explicit MistoZavodu(QString umisteni);
    ~MistoZavodu();
    Q_DISABLE_COPY_MOVE(MistoZavodu)

    bool jeServer() const;

    // Reads the race as opening it in the window does (a file's repeated patrol
    // IDs are re-drawn); what the window would show goes to `chyby`. False when
    // the race cannot be read.
    bool otevrit(Zavod& zavod, NahodnyZdroj& nahoda, QTextStream& chyby);

    // Writes the race back. A file is replaced through a save file. A server
    // race read by otevrit gets only the rows that changed, in one transaction
    // (nothing, and each conflict reported, when another desk changed the same
    // rows meanwhile); any other race is stored on the server as a new race,
    // refused when the name is taken.
    bool zapsat(const Zavod& zavod, QTextStream& chyby);

private:
    bool pripojit(QTextStream& chyby);

    QString m_umisteni;
    std::unique_ptr<PripojeniKServeru> m_pripojeni;
    std::optional<PrectenyZavod> m_precteny;
};

// The desk name of the command line on a server: PGAPPNAME, as for every
// PostgreSQL client, else "trasomat-cli".
QString pracovisteCli();

// Connects to the server of an address for a command; the message goes to
// `chyby` and nullptr comes back when it fails.
std::unique_ptr<PripojeniKServeru> pripojitCli(const QString& adresa, bool sZavodem,
                                               QString& nazevZavodu, QTextStream& chyby);
