// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/text_util.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace talvinor::geometry {

// Low-level text helpers shared by the readers and the writer: splitting and trimming, UTF-8
// checks and columns, number conversion and character classes. They keep no state and work on
// bytes, with only ASCII letters counted as letters. The splitting and trimming functions return
// views into the caller's text, which must outlive them. parseNumber and formatNumber are
// counterparts, so a finite number written out can be read back if its text is within the length
// limit.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            // CR LF counts as one end; without this skip, "a\r\nb" would give an empty line
            // between a and b.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    // A final line end adds no empty line: "a\n" gives one line, and an empty text gives none.
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::string_view trimLeft(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    return s.substr(i);
}

std::string_view trimRight(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\t'))
        --n;
    return s.substr(0, n);
}

std::string_view trim(std::string_view s) {
    return trimRight(trimLeft(s));
}

// For "é=" and offset 2, the lead byte of é counts and its continuation byte does not, which gives
// column 2. An offset past the end gives the column just after the last character.
int columnOf(std::string_view line, std::size_t offset) {
    int column = 1;
    for (std::size_t i = 0; i < offset && i < line.size(); ++i) {
        // Continuation bytes of UTF-8 do not start a character.
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80)
            ++column;
    }
    return column;
}

std::optional<std::size_t> firstInvalidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
        unsigned char lead = byte(i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence and the range its second byte must fall in, which rules
        // out overlong forms, surrogates and code points beyond U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            // Reached by a stray continuation byte (80 to BF), by C0 and C1, which could only
            // start overlong forms, and by F5 and above.
            return i;
        }
        // The length test comes first so that a sequence cut off by the end of the text is refused
        // without reading past it. The offset returned is that of the lead byte, even when a later
        // byte is the wrong one.
        if (i + length > s.size() || byte(i + 1) < low || byte(i + 1) > high)
            return i;
        for (std::size_t k = 2; k < length; ++k)
            if ((byte(i + k) & 0xC0) != 0x80)
                return i;
        i += length;
    }
    return std::nullopt;
}

std::string escapedControlBytes(std::string_view s) {
    std::string text;
    for (const char c : s) {
        // Where char is signed, the bytes of accented letters are negative and would pass for
        // control bytes without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            // Room for the backslash, the x, two hex digits and the final NUL.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    return text;
}

std::optional<double> parseNumber(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-')
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "-" and
    // "." do not. This scan also keeps out "inf" and "nan", which from_chars would accept.
    if (digits == 0 || i != s.size() || s.size() > 64)
        return std::nullopt;
    double v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::string formatNumber(double v) {
    if (!std::isfinite(v))
        v = 0;
    // Fixed notation can be long: the largest double has 309 digits before the point, and tiny
    // ones need over 300 after it.
    char buffer[400];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    if (ec != std::errc())
        return "0";
    return std::string(buffer, ptr);
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// Accepts the double quote at any place; isNameSyntax is what confines it to the end.
bool isNameChar(char c) {
    return isLetter(c) || isDigit(c) || c == '\'' || c == '"';
}

} // namespace talvinor::geometry
