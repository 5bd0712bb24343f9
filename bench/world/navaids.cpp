// The radio stations of nav.dat and what a receiver shows from them.
#include "world/data_file.h"
#include "world/geo.h"
#include "world/world.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qerolint::bench::world {
namespace {

// Reception: a localizer within 35 degrees of its front or back course; a
// glideslope ahead of its antenna, within 0.5 nm plus 8 degrees of the course line.
constexpr double localizer_sector_deg = 35.0;
// Half the width of the beam on each side of the course line: 10 nm out it is 0.5 + 10 x tan 8 =
// 1.9 nm.
constexpr double glideslope_sector_deg = 8.0, glideslope_sector_base_nm = 0.5;
// A marker is heard in a cone over it, up to a height above it.
constexpr double marker_half_angle_deg = 45.0, marker_ceiling_ft = 5000.0;
constexpr double variation_search_nm = 300.0;
constexpr double earth_radius_ft = earth_radius_nm * feet_per_nm;

struct RowKind {
    int row;
    StationKind kind;
    double default_range_nm;   // for a row whose range is 0
};
// Rows whose number is not in this table are passed over by parse_row() without being counted as
// bad. Markers have range 0 because marker() hears them by height and cone and does not look at
// range_nm.
constexpr RowKind row_kinds[] = {
    {2, StationKind::ndb, 25},          {3, StationKind::vor, 40},           {4, StationKind::localizer, 18},
    {5, StationKind::localizer, 18},    {6, StationKind::glideslope, 10},    {7, StationKind::marker_outer, 0},
    {8, StationKind::marker_middle, 0}, {9, StationKind::marker_inner, 0},   {12, StationKind::dme, 40},
    {13, StationKind::dme, 40},
};

bool ils_part(StationKind kind) {
    return kind == StationKind::localizer || kind == StationKind::glideslope || kind == StationKind::marker_outer ||
           kind == StationKind::marker_middle || kind == StationKind::marker_inner;
}

enum class Receiver : uint8_t { nav, glideslope, dme, adf, none };

// VOR and localizer share a receiver, so a lookup on one NAV frequency weighs both and the nearer
// usable one wins. Markers map to none, but index() keeps them out of the frequency list.
Receiver receiver_of(StationKind kind) {
    switch (kind) {
    case StationKind::vor:
    case StationKind::localizer: return Receiver::nav;
    case StationKind::glideslope: return Receiver::glideslope;
    case StationKind::dme: return Receiver::dme;
    case StationKind::ndb: return Receiver::adf;
    default: return Receiver::none;
    }
}

// The receiver fills the upper 32 bits, so sorted keys group by receiver and then by frequency:
// 11030 gives 11030 for nav and 4294978326 for glideslope. The cast comes before the shift, as a
// 32-bit int cannot be shifted by 32.
uint64_t receiver_key(Receiver receiver, uint32_t frequency) {
    return static_cast<uint64_t>(receiver) << 32 | frequency;
}

bool is_marker(StationKind kind) {
    return kind == StationKind::marker_outer || kind == StationKind::marker_middle || kind == StationKind::marker_inner;
}

// "04R", "8", "26L": what a runway field looks like.
bool looks_like_runway(std::string_view field) {
    size_t digits = 0;
    while (digits < field.size() && digits < 2 && field[digits] >= '0' && field[digits] <= '9') ++digits;
    if (digits == 0) return false;
    const std::string_view rest = field.substr(digits);
    return rest.empty() || (rest.size() == 1 && (rest[0] == 'L' || rest[0] == 'R' || rest[0] == 'C' || rest[0] == 'T'));
}

// Where the aircraft lies from a station's course line: along it (nm, positive
// on the side the course comes from) and across it.
struct CourseFrame {
    double along_nm, across_nm, approach_offset_deg;
};

// Treats the ground around the station as flat and splits the distance by the angle from the
// reciprocal of the course. With course 090 and the aircraft 10 nm out on bearing 280 from the
// station, the offset is 280 - 270 = 10 degrees: 9.85 nm along, 1.74 nm across. Beyond 90 degrees
// either way `along_nm` turns negative, past the antenna.
CourseFrame course_frame(const Station& station, double distance, const Position& at) {
    const double from_station = bearing_deg(station.latitude_deg, station.longitude_deg, at.latitude_deg, at.longitude_deg);
    const double offset = wrap180(from_station - (station.course_deg + 180.0));
    return {distance * std::cos(offset * radians), distance * std::sin(offset * radians), offset};
}

// Filled by load(): rows go into `all`, then index() runs once, since it appends to the lists.
// From then on `all` must not grow or be reordered: the lists hold positions in it, and readings
// hand out pointers to its elements.
class NavaidTable final : public Navaids {
public:
    std::vector<Station> all;
    // By receiver, then frequency: each receiver looks only at its own stations.
    std::vector<std::pair<uint64_t, uint32_t>> by_frequency;   // (receiver_key, index), sorted
    std::vector<uint32_t> vors_by_latitude, markers_by_latitude;
    std::string skipped_rows;

