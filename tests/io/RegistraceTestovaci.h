/*
 * Gives readers an open, read-only QBuffer over the object's own copy of the bytes, or of lines
 * converted by radkyNaWin1250.
 */
#pragma once

#include "io/RadkyTextu.h"

#include <QBuffer>
#include <QByteArray>
#include <QStringList>

// A registration file in memory, Windows-1250 with CR LF.
class SouborVPameti {
public:
    explicit SouborVPameti(const QStringList& radky) : SouborVPameti(radkyNaWin1250(radky)) {}
    explicit SouborVPameti(const QByteArray& bajty) : m_bajty(bajty), m_buffer(&m_bajty) {
        m_buffer.open(QIODevice::ReadOnly);
    }
    QBuffer& zarizeni() { return m_buffer; }

private:
    QByteArray m_bajty;
    QBuffer m_buffer;
};
