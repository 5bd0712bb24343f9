// The world data: receivers over the fixture's field QTST (10N 20E, runway 09
// with its ILS, a VOR-DME 4 nm east, an NDB), its airports, and FlightGear's
// own data and terrain around Honolulu where FlightGear is installed.
#include "world/world.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace world = qerolint::bench::world;
using world::Position;

namespace {

// The macro must be defined by the build as a string. Paths are appended with a leading slash, so
// it names the directory that holds Navaids/ and Airports/.
const std::string fixtures = QEROLINT_WORLD_FIXTURES;
// About 6076.1 ft. It turns nautical miles into heights for the slant and slope cases, and divides
// feet to give nautical miles in the marker cases.
constexpr double feet_per_nm = 1852.0 / 0.3048;

// A position `nm` from a point along a true bearing.
Position from(double lat, double lon, double bearing, double nm, double altitude_ft) {
    Position p;
    // offset() returns its result through the last two arguments, so the latitude and longitude of
    // p are written here. The altitude plays no part in the horizontal shift.
    world::offset(lat, lon, bearing, nm, p.latitude_deg, p.longitude_deg);
    p.altitude_ft = altitude_ft;
    return p;
}

// Stations of the fixture: TVR VOR-DME, the localizer, glideslope and markers of ILS 09, the NDB.
constexpr double tvr_lat = 10.0, tvr_lon = 20.1;
// These coordinates repeat rows of the fixture's nav.dat. The tests measure bearings and distances
// from them, so a station moved in one place must be moved in the other or the expected angles no
// longer hold.
constexpr double loc_lat = 10.0, loc_lon = 20.033;
constexpr double gs_lat = 10.002, gs_lon = 20.005, field_ft = 100.0;
// A degree of longitude at 10 N is about 59.1 nm, so 20.0 - 19.92384 puts the outer marker 4.5 nm
// west of the runway end at 20.0, and 20.0 - 19.99154 puts the middle marker 0.5 nm west of it.
constexpr double om_lat = 10.0, om_lon = 19.92384, mm_lon = 19.99154;

std::string temporary_file(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + name;
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before the path is handed to a loader. A file of the same name is
    // overwritten.
    std::ofstream(path) << text;
    return path;
}

// The stations of a file that must load; null (and the reason shown) when it does not.
std::unique_ptr<world::Navaids> navaids_from(const std::string& path) {
    std::string error;
    auto navaids = world::Navaids::load(path, error);
    // ASSERT_NE returns from a void function and cannot be used here, so this records the failure
    // and still returns null. Callers must assert on the pointer before they use it.
    EXPECT_NE(navaids, nullptr) << error;
    return navaids;
}

// Both files are loaded once for the whole suite and shared by its tests through static pointers.
// Tests should therefore only query them: a change made by one would be seen by the next.
class Fixture : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // release() gives up the unique_ptr's ownership, so the raw pointer belongs to the suite
        // until TearDownTestSuite deletes it.
        navaids = world::Navaids::load(fixtures + "/Navaids/nav.dat", error).release();
        ASSERT_NE(navaids, nullptr) << error;
        // The empty list of idents means every airport in the file.
        // AirportsFile.OnlyTheAskedAirports covers a list that is not empty.
        airports = world::Airports::load(fixtures + "/Airports/apt.dat", {}, error).release();
        ASSERT_NE(airports, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete navaids;
        delete airports;
    }
    static inline world::Navaids* navaids = nullptr;
    static inline world::Airports* airports = nullptr;
};

TEST(GreatCircle, DistanceBearingAndOffsetAgree) {
    // This fixes the spherical earth: 60.04 nm per degree means a radius of about 3440 nm. On an
    // ellipsoid a degree of latitude at the equator is about 59.7 nm, outside the tolerance.
    EXPECT_NEAR(world::distance_nm(0, 0, 1, 0), 60.04, 0.01);   // a degree of latitude
    EXPECT_NEAR(world::distance_nm(21.3, -157.9, 21.3, -157.9), 0.0, 1e-12);
    EXPECT_NEAR(world::bearing_deg(0, 0, 1, 0), 0.0, 1e-9);
    EXPECT_NEAR(world::bearing_deg(0, 0, 0, -1), 270.0, 1e-9);
    // Plain subtraction of the longitudes gives -359 degrees, which has to count as 1 degree east.
    EXPECT_NEAR(world::bearing_deg(0, 179.5, 0, -179.5), 90.0, 1e-9);   // across the date line
    double lat = 0, lon = 0;
    // A round trip: distance_nm and bearing_deg must give back the 250 nm and 123 degrees that
    // offset() was given. The other tests rely on this, as they place the aircraft with offset().
    world::offset(21.3, -157.9, 123.0, 250.0, lat, lon);
    EXPECT_NEAR(world::distance_nm(21.3, -157.9, lat, lon), 250.0, 1e-6);
    EXPECT_NEAR(world::bearing_deg(21.3, -157.9, lat, lon), 123.0, 1e-6);
    // 60 nm along the equator is 0.9993 degrees, and 179.9 + 0.9993 = 180.8993, which wraps to
    // -179.1007.
    world::offset(0, 179.9, 90.0, 60.0, lat, lon);
    EXPECT_NEAR(lon, -179.1, 0.01);   // wrapped, not 180.9
}

