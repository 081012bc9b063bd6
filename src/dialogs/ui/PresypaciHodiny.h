#pragma once

#include <QGuiApplication>

// The busy cursor for the lifetime of a command.
class PresypaciHodiny {
public:
    PresypaciHodiny() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~PresypaciHodiny() { QGuiApplication::restoreOverrideCursor(); }
    PresypaciHodiny(const PresypaciHodiny&) = delete;
    PresypaciHodiny& operator=(const PresypaciHodiny&) = delete;
};
