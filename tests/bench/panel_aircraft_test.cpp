// The panel configuration reader, the shipped panel.cfg against the gauge
// table, and the stand-in aircraft's table against the commands the module sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "frame/gauge_table.def"
#include "host/aircraft_table.h"
#include "host/panel_config.h"
#include "host/simulator_commands.h"

namespace qerolint::bench {
namespace {

// Ties together three tables that have to agree. The first two tests give the configuration reader
// small texts, good and bad, and check the parsed windows or the first error. The next reads the
// shipped panel file and holds it against the name strings built from the gauge table, in both
// directions. The last walks the simulator commands and looks for a matching rule in the
// aircraft's data.
TEST(PanelConfig, ReadsWindowsAndGaugesInNumberOrder) {
    const PanelConfig config = parse_panel_config(
        "// comment\n[Window Titles]\nWindow00=Main\n\n"
        "[Window00]\r\nsize_mm=640,480\nident=MAIN_PANEL\n"
        "gauge01=qerolint!orvalden b_dl7w, 10, 20, 30, 40  // trailing comment\n"
        "gauge00=a, 1, 2\n"
        "[WINDOW01]\nIdent=10030\nSIZE_MM=100, 50\ngauge00=qerolint!x y,0,0,5\n"
        "[Default View]\nX=0\n");
    ASSERT_TRUE(config.errors.empty()) << config.errors.front();
    ASSERT_EQ(config.windows.size(), 2u);
    const PanelWindow& main = config.windows[0];
    EXPECT_EQ(main.ident, "MAIN_PANEL");
    EXPECT_EQ(window_number(main), 0u);
    EXPECT_EQ(main.width, 640);
    EXPECT_EQ(main.height, 480);
    ASSERT_EQ(main.gauges.size(), 2u);
    // gauge00 stands after gauge01 in the text, yet comes first: the order follows the number in
    // the key.
    EXPECT_EQ(main.gauges[0].name, "a");
    EXPECT_EQ(main.gauges[0].file, "");
    // A size left out reads as 0, not as an error.
    EXPECT_EQ(main.gauges[0].width, 0);
    EXPECT_EQ(main.gauges[1].file, "qerolint");
    EXPECT_EQ(main.gauges[1].name, "orvalden b_dl7w");
    EXPECT_EQ(main.gauges[1].x, 10);
    EXPECT_EQ(main.gauges[1].height, 40);
    // Lines count from 1 and include comments and blank lines, which makes gauge01 the eighth.
    EXPECT_EQ(main.gauges[1].line, 8);
    EXPECT_EQ(window_number(config.windows[1]), 10030u);
    EXPECT_EQ(config.windows[1].gauges.at(0).name, "x y");
    EXPECT_EQ(config.windows[1].gauges.at(0).width, 5);
}

TEST(PanelConfig, ReportsBadEntriesWithTheirLines) {
    // Each expected text begins with the line to blame: the second of two duplicates, but the
    // section's own line when its ident is missing.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"[Window00]\nident=1\ngauge00=a, 1\n", "3: a gauge entry"},
        {"[Window00]\nident=1\ngauge00=a, 1, y\n", "3: a gauge entry"},
        {"[Window00]\nident=1\ngauge00=a, 1, 2, -5\n", "3: a gauge entry"},
        {"[Window00]\nident=1\ngauge00=, 1, 2\n", "3: a gauge entry"},
        {"[Window00]\nident=1\ngauge00=a,1,2\ngauge00=b,1,2\n", "4: gauge00 given twice"},
        {"[Window00]\ngauge00=a,1,2\n", "1: [Window00] has no ident"},
        {"[Window00]\nident=1\n[window00]\nident=2\n", "3: section [window00] given twice"},
        {"[Window00\n", "1: unterminated"},
        {"[Window00]\nident=1\nsize_mm=10\n", "3: size_mm needs"},
        {"[Window00]\nident=1\njunk\n", "3: expected KEY=VALUE"},
    };
    for (const auto& c : cases) {
        const PanelConfig config = parse_panel_config(c.text);
        ASSERT_FALSE(config.errors.empty()) << c.text;
        // rfind with position 0 matches only at the start, so this tests for a prefix and leaves
        // the rest of the message free.
        EXPECT_EQ(config.errors.front().rfind(c.error, 0), 0u) << c.text << " gave " << config.errors.front();
    }
}

// Expands the gauge table into map entries. The style picks the STYLE_ macro by token pasting, so
// a gauge foo of style suffixed is entered as "orvalden foo_dl7w" and one of style bare as "foo".
// Two gauges with the same string would fall into one entry.
std::map<std::string, std::string> gauge_name_strings() {
    std::map<std::string, std::string> names;   // name string -> gauge
#define STYLE_suffixed(name) "orvalden " #name "_dl7w"
#define STYLE_unsuffixed(name) "orvalden " #name
#define STYLE_bare(name) #name
#define GAUGE(index, name, style, width) names[STYLE_##style(name)] = #name;
    QEROLINT_GAUGE_TABLE(GAUGE)
#undef GAUGE
    return names;
}

TEST(ShippedPanel, PlacesEveryGaugeOnceByAnExistingNameString) {
    std::ifstream file(QEROLINT_PANEL_CFG);
    ASSERT_TRUE(file) << QEROLINT_PANEL_CFG;
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), project_panel_config()) << "the bench carries an old copy";
    const PanelConfig config = parse_panel_config(text.str());
    ASSERT_TRUE(config.errors.empty()) << config.errors.front();

    const std::map<std::string, std::string> names = gauge_name_strings();
    // Also catches two gauges sharing a name string, since the map would then come out smaller. A
    // gauge added to the table must raise this number.
    ASSERT_EQ(names.size(), 222u);
    std::map<std::string, int> placed;
    std::set<uint32_t> windows;
    for (const PanelWindow& window : config.windows) {
        windows.insert(window_number(window));
        for (const PanelGauge& gauge : window.gauges) {
            EXPECT_EQ(gauge.file, "qerolint") << gauge.name;
            EXPECT_TRUE(names.count(gauge.name)) << "line " << gauge.line << ": no gauge is called '" << gauge.name << "'";
            EXPECT_GT(gauge.width, 0) << gauge.name;
            // Touching the edge is allowed: x 500 with width 140 just fits a window 640 wide.
            EXPECT_LE(gauge.x + gauge.width, window.width) << gauge.name << " runs out of " << window.section;
            EXPECT_LE(gauge.y + gauge.height, window.height) << gauge.name << " runs out of " << window.section;
            ++placed[gauge.name];
        }
    }
    // Goes through the table, not the file, so a gauge that was never placed turns up as 0 and one
    // placed twice as 2.
    for (const auto& [name, gauge] : names) EXPECT_EQ(placed[name], 1) << gauge << " (" << name << ")";
    for (const uint32_t window : module_windows()) EXPECT_TRUE(windows.count(window)) << "no section for window " << window;
}

TEST(StandInAircraft, KnowsEveryCommandTheModuleSends) {
    // Checks one direction only: a rule in the aircraft that no command uses passes unnoticed.
    for (const SimulatorCommand& command : simulator_commands()) {
        if (command.window) continue;   // the host's own window handling
        const bool known = std::any_of(std::begin(aircraft_data::key_rules), std::end(aircraft_data::key_rules),
                                       [&](const aircraft_data::KeyRule& rule) { return rule.event == command.event; });
        EXPECT_TRUE(known) << std::hex << "0x" << command.event << " (" << command.meaning << ")";
    }
}

}  // namespace
}  // namespace qerolint::bench
