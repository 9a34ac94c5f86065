// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "activities/notebook/activity_record.h"

#include <string>

namespace talvinor::activities {

// The notebook's text, UTF-8 with LF line ends, which litLeCahier reads back to the same
// notebook, field for field.
std::string ecritLeCahier(const Cahier& cahier);

} // namespace talvinor::activities
