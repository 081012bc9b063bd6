#pragma once

#include <QString>

class QSqlError;

// Why the server could not be used, in Czech: the one place that turns a driver
// error into the user's text. The driver's own text (English, or whatever
// language the server and the client library speak) follows as a detail.
QString duvodChybyServeru(const QSqlError& chyba);

// Whether the error means the connection is gone, so that only connecting again helps.
bool jeChybaSpojeni(const QSqlError& chyba);
