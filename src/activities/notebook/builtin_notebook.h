// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "activities/notebook/activity_record.h"

namespace talvinor::activities {

// The fifteen activities the program is built with, each with its figure script.
const Cahier& cahierIntegre();

} // namespace talvinor::activities
