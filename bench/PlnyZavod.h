#pragma once

#include "model/Zavod.h"

#include <memory>

// A full race, the largest the program holds: 100 clubs, 40 categories, all
// twelve controls, 500 patrols of pairs, each with a result in every control.
std::unique_ptr<Zavod> plnyZavod();
