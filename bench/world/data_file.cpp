/*
 * Feeds a file through one buffer to a callback, line by line, and cuts lines into fields without
 * copying text. Each line is a view into that buffer, and `Fields` returns smaller views of the
 * same bytes. They are valid only until the callback returns, so text that is to be kept must be
 * copied, as `upper` does.
 */
#include "world/data_file.h"

#include <zlib.h>

#include <cctype>
#include <charconv>
#include <cstring>
#include <memory>
#include <vector>

namespace qerolint::bench::world {

bool read_lines(const std::string& path, const std::function<bool(std::string_view)>& line, std::string& error) {
    // gzread passes plain files through unchanged.
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    std::unique_ptr<gzFile_s, int (*)(gzFile)> closer(file, gzclose);
    // zlib accepts a new buffer size only before the first read.
    gzbuffer(file, 1 << 18);
    std::vector<char> buffer(1 << 20);
    size_t kept = 0;   // bytes of an unfinished line at the start of the buffer
    for (;;) {
        // A line longer than the buffer makes it double. Otherwise `gzread` would be asked for 0
        // bytes, and its 0 would look like the end of the file.
        if (kept == buffer.size()) buffer.resize(buffer.size() * 2);
        const int got = gzread(file, buffer.data() + kept, static_cast<unsigned>(buffer.size() - kept));
        if (got < 0) {
            int code = 0;
            // The message belongs to `file`, so it is copied before `closer` runs.
            error = path + ": " + gzerror(file, &code);
            return false;
        }
        const size_t end = kept + static_cast<size_t>(got);
        size_t start = 0;
        while (start < end) {
            const char* newline = static_cast<const char*>(std::memchr(buffer.data() + start, '\n', end - start));
            if (!newline) break;
            size_t length = static_cast<size_t>(newline - (buffer.data() + start));
            if (length && buffer[start + length - 1] == '\r') --length;
            if (!line(std::string_view(buffer.data() + start, length))) return true;
            start = static_cast<size_t>(newline - buffer.data()) + 1;
        }
        // The unfinished tail moves to the front for the next read to complete: with 1000 bytes
        // and the last newline at 989, 10 are kept.
        kept = end - start;
        std::memmove(buffer.data(), buffer.data() + start, kept);
        if (got == 0) {
            // A last line without a newline is still delivered.
            if (kept) {
                std::string_view last(buffer.data(), kept);
                if (last.back() == '\r') last.remove_suffix(1);
                line(last);
            }
            return true;
        }
    }
}

static bool blank(char c) { return c == ' ' || c == '\t'; }

std::string_view Fields::next() {
    size_t i = 0;
    while (i < rest_.size() && blank(rest_[i])) ++i;
    size_t j = i;
    while (j < rest_.size() && !blank(rest_[j])) ++j;
    std::string_view field = rest_.substr(i, j - i);
    // Past the last field this yields empty views, which `number` and `integer` report as false.
    rest_.remove_prefix(j);
    return field;
}

bool Fields::number(double& value) {
    const std::string_view field = next();
    const char* first = field.data();
    // `std::from_chars` doesn't accept a leading plus.
    if (!field.empty() && field[0] == '+') ++first;
    const auto [end, code] = std::from_chars(first, field.data() + field.size(), value);
    // The whole field must be used up: "12x" fails, though `value` may already hold 12.
    return !field.empty() && code == std::errc() && end == field.data() + field.size();
}

bool Fields::integer(long& value) {
    const std::string_view field = next();
    const auto [end, code] = std::from_chars(field.data(), field.data() + field.size(), value);
    return !field.empty() && code == std::errc() && end == field.data() + field.size();
}

std::string_view Fields::remainder() {
    while (!rest_.empty() && blank(rest_.front())) rest_.remove_prefix(1);
    while (!rest_.empty() && blank(rest_.back())) rest_.remove_suffix(1);
    return rest_;
}

std::string SkippedRows::describe(const std::string& path, const char* rows) const {
    if (!count) return {};
    return path + ": " + std::to_string(count) + " malformed " + rows + " left out (the first at line " +
           std::to_string(first_line) + ")";
}

bool same_ident(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because `toupper` is undefined for negative `char` values.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace qerolint::bench::world
