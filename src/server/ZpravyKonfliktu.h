#pragma once

#include <QDateTime>
#include <QString>

struct Konflikt;
struct PrectenyZavod;

// The window's question on a conflict: "Hlídku mezitím změnilo pracoviště
// „Výsledky 1“ (14. 6. 2026 10:31:05). Přepsat jejich zápis?"
QString otazkaKonfliktu(const Konflikt& konflikt);

// The conflict as one sentence, naming the patrol by its racer (from the row
// on the server, else from what the desk read).
QString popisKonfliktu(const Konflikt& konflikt, const PrectenyZavod& precteny);

// A time of the server as the user reads it, in local time.
QString casZmeny(const QDateTime& cas);
