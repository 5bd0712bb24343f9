// The airports of apt.dat: runways, parking and elevation; the parking of the
// scenery's ground networks where apt.dat has none.
#include "world/data_file.h"
#include "world/geo.h"
#include "world/world.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

namespace qerolint::bench::world {
namespace {

// `gate_numbers` runs parallel to `gates` once the ground network has been read: entry i belongs
// to gate i and is empty when that gate came from apt.dat.
struct Airport {
    std::string ident;
    double elevation_ft = 0.0;
    std::vector<Runway> runways;
    std::vector<Gate> gates;
    std::vector<std::string> gate_numbers;   // the ground network's short names, "G7" for "T2-G7"
};

// "08L" and "8L" are the same runway.
std::string_view without_leading_zero(std::string_view ident) {
    // Drops one zero at most and leaves a lone "0" alone. The result is a view into the argument,
    // so the caller's string must outlive it.
    return ident.size() > 1 && ident[0] == '0' ? ident.substr(1) : ident;
}

// Both ends of a row 100; false when a field is missing.
bool parse_runway_row(std::string_view line, const Airport& airport, Runway ends[2]) {
    // The fields are taken strictly in column order, so each unused column still has to be stepped
    // over. On false, `ends` may be half filled and must be discarded.
    Fields fields(line);
    fields.next();
    double width_m = 0.0;
    if (!fields.number(width_m)) return false;
    for (int i = 0; i < 6; ++i) fields.next();
    double displaced_m[2] = {};
    for (int e = 0; e < 2; ++e) {
        Runway& end = ends[e];
        double overrun = 0.0;
        end.ident = std::string(fields.next());
        if (end.ident.empty() || !fields.number(end.end_latitude_deg) || !fields.number(end.end_longitude_deg) ||
            !fields.number(displaced_m[e]) || !fields.number(overrun))
            return false;
        // Four unused columns follow each end; skipping them puts the second pass on the other
        // end's ident.
        for (int i = 0; i < 4; ++i) fields.next();
    }
    // Measured between the two outer ends, so a displaced part still counts towards the length.
    const double length_nm =
        distance_nm(ends[0].end_latitude_deg, ends[0].end_longitude_deg, ends[1].end_latitude_deg, ends[1].end_longitude_deg);
    // A second pass, because heading and threshold of one end need the coordinates of the other,
    // which the first pass has only just read.
    for (int e = 0; e < 2; ++e) {
        Runway& end = ends[e];
        const Runway& other = ends[1 - e];
        end.airport = airport.ident;
        end.elevation_ft = airport.elevation_ft;
        end.width_ft = width_m * feet_per_metre;
        end.length_ft = length_nm * feet_per_nm;
        end.heading_deg =
            bearing_deg(end.end_latitude_deg, end.end_longitude_deg, other.end_latitude_deg, other.end_longitude_deg);
        end.displaced_threshold_ft = displaced_m[e] * feet_per_metre;
        // The threshold lies inward from the end, along the runway heading. `offset` takes
        // nautical miles: 300 m displaced becomes 300 / 1852 = 0.162 nm.
        offset(end.end_latitude_deg, end.end_longitude_deg, end.heading_deg, displaced_m[e] / 1852.0, end.latitude_deg,
               end.longitude_deg);
    }
    return true;
}

// Rows 1300 ("1300 lat lon heading type aircraft name") and 15 ("15 lat lon heading name").
bool parse_gate_row(std::string_view line, bool with_types, const Airport& airport, Gate& gate) {
    Fields fields(line);
    fields.next();
    if (!fields.number(gate.latitude_deg) || !fields.number(gate.longitude_deg) || !fields.number(gate.heading_deg))
        return false;
    // Only row 1300 has the type and aircraft columns; without this step they would end up in the
    // name.
    if (with_types) {
        fields.next();
        fields.next();
    }
    gate.airport = airport.ident;
    // The name is the whole rest of the line, since it may contain blanks.
    gate.name = std::string(fields.remainder());
    gate.heading_deg = wrap360(gate.heading_deg);
    return !gate.name.empty();
}

// The value of `name="..."` in an XML tag.
std::string attribute(std::string_view tag, std::string_view name) {
    // The blank before the name keeps a search for "name" from matching the tail of a longer
    // attribute name. A missing or unterminated attribute gives an empty string.
    const std::string key = " " + std::string(name) + "=\"";
    const size_t at = tag.find(key);
    if (at == std::string_view::npos) return {};
    const size_t start = at + key.size(), end = tag.find('"', start);
    return end == std::string_view::npos ? std::string() : std::string(tag.substr(start, end - start));
}

// "N21 19.725": hemisphere, degrees and minutes.
bool ground_network_angle(const std::string& text, double& degrees) {
    if (text.size() < 2) return false;
    const char hemisphere = text[0];
    Fields fields(std::string_view(text).substr(1));
    double whole = 0.0, minutes = 0.0;
    if (!fields.number(whole) || !fields.number(minutes)) return false;
    // "N21 19.725" gives 21 + 19.725 / 60 = 21.32875. The sign is applied after the minutes are
    // added, so that southern and western minutes also count away from zero.
    degrees = whole + minutes / 60.0;
    if (hemisphere == 'S' || hemisphere == 'W') degrees = -degrees;
    return hemisphere == 'N' || hemisphere == 'S' || hemisphere == 'E' || hemisphere == 'W';
}

// Filled once by `Airports::load`, then queried through the `Airports` interface. The lookups
// ignore case and copy the match into `found`, which stays untouched on failure.
class AirportTable final : public Airports {
public:
    std::map<std::string, Airport> airports;
    std::string scenery_airports;   // <root>/Scenery/Airports, beside the apt.dat's folder
    std::string skipped_rows;
    std::string skipped() const override { return skipped_rows; }

