#include "host/simulator_commands.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace qerolint::bench {
namespace {

constexpr int32_t any_low = std::numeric_limits<int32_t>::min();
constexpr int32_t any_high = std::numeric_limits<int32_t>::max();

constexpr SimulatorCommand plain(uint32_t event, const char* meaning) { return {event, 0, 0, false, meaning}; }
constexpr SimulatorCommand with(uint32_t event, int32_t low, int32_t high, const char* meaning) {
    return {event, low, high, false, meaning};
}
constexpr SimulatorCommand window(uint32_t event, const char* meaning) { return {event, 0, 0, true, meaning}; }

// Every command the cockpit sends, once, by event number. An event several
// systems send carries the union of their parameters.
constexpr SimulatorCommand commands[] = {
    plain(0x10002, "sent with 0x10355 when the main door is fully open"),
    plain(0x10020, "sent by the TADG while token 0x55 reads 50 or more either way"),
    plain(0x1003B, "flaps fully up (emergency lever)"),
    plain(0x10043, "flaps fully down (emergency lever)"),
    plain(0x1004C, "aileron centring"),
    plain(0x10064, "COM 1 whole MHz down"),
    plain(0x10065, "COM 1 whole MHz up"),
    plain(0x10066, "COM 1 fraction down"),
    plain(0x10067, "COM 1 fraction up"),
    plain(0x10068, "NAV 1 whole MHz down"),
    plain(0x10069, "NAV 1 whole MHz up"),
    plain(0x1006A, "NAV 1 fraction down"),
    plain(0x1006B, "NAV 1 fraction up"),
    plain(0x1006C, "NAV 2 whole MHz down"),
    plain(0x1006D, "NAV 2 whole MHz up"),
    plain(0x1006E, "NAV 2 fraction down"),
    plain(0x1006F, "NAV 2 fraction up"),
    plain(0x10070, "ADF 1 100 kHz up"),
    plain(0x10071, "ADF 1 10 kHz up"),
    plain(0x10072, "ADF 1 1 kHz up"),
    plain(0x10073, "transponder thousands up"),
    plain(0x10074, "transponder hundreds up"),
    plain(0x10075, "transponder tens up"),
    plain(0x10076, "transponder units up"),
    plain(0x10079, "clock setting, upper left"),
    plain(0x1007A, "clock setting, upper right"),
    plain(0x1007B, "clock setting, lower left"),
    plain(0x1007C, "clock setting, lower right"),
    plain(0x10082, "ADF 1 100 kHz down"),
    plain(0x10083, "ADF 1 10 kHz down"),
    plain(0x10084, "ADF 1 1 kHz down"),
    plain(0x10099, "rudder centring"),
    with(0x1009E, 0, any_high, "set elevator position (0, or the autopilot's ground command from 3000)"),
    with(0x1009F, -8000, 8000, "set aileron position"),
    with(0x100A0, -12100, 12100, "set rudder position"),
    with(0x100B4, 0, 360, "set NAV1 course, degrees (360 is north)"),
    plain(0x100BE, "host altitude hold"),
    plain(0x100D8, "toggle the parking brake"),
    plain(0x100DE, "flap handle one step toward extension"),
    plain(0x100DF, "flap handle one step toward retraction"),
    with(0x100FA, 7000, 7000, "spoilers to position 7000"),
    plain(0x100FF, "disengage the host autopilot"),
    plain(0x10100, "engage the host autopilot"),
    plain(0x1010D, "host localizer hold on"),
    plain(0x1010F, "host heading hold on"),
    plain(0x10111, "host wing leveler on"),
    plain(0x10113, "host NAV hold on"),
    plain(0x10115, "host localizer hold off"),
    plain(0x10116, "host approach hold off"),
    plain(0x10117, "host heading hold off"),
    plain(0x10119, "host wing leveler off"),
    plain(0x1011B, "host NAV hold off"),
    with(0x1011C, 0, 16384, "set engine 1 throttle"),
    with(0x1011D, 0, 16384, "set engine 2 throttle"),
    plain(0x10128, "NAV 1 identifier audio off"),
    plain(0x10129, "NAV 2 identifier audio off"),
    plain(0x1012C, "ADF identifier audio off"),
    plain(0x1012D, "NAV 1 identifier audio on"),
    plain(0x10131, "ADF identifier audio on"),
    plain(0x101A3, "engine 1 tank selector off"),
    plain(0x101A5, "engine 1 tank selector to host tank 2"),
    plain(0x101A6, "engine 1 tank selector to host tank 3"),
    plain(0x101A7, "engine 1 tank selector to host tank 4"),
    plain(0x101A8, "engine 1 tank selector to host tank 5"),
    plain(0x101AB, "engine 1 throttle to full"),
    plain(0x101AF, "engine 1 throttle to idle"),
    plain(0x101B0, "engine 2 throttle to full"),
    plain(0x101B4, "engine 2 throttle to idle"),
    plain(0x101BF, "engine 1 mixture full rich"),
    plain(0x101C3, "engine 1 mixture to cut-off"),
    plain(0x101C4, "engine 2 mixture full rich"),
    plain(0x101C8, "engine 2 mixture to cut-off"),
    with(0x101F4, any_low, any_high, "set the host vertical speed target, ft/min"),
    with(0x101F5, 125, 125, "cold preset"),
    with(0x101F8, 738 * 16, 1054 * 16, "set the altimeter, sixteenths of a millibar"),
    with(0x101FA, 0, 360, "set the host heading bug, degrees"),
    plain(0x10205, "light of token 0xB off"),
    plain(0x10208, "panel lights on"),
    plain(0x10209, "panel lights off"),
    plain(0x1020B, "landing lights on"),
    plain(0x1020C, "landing lights off"),
    plain(0x10210, "spoilers fully out"),
    plain(0x10211, "spoilers in"),
    plain(0x10218, "pitot heat on"),
    plain(0x10219, "pitot heat off"),
    plain(0x1021F, "gear up"),
    plain(0x10220, "gear down"),
    plain(0x1022E, "last event of the autopilot disengage sequence"),
    with(0x1024C, any_low, any_high, "set the host altitude target, ft"),
    plain(0x102BF, "toggle the anticollision light"),
    plain(0x102C0, "toggle the taxi light"),
    plain(0x102C1, "toggle the host switch of token 0x16C"),
    plain(0x102C2, "toggle the host switch of token 0x16B"),
    plain(0x102F5, "toggle the host switch of token 0x2E4"),
    plain(0x102FC, "engine 1 starter"),
    plain(0x102FD, "engine 2 starter"),
    plain(0x10305, "toggle the host's hydraulic failure"),
    plain(0x10306, "brake event of the brake-loss logic"),
    with(0x10309, 0, 1, "engine 1 failure"),
    with(0x1030A, 0, 1, "engine 2 failure"),
    plain(0x10321, "toggle the structural de-ice"),
    plain(0x1033B, "toggle the host switch of token 0x235"),
    plain(0x1033C, "toggle the host switch of token 0x23F"),
    plain(0x10348, "toggle the light of token 0x26C"),
    plain(0x10349, "toggle the light of token 0x26E"),
    plain(0x1034A, "toggle the wing light"),
    plain(0x1034B, "toggle the navigation light"),
    plain(0x10355, "main door, sent when it is fully open"),
    plain(0x10384, "COM 2 whole MHz down"),
    plain(0x10385, "COM 2 whole MHz up"),
    plain(0x10386, "COM 2 fraction down"),
    plain(0x10388, "COM 2 fraction up"),
    plain(0x10397, "transponder thousands down"),
    plain(0x10398, "transponder hundreds down"),
    plain(0x10399, "transponder tens down"),
    plain(0x1039A, "transponder units down"),
    plain(0x1039D, "ADF 1 tenths down"),
    plain(0x1039E, "ADF 1 tenths up"),
    plain(0x1039F, "COM 1 transmits"),
    plain(0x103A0, "COM 2 transmits"),
    plain(0x103A1, "toggle receive on both COMs"),
    with(0x103AE, 0, 1, "marker audio on (1) or off (0)"),
    with(0x103B8, 0, 1, "engine anti-ice on (1) or off (0)"),
    plain(0x103BE, "toggle the engine 1 fuel valve"),
    plain(0x103BF, "toggle the engine 2 fuel valve"),
    window(0x103CA, "toggle a panel window"),
    window(0x103CB, "open a panel window"),
    window(0x103CC, "close a panel window"),
    plain(0x103D1, "compass, first click"),
    plain(0x103D2, "compass, second click"),
    plain(0x103D4, "engine 2 tank selector off"),
    plain(0x103D6, "engine 2 tank selector to host tank 2"),
    plain(0x103D7, "engine 2 tank selector to host tank 3"),
    plain(0x103D8, "engine 2 tank selector to host tank 4"),
    plain(0x103D9, "engine 2 tank selector to host tank 5"),
    plain(0x103F0, "ADF 2 100 kHz up"),
    plain(0x103F1, "ADF 2 10 kHz up"),
    plain(0x103F2, "ADF 2 1 kHz up"),
    plain(0x103F4, "ADF 2 100 kHz down"),
    plain(0x103F5, "ADF 2 10 kHz down"),
    plain(0x103F6, "ADF 2 1 kHz down"),
    plain(0x103FA, "ADF 2 tenths up"),
    plain(0x103FB, "ADF 2 tenths down"),
    plain(0x10413, "toggle the cabin light"),
};

constexpr bool sorted_and_unique() {
    for (std::size_t i = 1; i < std::size(commands); ++i)
        if (commands[i - 1].event >= commands[i].event) return false;
    return true;
}
static_assert(sorted_and_unique(), "keep the commands sorted by event, each once");

constexpr uint32_t windows[] = {10030, 10040, 10045, 10050, 10055, 10060, 10070, 10080, 10090,
                                10100, 10110, 10120, 10140, 10150, 10160, 10510, 10520};

}  // namespace

std::span<const SimulatorCommand> simulator_commands() { return commands; }

const SimulatorCommand* find_simulator_command(uint32_t event) {
    const auto found = std::lower_bound(std::begin(commands), std::end(commands), event,
                                        [](const SimulatorCommand& c, uint32_t e) { return c.event < e; });
    return found != std::end(commands) && found->event == event ? &*found : nullptr;
}

std::span<const uint32_t> module_windows() { return windows; }

bool is_module_window(uint32_t window) {
    return std::binary_search(std::begin(windows), std::end(windows), window);
}

}  // namespace qerolint::bench
