#include "flight/flight.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <unistd.h>

#include "flight/jsbsim.h"
#include "host/aircraft_table.h"
#include "host/stand_in.h"
#include "world/world.h"

namespace qerolint::bench::flight {
namespace {

using namespace aircraft_data;

constexpr double pi = 3.14159265358979323846;
constexpr double feet_per_metre = 1.0 / 0.3048;
constexpr double fpm_per_host_vs = 60.0 * feet_per_metre / 256.0;   // token 0x41 is m/s x 256
constexpr double gear_height_ft = 8.5;       // the CG above the runway with the gear down and loaded
constexpr double takeoff_roll_start_ft = 150.0;   // from the start of the pavement
constexpr double vmo_kt = 320.0, mmo = 0.76;
constexpr double full_host = 16383.0;
constexpr double start_hour = 12.0;
constexpr double terrain_check_above_ft = 4000.0, terrain_check_interval_s = 10.0, terrain_lookahead_s = 5.0;          // the clock at the set-up, local

double clamp(double value, double low, double high) { return std::min(std::max(value, low), high); }
double finite_or(double value, double fallback) { return std::isfinite(value) ? value : fallback; }
double wrap360(double degrees) { return degrees - 360.0 * std::floor(degrees / 360.0); }

// What the module reads of each engine beyond N1 and N2, from them (JSBSim's turbine
// publishes neither EGT nor EPR nor oil in a way the host shows them).
struct EngineDerived {
    double egt_r, epr, oil_pressure, fuel_flow_pph;
};

EngineDerived derive_engine(bool running, double n1, double n2, double thrust_lbs, double tat_c) {
    const double n1_share = clamp((n1 - constants.idle_n1) / (constants.max_n1 - constants.idle_n1), 0.0, 1.0);
    // EGT: 420 C over TAT at idle to 650 C at full N1 running; a cold engine at TAT plus its crank.
    const double egt_c = running ? tat_c + 420.0 + 230.0 * n1_share : tat_c + 2.0 * n2;
    EngineDerived d;
    d.egt_r = (egt_c + 273.15) * 1.8;
    d.epr = running ? 1.0 + (constants.max_epr - 1.0) * n1_share : 1.0;
    d.oil_pressure = constants.oil_pressure_full * clamp(n2 / 100.0, 0.0, 1.0);
    // Fuel flow: thrust x 0.62 lb/h per lbf, never below the idle flow running.
    d.fuel_flow_pph = running ? std::max(constants.idle_flow_pph, 0.62 * std::max(0.0, thrust_lbs)) : 0.0;
    return d;
}

// Level flight at the set-up's speed, flaps and gear up: the angle of attack the lift
// curve needs, the elevator trim that holds it and the thrust that balances the drag
// (first order, with the aircraft's own coefficients at its weight at rest).
struct Trim {
    double alpha_deg, elevator_norm, throttle;
};

Trim level_flight_trim(double altitude_ft, double speed_kt) {
    constexpr double weight_lbs = 87300.0, wing_sqft = 1001.0, static_thrust_lbs = 14500.0;
    const double fps = speed_kt * 1.6878;
    const double sigma = std::pow(std::max(0.2, 1.0 - 6.8756e-6 * altitude_ft), 4.2559);
    const double qbar = 0.5 * 0.0023769 * fps * fps;   // equivalent airspeed
    const double cl = weight_lbs / (qbar * wing_sqft);
    const double alpha = clamp((cl - 0.2) / 5.0, -0.05, 0.2);
    Trim trim;
    trim.alpha_deg = alpha * 180.0 / pi;
    trim.elevator_norm = clamp((0.04 - 1.2 * alpha) / (1.4 * 0.35), -1.0, 1.0);
    const double drag = qbar * wing_sqft * (0.018 + 0.046 * cl * cl);
    trim.throttle = clamp(drag / (2.0 * static_thrust_lbs * 0.85 * std::pow(sigma, 0.8)), 0.3, 0.95);
    return trim;
}

// The host's flap handle to the angle its detents give (degrees).
double flap_angle(double handle) {
    handle = clamp(finite_or(handle, 0.0), flap_detents[0], flap_detents[std::size(flap_detents) - 1]);
    for (std::size_t i = 1; i < std::size(flap_detents); ++i)
        if (handle <= flap_detents[i])
            return flap_angles[i - 1] + (flap_angles[i] - flap_angles[i - 1]) * (handle - flap_detents[i - 1]) /
                                            (flap_detents[i] - flap_detents[i - 1]);
    return flap_angles[std::size(flap_angles) - 1];
}

// A NAV frequency token (BCD without the leading 1: 0x1030 for 110.30) in kHz x 10.
uint32_t nav_frequency(double token) {
    const uint32_t bcd = std::isfinite(token) && token >= 0 && token <= 0xFFFF ? static_cast<uint32_t>(token) : 0;
    const uint32_t digits = ((bcd >> 12) & 0xF) * 1000 + ((bcd >> 8) & 0xF) * 100 + ((bcd >> 4) & 0xF) * 10 + (bcd & 0xF);
    return 10000 + digits;
}

// The state read back each frame, in this order.
enum State : int {
    lat_offset, lon_offset, phi, theta, psi, vc_kts, mach, hdot_fps, vg_fps, u_fps, v_fps, h_sl, h_agl, wow,
    temperature_r, nz, ny, psidot, alpha, n1_0, n2_0, thrust_0, running_0, n1_1, n2_1, thrust_1, running_1,
    gear_pos, flap_pos, spoiler_pos, ap_elevator, ap_aileron, ap_rudder, weight_lbs, fuel_lbs, state_count
};
const std::vector<std::string> state_properties = {
    "qerolint/lat-offset-deg", "qerolint/lon-offset-deg", "attitude/phi-deg", "attitude/theta-deg",
    "attitude/psi-deg", "velocities/vc-kts", "velocities/mach", "velocities/h-dot-fps", "velocities/vg-fps",
    "velocities/u-fps", "velocities/v-fps", "position/h-sl-ft", "position/h-agl-ft", "gear/wow",
    "atmosphere/T-R", "accelerations/Nz", "accelerations/n-pilot-y-norm", "velocities/psidot-rad_sec",
    "aero/alpha-deg", "propulsion/engine[0]/n1", "propulsion/engine[0]/n2", "propulsion/engine[0]/thrust-lbs",
    "propulsion/engine[0]/set-running", "propulsion/engine[1]/n1", "propulsion/engine[1]/n2",
    "propulsion/engine[1]/thrust-lbs", "propulsion/engine[1]/set-running", "gear/gear-pos-norm",
    "fcs/flap-pos-deg", "fcs/spoiler-pos-norm", "ap/elevator-cmd-norm", "ap/aileron-cmd-norm",
    "ap/rudder-cmd-norm", "inertia/weight-lbs", "propulsion/total-fuel-lbs",
};

// The controls and modes sent each frame, only when they change.
enum Control : int {
    elevator, aileron, rudder, trim, steer, throttle_0, throttle_1, reverser_0, reverser_1, flap_cmd, spoiler_cmd,
    gear_cmd, brake_left, brake_right, terrain, tank_0, tank_1, tank_2, tank_3, ap_engaged, ap_leveler,
    ap_heading, ap_nav, ap_gs, ap_altitude, ap_heading_target, ap_altitude_target, ap_vs_target, nav_valid,
    nav_localizer, nav_course, nav_deviation, gs_valid, gs_deviation, control_count
};
const char* const control_properties[control_count] = {
    "fcs/elevator-cmd-norm", "fcs/aileron-cmd-norm", "fcs/rudder-cmd-norm", "fcs/pitch-trim-cmd-norm",
    "fcs/steer-cmd-norm", "fcs/throttle-cmd-norm[0]", "fcs/throttle-cmd-norm[1]",
    "propulsion/engine[0]/reverser-angle-rad", "propulsion/engine[1]/reverser-angle-rad", "fcs/flap-cmd-norm",
    "fcs/spoiler-cmd-norm", "gear/gear-cmd-norm", "fcs/left-brake-cmd-norm", "fcs/right-brake-cmd-norm",
    "position/terrain-elevation-asl-ft", "propulsion/tank[0]/contents-lbs", "propulsion/tank[1]/contents-lbs",
    "propulsion/tank[2]/contents-lbs", "propulsion/tank[3]/contents-lbs", "ap/engaged", "ap/wing-leveler",
    "ap/heading-hold", "ap/nav-hold", "ap/gs-hold", "ap/altitude-hold", "ap/heading-target-deg",
    "ap/altitude-target-ft", "ap/vs-target-fpm", "ap/nav-valid", "ap/nav-localizer", "ap/nav-course-deg",
    "ap/nav-deviation-deg", "ap/gs-valid", "ap/gs-deviation-deg",
};

// Host tanks in JSBSim's order: left main, right main, left auxiliary, right auxiliary
// (the order of aircraft_data::tanks, selector values 2..5).

class JsbsimFlight final : public Flight {
public:
    JsbsimFlight(std::unique_ptr<Jsbsim> child, std::unique_ptr<world::Navaids> navaids,
                 std::unique_ptr<world::Terrain> terrain, const Setup& setup, double latitude, double longitude,
                 double ground_ft, double variation)
        : child_(std::move(child)), navaids_(std::move(navaids)), terrain_(std::move(terrain)), setup_(setup),
          origin_lat_(latitude), origin_lon_(longitude), ground_ft_(ground_ft), variation_(variation) {
        sent_.fill(std::nan(""));
        values_.assign(state_count, 0.0);
        values_[h_sl] = setup.kind == Setup::Kind::airborne ? setup.altitude_ft : ground_ft + gear_height_ft;
        values_[wow] = setup.kind == Setup::Kind::airborne ? 0.0 : 1.0;
        values_[psi] = setup.heading_deg;
        values_[vc_kts] = setup.kind == Setup::Kind::airborne ? setup.speed_kt : 0.0;
        values_[temperature_r] = 518.67 - 0.00356616 * values_[h_sl];
        values_[gear_pos] = setup.kind == Setup::Kind::airborne ? 0.0 : 1.0;
        values_[nz] = 1.0;
        lat_ = latitude;
        lon_ = longitude;
    }

