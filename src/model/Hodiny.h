#pragma once

#include <QDate>
#include <QDateTime>

// The current date and time as the program needs them; tests fix them.
class Hodiny {
public:
    virtual ~Hodiny() = default;
    virtual int aktualniRok() const = 0;
    // Local time, for the names of backups.
    virtual QDateTime ted() const = 0;
};

class SystemoveHodiny final : public Hodiny {
public:
    int aktualniRok() const override { return QDate::currentDate().year(); }
    QDateTime ted() const override { return QDateTime::currentDateTime(); }
};
