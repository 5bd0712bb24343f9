// The bench's stand-in aircraft: it answers the module's key events as the
// simulator would, in the same frame, and runs simple engine, gear, flap,
// spoiler, hydraulic and fuel models between frames. Every event and constant
// is data in host/aircraft_table.h.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace qerolint::bench {

class Host;
namespace flight {
class Flight;
}

class Aircraft {
public:
    Aircraft();
    ~Aircraft();
    // JSBSim flies the aircraft from now on (flight/flight.h): the events still set
    // the host's tokens, the flight reads them and publishes the state.
    void fly(std::unique_ptr<flight::Flight> flight, Host& host);
    flight::Flight* flight() const { return flight_.get(); }
    // Writes the at-rest values: on the ground, engines stopped, gear down.
    void rest(Host& host) const;
    // One key event from the module; false when the table does not know it.
    bool key(Host& host, uint32_t event, uint32_t param);
    // Runs the models for one frame of `seconds`, before the gauges see it.
    void advance(Host& host, double seconds);
    // One line for a narrated run: engines, gear, flaps, parking brake.
    std::string describe(const Host& host) const;

private:
    std::array<bool, 2> starter_{};   // a starter event came since the last frame
    std::array<bool, 2> running_{};   // combustion: the engine runs on its own
    bool hydraulic_failed_ = false;
    // Heading (degrees), altitude (ft), vertical speed (ft/min): the module reads no token of them.
    std::array<int32_t, 3> autopilot_targets_{};
    std::unique_ptr<flight::Flight> flight_;
};

}  // namespace qerolint::bench
