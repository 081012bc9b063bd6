#pragma once

#include <QDate>

// The current date as the program needs it; tests fix it.
class Hodiny {
public:
    virtual ~Hodiny() = default;
    virtual int aktualniRok() const = 0;
};

class SystemoveHodiny final : public Hodiny {
public:
    int aktualniRok() const override { return QDate::currentDate().year(); }
};