    // Keys are stored in upper case, so the ident is raised before the search. The pointer refers
    // into the map and is null, with `error` set, for an unknown airport.
    const Airport* find(const std::string& ident, std::string& error) const {
        const auto it = airports.find(upper(ident));
        if (it == airports.end()) {
            error = "no airport " + ident;
            return nullptr;
        }
        return &it->second;
    }

    bool runway(const std::string& airport_ident, const std::string& ident, Runway& found,
                std::string& error) const override {
        const Airport* airport = find(airport_ident, error);
        if (!airport) return false;
        // Both sides lose their leading zero, so "8L" finds "08L" and the other way round.
        for (const Runway& r : airport->runways)
            if (same_ident(without_leading_zero(r.ident), without_leading_zero(ident))) {
                found = r;
                return true;
            }
        error = "no runway " + ident + " at " + airport->ident;
        return false;
    }

    bool gate(const std::string& airport_ident, const std::string& name, Gate& found, std::string& error) const override {
        const Airport* airport = find(airport_ident, error);
        if (!airport) return false;
        // Full names are tried across all gates before any short number, so a number can't hide a
        // gate that really has that name. Among equal names the first wins, which puts apt.dat's
        // ahead of the ground network's.
        for (const Gate& g : airport->gates)
            if (same_ident(g.name, name)) {
                found = g;
                return true;
            }
        for (size_t i = 0; i < airport->gate_numbers.size(); ++i)
            if (!airport->gate_numbers[i].empty() && same_ident(airport->gate_numbers[i], name)) {
                found = airport->gates[i];
                return true;
            }
        error = "no gate " + name + " at " + airport->ident;
        return false;
    }

    double elevation_ft(const std::string& ident) const override {
        // The lookup's message is dropped here; an unknown airport shows only as NaN, which
        // callers must test with `std::isnan`.
        std::string error;
        const Airport* airport = find(ident, error);
        return airport ? airport->elevation_ft : std::nan("");
    }

