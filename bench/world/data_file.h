// Line-by-line reading of FlightGear's .dat files, gzip-compressed or plain,
// and the whitespace-separated fields of one line.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qerolint::bench::world {

// Calls `line` for every line (without its end) until it returns false.
// False with a one-line reason when the file cannot be opened or read.
bool read_lines(const std::string& path, const std::function<bool(std::string_view)>& line, std::string& error);

// The fields of a line, taken one at a time.
class Fields {
public:
    explicit Fields(std::string_view line) : rest_(line) {}
    std::string_view next();
    bool number(double& value);
    bool integer(long& value);
    // What is left after the fields taken, without surrounding blanks.
    std::string_view remainder();

private:
    std::string_view rest_;
};

// Rows left out of a file: how many, and the first one's line.
struct SkippedRows {
    long count = 0, first_line = 0;
    void note(long line) {
        if (!count++) first_line = line;
    }
    // "" or "<path>: 3 malformed stations left out (the first at line 16455)".
    std::string describe(const std::string& path, const char* rows) const;
};

bool same_ident(std::string_view a, std::string_view b);   // case-insensitive
std::string upper(std::string_view text);

}  // namespace qerolint::bench::world
