#pragma once

#include "model/Zavod.h"

#include <memory>

// A race with a different, valid value in every field of every slot, slots
// beyond the counts included. Texts fit their widths, end without a space and
// use only characters the race file can hold.
std::unique_ptr<Zavod> pestryZavod();
