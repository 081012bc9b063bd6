#pragma once

#include <QString>
#include <QStringList>

// Every semicolon-separated file the program writes (the complete data file,
// the cup summary's files) passes its cells through here; this is the lowest
// folder that writes one.

// A cell as written into a semicolon-separated file. A text a spreadsheet
// would run as a formula (one beginning with "=", "+", "@", a tab or a
// carriage return) gets a leading "'", so that it is shown, not run; "-" is
// left alone, since times and negative numbers begin with it. A cell holding
// ";", a quote or a line break is quoted ("" for a quote inside), so that it
// stays one cell. Any other cell is written as it is.
QString bunkaCsv(const QString& text);

// The cells, each as bunkaCsv writes it, joined by ";".
QString radekCsv(const QStringList& bunky);
