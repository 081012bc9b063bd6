#pragma once

#include <QString>

// The folder the program writes its races and exports into: `data` beside the
// program.
QString slozkaDat(const QString& slozkaProgramu);

// The default file of a new race in that folder.
QString cestaNovehoZavodu(const QString& slozkaProgramu);
