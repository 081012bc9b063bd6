#pragma once

#include <QString>

class QSqlDatabase;

// The races live in a schema of their own, "trasomat". Its version is kept in
// a table, so that a later program can migrate what an older one made.
inline constexpr int VerzeSchematu = 1;

// Creates the schema on first use; refuses a schema newer than this program.
// Empty on success, else the reason in Czech.
QString pripravitSchema(QSqlDatabase& db);
