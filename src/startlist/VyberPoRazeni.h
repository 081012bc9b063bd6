#pragma once

#include <functional>

class Mrizka;

// Runs an ordering of the start list and afterwards selects again, as one whole
// row, the patrol that was the current row before (found by its ID). So the
// highlighted row and the entry row keep showing the same patrol, and "Upravit"
// edits the patrol the user sees selected.
void seraditSeZachovanimVyberu(Mrizka& startovniListina, const std::function<void()>& seradit);
