// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace talvinor::activities {

// Between the UTF-8 of a notebook file and the UTF-16 in which pupils' texts are held. The UTF-8
// given must be well formed (checked where it is read).
std::u16string versUtf16(std::string_view utf8);
std::string versUtf8(std::u16string_view utf16);

} // namespace talvinor::activities