    void index() {
        for (uint32_t i = 0; i < all.size(); ++i) {
            const StationKind kind = all[i].kind;
            // Markers are found by place and not by a tuned frequency, so they go into a list of
            // their own. A VOR goes into two: by frequency for nav(), by latitude for
            // variation_deg().
            if (is_marker(kind))
                markers_by_latitude.push_back(i);
            else
                by_frequency.emplace_back(receiver_key(receiver_of(kind), all[i].frequency), i);
            if (kind == StationKind::vor) vors_by_latitude.push_back(i);
        }
        std::sort(by_frequency.begin(), by_frequency.end());
        const auto by_latitude = [this](uint32_t a, uint32_t b) {
            return all[a].latitude_deg < all[b].latitude_deg || (all[a].latitude_deg == all[b].latitude_deg && a < b);
        };
        std::sort(vors_by_latitude.begin(), vors_by_latitude.end(), by_latitude);
        std::sort(markers_by_latitude.begin(), markers_by_latitude.end(), by_latitude);
        // Must come after the sort of vors_by_latitude, which variation_deg() searches by halves.
        // VORs keep the variation read from their row and are the source for the others, so the
        // order of this loop does not matter.
        for (Station& station : all)
            if (station.kind != StationKind::vor)
                station.variation_deg = variation_deg({station.latitude_deg, station.longitude_deg, 0.0});
    }

    // The stations of a sorted-by-latitude list within `nm` of a latitude.
    template <typename Visit>
    void near_latitude(const std::vector<uint32_t>& list, double latitude, double nm, Visit visit) const {
        // With the mean radius in geo.h a degree of latitude is 60.04 nm, so dividing by 60 gives
        // a band slightly too wide rather than too narrow. Longitude is not looked at; `visit` has
        // to measure the distance.
        const double band = nm / 60.0;
        auto first = std::lower_bound(list.begin(), list.end(), latitude - band,
                                      [this](uint32_t i, double lat) { return all[i].latitude_deg < lat; });
        for (; first != list.end() && all[*first].latitude_deg <= latitude + band; ++first) visit(all[*first]);
    }

    // The nearest station of a frequency and kind within its range that `covers` the
    // position; the first in the file on a tie.
    template <typename Covers>
    const Station* nearest(Receiver receiver, uint32_t frequency, const Position& at, double& distance,
                           Covers covers) const {
        const Station* best = nullptr;
        const uint64_t wanted = receiver_key(receiver, frequency);
        auto it = std::lower_bound(by_frequency.begin(), by_frequency.end(), std::make_pair(wanted, uint32_t{0}));
        for (; it != by_frequency.end() && it->first == wanted; ++it) {
            const Station& station = all[it->second];
            // A degree of latitude is at least 60 nm: most stations end here, unmeasured.
            if (std::fabs(station.latitude_deg - at.latitude_deg) * 60.0 > station.range_nm) continue;
            const double d = distance_nm(station.latitude_deg, station.longitude_deg, at.latitude_deg, at.longitude_deg);
            // `distance` is compared once `best` is set, and `>=` keeps the earlier station on a
            // tie, as index() sorted equal keys by file position. `covers` comes last, so it is
            // asked about stations that would win. A nearer station that does not cover the
            // position gives way to a farther one that does.
            if (d > station.range_nm || (best && d >= distance) || !covers(station, d)) continue;
            best = &station;
            distance = d;
        }
        return best;
    }