    void rest(Host& host) override {
        if (setup_.kind == Setup::Kind::airborne) {
            // In flight: engines running on their main tanks, gear up, flaps up.
            for (const EngineTokens& engine : engines) host.model_token(engine.mixture, 1.0);
            // Trimmed for level flight, the thrust set to hold the speed.
            const Trim trim = level_flight_trim(setup_.altitude_ft, setup_.speed_kt);
            for (const uint32_t token : {0x80u, 0xA3u}) host.model_token(token, trim.throttle * 16384);
            for (const uint32_t token : {0x22Eu, 0x238u}) host.model_token(token, trim.throttle);
            host.model_token(0x13E, -trim.elevator_norm * full_host);
            host.model_token(gear_handle_token, 0.0);
            for (const uint32_t leg : gear_tokens) host.model_token(leg, 0.0);
            host.model_token(0x143, 0.0);
            for (int e = 0; e < 2; ++e) running_[e] = true;
        }
        publish(host);
    }

    void set_pilot(const PilotControls& controls) override { pilot_ = controls; }

    void advance(Host& host, double seconds, const FrameInputs& inputs) override {
        std::string error;
        // The frame's time first: the terrain look in the controls goes by it.
        const int steps = steps_for(seconds);
        // The first frame reads the state its own orders have not reached: its offsets are
        // from no origin yet, the whole position, so the set-up's position stands.
        const bool offsets_from_origin = origin_sent_;
        if (!child_->exchange(controls(host, inputs), steps, values_, error)) {
            std::cerr << "flight: " << error << "\n";
            child_.reset();
            std::exit(2);
        }
        for (double& value : values_) value = finite_or(value, 0.0);
        if (offsets_from_origin) {
            lat_ = origin_lat_ + values_[lat_offset];
            lon_ = origin_lon_ + values_[lon_offset];
        }
        burn_fuel(host, seconds);
        publish(host);
    }

