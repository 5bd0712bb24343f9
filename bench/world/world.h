// The world outside the aircraft, from FlightGear's base data: the radio
// navigation stations (Navaids/nav.dat.gz), the airports and their runways
// (Airports/apt.dat.gz) and the terrain (the fgelev program over the default
// scenery). Geometry only: what a receiver at a position would show. Which
// simulator variables carry it is the flight model's business.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qerolint::bench::world {

struct Position {
    double latitude_deg = 0.0;
    double longitude_deg = 0.0;
    double altitude_ft = 0.0;   // above mean sea level
};

enum class StationKind : uint8_t { ndb, vor, localizer, glideslope, marker_outer, marker_middle, marker_inner, dme };

struct Station {
    StationKind kind = StationKind::vor;
    double latitude_deg = 0.0, longitude_deg = 0.0, elevation_ft = 0.0;
    uint32_t frequency = 0;        // VOR, ILS, DME: kHz x 10 (110.30 MHz is 11030); NDB: kHz
    double range_nm = 0.0;
    // VOR: its magnetic variation (deg, east positive); localizer: the course (deg true);
    // glideslope: the course (deg true) and the slope angle.
    double course_deg = 0.0, slope_deg = 0.0;
    std::string ident, name, airport, runway;
    // Added: DME, the distance its display subtracts (nm); every kind, the magnetic
    // variation there (a VOR its own, others the nearest VOR's, east positive).
    double dme_bias_nm = 0.0, variation_deg = 0.0;
};

// What one NAV receiver tuned to a frequency shows at a position.
// Signs, as a CDI shows them: lateral deviation positive when the course lies to
// the right of the aircraft (fly right). VOR: degrees between the aircraft's radial
// and the selected course (FROM) or its reciprocal (TO), -90..90. Localizer: degrees
// off its course line seen from the antenna; on the back course (`to` false there)
// the needle keeps the beam's sense, so it reads reversed. Glideslope: the
// aircraft's elevation angle from the antenna (the earth's curve included) less
// the slope, positive above. Reception: within the station's nav.dat range; a
// localizer within 35 degrees of its front or back course; a glideslope ahead of
// its antenna within 0.5 nm plus 8 degrees of its course line. A localizer's
// `radial_deg` is its course, magnetic: the true course less `station->variation_deg`.
struct NavReading {
    bool received = false;          // a VOR or localizer of that frequency within its range
    bool localizer = false;         // the station is a localizer
    double radial_deg = 0.0;        // VOR: magnetic radial from the station; localizer: its course
    double bearing_to_deg = 0.0;    // true bearing from the aircraft to the station
    double lateral_deviation_deg = 0.0;   // from the selected course (VOR) or the localizer, right positive
    bool to = false;                // VOR: the selected course leads to the station
    bool glideslope = false;        // a glideslope of that frequency received
    double glideslope_deviation_deg = 0.0;   // above the slope positive
    bool dme = false;
    double dme_nm = 0.0;            // slant distance to the paired DME
    const Station* station = nullptr;
    // Added: the ground distance to `station`, and the glideslope and DME received.
    double distance_nm = 0.0;
    const Station* glideslope_station = nullptr;
    const Station* dme_station = nullptr;
};

class Navaids {
public:
    // nav.dat or nav.dat.gz (FlightGear's format 810 or 1100); null with a one-line reason.
    static std::unique_ptr<Navaids> load(const std::string& path, std::string& error);
    virtual ~Navaids() = default;

