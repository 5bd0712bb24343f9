// Flying the JSBSim aircraft from the viewer: the keyboard and a game controller
// (SDL) give elevator, ailerons, rudder, both throttles, brakes and pitch trim.
// Keys: arrows elevator and ailerons, , and . rudder, Page Up / Page Down
// throttles, B brakes (held), Home / End trim; the controller's left stick,
// right stick across (rudder), triggers (throttle, brakes), shoulder buttons (trim).
#pragma once

#include <SDL.h>

#include "flight/flight.h"

namespace qerolint::bench {

class Host;

class FlightControls {
public:
    FlightControls();
    ~FlightControls();
    FlightControls(const FlightControls&) = delete;
    FlightControls& operator=(const FlightControls&) = delete;
    // True when the event was a flying control (the viewer need not look at it).
    bool handle(const SDL_Event& event);
    // Hands the controls to the flight, when the scenario flies one; once a frame.
    void apply(Host& host, double seconds);

private:
    SDL_GameController* controller_ = nullptr;
    flight::PilotControls controls_;
    double elevator_key_ = 0.0, aileron_key_ = 0.0, rudder_key_ = 0.0;   // -1, 0, +1 held
    double throttle_key_ = 0.0, trim_key_ = 0.0;
    bool brake_key_ = false, used_ = false;
};

}  // namespace qerolint::bench
