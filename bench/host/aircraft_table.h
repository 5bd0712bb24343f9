// The stand-in aircraft as data: what each key event does to the simulator's
// variables, the values at rest and the constants of its models. The bench
// README lists the same table for readers; keep both in step.
#pragma once

#include <cstdint>

namespace qerolint::bench::aircraft_data {

enum class Action : uint8_t {
    toggle,        // token flips between 0 and 1
    set,           // token = value
    set_param,     // token = parameter (signed 32-bit) x value
    bcd_step,      // a field of a BCD token: + value, wrapping within low..high
    calc_step,     // a calculator expression's value: + value, the digit at `low` wrapping 0..9
    starter,       // drives engine `token` (0 or 1) through this frame
    flap_step,     // flap handle to the next detent, value +1 (extend) or -1 (retract)
    hydraulic_failure,   // toggles the simulator's own hydraulic failure
    autopilot_target,    // autopilot target `token` (0 heading, 1 altitude, 2 vertical speed) = parameter
    none,          // known, nothing the module reads changes
};

struct KeyRule {
    uint32_t event;
    Action action;
    uint32_t token = 0;
    double value = 0.0;
    int32_t low = 0, high = 0;      // bcd_step: the field's range; calc_step: the digit's place (x 10)
    uint8_t shift = 0, digits = 0;  // bcd_step: lowest bit of the field, BCD digits in it
    const char* expression = nullptr;
};

constexpr KeyRule toggle(uint32_t event, uint32_t token) { return {event, Action::toggle, token}; }
constexpr KeyRule set(uint32_t event, uint32_t token, double value) { return {event, Action::set, token, value}; }
constexpr KeyRule param(uint32_t event, uint32_t token, double scale) { return {event, Action::set_param, token, scale}; }
constexpr KeyRule bcd(uint32_t event, uint32_t token, uint8_t shift, uint8_t digits, int step, int low, int high) {
    return {event, Action::bcd_step, token, static_cast<double>(step), low, high, shift, digits};
}
constexpr KeyRule calc(uint32_t event, const char* expression, int tenths_of_place, int step) {
    return {event, Action::calc_step, 0, static_cast<double>(step), tenths_of_place, 0, 0, 0, expression};
}
constexpr KeyRule none(uint32_t event) { return {event, Action::none}; }

inline constexpr const char* adf1 = "(A:Adf active frequency:1,Kilohertz)";
inline constexpr const char* adf2 = "(A:Adf active frequency:2,Kilohertz)";
inline constexpr const char* cabin_light = "(A:Light cabin,bool)";

// Every row whose event matches applies, in order.
inline constexpr KeyRule key_rules[] = {
    // Electrical: master battery, master alternator, avionics, generators 1 and 2.
    toggle(0x102C1, 0x16C), toggle(0x102C2, 0x16B), toggle(0x102F5, 0x2E4),
    toggle(0x1033B, 0x235), toggle(0x1033C, 0x23F),
    none(0x10020),   // gyro drift reset
    // Engines: starters, throttles (raw and as a fraction), mixtures, failures.
    {0x102FC, Action::starter, 0}, {0x102FD, Action::starter, 1},
    set(0x101AB, 0x80, 16384), set(0x101AB, 0x22E, 1.0), set(0x101B0, 0xA3, 16384), set(0x101B0, 0x238, 1.0),
    param(0x1011C, 0x80, 1.0), param(0x1011C, 0x22E, 1.0 / 16384), param(0x1011D, 0xA3, 1.0),
    param(0x1011D, 0x238, 1.0 / 16384),
    set(0x101AF, 0x80, 0), set(0x101AF, 0x22E, 0), set(0x101B4, 0xA3, 0), set(0x101B4, 0x238, 0),
    set(0x101BF, 0x230, 1.0), set(0x101C3, 0x230, 0.0), set(0x101C4, 0x23A, 1.0), set(0x101C8, 0x23A, 0.0),
    toggle(0x10309, 0x234), toggle(0x1030A, 0x23E),
    // Fuel: tank selectors (0 off, 2..5 the host tanks) and the engine fuel valves.
    set(0x101A3, 0x133, 0), set(0x101A5, 0x133, 2), set(0x101A6, 0x133, 3), set(0x101A7, 0x133, 4),
    set(0x101A8, 0x133, 5),
    set(0x103D4, 0x38A, 0), set(0x103D6, 0x38A, 2), set(0x103D7, 0x38A, 3), set(0x103D8, 0x38A, 4),
    set(0x103D9, 0x38A, 5),
    toggle(0x103BE, 0x37F), toggle(0x103BF, 0x380),
    // Gear, flaps, spoilers, brakes, hydraulics, doors.
    set(0x1021F, 0x14B, 0.0), set(0x10220, 0x14B, 1.0),
    {0x100DE, Action::flap_step, 0, 1.0}, {0x100DF, Action::flap_step, 0, -1.0},
    set(0x1003B, 0x148, 0), set(0x10043, 0x148, 16384),
    set(0x10210, 0x145, 16383), set(0x10211, 0x145, 0), param(0x100FA, 0x145, 1.0),
    toggle(0x100D8, 0x143), none(0x10306),
    {0x10305, Action::hydraulic_failure},
    none(0x10355), toggle(0x10002, 0x364),
    // Flight controls: set, and centred when unpowered.
    param(0x1009F, 0x139, 1.0), param(0x100A0, 0x13C, 1.0), param(0x1009E, 0x13D, 1.0),
    set(0x1004C, 0x139, 0), set(0x10099, 0x13C, 0),
    // Autopilot: master, modes and targets.
    set(0x10100, 0x67, 1), set(0x100FF, 0x67, 0), set(0x10111, 0x68, 1), set(0x10119, 0x68, 0),
    set(0x10113, 0x69, 1), set(0x1011B, 0x69, 0), set(0x1010D, 0x69, 1), set(0x10115, 0x69, 0),
    set(0x1010F, 0x6A, 1), set(0x10117, 0x6A, 0), set(0x100BE, 0x6C, 1),
    set(0x10116, 0x6F, 0), set(0x10116, 0x70, 0),
    none(0x1022E), {0x101FA, Action::autopilot_target, 0}, {0x1024C, Action::autopilot_target, 1},
    {0x101F4, Action::autopilot_target, 2},
    // Air and anti-ice, lights.
    set(0x10218, 0xD, 1), set(0x10219, 0xD, 0), toggle(0x10321, 0x389),
    param(0x103B8, 0x373, 1.0), param(0x103B8, 0x374, 1.0),
    toggle(0x1034A, 0x26D), toggle(0x102C0, 0x171), toggle(0x102BF, 0x170), toggle(0x1034B, 0x26B),
    set(0x10205, 0xB, 0), toggle(0x10348, 0x26C), toggle(0x10349, 0x26E),
    {0x10413, Action::toggle, 0, 0.0, 0, 0, 0, 0, cabin_light},
    set(0x10208, 0xA, 1), set(0x10209, 0xA, 0), set(0x1020B, 0xE, 1), set(0x1020C, 0xE, 0),
    none(0x101F5),
    // Instruments: NAV 1 course, altimeter setting (sixteenths of a millibar), clock, compass.
    param(0x100B4, 0x2D, 1.0), param(0x101F8, 0x4B, 1.0 / 16), param(0x101F8, 0x4C, 0.02953 / 16),
    none(0x10079), none(0x1007A), none(0x1007B), none(0x1007C), none(0x103D1), none(0x103D2),
    // Radios: COM 118..136 MHz in 25 kHz steps, NAV 108..117 MHz in 50 kHz steps (BCD without the leading 1).
    bcd(0x10065, 0x17, 8, 2, 1, 18, 36), bcd(0x10064, 0x17, 8, 2, -1, 18, 36),
    bcd(0x10067, 0x17, 0, 2, 25, 0, 97), bcd(0x10066, 0x17, 0, 2, -25, 0, 97),
    bcd(0x10385, 0x366, 8, 2, 1, 18, 36), bcd(0x10384, 0x366, 8, 2, -1, 18, 36),
    bcd(0x10388, 0x366, 0, 2, 25, 0, 97), bcd(0x10386, 0x366, 0, 2, -25, 0, 97),
    bcd(0x10069, 0x18, 8, 2, 1, 8, 17), bcd(0x10068, 0x18, 8, 2, -1, 8, 17),
    bcd(0x1006B, 0x18, 0, 2, 5, 0, 95), bcd(0x1006A, 0x18, 0, 2, -5, 0, 95),
    bcd(0x1006D, 0x1B, 8, 2, 1, 8, 17), bcd(0x1006C, 0x1B, 8, 2, -1, 8, 17),
    bcd(0x1006F, 0x1B, 0, 2, 5, 0, 95), bcd(0x1006E, 0x1B, 0, 2, -5, 0, 95),
    // ADF: the digit of 100, 10, 1 and 0.1 kHz.
    calc(0x10070, adf1, 1000, 1), calc(0x10082, adf1, 1000, -1), calc(0x10071, adf1, 100, 1),
    calc(0x10083, adf1, 100, -1), calc(0x10072, adf1, 10, 1), calc(0x10084, adf1, 10, -1),
    calc(0x1039E, adf1, 1, 1), calc(0x1039D, adf1, 1, -1),
    calc(0x103F0, adf2, 1000, 1), calc(0x103F4, adf2, 1000, -1), calc(0x103F1, adf2, 100, 1),
    calc(0x103F5, adf2, 100, -1), calc(0x103F2, adf2, 10, 1), calc(0x103F6, adf2, 10, -1),
    calc(0x103FA, adf2, 1, 1), calc(0x103FB, adf2, 1, -1),
    // Audio: transmit selection, receive both, identifiers, marker.
    set(0x1039F, 0x36A, 1), set(0x1039F, 0x36B, 0), set(0x103A0, 0x36A, 0), set(0x103A0, 0x36B, 1),
    toggle(0x103A1, 0x36C), set(0x1012D, 0x36D, 1), set(0x10128, 0x36D, 0), set(0x10129, 0x36E, 0),
    set(0x10131, 0x370, 1), set(0x1012C, 0x370, 0), param(0x103AE, 0x371, 1.0),
    // Transponder: four octal digits.
    bcd(0x10073, 0x26, 12, 1, 1, 0, 7), bcd(0x10397, 0x26, 12, 1, -1, 0, 7),
    bcd(0x10074, 0x26, 8, 1, 1, 0, 7), bcd(0x10398, 0x26, 8, 1, -1, 0, 7),
    bcd(0x10075, 0x26, 4, 1, 1, 0, 7), bcd(0x10399, 0x26, 4, 1, -1, 0, 7),
    bcd(0x10076, 0x26, 0, 1, 1, 0, 7), bcd(0x1039A, 0x26, 0, 1, -1, 0, 7),
};

struct TokenValue {
    uint32_t token;
    double value;
};

// At rest: on the ground, cold and dark, engines stopped, gear down, tanks part full.
inline constexpr TokenValue at_rest[] = {
    {0x3C, 1.0},                                 // on the ground
    {0x266, 0.0}, {0x3D, 0.0}, {0x4A, 0.0},      // height (m), airspeed (kt), altitude (ft)
    {0x14B, 1.0}, {0x14C, 16383}, {0x14D, 16383}, {0x14E, 16383},   // gear handle down, gear down
    {0x338, 1.0},                                // the simulator's hydraulic pressure, fraction
    {0x143, 1.0},                                // parking brake set
    {0x121, 0}, {0x122, 0},                      // centre tank: none
    {0x123, 5033164.8}, {0x124, 1400},           // left main: 60 % of 1400 gal
    {0x125, 5033164.8}, {0x126, 1000},           // left auxiliary: 60 % of 1000 gal
    {0x129, 5033164.8}, {0x12A, 1400},           // right main
    {0x12B, 5033164.8}, {0x12C, 1000},           // right auxiliary
    {0x132, 6.7},                                // fuel weight, lb per gal
    {0x133, 2}, {0x38A, 3},                      // tank selectors: left main, right main
    {0x37F, 1.0}, {0x380, 1.0},                  // engine fuel valves open
    {0x10E, 28000},                              // oil quantity
    {0x15E, 15.0 / 256},                         // total air temperature, 15 degrees C
    {0x277, 518.67}, {0x28A, 518.67},            // EGT, Rankine: ambient
    {0x231, 518.67}, {0x23B, 518.67},            // oil temperature, Rankine: ambient
    {0x4B, 1013.25}, {0x4C, 29.92},              // altimeter setting
    {0x17, 0x2270}, {0x366, 0x2180}, {0x18, 0x1030}, {0x1B, 0x1150},   // COM 1, COM 2, NAV 1, NAV 2
    {0x26, 0x1200},                              // transponder
    {0x36A, 1.0},                                // COM 1 transmits
};

inline constexpr struct {
    const char* expression;
    double value;
} calc_at_rest[] = {{adf1, 350.0}, {adf2, 400.0}, {cabin_light, 0.0}};

// Per engine: the tokens and named variables the engine model reads and writes.
struct EngineTokens {
    uint32_t n1, n2, egt, oil_pressure, oil_temperature, fuel_flow, throttle, mixture, valve, selector, failed;
    const char* epr_name;
    const char* n1_name;
    const char* n2_name;
};

inline constexpr EngineTokens engines[2] = {
    {0x270, 0x271, 0x277, 0x232, 0x231, 0x27E, 0x80, 0x230, 0x37F, 0x133, 0x234,
     "Turbine_EPR_1", "Turbine_N1_1", "Turbine_N2_1"},
    {0x283, 0x284, 0x28A, 0x23C, 0x23B, 0x291, 0xA3, 0x23A, 0x380, 0x38A, 0x23E,
     "Turbine_EPR_2", "Turbine_N1_2", "Turbine_N2_2"},
};

// Host tanks by selector value 2..5: level token, capacity token.
inline constexpr uint32_t tanks[4][2] = {{0x123, 0x124}, {0x129, 0x12A}, {0x125, 0x126}, {0x12B, 0x12C}};
inline constexpr uint32_t total_fuel_token = 0x317;   // pounds
inline constexpr uint32_t fuel_weight_token = 0x132;
inline constexpr double full_level = 8388608.0;

// The models' constants.
inline constexpr struct {
    double starter_n2 = 26.0;          // N2 % the starter alone turns the engine to
    double light_off_n2 = 18.0;        // N2 % from which fuel lights the engine
    double flame_out_n2 = 10.0;        // a running engine below this goes out
    double idle_n2 = 62.0, max_n2 = 100.0;   // N2 % running, idle and full throttle
    double idle_n1 = 24.0, max_n1 = 100.0;   // N1 %
    double windmill_n1_ratio = 0.35;   // N1 / N2 while not running
    double spool_up_s = 5.0;           // first-order time constant, rising
    double spool_down_s = 8.0;         // falling
    double ambient_r = 518.67;         // 15 degrees C, Rankine
    double idle_egt_r = 1301.67;       // 450 degrees C
    double max_egt_r = 1571.67;        // 600 degrees C
    double egt_s = 4.0;                // EGT time constant
    double max_epr = 2.0;              // EPR at full N1
    double idle_flow_pph = 900.0, max_flow_pph = 6500.0;
    double oil_pressure_full = 5600.0; // at 100 % N2, host units
    double oil_temperature_rise_r = 126.0;   // running, over ambient (70 degrees C)
    double oil_temperature_s = 60.0;
    double gear_travel_s = 10.0;       // full travel, each leg
    double flap_rate_deg_s = 2.0;
    double spoiler_travel_s = 1.0;
    double hydraulic_rate_per_s = 0.5; // the simulator's pressure fraction, rising or falling
} constants;

// Flap handle detents (0..16384) and the flap angle each gives, degrees.
inline constexpr double flap_detents[] = {0, 1820, 6553, 9830, 13107, 16384};
inline constexpr double flap_angles[] = {0, 4, 10, 20, 32, 45};
inline constexpr uint32_t flap_handle_token = 0x148;
inline constexpr uint32_t flap_angle_tokens[] = {0x38B, 0x38C};
inline constexpr uint32_t gear_handle_token = 0x14B;
inline constexpr uint32_t gear_tokens[] = {0x14C, 0x14D, 0x14E};
inline constexpr uint32_t on_ground_token = 0x3C;
inline constexpr uint32_t spoiler_handle_token = 0x145;
inline constexpr uint32_t spoiler_tokens[] = {0x146, 0x147};
inline constexpr uint32_t hydraulic_pressure_token = 0x338;

}  // namespace qerolint::bench::aircraft_data