    // The receiver tuned to `frequency` (kHz x 10), with `course_deg` selected (magnetic).
    virtual NavReading nav(uint32_t frequency, double course_deg, const Position& at) const = 0;
    // An ADF tuned to `khz`: the true bearing to the NDB, or false when none is in range.
    virtual bool adf(uint32_t khz, const Position& at, double& bearing_to_deg) const = 0;
    // The marker beacon overhead: 0 none, 1 outer, 2 middle, 3 inner.
    // (Heard in a 45-degree cone over it, up to 5,000 ft above it; the nearest wins.)
    virtual int marker(const Position& at) const = 0;
    virtual const std::vector<Station>& stations() const = 0;
    // Added: the magnetic variation at a position (the nearest VOR's, east positive; 0
    // with no VOR within 300 nm), so that true bearings can be shown magnetic.
    virtual double variation_deg(const Position& at) const { (void)at; return 0.0; }
    // Added: the file's rows that could not be read and were left out: "" or one line
    // (FlightGear's own nav.dat has a few, without a frequency).
    virtual std::string skipped() const { return {}; }
};

struct Runway {
    std::string airport, ident;     // "PHNL", "08L"
    double latitude_deg = 0.0, longitude_deg = 0.0;   // threshold, centreline
    double elevation_ft = 0.0;
    double heading_deg = 0.0;       // true
    double length_ft = 0.0;
    // (elevation_ft: the airport's, as apt.dat gives no runway heights; heading_deg:
    // from this end to the other; length_ft: end to end.)
    // Added: where this end's pavement starts (a take-off starts there; the threshold
    // above lies `displaced_threshold_ft` further along), and the width.
    double end_latitude_deg = 0.0, end_longitude_deg = 0.0;
    double displaced_threshold_ft = 0.0, width_ft = 0.0;
};

struct Gate {
    std::string airport, name;
    double latitude_deg = 0.0, longitude_deg = 0.0, heading_deg = 0.0;
};

class Airports {
public:
    // apt.dat or apt.dat.gz; null with a one-line reason. Only the airports named in
    // `only` are kept (all when it is empty), so that loading stays fast.
    static std::unique_ptr<Airports> load(const std::string& path, const std::vector<std::string>& only,
                                          std::string& error);
    virtual ~Airports() = default;
    // False with a one-line reason ("no runway 09 at PHNL", "no airport XXXX").
    virtual bool runway(const std::string& airport, const std::string& ident, Runway& found,
                        std::string& error) const = 0;
    // (apt.dat's start locations by name, then the scenery's ground-network parking
    // by name and number, "T2-G7", or by number alone, "G7"; case ignored.)
    virtual bool gate(const std::string& airport, const std::string& name, Gate& found, std::string& error) const = 0;
    // NaN for an airport not loaded.
    virtual double elevation_ft(const std::string& airport) const = 0;
    // Added: the kept airports' rows that could not be read and were left out: "" or one line.
    virtual std::string skipped() const { return {}; }
};

// Terrain elevation from fgelev, one child process kept open, answers cached on
// a grid of about 100 m so that a flight asks it rarely.
class Terrain {
public:
    // null with a one-line reason when fgelev or the scenery is missing.
    static std::unique_ptr<Terrain> open(std::string& error);
    virtual ~Terrain() = default;
    // Feet above sea level, or false where the scenery has no data.
    // (No data: no Terrain folder for the point's one-degree cell. Within a covered
    // cell, where no tile lies, fgelev answers the sea: 0.)
    virtual bool elevation_ft(double latitude_deg, double longitude_deg, double& feet) = 0;
    // Added: asks for the height at a point without waiting for it (a later
    // elevation_ft there is answered at once): the scenery loads, or the ground
    // ahead is asked, while the flight goes on.
    virtual void prefetch(double latitude_deg, double longitude_deg) { (void)latitude_deg, (void)longitude_deg; }
    // Added: why the last call failed ("" when it did not, or there was only no scenery).
    virtual std::string last_error() const { return {}; }
};

// Where FlightGear's base data is (FG_ROOT, else Debian's /usr/share/games/flightgear).
std::string data_root();

// Great-circle helpers.
double distance_nm(double lat1, double lon1, double lat2, double lon2);
double bearing_deg(double lat1, double lon1, double lat2, double lon2);   // true, 0..360
void offset(double lat, double lon, double bearing_deg, double distance_nm, double& out_lat, double& out_lon);

}  // namespace qerolint::bench::world