    std::string describe() const override {
        char text[160];
        std::snprintf(text, sizeof text, "flight: %.5f %.5f, %.0f ft, %.0f kt, heading %03.0f, %.0f ft/min%s", lat_,
                      lon_, values_[h_sl], values_[vc_kts], wrap360(values_[psi] - variation_),
                      values_[hdot_fps] * 60.0, values_[wow] > 0.5 ? ", on the ground" : "");
        return text;
    }

private:
    int steps_for(double seconds) {
        time_s_ += finite_or(seconds, 0.0);
        const long long target = std::llround(time_s_ * step_rate_hz);
        const int steps = static_cast<int>(std::max(0LL, target - steps_done_));
        steps_done_ += steps;
        return steps;
    }

    void set(std::string& out, Control control, double value) {
        value = finite_or(value, 0.0);
        if (value == sent_[control]) return;
        sent_[control] = value;
        char line[128];
        std::snprintf(line, sizeof line, "set %s %.10g\n", control_properties[control], value);
        out += line;
    }

    bool engine_fed(const Host& host, const EngineTokens& engine) const {
        const double selector = host.token(engine.selector);
        if (!(selector >= 2 && selector <= 5)) return false;
        return host.token(engine.mixture) >= 0.5 && host.token(engine.valve) >= 0.5 &&
               host.token(tanks[static_cast<int>(selector) - 2][0]) > 0.0 && host.token(engine.failed) != 1.0;
    }