    // The nearest VOR within `limit_nm`, searched outward in latitude from the position.
    const Station* nearest_vor(double latitude, double longitude, double limit_nm) const {
        const Station* best = nullptr;
        // Shrinks with each VOR taken, which narrows both sides of the search. A VOR exactly at
        // the limit is not taken.
        double best_nm = limit_nm;
        const auto split = std::lower_bound(vors_by_latitude.begin(), vors_by_latitude.end(), latitude,
                                            [this](uint32_t i, double lat) { return all[i].latitude_deg < lat; });
        auto north = split, south = split;
        for (;;) {
            const bool north_open = north != vors_by_latitude.end() &&
                                    (all[*north].latitude_deg - latitude) * 60.0 < best_nm;
            const bool south_open = south != vors_by_latitude.begin() &&
                                    (latitude - all[*(south - 1)].latitude_deg) * 60.0 < best_nm;
            if (!north_open && !south_open) return best;
            const Station& vor = north_open ? all[*north++] : all[*--south];
            const double d = distance_nm(vor.latitude_deg, vor.longitude_deg, latitude, longitude);
            // At equal distance the lower address wins, which is the earlier row since the
            // stations lie in one vector; without this the result would depend on the order of the
            // walk.
            if (d < best_nm || (d == best_nm && best && &vor < best)) best_nm = d, best = &vor;
        }
    }

    double variation_deg(const Position& at) const override {
        if (!std::isfinite(at.latitude_deg) || !std::isfinite(at.longitude_deg)) return 0.0;
        const Station* vor = nearest_vor(at.latitude_deg, at.longitude_deg, variation_search_nm);
        return vor ? vor->variation_deg : 0.0;
    }

    NavReading nav(uint32_t frequency, double course, const Position& at) const override {
        NavReading reading;
        // Comparisons with NaN are false, so the latitude test in nearest() would let such a
        // position through. The three lookups below are independent: a glideslope or DME can be
        // shown with `received` false.
        if (!std::isfinite(at.latitude_deg) || !std::isfinite(at.longitude_deg) || !std::isfinite(at.altitude_ft))
            return reading;
        course = wrap360(course);
        double distance = 0.0;
        const Station* station = nearest(Receiver::nav, frequency, at, distance, [&](const Station& s, double d) {
            if (s.kind == StationKind::vor) return true;
            if (s.kind != StationKind::localizer) return false;
            const double offset = course_frame(s, d, at).approach_offset_deg;
            return std::fabs(offset) <= localizer_sector_deg || std::fabs(offset) >= 180.0 - localizer_sector_deg;
        });
        if (station) {
            reading.received = true;
            reading.station = station;
            reading.distance_nm = distance;
            reading.bearing_to_deg =
                bearing_deg(at.latitude_deg, at.longitude_deg, station->latitude_deg, station->longitude_deg);
            // Radials are measured at the station.
            const double from_station =
                bearing_deg(station->latitude_deg, station->longitude_deg, at.latitude_deg, at.longitude_deg);
            if (station->kind == StationKind::vor) {
                // A CDI: positive when the selected course lies to the right.
                reading.radial_deg = wrap360(from_station - station->variation_deg);
                // Radial 100 with course 090 is 10 off, FROM, and reads -10: the course lies to
                // the left. Radial 280 with the same course is -170 off, so TO, and 280 - 90 - 180
                // reads +10. At exactly 90 off the flag stays FROM.
                const double off_course = wrap180(reading.radial_deg - course);
                reading.to = std::fabs(off_course) > 90.0;
                reading.lateral_deviation_deg =
                    reading.to ? wrap180(reading.radial_deg - course - 180.0) : -off_course;
            } else {
                // The needle follows the beam, not the heading: reversed on the back course.
                reading.localizer = true;
                reading.radial_deg = wrap360(station->course_deg - station->variation_deg);
                // The selected course plays no part for a localizer. With a beam of course 090, an
                // aircraft on bearing 272 from the antenna reads 272 - 90 - 180 = 2; past the
                // antenna on bearing 088 it reads -(88 - 90) = 2. Both are north of the line and
                // both read +2.
                const double offset = wrap180(from_station - station->course_deg - 180.0);
                reading.to = std::fabs(offset) <= 90.0;
                reading.lateral_deviation_deg = reading.to ? offset : -wrap180(from_station - station->course_deg);
            }
        }
        double gs_distance = 0.0;
        if (const Station* gs = nearest(Receiver::glideslope, frequency, at, gs_distance, [&](const Station& s, double d) {
                if (s.kind != StationKind::glideslope) return false;
                const CourseFrame frame = course_frame(s, d, at);
                return frame.along_nm > 0.0 &&
                       std::fabs(frame.across_nm) <=
                           glideslope_sector_base_nm + frame.along_nm * std::tan(glideslope_sector_deg * radians);
            })) {
            // The beam is straight; the earth curves away below it.
            const double ground_ft = gs_distance * feet_per_nm;
            // Ground distance squared over twice the radius is the drop of the surface below the
            // antenna's horizontal: at 10 nm about 88 ft, added to the height before the angle is
            // taken.
            const double height_ft = at.altitude_ft - gs->elevation_ft + ground_ft * ground_ft / (2.0 * earth_radius_ft);
            reading.glideslope = true;
            reading.glideslope_station = gs;
            reading.glideslope_deviation_deg = std::atan2(height_ft, ground_ft) / radians - gs->slope_deg;
        }
        double dme_distance = 0.0;
        if (const Station* dme = nearest(Receiver::dme, frequency, at, dme_distance,
                                         [](const Station& s, double) { return s.kind == StationKind::dme; })) {
            const double height_nm = (at.altitude_ft - dme->elevation_ft) / feet_per_nm;
            reading.dme = true;
            reading.dme_station = dme;
            // Slant range less the station's bias: 3 nm over the ground and 4 nm up make 5, and a
            // bias of 0.2 shows 4.8. Close in, the bias can exceed the slant range, and the
            // reading is held at 0.
            reading.dme_nm = std::fmax(0.0, std::hypot(dme_distance, height_nm) - dme->dme_bias_nm);
        }
        return reading;
    }

