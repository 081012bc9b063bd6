#pragma once

#include <QByteArrayView>
#include <QList>
#include <QStringList>

class QIODevice;

// Whether the bytes of a text file are UTF-8: they start with the UTF-8
// byte-order mark, or they are valid UTF-8 holding at least one multi-byte
// sequence. Anything else is read as Windows-1250.
bool jeTextVUtf8(QByteArrayView bajty);

// The lines of a text file as the imports read them.
struct RadkyTextu {
    QStringList radky;
    // Lines (counted from 1) in which characters Windows-1250 cannot hold were
    // replaced by "?".
    QList<int> radkySNahradou;
};

// Every line of a text file, whole, without its line break (CR LF or a bare
// LF) and trimmed of blanks. A line break at the very end does not start
// another line, so an empty file has no lines. The file is read as UTF-8 when
// `jeTextVUtf8` says so (a byte-order mark is dropped), else as Windows-1250;
// every line holds only characters of Windows-1250, in which the race keeps its
// texts.
RadkyTextu nacistRadkyTextu(QIODevice& vstup);

// Lines joined for a Windows-1250 file: each ended by CR LF, the last included.
QByteArray radkyNaWin1250(const QStringList& radky);
