// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/figure_operations.h"

namespace talvinor::activities {

// Built on the first call, then shared by all callers until the program ends.
DirectFigureOperations& directFigureOperations() {
    static DirectFigureOperations operations;
    return operations;
}

} // namespace talvinor::activities