    // Scenery/Airports/P/H/N/PHNL.groundnet.xml: its parking, after apt.dat's start locations.
    void read_ground_network(Airport& airport) const {
        // The folder path needs three letters. A shorter ident leaves `gate_numbers` empty, and
        // the number search in `gate` then has nothing to walk.
        if (airport.ident.size() < 3) return;
        // Gives each apt.dat gate an empty number first, so that the pairs pushed below keep the
        // same index in both vectors.
        airport.gate_numbers.resize(airport.gates.size());
        std::string path = scenery_airports;
        for (size_t i = 0; i < 3; ++i) path += '/', path += airport.ident[i];
        // A missing file isn't an error: the first `getline` fails and the airport keeps just its
        // apt.dat gates.
        std::ifstream file(path + "/" + airport.ident + ".groundnet.xml");
        std::string line;
        while (std::getline(file, line)) {
            // One tag is taken per line, and its attributes are looked for on that same line only.
            const size_t at = line.find("<Parking ");
            if (at == std::string::npos) continue;
            const std::string_view tag = std::string_view(line).substr(at);
            Gate gate;
            gate.airport = airport.ident;
            const std::string number = attribute(tag, "number");
            gate.name = attribute(tag, "name") + number;
            // Kept in a named string because `Fields` holds just a view; a temporary would be gone
            // before `heading.number` reads it.
            const std::string heading_text = attribute(tag, "heading");
            Fields heading(heading_text);
            if (gate.name.empty() || !ground_network_angle(attribute(tag, "lat"), gate.latitude_deg) ||
                !ground_network_angle(attribute(tag, "lon"), gate.longitude_deg) || !heading.number(gate.heading_deg))
                continue;
            gate.heading_deg = wrap360(gate.heading_deg);
            // Both vectors must grow together, or `gate` would return the wrong parking for a
            // number.
            airport.gates.push_back(gate);
            airport.gate_numbers.push_back(number);
        }
    }
};

// The separator after the code matters: it keeps rows such as "15 ", "100 " and "1300 " from
// passing as headers.
bool airport_header(std::string_view line) {
    return line.starts_with("1 ") || line.starts_with("16 ") || line.starts_with("17 ") || line.starts_with("1\t");
}

}  // namespace

std::unique_ptr<Airports> Airports::load(const std::string& path, const std::vector<std::string>& only,
                                         std::string& error) {
    auto table = std::make_unique<AirportTable>();
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    table->scenery_airports = folder + "/../Scenery/Airports";
    std::set<std::string> wanted;
    // The set removes repeated idents, so that `found` can reach its size. An empty set means that
    // every airport is loaded.
    for (const std::string& ident : only) wanted.insert(upper(ident));

    long line_number = 0;
    SkippedRows skipped;
    bool versioned = false;
    Airport* current = nullptr;
    size_t found = 0;
    const bool read = read_lines(path, [&](std::string_view line) {
        ++line_number;
        if (line_number == 1) return true;   // "I" or "A"
        // The second line must start with a whole number of 810 or more: 1000 passes, 715 ends the
        // reading with `versioned` still false.
        if (!versioned) {
            long version = 0;
            Fields fields(line);
            versioned = fields.integer(version) && version >= 810;
            return versioned;
        }
        // Most of the file is other airports' taxiways: skipped on the first characters.
        if (!current && line.empty()) return true;
        // Outside a wanted airport only rows starting with '1' can be headers. A "99" row ends the
        // file; the empty line was handled above, so `line[0]` exists.
        if (!current && line[0] != '1') return line[0] != '9' || !line.starts_with("99");
        if (airport_header(line)) {
            if (current) {
                // Cleared before the new header is judged, so that the rows of a malformed,
                // unwanted or duplicate airport aren't added to the previous one. Once all wanted
                // airports are complete, the rest of the file is left unread.
                current = nullptr;
                if (!wanted.empty() && found == wanted.size()) return false;
            }
            Fields fields(line);
            fields.next();
            double elevation = 0.0;
            if (!fields.number(elevation)) {
                skipped.note(line_number);
                return true;
            }
            fields.next();
            fields.next();
            const std::string ident = upper(fields.next());
            if (!wanted.empty() && !wanted.count(ident)) return true;
            if (table->airports.count(ident)) return true;   // the first of a duplicated ident
            // The pointer survives later insertions, because `std::map` never moves its elements.
            current = &table->airports[ident];
            current->ident = ident;
            current->elevation_ft = elevation;
            ++found;
            return true;
        }
        if (!current) return true;
        if (line.starts_with("100 ")) {
            Runway ends[2];
            if (!parse_runway_row(line, *current, ends)) {
                skipped.note(line_number);
                return true;
            }
            current->runways.push_back(ends[0]);
            current->runways.push_back(ends[1]);
        } else if (line.starts_with("1300 ") || line.starts_with("15 ")) {
            Gate gate;
            if (parse_gate_row(line, line.starts_with("1300 "), *current, gate))
                current->gates.push_back(gate);
            else
                skipped.note(line_number);
        } else if (line.starts_with("99")) {
            return false;
        }
        return true;
    }, error);
    // False means only that opening or reading failed; a callback that stops early still yields
    // true. That is why the version needs its own check below.
    if (!read) return nullptr;
    if (!versioned) {
        error = path + ": not an apt.dat file (no version line)";
        return nullptr;
    }
    table->skipped_rows = skipped.describe(path, "rows");
    // Runs after apt.dat is finished, when each `gates` list holds its start locations, and also
    // for airports that already have some.
    for (auto& [ident, airport] : table->airports) table->read_ground_network(airport);
    return table;
}

}  // namespace qerolint::bench::world
