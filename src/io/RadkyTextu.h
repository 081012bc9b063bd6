#pragma once

#include <QStringList>

class QIODevice;

// Every line of a Windows-1250 text file, whole, without its line break (CR LF
// or a bare LF) and trimmed of blanks. A line break at the very end does not
// start another line, so an empty file has no lines.
QStringList nacistRadkyWin1250(QIODevice& vstup);

// Lines joined for a Windows-1250 file: each ended by CR LF, the last included.
QByteArray radkyNaWin1250(const QStringList& radky);
