#pragma once

#include <QString>

class TiskoveZarizeni;

// A portrait page for the notice board: the race's name, the address of its
// results web server in large letters and its QR code, drawn line by line (the
// lines of the print device overlap, so the modules come out solid).
void TiskAdresyWebu(TiskoveZarizeni& z, const QString& nazevZavodu, const QString& url);
