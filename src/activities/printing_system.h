// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace talvinor::activities {

// Whether the printing system took the job that this thread last sent it, on the queue named:
// nothing when it did, else why not in French, as a sentence without its full stop. Qt sends a
// page to the queue when its painter ends and does not look at the answer, so it is asked here,
// right after.
std::optional<QString> refusDuSystemeDImpression(const QString& imprimante);

} // namespace talvinor::activities
