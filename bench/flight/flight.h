// The stand-in aircraft flown by JSBSim: a set-up (cold and dark at a runway or
// gate, or airborne), the simulator's side of the module's commands on the JSBSim
// model (through the host's tokens, which the stand-in aircraft's event table
// sets) and every token the module reads, published from the flight each frame,
// with the radios and the radio height from the world's data.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qerolint::bench {
class Host;
}

namespace qerolint::bench::flight {

struct Setup {
    enum class Kind { runway, gate, airborne };
    Kind kind = Kind::runway;
    std::string airport, place;   // "PHNL", "08L" or a gate's name
    double latitude_deg = 0.0, longitude_deg = 0.0, altitude_ft = 0.0, speed_kt = 0.0, heading_deg = 0.0;
};

// The words after `flight`: `at ICAO runway ID`, `at ICAO gate NAME` or
// `airborne LAT LON ALT_FT KT HDG` (heading magnetic). False with a one-line reason.
bool parse_setup(const std::vector<std::string>& words, Setup& setup, std::string& error);

// What the stand-in aircraft hands over each frame besides the tokens.
struct FrameInputs {
    std::array<bool, 2> starters{};         // a starter event came since the last frame
    std::array<int32_t, 3> autopilot{};     // heading (magnetic), altitude (ft), vertical speed (ft/min)
};

// The pilot's own controls (viewer: keyboard, game controller), -1..1 and 0..1.
struct PilotControls {
    bool active = false;                    // false: the host's control tokens stand
    double elevator = 0.0, aileron = 0.0, rudder = 0.0, trim = 0.0;   // elevator positive nose up
    double throttle[2] = {0.0, 0.0}, brake_left = 0.0, brake_right = 0.0;
};

class Flight {
public:
    // Starts JSBSim at the set-up; null with a one-line reason (unknown airport or
    // runway, no terrain data, JSBSim missing or failing).
    static std::unique_ptr<Flight> open(const Setup& setup, std::string& error);
    virtual ~Flight() = default;
    // After the stand-in aircraft's values at rest: what the set-up changes of them.
    virtual void rest(Host& host) = 0;
    // One frame: the state after the last frame's steps into the tokens, the
    // controls from the tokens to JSBSim, and this frame's steps asked for. On a
    // dead child: its line on stderr and exit 2.
    virtual void advance(Host& host, double seconds, const FrameInputs& inputs) = 0;
    virtual void set_pilot(const PilotControls& controls) = 0;
    // One line for a narrated run: position, altitude, speed, heading.
    virtual std::string describe() const = 0;
};

// Where the bench finds JSBSim and our aircraft (QEROLINT_JSBSIM and
// QEROLINT_AIRCRAFT_DIR override the built-in paths).
std::string jsbsim_program();
std::string aircraft_dir();

}  // namespace qerolint::bench::flight
