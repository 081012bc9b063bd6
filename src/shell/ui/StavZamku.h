#pragma once

#include <optional>

// The Caps Lock and Num Lock state, where the platform lets the program read
// it: on X11 through the keyboard state of the display connection Qt holds.
struct StavZamku {
    bool caps = false;
    bool num = false;
};

std::optional<StavZamku> precistStavZamku();
