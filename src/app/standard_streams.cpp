// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/standard_streams.h"

#include <cstdio>
#include <streambuf>

namespace talvinor {

namespace {

// The C library's own buffered file: what is written here and by printf stays in order, and a
// failed write or flush makes the stream fail.
class FileBuffer : public std::streambuf {
public:
    explicit FileBuffer(std::FILE* file) : file_(file) {}

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        return std::fputc(traits_type::to_char_type(c), file_) == EOF ? traits_type::eof() : c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        return static_cast<std::streamsize>(std::fwrite(s, 1, static_cast<std::size_t>(n), file_));
    }
    int sync() override { return std::fflush(file_) == 0 ? 0 : -1; }

private:
    std::FILE* file_;
};

} // namespace

std::ostream& standardOutput() {
    static FileBuffer buffer(stdout);
    static std::ostream stream(&buffer);
    return stream;
}

std::ostream& standardError() {
    static FileBuffer buffer(stderr);
    static std::ostream stream(&buffer);
    return stream;
}

} // namespace talvinor
