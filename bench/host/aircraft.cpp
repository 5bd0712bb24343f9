#include "host/aircraft.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "flight/flight.h"
#include "host/aircraft_table.h"
#include "host/stand_in.h"

namespace qerolint::bench {
namespace {

using namespace aircraft_data;

double clamp(double value, double low, double high) { return std::min(std::max(value, low), high); }
bool finite(double value) { return std::isfinite(value); }

// The rules in table order within each event, sorted by event: the rules of
// one event are found by a binary search instead of a scan of the table.
constexpr auto rules_by_event = [] {
    std::array<uint16_t, std::size(key_rules)> order{};
    // An insertion sort: stable, and allowed in a constant expression.
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::size_t j = i;
        for (; j > 0 && key_rules[order[j - 1]].event > key_rules[i].event; --j) order[j] = order[j - 1];
        order[j] = static_cast<uint16_t>(i);
    }
    return order;
}();
static_assert(std::size(key_rules) <= UINT16_MAX);

struct RuleEvent {
    bool operator()(uint16_t rule, uint32_t event) const { return key_rules[rule].event < event; }
    bool operator()(uint32_t event, uint16_t rule) const { return event < key_rules[rule].event; }
};

// First-order lag toward the target over `seconds`.
double follow(double value, double target, double seconds, double time_constant) {
    if (!finite(value)) value = target;
    return target + (value - target) * std::exp(-seconds / time_constant);
}

// Linear travel toward the target at `rate` per second.
double travel(double value, double target, double seconds, double rate) {
    if (!finite(value)) return target;
    const double step = rate * seconds;
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

double wrap(double value, double low, double high) {
    const double span = high - low + 1;
    return low + std::fmod(std::fmod(value - low, span) + span, span);
}

uint32_t bcd_step(uint32_t code, const KeyRule& rule) {
    const uint32_t mask = (rule.digits == 2 ? 0xFFu : 0xFu) << rule.shift;
    const uint32_t field = (code & mask) >> rule.shift;
    int value = static_cast<int>(field & 0xF) + (rule.digits == 2 ? 10 * static_cast<int>(field >> 4) : 0);
    // A field that holds no valid value starts again at the bottom of its range.
    if ((field & 0xF) > 9 || (field >> 4) > 9 || value < rule.low || value > rule.high) value = rule.low;
    const int step = static_cast<int>(rule.value);
    if (std::abs(step) == 25) {
        // 25 kHz channels: the field holds tens of kHz, .x25 and .x75 written as 2 and 7.
        int khz = value * 10 + (value % 10 == 2 || value % 10 == 7 ? 5 : 0);
        khz = static_cast<int>(wrap(khz - khz % 25 + step, 0, 999));
        value = khz / 10;
    } else {
            // Fractions stay on their step: 0, 5, 10 ... for a step of 5.
        value -= (value - rule.low) % std::abs(step);
        value = static_cast<int>(wrap(value + step, rule.low, rule.high));
    }
    const uint32_t encoded = rule.digits == 2 ? static_cast<uint32_t>((value / 10) << 4 | value % 10)
                                              : static_cast<uint32_t>(value);
    return (code & ~mask) | (encoded << rule.shift);
}

double calc_step(double value, const KeyRule& rule) {
    const double place = rule.low / 10.0;
    if (!finite(value) || value < 0) value = 0;
    const double digit = std::fmod(std::floor(value / place + 1e-6), 10.0);
    const double next = wrap(digit + rule.value, 0, 9);
    return value + (next - digit) * place;
}

double flap_angle_for(double handle) {
    handle = clamp(finite(handle) ? handle : 0.0, flap_detents[0], flap_detents[std::size(flap_detents) - 1]);
    for (std::size_t i = 1; i < std::size(flap_detents); ++i)
        if (handle <= flap_detents[i])
            return flap_angles[i - 1] + (flap_angles[i] - flap_angles[i - 1]) * (handle - flap_detents[i - 1]) /
                                            (flap_detents[i] - flap_detents[i - 1]);
    return flap_angles[std::size(flap_angles) - 1];
}

double next_detent(double handle, double direction) {
    if (!finite(handle)) handle = 0.0;
    if (direction > 0) {
        for (const double detent : flap_detents)
            if (detent > handle + 0.5) return detent;
        return flap_detents[std::size(flap_detents) - 1];
    }
    for (std::size_t i = std::size(flap_detents); i-- > 0;)
        if (flap_detents[i] < handle - 0.5) return flap_detents[i];
    return flap_detents[0];
}

// The tank engine e draws from, or -1 with the selector off (or on no tank of ours).
int selected_tank(const Host& host, const EngineTokens& engine) {
    const double selector = host.token(engine.selector);
    if (!(selector >= 2 && selector <= 5)) return -1;
    return static_cast<int>(selector) - 2;
}

}  // namespace

Aircraft::Aircraft() = default;
Aircraft::~Aircraft() = default;

void Aircraft::fly(std::unique_ptr<flight::Flight> flight, Host& host) {
    flight_ = std::move(flight);
    if (flight_ != nullptr) flight_->rest(host);
}

void Aircraft::rest(Host& host) const {
    for (const TokenValue& entry : at_rest) host.model_token(entry.token, entry.value);
    for (const auto& entry : calc_at_rest) host.model_calculator(entry.expression, entry.value);
    for (const EngineTokens& engine : engines) {
        host.model_named(engine.epr_name, 1.0);
        host.model_named(engine.n1_name, 0.0);
        host.model_named(engine.n2_name, 0.0);
    }
    double pounds = 0.0;
    for (const auto& tank : tanks)
        pounds += host.token(tank[0]) / full_level * host.token(tank[1]) * host.token(fuel_weight_token);
    host.model_token(total_fuel_token, pounds);
}

bool Aircraft::key(Host& host, uint32_t event, uint32_t param) {
    const auto [first, last] = std::equal_range(rules_by_event.begin(), rules_by_event.end(), event, RuleEvent{});
    const bool known = first != last;
    for (auto rule_index = first; rule_index != last; ++rule_index) {
        const KeyRule& rule = key_rules[*rule_index];
        switch (rule.action) {
            case Action::toggle:
                if (rule.expression != nullptr)
                    host.model_calculator(rule.expression, host.calculator(rule.expression) != 0.0 ? 0.0 : 1.0);
                else
                    host.model_token(rule.token, host.token(rule.token) != 0.0 ? 0.0 : 1.0);
                break;
            case Action::set: host.model_token(rule.token, rule.value); break;
            case Action::set_param:
                host.model_token(rule.token, static_cast<double>(static_cast<int32_t>(param)) * rule.value);
                break;
            case Action::bcd_step: {
                const double code = host.token(rule.token);
                const uint32_t bits = finite(code) && code >= 0 && code <= 0xFFFF ? static_cast<uint32_t>(code) : 0;
                host.model_token(rule.token, bcd_step(bits, rule));
                break;
            }
            case Action::calc_step:
                host.model_calculator(rule.expression, calc_step(host.calculator(rule.expression), rule));
                break;
            case Action::starter: starter_[rule.token] = true; break;
            case Action::flap_step:
                host.model_token(flap_handle_token, next_detent(host.token(flap_handle_token), rule.value));
                break;
            case Action::hydraulic_failure: hydraulic_failed_ = !hydraulic_failed_; break;
            case Action::autopilot_target: autopilot_targets_[rule.token] = static_cast<int32_t>(param); break;
            case Action::none: break;
        }
    }
    return known;
}

void Aircraft::advance(Host& host, double seconds) {
    const auto& k = constants;
    // The simulator's own hydraulic system, whoever flies.
    host.model_token(hydraulic_pressure_token, travel(host.token(hydraulic_pressure_token), hydraulic_failed_ ? 0.0 : 1.0,
                                                      seconds, k.hydraulic_rate_per_s));
    if (flight_ != nullptr) {
        flight_->advance(host, seconds, {starter_, autopilot_targets_});
        starter_ = {};
        return;
    }
    const double weight = host.token(fuel_weight_token) > 0 ? host.token(fuel_weight_token) : 6.7;
    for (int e = 0; e < 2; ++e) {
        const EngineTokens& engine = engines[e];
        const int tank = selected_tank(host, engine);
        const bool fuel = host.token(engine.mixture) >= 0.5 && host.token(engine.valve) >= 0.5 && tank >= 0 &&
                          host.token(tanks[tank][0]) > 0.0 && host.token(engine.failed) != 1.0;
        double n2 = host.token(engine.n2);
        if (!finite(n2)) n2 = 0.0;
        if (!running_[e] && fuel && n2 >= k.light_off_n2) running_[e] = true;
        if (running_[e] && (!fuel || n2 < k.flame_out_n2)) running_[e] = false;

        const double throttle = clamp(std::fabs(host.token(engine.throttle) / 16384.0), 0.0, 1.0);
        double n2_target = starter_[e] ? k.starter_n2 : 0.0;
        if (running_[e]) n2_target = std::max(n2_target, k.idle_n2 + (k.max_n2 - k.idle_n2) * throttle);
        n2 = follow(n2, n2_target, seconds, n2_target > n2 ? k.spool_up_s : k.spool_down_s);
        const double n1_target =
            running_[e] && n2 >= k.idle_n2 * 0.9 ? k.idle_n1 + (k.max_n1 - k.idle_n1) * throttle : n2 * k.windmill_n1_ratio;
        double n1 = host.token(engine.n1);
        n1 = follow(finite(n1) ? n1 : 0.0, n1_target, seconds, n1_target > n1 ? k.spool_up_s : k.spool_down_s);

        const double egt_target = running_[e] ? k.idle_egt_r + (k.max_egt_r - k.idle_egt_r) * throttle : k.ambient_r;
        const double egt = follow(host.token(engine.egt), egt_target, seconds, k.egt_s);
        const double oil_target = k.ambient_r + (running_[e] ? k.oil_temperature_rise_r : 0.0);
        const double oil = follow(host.token(engine.oil_temperature), oil_target, seconds, k.oil_temperature_s);
        const double flow = running_[e] ? k.idle_flow_pph + (k.max_flow_pph - k.idle_flow_pph) * throttle : 0.0;
        const double epr =
            1.0 + (k.max_epr - 1.0) * clamp((n1 - k.idle_n1) / (k.max_n1 - k.idle_n1), 0.0, 1.0) * (running_[e] ? 1 : 0);

        host.model_token(engine.n2, n2);
        host.model_token(engine.n1, n1);
        host.model_token(engine.egt, egt);
        host.model_token(engine.oil_temperature, oil);
        host.model_token(engine.oil_pressure, k.oil_pressure_full * clamp(n2 / 100.0, 0.0, 1.0));
        host.model_token(engine.fuel_flow, flow);
        host.model_named(engine.epr_name, epr);
        host.model_named(engine.n1_name, n1 / 100.0);
        host.model_named(engine.n2_name, n2 / 100.0);

        if (flow > 0.0 && tank >= 0) {
            const double capacity = host.token(tanks[tank][1]);
            if (capacity > 0.0) {
                const double gallons = flow * seconds / 3600.0 / weight;
                host.model_token(tanks[tank][0], std::max(0.0, host.token(tanks[tank][0]) - gallons / capacity * full_level));
            }
        }
        starter_[e] = false;
    }
    double pounds = 0.0;
    for (const auto& tank : tanks) pounds += host.token(tank[0]) / full_level * host.token(tank[1]) * weight;
    host.model_token(total_fuel_token, pounds);

    // Gear: each leg travels to the handle; on the ground it does not fold.
    const bool on_ground = host.token(on_ground_token) == 1.0;
    const double gear_target = host.token(gear_handle_token) > 0.0 ? 16383.0 : 0.0;
    for (const uint32_t leg : gear_tokens) {
        const double position = host.token(leg);
        if (on_ground && gear_target < position) continue;
        host.model_token(leg, travel(position, gear_target, seconds, 16383.0 / k.gear_travel_s));
    }
    const double flap_target = flap_angle_for(host.token(flap_handle_token));
    for (const uint32_t flap : flap_angle_tokens)
        host.model_token(flap, travel(host.token(flap), flap_target, seconds, k.flap_rate_deg_s));
    const double spoiler_target = clamp(host.token(spoiler_handle_token), 0.0, 16383.0);
    for (const uint32_t spoiler : spoiler_tokens)
        host.model_token(spoiler, travel(host.token(spoiler), spoiler_target, seconds, 16383.0 / k.spoiler_travel_s));
}

std::string Aircraft::describe(const Host& host) const {
    constexpr double idle_share = 0.95;
    std::string text = flight_ != nullptr ? flight_->describe() + "; " : "";
    char part[96];
    for (int e = 0; e < 2; ++e) {
        const EngineTokens& engine = engines[e];
        const double n2 = host.token(engine.n2);
        // Flown by JSBSim, an engine runs from its idle N2 on.
        const bool running = flight_ != nullptr ? n2 >= idle_share * constants.idle_n2 : running_[e];
        if (running || n2 >= 0.5)
            std::snprintf(part, sizeof part, "engine %d %s N2 %.0f %%, N1 %.0f %%, EGT %.0f C; ", e + 1,
                          running ? "running," : "turning,", n2, host.token(engine.n1),
                          (host.token(engine.egt) - 491.67) / 1.8);
        else
            std::snprintf(part, sizeof part, "engine %d stopped; ", e + 1);
        text += part;
    }
    const double gear = host.token(gear_tokens[1]) / 16383.0 * 100.0;
    std::snprintf(part, sizeof part, "gear %s; flaps %.0f deg; parking brake %s",
                  gear >= 99.99 ? "down" : gear <= 0.01 ? "up" : (std::to_string(static_cast<int>(gear)) + " % down").c_str(),
                  host.token(flap_angle_tokens[0]), host.token(0x143) != 0.0 ? "set" : "off");
    text += part;
    if (host.token(0x67) == 1.0) {
        std::snprintf(part, sizeof part, "; autopilot on, heading %d, altitude %d ft, vertical speed %d ft/min",
                      autopilot_targets_[0], autopilot_targets_[1], autopilot_targets_[2]);
        text += part;
    }
    return text;
}

}  // namespace qerolint::bench