    std::string controls(const Host& host, const FrameInputs& inputs) {
        std::string out;
        if (!origin_sent_) {
            char line[160];
            std::snprintf(line, sizeof line, "set qerolint/origin-lat-deg %.10f\nset qerolint/origin-lon-deg %.10f\n",
                          origin_lat_, origin_lon_);
            out += line;
            origin_sent_ = true;
        }
        const double hydraulics = clamp(finite_or(host.token(hydraulic_pressure_token), 0.0), 0.0, 1.0);
        // Host control positions: elevator positive nose up, aileron and rudder positive to
        // the left, as its bank (the module's turn knob and rudder assistance steer by them).
        // JSBSim's: nose down, right wing down, nose right.
        const auto axis = [&](uint32_t token) { return clamp(finite_or(host.token(token), 0.0) / full_host, -1.0, 1.0); };
        double pitch = -axis(0x13D), roll = -axis(0x139), yaw = -axis(0x13C), trim_cmd = -axis(0x13E);
        double brakes[2] = {clamp(finite_or(host.token(0x140), 0.0) / full_host, 0.0, 1.0),
                            clamp(finite_or(host.token(0x141), 0.0) / full_host, 0.0, 1.0)};
        double throttles[2] = {axis(0x80) * full_host / 16384.0, axis(0xA3) * full_host / 16384.0};
        if (pilot_.active) {
            pitch = -pilot_.elevator;
            roll = pilot_.aileron;
            yaw = pilot_.rudder;
            trim_cmd = -pilot_.trim;
            brakes[0] = pilot_.brake_left;
            brakes[1] = pilot_.brake_right;
            throttles[0] = pilot_.throttle[0];
            throttles[1] = pilot_.throttle[1];
        }
        // Without hydraulic pressure the surfaces trail: the controls do nothing.
        set(out, elevator, pitch * hydraulics);
        set(out, aileron, roll * hydraulics);
        set(out, rudder, yaw * hydraulics);
        set(out, trim, trim_cmd);
        set(out, steer, yaw * hydraulics);
        for (int e = 0; e < 2; ++e) {
            const double lever = throttles[e];
            set(out, e == 0 ? throttle_0 : throttle_1, std::fabs(lever));
            set(out, e == 0 ? reverser_0 : reverser_1, lever < 0.0 ? pi : 0.0);
        }
        set(out, flap_cmd, flap_angle(host.token(flap_handle_token)) / 45.0);
        set(out, spoiler_cmd, clamp(finite_or(host.token(spoiler_handle_token), 0.0) / full_host, 0.0, 1.0));
        // The gear never folds on the ground.
        set(out, gear_cmd, host.token(gear_handle_token) > 0.0 || values_[wow] > 0.5 ? 1.0 : 0.0);
        const double parking = host.token(0x143) != 0.0 ? 1.0 : 0.0;
        set(out, brake_left, std::max(parking, brakes[0]));
        set(out, brake_right, std::max(parking, brakes[1]));
        // The terrain matters within the radio altimeter's range; higher up, a look
        // every ten seconds keeps fgelev from loading every tile along the way.
        const bool high = values_[h_sl] - ground_ft_ > terrain_check_above_ft;
        if (terrain_ != nullptr && (!high || time_s_ >= next_terrain_s_)) {
            double ground = 0.0;
            ground_ft_ = terrain_->elevation_ft(lat_, lon_, ground) ? ground : 0.0;
            next_terrain_s_ = time_s_ + terrain_check_interval_s;
            // The ground a few seconds ahead is asked for now, so that it is there in time.
            double ahead_lat = lat_, ahead_lon = lon_;
            world::offset(lat_, lon_, values_[psi], values_[vg_fps] * terrain_lookahead_s * 0.3048 / 1852.0, ahead_lat,
                          ahead_lon);
            terrain_->prefetch(ahead_lat, ahead_lon);
        }
        set(out, terrain, std::round(ground_ft_ * 10.0) / 10.0);
        const double pounds_per_gallon = host.token(fuel_weight_token) > 0 ? host.token(fuel_weight_token) : 6.7;
        for (int t = 0; t < 4; ++t)
            set(out, static_cast<Control>(tank_0 + t),
                std::round(std::max(0.0, finite_or(host.token(tanks[t][0]), 0.0)) / full_level *
                           finite_or(host.token(tanks[t][1]), 0.0) * pounds_per_gallon));
        // Engines: cut-off unless fed, the starter while its event comes. JSBSim takes
        // both for its active engine.
        for (int e = 0; e < 2; ++e) {
            // JSBSim's turbine cranks only with its fuel cut off and lights when fuel comes
            // above 15 % N2: fuel reaches it from the host's light-off N2 on, as in the stand-in.
            const double n2_now = values_[e == 0 ? n2_0 : n2_1];
            const bool lit = running_[e] || n2_now >= constants.light_off_n2;
            const int cutoff = engine_fed(host, engines[e]) && lit ? 0 : 1;
            // Once lit, JSBSim's start needs its starter until idle; the host's engine runs
            // up on fuel alone once the module's starter lets go.
            const int starter = inputs.starters[e] || (cutoff == 0 && !running_[e]) ? 1 : 0;
            if (cutoff != cutoff_[e] || starter != starter_[e]) {
                out += "set propulsion/active_engine " + std::to_string(e) + "\n";
                out += "set propulsion/cutoff_cmd " + std::to_string(cutoff) + "\n";
                out += "set propulsion/starter_cmd " + std::to_string(starter) + "\n";
                cutoff_[e] = cutoff;
                starter_[e] = starter;
            }
        }
        // The autopilot: modes from the host's tokens, targets from the module's commands.
        const bool engaged = host.token(0x67) == 1.0;
        set(out, ap_engaged, engaged ? 1.0 : 0.0);
        set(out, ap_leveler, host.token(0x68) == 1.0 ? 1.0 : 0.0);
        set(out, ap_heading, host.token(0x6A) == 1.0 ? 1.0 : 0.0);
        set(out, ap_nav, host.token(0x69) == 1.0 ? 1.0 : 0.0);
        set(out, ap_gs, host.token(0x6F) == 1.0 || host.token(0x70) == 1.0 ? 1.0 : 0.0);
        set(out, ap_altitude, host.token(0x6C) != 0.0 ? 1.0 : 0.0);
        set(out, ap_heading_target, wrap360(inputs.autopilot[0] + variation_));
        set(out, ap_altitude_target, inputs.autopilot[1]);
        set(out, ap_vs_target, inputs.autopilot[2]);
        set(out, nav_valid, nav1_.received ? 1.0 : 0.0);
        set(out, nav_localizer, nav1_.localizer ? 1.0 : 0.0);
        const double course = nav1_.localizer && nav1_.station != nullptr
                                  ? nav1_.station->course_deg
                                  : wrap360(finite_or(host.token(0x2D), 0.0) + variation_);
        set(out, nav_course, std::round(course * 100.0) / 100.0);
        set(out, nav_deviation, std::round(nav1_.lateral_deviation_deg * 1000.0) / 1000.0);
        set(out, gs_valid, nav1_.glideslope ? 1.0 : 0.0);
        set(out, gs_deviation, std::round(nav1_.glideslope_deviation_deg * 1000.0) / 1000.0);
        return out;
    }

