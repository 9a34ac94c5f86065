// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

namespace talvinor::activities {

// Told every text the window hands to its two typesetters, in order.
class WritingObserver {
public:
    virtual ~WritingObserver() = default;
    virtual void consigneEcrite(const QString& hypo) = 0;
    virtual void resumeEcrit(const QString& conclusion, std::int16_t Reprise) = 0;
};

} // namespace talvinor::activities
