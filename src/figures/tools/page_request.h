// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace talvinor::figures {

// Where the figure's page goes: to a printer or into a PDF file.
enum class PageOutput { Printer, PdfFile };

// How the figure's menu has its page made. The figure knows neither the activity's texts nor the
// dialogs: whoever holds the figure (the window) answers.
using PageRequest = std::function<void(PageOutput)>;

} // namespace talvinor::figures
