#pragma once

// The first key of every advisory lock this program takes on the server, so
// that its locks stand apart from those of other programs on one database.
inline constexpr int KlicZamkuTrasomatu = 0x5472;
