#pragma once

// The page margins a preview starts with, in millimetres on every side: the
// preview's pages, the widths it measures texts by and the pages printed or
// saved from it all take their printable area from here.
inline constexpr double VychoziOkrajNahleduMm = 5.0;
