// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvinor::geometry {

// Lines of a text separated by CR LF, a lone CR or a lone LF, without their ends.
std::vector<std::string_view> splitLines(std::string_view text);

std::string_view trimLeft(std::string_view s);
std::string_view trimRight(std::string_view s);
std::string_view trim(std::string_view s);

// 1-based column of byte offset `offset` in `line`, counting UTF-8 code points.
int columnOf(std::string_view line, std::size_t offset);

// The byte offset of the first byte that does not belong to well-formed UTF-8 (no overlong form,
// no surrogate, nothing beyond U+10FFFF); nullopt when the whole text is UTF-8.
std::optional<std::size_t> firstInvalidUtf8(std::string_view s);

// The text with its control bytes, which would act on a terminal that shows it, written \xNN.
std::string escapedControlBytes(std::string_view s);

// A number of the language: optional minus, digits, optional point and digits. Read whatever
// the locale.
std::optional<double> parseNumber(std::string_view s);

// The shortest fixed-point text with "." that reads back to the same double.
std::string formatNumber(double v);

// Name characters: ASCII letters, digits, the prime ' and the double quote, which only the names
// built inside a macro may carry, as their last character.
bool isNameChar(char c);
bool isLetter(char c);
bool isDigit(char c);

} // namespace talvinor::geometry
