#pragma once

#include <QKeySequence>
#include <QList>
#include <QStyle>
#include <functional>

class Form1;

// When the window states enable an item. An item without any mark is never
// switched by them (its menu is).
namespace Povoleni {
constexpr unsigned Nikdy = 0;
// Enabled while a race is open, disabled without one.
constexpr unsigned SeZavodem = 1;
// Enabled in the no-race state as well.
constexpr unsigned BezZavodu = 2;
// Disabled again once a race is open: no second race can be created, opened or imported.
constexpr unsigned JedenZavod = 4;
} // namespace Povoleni

enum class DruhPolozky { Menu, Polozka, Oddelovac };

// One row of the main window's menu tree.
struct PolozkaMenu {
    DruhPolozky druh = DruhPolozky::Polozka;
    // The object name of the menu the row stands in; empty for the menu bar.
    QString nadrazene;
    QString nazev;
    QString titulek;
    unsigned povoleni = Povoleni::Nikdy;
    std::function<void(Form1&)> prikaz;
    QList<QKeySequence> klavesy;
    bool zaskrtavaci = false;
    // Non-empty for a command that may change the race: the name of its undo
    // step. The window records the step (and writes the recovery file) when the
    // command has changed the race.
    QString krok;
};

// A toolbar button. It has no command of its own: it triggers the very action
// of a menu item, on each tab its own, so that a command never exists twice.
struct TlacitkoListy {
    QString nazev;
    // The text under the icon.
    QString titulek;
    QStyle::StandardPixmap ikona = QStyle::SP_CustomBase;
    // The menu item the button triggers on the start-list tab and on the
    // results tab, and the tool tip that says what it does there.
    QString polozka[2];
    QString popis[2];
};