    void burn_fuel(Host& host, double seconds) {
        const double pounds_per_gallon = host.token(fuel_weight_token) > 0 ? host.token(fuel_weight_token) : 6.7;
        for (int e = 0; e < 2; ++e) {
            const double selector = host.token(engines[e].selector);
            if (!(selector >= 2 && selector <= 5) || flow_pph_[e] <= 0.0) continue;
            const auto& tank = tanks[static_cast<int>(selector) - 2];
            const double capacity = host.token(tank[1]);
            if (!(capacity > 0.0)) continue;
            const double gallons = flow_pph_[e] * seconds / 3600.0 / pounds_per_gallon;
            host.model_token(tank[0], std::max(0.0, host.token(tank[0]) - gallons / capacity * full_level));
        }
        double pounds = 0.0;
        for (const auto& tank : tanks) pounds += host.token(tank[0]) / full_level * host.token(tank[1]) * pounds_per_gallon;
        host.model_token(total_fuel_token, pounds);
    }

    void publish(Host& host) {
        const auto& v = values_;
        const bool on_ground = v[wow] > 0.5;
        const double heading_mag = wrap360(v[psi] - variation_);
        const double oat_c = v[temperature_r] / 1.8 - 273.15;
        const double tat_c = (oat_c + 273.15) * (1.0 + 0.2 * v[mach] * v[mach]) - 273.15;
        const double radio_ft = std::max(0.0, v[h_sl] - ground_ft_ - gear_height_ft);
        host.model_token(on_ground_token, on_ground ? 1.0 : 0.0);
        host.model_token(0x266, radio_ft / feet_per_metre);
        host.model_token(0x3D, std::max(0.0, v[vc_kts]));
        host.model_token(0x4A, v[h_sl]);
        host.model_token(0x49, v[h_sl] / feet_per_metre);
        host.model_token(0x41, v[hdot_fps] * 60.0 / fpm_per_host_vs);
        host.model_token(0x40, std::max(0.0, v[mach]) * 20480.0);
        const double max_kt = v[mach] > 0.01 ? std::min(vmo_kt, std::max(0.0, v[vc_kts]) * mmo / v[mach]) : vmo_kt;
        host.model_token(0x3F, max_kt * 128.0);
        // Attitude as the host gives it: pitch positive nose down, bank positive left.
        host.model_token(0x4E, -v[theta]);
        host.model_token(0x50, -v[phi]);
        host.model_token(0x4F, wrap360(-v[phi]));
        host.model_token(0x54, heading_mag);
        host.model_token(0x53, heading_mag);
        host.model_token(0x45, clamp(-v[ny] * 400.0, -127.0, 127.0));
        host.model_token(0x46, clamp(v[psidot] * 180.0 / pi * 500.0 / 3.0, -1200.0, 1200.0));
        host.model_token(0x15F, v[nz] / 0.0016026);
        host.model_token(0x227, v[u_fps]);
        host.model_token(0x228, v[v_fps]);
        host.model_token(0x155, oat_c);
        host.model_token(0x15E, tat_c / 256.0);
        // The angle-of-attack vane reads 1.25 x the body angle; 0x15D is its raw count
        // (28 degrees at 11111, 0 at 32767). The host's own stall warning 1.5 degrees
        // before the lift curve breaks.
        const double vane_deg = 1.25 * v[alpha];
        host.model_token(0x15D, clamp(32767.0 - vane_deg * (32767.0 - 11111.0) / 28.0, 0.0, 65535.0));
        const double stall_deg = 15.5 - 0.05 * v[flap_pos];
        host.model_token(0x43, !on_ground && v[alpha] > stall_deg - 1.5 ? 1.0 : 0.0);
        // Gear, flaps, spoilers, autopilot servos.
        for (const uint32_t leg : gear_tokens) host.model_token(leg, clamp(v[gear_pos], 0.0, 1.0) * full_host);
        for (const uint32_t flap : flap_angle_tokens) host.model_token(flap, v[flap_pos]);
        for (const uint32_t spoiler : spoiler_tokens) host.model_token(spoiler, clamp(v[spoiler_pos], 0.0, 1.0) * full_host);
        // The servo channels in the host's control units, as its control positions.
        host.model_token(0x30E, -v[ap_elevator] * full_host);
        host.model_token(0x310, -v[ap_aileron] * full_host);
        host.model_token(0x312, -v[ap_rudder] * full_host);
        // The weight, once JSBSim has given it: the aircraft's without its fuel, and the fuel
        // the host's tanks hold now (the reference speeds and the ice detector read them).
        if (v[weight_lbs] > 0.0) {
            const double fuel_pounds = std::max(0.0, finite_or(host.token(total_fuel_token), 0.0));
            const double total_pounds = std::max(0.0, v[weight_lbs] - v[fuel_lbs]) + fuel_pounds;
            host.model_calculator("(A:FUEL TOTAL QUANTITY WEIGHT,pounds)", fuel_pounds);
            host.model_calculator("(A:TOTAL WEIGHT,pounds)", total_pounds);
            host.model_calculator("(A:TOTAL WEIGHT,kilogram)", total_pounds * 0.45359237);
        }
        // Engines.
        for (int e = 0; e < 2; ++e) {
            const EngineTokens& engine = engines[e];
            const int base = e == 0 ? n1_0 : n1_1;
            const double n1 = std::max(0.0, v[base]), n2 = std::max(0.0, v[base + 1]);
            running_[e] = v[base + 3] > 0.5;
            const EngineDerived d = derive_engine(running_[e], n1, n2, v[base + 2], tat_c);
            flow_pph_[e] = d.fuel_flow_pph;
            host.model_token(engine.n1, n1);
            host.model_token(engine.n2, n2);
            host.model_token(engine.egt, d.egt_r);
            host.model_token(engine.oil_pressure, d.oil_pressure);
            const double oil_target = (oat_c + 273.15) * 1.8 + (running_[e] ? constants.oil_temperature_rise_r : 0.0);
            oil_r_[e] = std::isfinite(oil_r_[e]) ? oil_target + (oil_r_[e] - oil_target) * std::exp(-1.0 / 18.2 / constants.oil_temperature_s)
                                                 : oil_target;
            host.model_token(engine.oil_temperature, oil_r_[e]);
            host.model_token(engine.fuel_flow, d.fuel_flow_pph);
            host.model_named(engine.epr_name, d.epr);
            host.model_named(engine.n1_name, n1 / 100.0);
            host.model_named(engine.n2_name, n2 / 100.0);
        }
        // The clock: local hours and minutes from the set-up's noon.
        const double hours = start_hour + time_s_ / 3600.0;
        host.model_token(0x3, std::fmod(std::floor(hours), 24.0));
        host.model_token(0x4, std::floor((hours - std::floor(hours)) * 60.0));
        publish_radios(host, heading_mag);
    }

