#pragma once

#include <optional>

class QKeyEvent;

// The character a key press types, for the key rules of the entry boxes: Enter
// and Backspace as their codes; keys that type nothing (Tab, the arrows, Delete,
// anything held with Ctrl or Meta) give nothing and are left to the box.
std::optional<char32_t> znakKlavesy(const QKeyEvent* klavesa);
