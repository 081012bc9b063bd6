#pragma once

#include <QStringList>

struct PodkladyExportu;

// The complete data file, line by line: every patrol with all its results
// (31 fields), the four cups and relays, all of them together and the points
// by club flag, each section followed by an empty line. Values are written as
// they are: a ";" inside a name shifts the columns.
QStringList radkyKompletnihoPole(const PodkladyExportu& podklady);