    bool adf(uint32_t khz, const Position& at, double& bearing_to) const override {
        if (!std::isfinite(at.latitude_deg) || !std::isfinite(at.longitude_deg)) return false;
        double distance = 0.0;
        const Station* ndb =
            nearest(Receiver::adf, khz, at, distance, [](const Station& s, double) { return s.kind == StationKind::ndb; });
        if (!ndb) return false;
        bearing_to = bearing_deg(at.latitude_deg, at.longitude_deg, ndb->latitude_deg, ndb->longitude_deg);
        return true;
    }

    int marker(const Position& at) const override {
        if (!std::isfinite(at.latitude_deg) || !std::isfinite(at.longitude_deg) || !std::isfinite(at.altitude_ft))
            return 0;
        // The cone is widest at the ceiling: 5000 ft up it reaches 5000 ft out, about 0.82 nm.
        // That sets the latitude band; the visitor then applies the cone at the aircraft's real
        // height.
        const double widest_nm = marker_ceiling_ft * std::tan(marker_half_angle_deg * radians) / feet_per_nm;
        int found = 0;
        double best = 0.0;
        near_latitude(markers_by_latitude, at.latitude_deg, widest_nm, [&](const Station& m) {
            const double height = at.altitude_ft - m.elevation_ft;
            if (height < 0.0 || height > marker_ceiling_ft) return;
            const double d = distance_nm(m.latitude_deg, m.longitude_deg, at.latitude_deg, at.longitude_deg);
            // At 45 degrees the cone's radius equals the height: 1000 ft above the beacon it is
            // heard within 1000 ft. `found` doubles as the sign that `best` is set.
            if (d * feet_per_nm > height * std::tan(marker_half_angle_deg * radians) || (found && d >= best)) return;
            best = d;
            found = m.kind == StationKind::marker_outer ? 1 : m.kind == StationKind::marker_middle ? 2 : 3;
        });
        return found;
    }

