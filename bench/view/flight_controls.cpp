/*
 * Turns keys and a game controller into pilot controls for the simulated flight. handle() only
 * notes which keys are held; apply() moves the controls by the elapsed seconds, lets the
 * controller override them and passes the result on. The controls are kept between frames, so a
 * held key moves them gradually. Until a control key is used or a controller is open, the flight
 * is left alone.
 */
#include "view/flight_controls.h"

#include <algorithm>
#include <cmath>

#include "host/stand_in.h"

namespace qerolint::bench {
namespace {

constexpr double stick_rate = 2.0;      // full deflection in half a second, keys held
constexpr double centring_rate = 3.0;   // back to neutral, keys released
constexpr double throttle_rate = 0.5;   // idle to full in 2 s
constexpr double trim_rate = 0.1;

double axis(SDL_GameController* pad, SDL_GameControllerAxis which) {
    // SDL's axes run from -32768 to 32767, so the negative end falls just below -1 and needs the
    // clamp.
    const double value = SDL_GameControllerGetAxis(pad, which) / 32767.0;
    return std::fabs(value) < 0.05 ? 0.0 : std::clamp(value, -1.0, 1.0);   // a small dead zone
}

// Toward the held direction, or back toward the centre with none held.
double steer(double value, double held, double seconds) {
    // Held for 0.1 s from neutral, a key moves the control to 0.2.
    if (held != 0.0) return std::clamp(value + held * stick_rate * seconds, -1.0, 1.0);
    const double step = centring_rate * seconds;
    // A value within one step of the centre becomes exactly 0, otherwise it would swing from side
    // to side. With steps of 0.3, 0.5 goes to 0.2 and then to 0.
    return std::fabs(value) <= step ? 0.0 : value - std::copysign(step, value);
}

}  // namespace

FlightControls::FlightControls() {
    // The first device SDL knows as a game controller is used. If there is none, controller_ stays
    // null and the keyboard works alone.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        for (int i = 0; i < SDL_NumJoysticks() && controller_ == nullptr; ++i)
            if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
}

FlightControls::~FlightControls() {
    if (controller_ != nullptr) SDL_GameControllerClose(controller_);
}

bool FlightControls::handle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
    const double held = event.type == SDL_KEYDOWN ? 1.0 : 0.0;
    switch (event.key.keysym.sym) {
        case SDLK_UP: elevator_key_ = -held; break;     // stick forward: nose down
        case SDLK_DOWN: elevator_key_ = held; break;
        case SDLK_LEFT: aileron_key_ = -held; break;
        case SDLK_RIGHT: aileron_key_ = held; break;
        case SDLK_COMMA: rudder_key_ = -held; break;
        case SDLK_PERIOD: rudder_key_ = held; break;
        case SDLK_PAGEUP: throttle_key_ = held; break;
        case SDLK_PAGEDOWN: throttle_key_ = -held; break;
        case SDLK_HOME: trim_key_ = held; break;
        case SDLK_END: trim_key_ = -held; break;
        case SDLK_b: brake_key_ = held != 0.0; break;
        default: return false;
    }
    used_ = true;
    return true;
}

void FlightControls::apply(Host& host, double seconds) {
    Aircraft* aircraft = host.aircraft();
    if (aircraft == nullptr || aircraft->flight() == nullptr) return;
    if (!used_ && controller_ == nullptr) return;   // the host's tokens fly until a control is touched
    auto& c = controls_;
    // The tokens are read only on taking over; reading them each frame would undo the throttle
    // movements made here. A token of 8192 gives 0.5.
    if (!c.active) {
        // Take over where the cockpit's levers are.
        c.throttle[0] = std::clamp(host.token(0x80) / 16384.0, 0.0, 1.0);
        c.throttle[1] = std::clamp(host.token(0xA3) / 16384.0, 0.0, 1.0);
        c.active = true;
    }
    c.elevator = steer(c.elevator, elevator_key_, seconds);
    c.aileron = steer(c.aileron, aileron_key_, seconds);
    c.rudder = steer(c.rudder, rudder_key_, seconds);
    double throttle_step = throttle_key_ * throttle_rate * seconds;
    double trim_step = trim_key_ * trim_rate * seconds;
    double brakes = brake_key_ ? 1.0 : 0.0;
    if (controller_ != nullptr) {
        // Stick back is nose up: the controller's positive y is down, toward the pilot.
        const double pitch = axis(controller_, SDL_CONTROLLER_AXIS_LEFTY);
        const double roll = axis(controller_, SDL_CONTROLLER_AXIS_LEFTX);
        const double yaw = axis(controller_, SDL_CONTROLLER_AXIS_RIGHTX);
        // Inside the dead zone the stick reads 0 and the value from the keys stands.
        if (pitch != 0.0) c.elevator = pitch;
        if (roll != 0.0) c.aileron = roll;
        if (yaw != 0.0) c.rudder = yaw;
        const double more = axis(controller_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
        // The trigger sets a rate, not a position: half pulled holds the throttles, 0.75 opens
        // them at half the rate, 0.25 closes them at half the rate, and released it does nothing.
        if (more > 0.0) throttle_step += (more - 0.5) * 2.0 * throttle_rate * seconds;
        brakes = std::max(brakes, axis(controller_, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
        if (SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)) trim_step += trim_rate * seconds;
        if (SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_LEFTSHOULDER)) trim_step -= trim_rate * seconds;
    }
    // Both throttles take the same step, so a difference between them lasts until one reaches its
    // limit.
    for (double& throttle : c.throttle) throttle = std::clamp(throttle + throttle_step, 0.0, 1.0);
    c.trim = std::clamp(c.trim + trim_step, -1.0, 1.0);
    c.brake_left = c.brake_right = brakes;
    aircraft->flight()->set_pilot(c);
}

}  // namespace qerolint::bench
