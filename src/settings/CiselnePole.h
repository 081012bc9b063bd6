#pragma once

// Keys a box for a number lets through: the digits and Backspace.
inline bool povolenZnakCiselnehoPole(char32_t znak) {
    return (znak >= U'0' && znak <= U'9') || znak == U'\b';
}