    void publish_radios(Host& host, double heading_mag) {
        const world::Position at{lat_, lon_, values_[h_sl]};
        const double true_heading = values_[psi];
        const auto relative = [&](double bearing_true) { return wrap360(bearing_true - true_heading); };
        for (int receiver = 0; receiver < 2; ++receiver) {
            const uint32_t frequency = nav_frequency(host.token(receiver == 0 ? 0x18 : 0x1B));
            const double course = receiver == 0 ? finite_or(host.token(0x2D), 0.0) : 0.0;
            world::NavReading reading;
            if (navaids_ != nullptr) reading = navaids_->nav(frequency, course, at);
            const double flags = (reading.received && reading.localizer ? 0x80 : 0) + (reading.glideslope ? 0x40 : 0);
            const double bearing = reading.received ? relative(reading.bearing_to_deg) : 0.0;
            const double dme = reading.dme ? reading.dme_nm : -1.0;
            if (receiver == 0) {
                nav1_ = reading;
                const double full_scale = reading.localizer ? 2.5 : 10.0;
                host.model_token(0x28, reading.received ? clamp(reading.lateral_deviation_deg / full_scale * 127.0, -127.0, 127.0) : 0.0);
                host.model_token(0x29, reading.glideslope ? clamp(reading.glideslope_deviation_deg / 0.7 * 127.0, -127.0, 127.0) : 0.0);
                host.model_token(0x2C, reading.glideslope ? 1.0 : 0.0);
                host.model_token(0x2E, flags);
                host.model_token(0x31, reading.received ? 1.0 : 0.0);
                host.model_token(0x2B, !reading.received || reading.localizer ? 0.0 : reading.to ? 1.0 : 2.0);
                host.model_token(0x226, bearing);
                host.model_token(0x52, 0.0);
                host.model_token(0x1F, dme);
            } else {
                host.model_token(0x37, flags);
                host.model_token(0x3B, bearing);
                host.model_token(0x23, dme);
            }
        }
        double adf_bearing = 0.0;
        const double adf_khz = host.calculator(adf1);
        const bool adf_received = navaids_ != nullptr && std::isfinite(adf_khz) && adf_khz > 0 &&
                                  navaids_->adf(static_cast<uint32_t>(std::lround(adf_khz)), at, adf_bearing);
        host.model_token(0x27, adf_received ? relative(adf_bearing) : 0.0);
        double adf2_bearing = 0.0;
        const double adf2_khz = host.calculator(adf2);
        const bool adf2_received = navaids_ != nullptr && std::isfinite(adf2_khz) && adf2_khz > 0 &&
                                   navaids_->adf(static_cast<uint32_t>(std::lround(adf2_khz)), at, adf2_bearing);
        host.model_calculator("(A:ADF Radial:2,radians)", adf2_received ? relative(adf2_bearing) * pi / 180.0 : 0.0);
        host.model_token(0x162, navaids_ != nullptr ? navaids_->marker(at) : 0);
        (void)heading_mag;
    }

