#pragma once

#include <QString>
#include <QStringList>

struct PodkladyExportu;

// The results page, line by line: race information, one table per category
// that has patrols, the four cups and relays, all of them together and the
// points by club flag. Every value is escaped, so no name can change the markup.
QStringList radkyVysledkuHtm(const PodkladyExportu& podklady);

// `&`, `<`, `>` and `"` as HTML entities.
QString htmlText(const QString& text);