    const std::vector<Station>& stations() const override { return all; }
    std::string skipped() const override { return skipped_rows; }
};

// One row of nav.dat (810 or 1100); nothing for rows of other kinds.
std::optional<Station> parse_row(std::string_view line, bool with_regions, bool& bad) {
    Fields fields(line);
    long row = 0;
    if (!fields.integer(row)) return std::nullopt;
    const RowKind* kind = nullptr;
    for (const RowKind& k : row_kinds)
        if (k.row == row) kind = &k;
    if (!kind) return std::nullopt;
    Station s;
    s.kind = kind->kind;
    double frequency = 0.0, multi = 0.0;
    // The calls read the columns from left to right, so they must not be reordered. The limit of
    // 4.0e9 keeps the frequency within uint32_t.
    if (!fields.number(s.latitude_deg) || !fields.number(s.longitude_deg) || !fields.number(s.elevation_ft) ||
        !fields.number(frequency) || !fields.number(s.range_nm) || !fields.number(multi) ||
        std::fabs(s.latitude_deg) > 90.0 || std::fabs(s.longitude_deg) > 180.0 || frequency < 0.0 ||
        frequency > 4.0e9) {
        bad = true;
        return std::nullopt;
    }
    s.frequency = static_cast<uint32_t>(std::lround(frequency));
    if (s.range_nm <= 0.0) s.range_nm = kind->default_range_nm;
    s.ident = std::string(fields.next());
    switch (s.kind) {
    case StationKind::vor: s.variation_deg = multi; break;
    case StationKind::glideslope:
        // Angle x 100 in the thousands, the course below.
        s.slope_deg = std::floor(multi / 1000.0) / 100.0;
        // 325052.5 gives a slope of 325 / 100 = 3.25 and a course of 052.5.
        s.course_deg = multi - std::floor(multi / 1000.0) * 1000.0;
        break;
    case StationKind::dme: s.dme_bias_nm = multi; break;
    case StationKind::ndb: break;
    default: s.course_deg = wrap360(multi); break;
    }
    if (with_regions) {
        const std::string_view region = fields.next();
        fields.next();   // the ICAO region code
        if (region != "ENRT") s.airport = std::string(region);
        // Reads ahead through a second Fields, so that a word that is no runway stays in place and
        // becomes part of the name.
        Fields peek(fields.remainder());
        if (!s.airport.empty() && (ils_part(s.kind) || s.kind == StationKind::dme) && looks_like_runway(peek.next()))
            s.runway = std::string(fields.next());
    } else {
        // 810: "PHNL 04R ILS-cat-I" for the parts of an ILS and its DME.
        Fields peek(fields.remainder());
        const std::string_view airport = peek.next(), runway = peek.next();
        const std::string_view name = peek.remainder();
        // A DME counts as part of an ILS when the text after the runway contains DME-ILS. Where
        // the test fails, both words stay in `fields` and open the station's name.
        if ((ils_part(s.kind) || (s.kind == StationKind::dme && name.find("DME-ILS") != std::string_view::npos)) &&
            looks_like_runway(runway)) {
            s.airport = std::string(airport);
            s.runway = std::string(runway);
            fields.next();
            fields.next();
        }
    }
    s.name = std::string(fields.remainder());
    return s;
}

}  // namespace

std::unique_ptr<Navaids> Navaids::load(const std::string& path, std::string& error) {
    auto table = std::make_unique<NavaidTable>();
    long line_number = 0, version = 0;
    SkippedRows skipped;
    const bool read = read_lines(path, [&](std::string_view line) {
        ++line_number;
        if (line_number == 1) return true;   // "I" or "A": the line ends of the file's origin
        if (version == 0) {
            Fields fields(line);
            if (!fields.integer(version)) return false;
            return true;
        }
        bool bad = false;
        if (auto station = parse_row(line, version >= 1100, bad)) table->all.push_back(std::move(*station));
        if (bad) skipped.note(line_number);
        return line.substr(0, 2) != "99";
    }, error);
    if (!read) return nullptr;
    if (version != 810 && version != 1100) {
        error = path + ": not a nav.dat file of version 810 or 1100";
        return nullptr;
    }
    table->skipped_rows = skipped.describe(path, "stations");
    table->index();
    return table;
}

}  // namespace qerolint::bench::world