// Radial, TO/FROM and the CDI (positive: the course lies to the right) at 20 nm on a
// true bearing from TVR, whose variation is 10 E.
TEST_F(Fixture, VorRadialToFromAndDeviation) {
    // The radial is the true bearing less 10. FROM, the deviation is course minus radial: course
    // 350 on radial 0 gives -10. When course and radial are more than 90 degrees apart the reading
    // is TO and the radial's reciprocal is used: course 0 on radial 100 gives 100 - 180 - 0 = -80.
    struct Case {
        double true_bearing, course, radial;
        bool to;
        double deviation;
    } cases[] = {
        {10, 350, 0, false, -10}, {10, 170, 0, true, 10},    {110, 0, 100, true, -80},
        {190, 180, 180, false, 0}, {190, 185, 180, false, 5}, {190, 0, 180, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bearing " << c.true_bearing << " course " << c.course);
        const world::NavReading r = navaids->nav(11500, c.course, from(tvr_lat, tvr_lon, c.true_bearing, 20, 10000));
        ASSERT_TRUE(r.received);
        EXPECT_FALSE(r.localizer);
        EXPECT_EQ(r.station->ident, "TVR");
        EXPECT_NEAR(r.radial_deg, c.radial, 1e-6);
        EXPECT_EQ(r.to, c.to);
        EXPECT_NEAR(r.lateral_deviation_deg, c.deviation, 1e-6);
        // distance_nm is the distance over the ground. With the height of some 9800 ft above the
        // station it would be about 20.06 nm, which the tolerance rejects.
        EXPECT_NEAR(r.distance_nm, 20.0, 1e-6);
        // The bearing back is not exactly the reciprocal. On bearing 110, 20 nm spans about 0.32
        // degrees of longitude, and times the sine of 10 degrees that turns the meridian by about
        // 0.06 degrees, within the 0.1 allowed.
        EXPECT_NEAR(r.bearing_to_deg, std::fmod(c.true_bearing + 180.0, 360.0), 0.1);   // meridians converge
        EXPECT_FALSE(r.glideslope);
    }
}

// Two VORs share 115.00: the nearer one within its 100 nm answers.
TEST_F(Fixture, VorNearestWithinRange) {
    // At 95 nm north TVR is still in range, yet FAR answers, so nearness decides and not the order
    // in the file. The change between 85 and 95 nm puts FAR 170 to 190 nm north of TVR, which
    // leaves 290 nm north outside the range of both.
    struct Case {
        double bearing, nm;
        const char* ident;   // "" none
    } cases[] = {{180, 99, "TVR"}, {180, 101, ""}, {0, 85, "TVR"}, {0, 95, "FAR"}, {0, 230, "FAR"}, {0, 290, ""}};
    for (const Case& c : cases) {
        const world::NavReading r = navaids->nav(11500, 0, from(tvr_lat, tvr_lon, c.bearing, c.nm, 30000));
        EXPECT_EQ(r.received, *c.ident != 0) << c.bearing << " " << c.nm;
        if (r.received) {
            EXPECT_EQ(r.station->ident, c.ident);
        }
    }
    // Only 5 nm from TVR but tuned to 115.10: being close does not make up for a wrong frequency.
    // VOR and localizer frequencies are given in hundredths of a megahertz.
    EXPECT_FALSE(navaids->nav(11510, 0, from(tvr_lat, tvr_lon, 0, 5, 3000)).received);
}

TEST_F(Fixture, DmeSlantDistanceLessItsBias) {
    // 8 nm out and 6 nm up: 10 nm slant.
    world::NavReading r = navaids->nav(11500, 0, from(tvr_lat, tvr_lon, 45, 8, 200 + 6 * feet_per_nm));
    ASSERT_TRUE(r.dme);
    EXPECT_NEAR(r.dme_nm, 10.0, 1e-6);
    EXPECT_EQ(r.dme_station->ident, "TVR");
    // The ILS DME reads 0.5 nm less.
    r = navaids->nav(11030, 80, from(loc_lat, loc_lon, 270, 5, field_ft));
    ASSERT_TRUE(r.dme);
    EXPECT_NEAR(r.dme_nm, 4.5, 1e-6);
    // 0.2 nm less the 0.5 nm bias would be -0.3. The reading stops at zero and does not go
    // negative.
    EXPECT_NEAR(navaids->nav(11030, 80, from(loc_lat, loc_lon, 270, 0.2, field_ft)).dme_nm, 0.0, 1e-9);
    EXPECT_FALSE(navaids->nav(11030, 80, from(loc_lat, loc_lon, 270, 19, 3000)).dme);
}

// The localizer at 5 nm on a true bearing from its antenna (course 090): the needle
// follows the beam, so on the back course (east of the antenna) it reads reversed.
TEST_F(Fixture, LocalizerDeviationFrontAndBackCourse) {
    // Bearings 272 and 88 both lie 2 degrees north of the centreline and both read +2: the sign
    // depends on the side of the beam, not on the direction of flight. 34 degrees off the course
    // is received and 36 is not, on bearing 0 neither course is, and coverage ends between 17.9
    // and 18.1 nm.
    struct Case {
        double bearing, nm;
        bool received, front;
        double deviation;
    } cases[] = {
        {270, 5, true, true, 0},     {272, 5, true, true, 2},     {268, 5, true, true, -2},
        {304, 5, true, true, 34},    {306, 5, false, false, 0},   {0, 5, false, false, 0},
        {88, 5, true, false, 2},     {92, 5, true, false, -2},    {270, 17.9, true, true, 0},
        {270, 18.1, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bearing " << c.bearing << " at " << c.nm << " nm");
        // The selected course does not move a localizer's needle.
        const world::NavReading r = navaids->nav(11030, 123, from(loc_lat, loc_lon, c.bearing, c.nm, 2000));
        ASSERT_EQ(r.received, c.received);
        // When nothing is received only the received flag is checked. The other fields, station
        // among them, are read only after a reception.
        if (!c.received) continue;
        EXPECT_TRUE(r.localizer);
        EXPECT_EQ(r.station->ident, "ITST");
        EXPECT_EQ(r.station->runway, "09");
        // For a localizer, to says which side of the antenna the aircraft is on: true on the front
        // course, false on the back course.
        EXPECT_EQ(r.to, c.front);
        EXPECT_NEAR(r.lateral_deviation_deg, c.deviation, 1e-6);
        EXPECT_NEAR(r.radial_deg, 80.0, 1e-9);   // 090 true, the nearest VOR's 10 E
    }
}

// Above the slope positive; the earth's curve lifts the aircraft above a straight beam.
TEST_F(Fixture, GlideslopeDeviationAndCoverage) {
    // The 0.0665 at 8 nm is the earth's curve: 8 / 3440 radian is 0.133 degrees, and half of that
    // adds to the elevation angle. At 1 nm it is under 0.01 and disappears in the tolerance. The
    // three cases without a signal are 33.7 degrees off the course, behind the antenna, and beyond
    // 10 nm.
    struct Case {
        double bearing, nm, angle;   // angle: the aircraft's elevation seen from the antenna, flat earth
        bool received;
        double deviation, tolerance;
    } cases[] = {
        {270, 1, 3.0, true, 0.0, 0.02},     {270, 1, 3.5, true, 0.5, 0.02},  {270, 1, 2.3, true, -0.7, 0.02},
        {270, 8, 3.0, true, 0.0665, 0.003}, {275, 3, 3.0, true, 0.0, 0.05},  {303.7, 3.6, 3.0, false, 0, 0},
        {90, 0.5, 3.0, false, 0, 0},        {270, 10.5, 3.0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bearing " << c.bearing << " at " << c.nm << " nm");
        // The height is built on a flat earth, so the curve shows up in the deviation and is not
        // cancelled here. At 1 nm and 3 degrees this is 100 + 318 = 418 ft.
        const double altitude = field_ft + c.nm * feet_per_nm * std::tan(c.angle * M_PI / 180.0);
        const world::NavReading r = navaids->nav(11030, 80, from(gs_lat, gs_lon, c.bearing, c.nm, altitude));
        ASSERT_EQ(r.glideslope, c.received);
        if (!c.received) continue;
        EXPECT_NEAR(r.glideslope_deviation_deg, c.deviation, c.tolerance);
        EXPECT_EQ(r.glideslope_station->slope_deg, 3.0);
        EXPECT_NEAR(r.glideslope_station->course_deg, 90.0, 1e-9);
    }
}

TEST_F(Fixture, MarkerConeOverTheBeacon) {
    // The result is 1 for the outer marker, 2 for the middle one and 0 for none. The beam widens
    // with height: 1000 ft aside is heard at 1600 ft, while 300 ft aside is not heard at 300 ft.
    // Directly overhead there are still limits, since 50 ft is too low and 5500 ft too high.
    struct Case {
        double lon, north_ft, altitude_ft;
        int marker;
    } cases[] = {
        {om_lon, 0, 1600, 1},   {om_lon, 1000, 1600, 1}, {om_lon, 2000, 1600, 0}, {mm_lon, 0, 300, 2},
        {mm_lon, 300, 300, 0},  {om_lon, 0, 5500, 0},    {om_lon, 0, 50, 0},      {19.5, 0, 1600, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(navaids->marker(from(om_lat, c.lon, 0, c.north_ft / feet_per_nm, c.altitude_ft)), c.marker)
            << c.lon << " " << c.north_ft << " ft north at " << c.altitude_ft << " ft";
}

TEST_F(Fixture, AdfBearingToTheNdb) {
    // The start value of -1 is no valid bearing, so the check below fails if adf() returns true
    // without writing its result.
    double bearing = -1;
    ASSERT_TRUE(navaids->adf(350, {10.0, 19.9, 3000}, bearing));
    // The NDB lies due north at 10.1 N, and the bearing is true: taking off TVR's 10 degrees of
    // variation would give 350.
    EXPECT_NEAR(bearing, 0.0, 1e-9);
    ASSERT_TRUE(navaids->adf(350, from(10.1, 19.9, 90, 10, 3000), bearing));
    EXPECT_NEAR(bearing, 270.0, 0.05);
    // The other misses below change the frequency; this one changes only the distance, from 10 nm
    // to 26, so it tests the range.
    EXPECT_FALSE(navaids->adf(350, from(10.1, 19.9, 90, 26, 3000), bearing));
    EXPECT_FALSE(navaids->adf(351, {10.0, 19.9, 3000}, bearing));
    EXPECT_FALSE(navaids->adf(11500, {10.0, 20.1, 3000}, bearing));   // a VOR is no NDB
}

// Comparisons with NaN are false, so a check written as distance greater than range would let such
// a position through. A NaN course differs: the station is still received, and the deviation has
// to come out finite so that no NaN reaches a needle.
TEST_F(Fixture, NonFiniteInputReceivesNothing) {
    const double nan = std::nan("");
    EXPECT_FALSE(navaids->nav(11500, 0, {nan, 20.1, 3000}).received);
    EXPECT_FALSE(navaids->nav(11500, 0, {10.0, 20.1, nan}).dme);
    EXPECT_EQ(navaids->marker({10.0, om_lon, INFINITY}), 0);
    double bearing = 0;
    EXPECT_FALSE(navaids->adf(350, {10.0, nan, 0}, bearing));
    const world::NavReading r = navaids->nav(11500, nan, from(tvr_lat, tvr_lon, 10, 20, 3000));
    ASSERT_TRUE(r.received);
    EXPECT_TRUE(std::isfinite(r.lateral_deviation_deg));
}

TEST_F(Fixture, StationsAsListed) {
    // The indexes below rely on stations() keeping the order of the rows in nav.dat. A row
    // inserted into the fixture shifts them and changes the count of 9.
    const auto& all = navaids->stations();
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(all[0].name, "TEST VOR-DME");
    EXPECT_EQ(all[0].variation_deg, 10.0);
    EXPECT_EQ(all[3].kind, world::StationKind::ndb);
    EXPECT_EQ(all[3].frequency, 350u);
    EXPECT_EQ(all[4].airport, "QTST");
    EXPECT_EQ(all[4].name, "ILS-cat-I");
    EXPECT_EQ(all[6].dme_bias_nm, 0.5);
    EXPECT_EQ(all[6].runway, "09");
    EXPECT_EQ(all[7].kind, world::StationKind::marker_outer);
    // At 13 N the variation is FAR's 5 degrees and not TVR's 10, so the nearest VOR supplies it.
    // Localizers get their magnetic course the same way.
    EXPECT_EQ(navaids->variation_deg({13.0, 20.1, 0}), 5.0);
    EXPECT_EQ(navaids->variation_deg({-40.0, 20.1, 0}), 0.0);   // no VOR within 300 nm
}

// The same data compressed reads the same.
TEST(NavaidsFile, GzipAndPlainAgree) {
    std::ifstream plain(fixtures + "/Navaids/nav.dat");
    std::stringstream text;
    text << plain.rdbuf();
    const std::string path = testing::TempDir() + "world_nav.dat.gz";
    gzFile out = gzopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    gzwrite(out, text.str().data(), static_cast<unsigned>(text.str().size()));
    // gzclose writes the remaining compressed data and the trailer, so it has to come before the
    // file is loaded.
    gzclose(out);
    auto navaids = navaids_from(path);
    ASSERT_NE(navaids, nullptr);
    EXPECT_EQ(navaids->stations().size(), 9u);
    EXPECT_TRUE(navaids->nav(11030, 0, from(loc_lat, loc_lon, 270, 5, 2000)).received);
}

TEST(NavaidsFile, ErrorsNameTheFile) {
    struct Case {
        const char* text;   // null: no such file
        const char* error;
    } cases[] = {
        {nullptr, "cannot open "},
        {"", "not a nav.dat file of version 810 or 1100"},
        {"I\n1150 Version\n99\n", "not a nav.dat file of version 810 or 1100"},
    };
    for (const Case& c : cases) {
        std::string error;
        // A null text picks a path that does not exist. An empty text writes an empty file, which
        // opens but has no version line.
        const std::string path = c.text ? temporary_file("world_bad_nav.dat", c.text) : "/nonexistent/nav.dat";
        EXPECT_EQ(world::Navaids::load(path, error), nullptr);
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// A malformed row is left out and said so; the others load.
TEST(NavaidsFile, MalformedRowsLeftOut) {
    const std::string path = temporary_file("world_odd_nav.dat",
        "I\n810 Version\n3 10.0 20.0 0 11500 100 0.0 ABC A VOR\n"
        "6 40.75644400 016.94085000 1184 10 300321.163 LIBV 32L GS\n"
        "3 95.0 20.0 0 11500 100 0.0 ABC B VOR\n3 10.0 20.0 0 11600 100 0.0 DEF C VOR\n99\n");
    auto navaids = navaids_from(path);
    ASSERT_NE(navaids, nullptr);
    EXPECT_EQ(navaids->stations().size(), 2u);
    // Several bad rows give a single message, with their count and the line of the first. Lines
    // are counted from 1 and include the two header lines.
    EXPECT_EQ(navaids->skipped(), path + ": 2 malformed stations left out (the first at line 4)");
}

// The 1100 format names the airport and region after the ident.
TEST(NavaidsFile, Version1100Rows) {
    const std::string path = temporary_file("world_nav1100.dat",
        "I\n1100 Version\n"
        "3 47.43538889 -122.30961111 354 11680 130 19.0 SEA ENRT K1 SEATTLE VORTAC\n"
        "4 47.42939200 -122.30805600 338 11030 18 180.343 ISNQ KSEA K1 16L ILS-cat-I\n"
        "12 47.42939200 -122.30805600 338 11030 18 0.000 ISNQ KSEA K1 16L DME-ILS\n99\n");
    auto navaids = navaids_from(path);
    ASSERT_NE(navaids, nullptr);
    const auto& s = navaids->stations();
    ASSERT_EQ(s.size(), 3u);
    // ENRT stands in the airport column of an en-route station and is read as no airport. The
    // region K1 is dropped and does not become part of the name.
    EXPECT_EQ(s[0].airport, "");
    EXPECT_EQ(s[0].name, "SEATTLE VORTAC");
    EXPECT_EQ(s[1].airport, "KSEA");
    EXPECT_EQ(s[1].runway, "16L");
    EXPECT_EQ(s[1].name, "ILS-cat-I");
    EXPECT_NEAR(s[1].course_deg, 180.343, 1e-9);
    // The localizer row has only a course. The 19 degrees come from the SEA row above it, the
    // nearest VOR.
    EXPECT_EQ(s[1].variation_deg, 19.0);
    EXPECT_EQ(s[2].runway, "16L");
}

TEST_F(Fixture, RunwayEndsThresholdsAndHeadings) {
    world::Runway r;
    std::string error;
    ASSERT_TRUE(airports->runway("QTST", "09", r, error)) << error;
    EXPECT_EQ(r.airport, "QTST");
    EXPECT_EQ(r.elevation_ft, 100.0);
    EXPECT_NEAR(r.heading_deg, 90.0, 0.01);
    // The length runs from pavement end to pavement end. The displaced threshold is not taken off.
    EXPECT_NEAR(r.length_ft, 10777.9, 1.0);   // 0.03 degrees of longitude at 10 N
    EXPECT_NEAR(r.width_ft, 45.0 / 0.3048, 1e-9);
    // The end_ fields give the end of the pavement, while latitude_deg and longitude_deg give the
    // landing threshold. For runway 09 they are 300 m apart.
    EXPECT_EQ(r.end_latitude_deg, 10.0);
    EXPECT_EQ(r.end_longitude_deg, 20.0);
    // The threshold displaced 300 m along the runway.
    EXPECT_NEAR(r.displaced_threshold_ft, 300 / 0.3048, 1e-9);
    EXPECT_NEAR(world::distance_nm(10.0, 20.0, r.latitude_deg, r.longitude_deg) * 1852.0, 300.0, 0.01);
    EXPECT_NEAR(world::bearing_deg(10.0, 20.0, r.latitude_deg, r.longitude_deg), 90.0, 0.01);

    ASSERT_TRUE(airports->runway("qtst", "27", r, error)) << error;
    EXPECT_NEAR(r.heading_deg, 270.0, 0.01);
    // Runway 27 has no displaced threshold, so its threshold is exactly the pavement end. The
    // airport ident matched in lower case.
    EXPECT_EQ(r.latitude_deg, 10.0);
    EXPECT_EQ(r.longitude_deg, 20.03);
    ASSERT_TRUE(airports->runway("QTST", "9", r, error)) << error;   // the leading zero is optional
    EXPECT_EQ(r.ident, "09");
    ASSERT_TRUE(airports->runway("QTWO", "18", r, error)) << error;
    EXPECT_NEAR(r.heading_deg, 180.0, 1e-6);
    EXPECT_EQ(airports->elevation_ft("QTWO"), 50.0);
    // NaN marks an unknown airport. Zero would not do, since it is a possible elevation.
    EXPECT_TRUE(std::isnan(airports->elevation_ft("ZZZZ")));
}

TEST_F(Fixture, GatesFromAptDatAndTheGroundNetwork) {
    world::Gate g;
    std::string error;
    ASSERT_TRUE(airports->gate("QTST", "A1", g, error)) << error;
    EXPECT_EQ(g.latitude_deg, 10.005);
    EXPECT_EQ(g.heading_deg, 180.0);
    // Names match without regard to case, but the gate comes back with the spelling of the file.
    ASSERT_TRUE(airports->gate("QTST", "a2 north", g, error)) << error;
    EXPECT_EQ(g.name, "A2 North");
    ASSERT_TRUE(airports->gate("QTST", "Ramp Start", g, error)) << error;
    EXPECT_EQ(g.heading_deg, 90.0);
    // QTWO's parking is in its groundnet.xml, by full name or number.
    ASSERT_TRUE(airports->gate("QTWO", "T1-5", g, error)) << error;
    EXPECT_NEAR(g.latitude_deg, 10.495, 1e-9);
    EXPECT_NEAR(g.longitude_deg, 20.501, 1e-9);
    EXPECT_EQ(g.heading_deg, 270.0);
    // The part after the hyphen is enough to find T2-C4. This stand also lies south and west of
    // zero, so it checks that both signs are kept.
    ASSERT_TRUE(airports->gate("QTWO", "C4", g, error)) << error;
    EXPECT_EQ(g.name, "T2-C4");
    EXPECT_NEAR(g.latitude_deg, -10.49, 1e-9);
    EXPECT_NEAR(g.longitude_deg, -20.5, 1e-9);
    EXPECT_EQ(g.heading_deg, 270.0);
}

TEST_F(Fixture, UnknownAirportRunwayAndGate) {
    world::Runway r;
    world::Gate g;
    std::string error;
    // The airport is looked up first, so an unknown one is reported as such whatever runway or
    // gate was asked for.
    EXPECT_FALSE(airports->runway("ZZZZ", "09", r, error));
    EXPECT_EQ(error, "no airport ZZZZ");
    EXPECT_FALSE(airports->runway("QTST", "18", r, error));
    EXPECT_EQ(error, "no runway 18 at QTST");
    EXPECT_FALSE(airports->gate("QTST", "Z9", g, error));
    EXPECT_EQ(error, "no gate Z9 at QTST");
    EXPECT_FALSE(airports->gate("ZZZZ", "A1", g, error));
    EXPECT_EQ(error, "no airport ZZZZ");
}

TEST(AirportsFile, OnlyTheAskedAirports) {
    std::string error;
    // The filter ignores case too. An airport left out by it then looks just like one that does
    // not exist.
    auto airports = world::Airports::load(fixtures + "/Airports/apt.dat", {"qtwo"}, error);
    ASSERT_NE(airports, nullptr) << error;
    world::Runway r;
    EXPECT_TRUE(airports->runway("QTWO", "36", r, error)) << error;
    EXPECT_FALSE(airports->runway("QTST", "09", r, error));
    EXPECT_EQ(error, "no airport QTST");
}

TEST(AirportsFile, ErrorsAndMalformedRows) {
    std::string error;
    EXPECT_EQ(world::Airports::load("/nonexistent/apt.dat", {}, error), nullptr);
    EXPECT_EQ(error, "cannot open /nonexistent/apt.dat");
    std::string path = temporary_file("world_bad_apt.dat", "I\nnothing\n");
    EXPECT_EQ(world::Airports::load(path, {}, error), nullptr);
    EXPECT_EQ(error, path + ": not an apt.dat file (no version line)");
    // A short runway row and an airport without its elevation are left out.
    path = temporary_file("world_odd_apt.dat",
        "I\n1000 Version\n1 13 1 0 QTST Test\n100 45.00 1 0 0.25 0 2 1 09 10.0 20.0\n"
        "100 45.00 1 0 0.25 0 2 1 04 10.0 20.0 0 0 3 0 0 1 22 10.01 20.01 0 0 3 0 0 1\n"
        "1 high 1 0 QTWO Test\n99\n");
    auto airports = world::Airports::load(path, {}, error);
    ASSERT_NE(airports, nullptr) << error;
    EXPECT_EQ(airports->skipped(), path + ": 2 malformed rows left out (the first at line 4)");
    world::Runway r;
    EXPECT_TRUE(airports->runway("QTST", "22", r, error)) << error;
    EXPECT_FALSE(airports->runway("QTST", "09", r, error));
    EXPECT_TRUE(std::isnan(airports->elevation_ft("QTWO")));
}

// ---------------------------------------------------------------- FlightGear's own data

bool installed(const std::string& path) { return access((world::data_root() + path).c_str(), R_OK) == 0; }

TEST(HonoluluData, IlsAndVorAroundPhnl) {
    if (!installed("/Navaids/nav.dat.gz")) GTEST_SKIP() << "FlightGear's data is not installed (scripts/setup.sh)";
    std::string error;
    auto navaids = world::Navaids::load(world::data_root() + "/Navaids/nav.dat.gz", error);
    ASSERT_NE(navaids, nullptr) << error;
    // Only PHNL is asked for, so the other airports of the full file are not kept.
    auto airports = world::Airports::load(world::data_root() + "/Airports/apt.dat.gz", {"PHNL"}, error);
    ASSERT_NE(airports, nullptr) << error;
    world::Runway r08l, r04r;
    ASSERT_TRUE(airports->runway("PHNL", "08L", r08l, error)) << error;
    ASSERT_TRUE(airports->runway("PHNL", "04R", r04r, error)) << error;
    EXPECT_NEAR(r08l.latitude_deg, 21.325247, 1e-6);
    EXPECT_NEAR(r08l.longitude_deg, -157.943233, 1e-6);
    EXPECT_NEAR(r08l.heading_deg, 90.0, 0.05);
    EXPECT_NEAR(r04r.latitude_deg, 21.313917, 1e-6);
    EXPECT_NEAR(r04r.longitude_deg, -157.927136, 1e-6);
    EXPECT_NEAR(r04r.heading_deg, 52.86, 0.05);
    EXPECT_EQ(airports->elevation_ft("PHNL"), 13.0);

    // 111.70 on a 3 degree final to 08L, 6 nm out: localizer 090 true (079 magnetic), glideslope.
    const Position final_08l = from(r08l.latitude_deg, r08l.longitude_deg, 270, 6, 13 + 6.3 * feet_per_nm * 0.0524);
    const world::NavReading ils = navaids->nav(11170, 79, final_08l);
    ASSERT_TRUE(ils.received);
    EXPECT_TRUE(ils.localizer);
    EXPECT_EQ(ils.station->ident, "IHNL");
    EXPECT_NEAR(ils.station->course_deg, 90.012, 1e-9);
    // 90.012 true less the 11 degrees of the Honolulu VORTAC is 79.012.
    EXPECT_NEAR(ils.radial_deg, 79.0, 0.05);
    EXPECT_NEAR(ils.lateral_deviation_deg, 0.0, 0.05);
    ASSERT_TRUE(ils.glideslope);
    EXPECT_NEAR(ils.glideslope_deviation_deg, 0.0, 0.15);
    // 110.50: the 04R localizer.
    const world::NavReading ils04r = navaids->nav(11050, 43, from(r04r.latitude_deg, r04r.longitude_deg, 232.86, 5, 1500));
    ASSERT_TRUE(ils04r.received);
    EXPECT_EQ(ils04r.station->ident, "IIUM");
    EXPECT_NEAR(ils04r.station->course_deg, 52.86, 1e-9);
    EXPECT_NEAR(ils04r.lateral_deviation_deg, 0.0, 0.1);
    EXPECT_TRUE(ils04r.dme);
    // Honolulu VORTAC, 114.80, on the field.
    const world::NavReading vor = navaids->nav(11480, 0, {21.3187, -157.9229, 13});
    ASSERT_TRUE(vor.received);
    EXPECT_EQ(vor.station->ident, "HNL");
    EXPECT_EQ(vor.station->variation_deg, 11.0);
    EXPECT_TRUE(vor.dme);
    EXPECT_LT(vor.dme_nm, 2.0);
}

// ---------------------------------------------------------------- terrain

// Processes this test started that are still there.
int children() {
    int count = 0;
    DIR* proc = opendir("/proc");
    // If /proc cannot be opened the loop ends at once and the count is 0.
    while (dirent* entry = proc ? readdir(proc) : nullptr) {
        std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
        std::string pid, name, state;
        long parent = 0;
        // The parent's id is the fourth field of stat. Entries without a stat file, or processes
        // that vanish during the scan, fail the extraction and are passed over.
        if (stat >> pid >> name >> state >> parent && parent == getpid()) ++count;
    }
    if (proc) closedir(proc);
    return count;
}

TEST(Terrain, FgelevAroundHonolulu) {
    std::string error;
    auto terrain = world::Terrain::open(error);
    if (!terrain) GTEST_SKIP() << error;
    double runway = 0, ridge = 0, again = 0, ocean = 0, kaala = 0;
    terrain->prefetch(21.5067, -158.1456);   // Mount Kaala, asked ahead
    // The same point as the threshold of 08L, where the airport's elevation is 13 ft. The bounds
    // leave room for the terrain model.
    ASSERT_TRUE(terrain->elevation_ft(21.325247, -157.943233, runway)) << terrain->last_error();
    EXPECT_GT(runway, -20.0);
    EXPECT_LT(runway, 40.0);
    // The Koolau range behind Honolulu.
    ASSERT_TRUE(terrain->elevation_ft(21.35, -157.79, ridge)) << terrain->last_error();
    EXPECT_GT(ridge, 1500.0);
    ASSERT_TRUE(terrain->elevation_ft(21.35, -157.79, again));
    // Exact equality is meant: a repeated question must give the very same height.
    EXPECT_EQ(again, ridge);
    ASSERT_TRUE(terrain->elevation_ft(21.5067, -158.1456, kaala));
    EXPECT_GT(kaala, 3500.0);
    // Between two grid points (3 arc seconds apart) the height runs straight.
    double east = 0, between = 0;
    // 1/1200 of a degree is 3 arc seconds. Both 21.35 and -157.79 are whole multiples of it, so
    // this point and the ridge are neighbouring grid points, and the next query falls halfway
    // between them.
    ASSERT_TRUE(terrain->elevation_ft(21.35, -157.79 + 1.0 / 1200, east));
    ASSERT_TRUE(terrain->elevation_ft(21.35, -157.79 + 0.5 / 1200, between));
    EXPECT_NEAR(between, (ridge + east) / 2, 0.01);
    // The sea between Oahu and Molokai: in the scenery's cells, with no tile.
    ASSERT_TRUE(terrain->elevation_ft(21.2, -157.5, ocean)) << terrain->last_error();
    EXPECT_NEAR(ocean, 0.0, 5.0);
    // No scenery in the open Pacific, north-east of the islands.
    EXPECT_FALSE(terrain->elevation_ft(30.0, -140.0, ocean));
    // False with an empty last_error() means there is no ground to report. A failure of fgelev
    // also returns false but leaves a text, so callers must look at both.
    EXPECT_EQ(terrain->last_error(), "");
    EXPECT_FALSE(terrain->elevation_ft(std::nan(""), -157.9, ocean));
    // All the queries above were answered by one process, and destroying the Terrain must end it.
    EXPECT_EQ(children(), 1);
    terrain.reset();
    EXPECT_EQ(children(), 0);
}

// Restores an environment variable when the test ends.
struct SavedVariable {
    // The value is copied into a string because the pointer from getenv may not survive a later
    // setenv. had keeps an unset variable apart from one that is set but empty.
    explicit SavedVariable(const char* name) : name(name), had(std::getenv(name) != nullptr) {
        if (had) value = std::getenv(name);
    }
    // The destructor also runs when an ASSERT leaves the test early, so later tests do not inherit
    // the changed environment.
    ~SavedVariable() {
        if (had)
            setenv(name, value.c_str(), 1);
        else
            unsetenv(name);
    }
    // Only the pointer is kept, so the name has to outlive the object. The string literals used
    // below do.
    const char* name;
    bool had;
    std::string value;
};

TEST(Terrain, MissingDataIsOneLine) {
    const SavedVariable root("FG_ROOT"), scenery("FG_SCENERY");
    setenv("FG_ROOT", "/nonexistent/flightgear", 1);
    std::string error;
    EXPECT_EQ(world::Terrain::open(error), nullptr);
    EXPECT_EQ(error, "no FlightGear data at /nonexistent/flightgear (scripts/setup.sh installs the flightgear package)");
    // This directory exists but holds no scenery, so open() gets past the first check. Either
    // message is accepted below, whichever of the two things is found missing.
    setenv("FG_ROOT", testing::TempDir().c_str(), 1);
    setenv("FG_SCENERY", testing::TempDir().c_str(), 1);
    error.clear();
    EXPECT_EQ(world::Terrain::open(error), nullptr);
    EXPECT_TRUE(error.starts_with("no FlightGear scenery") || error.starts_with("fgelev not found")) << error;
}


// A stand-in fgelev on PATH over a scenery of one cell (w158n21): talks as fgelev
// does, answers 42.5 m, -1000 (no ground) east of 157.6 W, and dies asked north of 21.9 N.
TEST(Terrain, TheChildsAnswersAndItsEnd) {
    const SavedVariable root("FG_ROOT"), scenery("FG_SCENERY"), path("PATH");
    const std::string dir = testing::TempDir() + "world_fake_fg";
    // Leftovers of an earlier run are removed first. The directory w158n21 is the one-degree cell
    // from 158 to 157 W and 21 to 22 N, so points outside it have no scenery.
    ASSERT_EQ(std::system(("rm -rf " + dir + " && mkdir -p " + dir + "/bin " + dir + "/Scenery/Terrain/w160n20/w158n21")
                              .c_str()), 0);
    const std::string fake = dir + "/bin/fgelev";
    // The first line printed is not an answer and must be skipped by the reader. After that each
    // request is an id, longitude and latitude, in that order, and the answer repeats the id.
    std::ofstream(fake) << "#!/bin/sh\necho 'Now checking for plug-in osgPlugins'\n"
                           "while read id lon lat; do\n"
                           "  case \"$lat\" in 21.9*) exit 3;; esac\n"
                           "  case \"$lon\" in -157.5*) echo \"$id: -1000.000\";; *) echo \"$id: 42.500\";; esac\n"
                           "done\n";
    ASSERT_EQ(chmod(fake.c_str(), 0755), 0);
    setenv("FG_ROOT", dir.c_str(), 1);
    // With FG_SCENERY unset the scenery is found below FG_ROOT, in the Scenery directory made
    // above.
    unsetenv("FG_SCENERY");
    setenv("PATH", (dir + "/bin:" + path.value).c_str(), 1);
    std::string error;
    auto terrain = world::Terrain::open(error);
    ASSERT_NE(terrain, nullptr) << error;
    double feet = 0;
    ASSERT_TRUE(terrain->elevation_ft(21.3, -157.9, feet)) << terrain->last_error();
    // The child answers in metres and the interface returns feet: 42.5 m is about 139.4 ft.
    EXPECT_NEAR(feet, 42.5 / 0.3048, 1e-3);
    EXPECT_FALSE(terrain->elevation_ft(21.3, -157.55, feet));   // no ground there
    EXPECT_EQ(terrain->last_error(), "");
    EXPECT_FALSE(terrain->elevation_ft(21.3, -156.5, feet));    // no scenery cell
    EXPECT_EQ(terrain->last_error(), "");
    EXPECT_FALSE(terrain->elevation_ft(21.95, -157.9, feet));
    EXPECT_EQ(terrain->last_error(), "fgelev ended unexpectedly");
    // The child is gone by now, so this height can only come from what was remembered from the
    // first query. The next query, at a new point, fails: a Terrain does not start its child
    // again.
    EXPECT_TRUE(terrain->elevation_ft(21.3, -157.9, feet));     // known heights stay known
    EXPECT_FALSE(terrain->elevation_ft(21.5, -157.9, feet));
    EXPECT_EQ(terrain->last_error(), "fgelev ended unexpectedly");
    // The new Terrain is opened before the assignment destroys the old one. The count of 1 below
    // then shows that the dead child was reaped and only the new one remains.
    terrain = world::Terrain::open(error);
    ASSERT_NE(terrain, nullptr) << error;
    EXPECT_EQ(children(), 1);
    terrain.reset();
    EXPECT_EQ(children(), 0);
}

}  // namespace