    std::unique_ptr<Jsbsim> child_;
    std::unique_ptr<world::Navaids> navaids_;
    std::unique_ptr<world::Terrain> terrain_;
    Setup setup_;
    double origin_lat_, origin_lon_, ground_ft_, variation_;
    double lat_ = 0.0, lon_ = 0.0;
    double time_s_ = 0.0;
    long long steps_done_ = 0;
    std::vector<double> values_;
    std::array<double, control_count> sent_{};
    std::array<int, 2> cutoff_{-1, -1}, starter_{-1, -1};
    std::array<bool, 2> running_{};
    std::array<double, 2> flow_pph_{};
    std::array<double, 2> oil_r_{std::nan(""), std::nan("")};
    world::NavReading nav1_;
    PilotControls pilot_;
    bool origin_sent_ = false;
    double next_terrain_s_ = 0.0;
};

std::string initial_conditions(double latitude, double longitude, double altitude_ft, double speed_kt,
                               double heading_true, double pitch_deg, bool running) {
    char text[600];
    std::snprintf(text, sizeof text,
                  "<?xml version=\"1.0\"?>\n<initialize name=\"start\">\n"
                  "  <latitude unit=\"DEG\" type=\"geodetic\">%.9f</latitude>\n"
                  "  <longitude unit=\"DEG\">%.9f</longitude>\n"
                  "  <altitude unit=\"FT\">%.2f</altitude>\n"
                  "  <vc unit=\"KTS\">%.2f</vc>\n"
                  "  <psi unit=\"DEG\">%.4f</psi>\n"
                  "  <theta unit=\"DEG\">%.1f</theta>\n"
                  "%s</initialize>\n",
                  latitude, longitude, altitude_ft, speed_kt, heading_true, pitch_deg,
                  running ? "  <running>-1</running>\n" : "");
    return text;
}

}  // namespace

std::unique_ptr<Flight> Flight::open(const Setup& setup, std::string& error) {
    // Said first: it is the one thing setup.sh can fix, and the world data takes seconds to load.
    if (::access(jsbsim_program().c_str(), X_OK) != 0) {
        error = "JSBSim is not installed (" + jsbsim_program() + "; scripts/setup.sh installs the flightgear package)";
        return nullptr;
    }
    const std::string root = world::data_root();
    std::unique_ptr<world::Terrain> terrain = world::Terrain::open(error);
    if (terrain == nullptr) return nullptr;
    double latitude = setup.latitude_deg, longitude = setup.longitude_deg, heading_true = 0.0, ground = 0.0;
    if (setup.kind != Setup::Kind::airborne) {
        const auto airports = world::Airports::load(root + "/Airports/apt.dat.gz", {setup.airport}, error);
        if (airports == nullptr) return nullptr;
        if (setup.kind == Setup::Kind::runway) {
            world::Runway runway;
            if (!airports->runway(setup.airport, setup.place, runway, error)) return nullptr;
            const bool has_end = runway.end_latitude_deg != 0.0 || runway.end_longitude_deg != 0.0;
            world::offset(has_end ? runway.end_latitude_deg : runway.latitude_deg,
                          has_end ? runway.end_longitude_deg : runway.longitude_deg, runway.heading_deg,
                          takeoff_roll_start_ft / (1852.0 / 0.3048), latitude, longitude);
            heading_true = runway.heading_deg;
        } else {
            world::Gate gate;
            if (!airports->gate(setup.airport, setup.place, gate, error)) return nullptr;
            latitude = gate.latitude_deg;
            longitude = gate.longitude_deg;
            heading_true = gate.heading_deg;
        }
    }
    if (!terrain->elevation_ft(latitude, longitude, ground)) {
        char text[120];
        std::snprintf(text, sizeof text, "no terrain data at %.5f %.5f (the scenery installed covers Hawaii)",
                      latitude, longitude);
        error = text;
        return nullptr;
    }
    auto navaids = world::Navaids::load(root + "/Navaids/nav.dat.gz", error);
    if (navaids == nullptr) return nullptr;
    const double variation = navaids->variation_deg({latitude, longitude, 0.0});
    if (setup.kind == Setup::Kind::airborne) {
        heading_true = wrap360(setup.heading_deg + variation);
        if (setup.altitude_ft < ground + 100.0) {
            error = "the set-up altitude is below the terrain there (" + std::to_string(static_cast<int>(ground)) + " ft)";
            return nullptr;
        }
    }
    Setup resolved = setup;
    resolved.heading_deg = heading_true;
    const bool airborne = setup.kind == Setup::Kind::airborne;
    JsbsimStart how;
    how.program = jsbsim_program();
    how.aircraft_dir = aircraft_dir();
    how.state = state_properties;
    const Trim trim = level_flight_trim(setup.altitude_ft, setup.speed_kt);
    how.initial_conditions = initial_conditions(latitude, longitude, airborne ? setup.altitude_ft : ground + gear_height_ft,
                                                airborne ? setup.speed_kt : 0.0, heading_true,
                                                airborne ? trim.alpha_deg : 0.0, airborne);
    std::unique_ptr<Jsbsim> child = Jsbsim::start(how, error);
    if (child == nullptr) return nullptr;
    auto flight = std::make_unique<JsbsimFlight>(std::move(child), std::move(navaids), std::move(terrain), resolved,
                                                 latitude, longitude, ground, variation);
    return flight;
}

}  // namespace qerolint::bench::flight
