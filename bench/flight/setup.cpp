#include <cmath>
#include <cstdlib>

#include "flight/flight.h"

namespace qerolint::bench::flight {
namespace {

bool parse_double(const std::string& word, double& value) {
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return !word.empty() && end == word.c_str() + word.size() && std::isfinite(value);
}

std::string environment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::string(value) : fallback;
}

}  // namespace

std::string jsbsim_program() { return environment("QEROLINT_JSBSIM", "/usr/games/JSBSim"); }

std::string aircraft_dir() {
#ifdef QEROLINT_AIRCRAFT_DIR
    return environment("QEROLINT_AIRCRAFT_DIR", QEROLINT_AIRCRAFT_DIR);
#else
    return environment("QEROLINT_AIRCRAFT_DIR", "resources/aircraft/qerolint");
#endif
}

bool parse_setup(const std::vector<std::string>& words, Setup& setup, std::string& error) {
    const std::string usage = "expected 'flight at ICAO runway ID', 'flight at ICAO gate NAME' or "
                              "'flight airborne LAT LON ALT_FT KT HDG'";
    if (words.size() == 4 && words[0] == "at" && (words[2] == "runway" || words[2] == "gate")) {
        setup.kind = words[2] == "runway" ? Setup::Kind::runway : Setup::Kind::gate;
        setup.airport = words[1];
        setup.place = words[3];
        return true;
    }
    if (words.size() == 6 && words[0] == "airborne") {
        setup.kind = Setup::Kind::airborne;
        double* fields[] = {&setup.latitude_deg, &setup.longitude_deg, &setup.altitude_ft, &setup.speed_kt,
                            &setup.heading_deg};
        for (int i = 0; i < 5; ++i)
            if (!parse_double(words[i + 1], *fields[i])) {
                error = "'" + words[i + 1] + "' is not a number; " + usage;
                return false;
            }
        if (std::fabs(setup.latitude_deg) > 89.0 || std::fabs(setup.longitude_deg) > 180.0) {
            error = "the position must be a latitude within 89 degrees and a longitude within 180";
            return false;
        }
        if (setup.altitude_ft < 100.0 || setup.altitude_ft > 45000.0 || setup.speed_kt < 100.0 ||
            setup.speed_kt > 400.0) {
            error = "airborne needs 100 to 45000 ft and 100 to 400 kt";
            return false;
        }
        return true;
    }
    error = usage;
    return false;
}

}  // namespace qerolint::bench::flight
