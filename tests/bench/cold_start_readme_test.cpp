// The README's cold start is the list that tests/scenarios/cold_start_by_mouse.scn
// performs: each `#: TEXT` line of the scenario is one step, shown with the
// window (and its key) that places the gauge the step clicks first. The
// scenario itself runs with the others and checks that both engines run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/module.h"
#include "host/panel_config.h"
#include "view/layout.h"

namespace qerolint::bench {
namespace {

constexpr const char* list_begin =
    "<!-- The cold start, made from tests/scenarios/cold_start_by_mouse.scn: "
    "QEROLINT_WRITE_README=1 ctest -R ColdStartReadme rewrites it -->\n";
constexpr const char* list_end = "<!-- end of the cold start -->\n";

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string trimmed(std::string text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Where each gauge is: its window's title and key, "Main panel" alone for the always-shown one.
std::string window_of(const std::string& gauge, const std::string& panel) {
    const PanelConfig config = parse_panel_config(panel);
    std::string line;
    std::size_t tab = 0;
    for (const PanelWindow& window : config.windows) {
        const bool numbered = window_number(window) != 0;
        for (const PanelGauge& placed : window.gauges) {
            if (short_gauge_name(placed.name) != gauge) continue;
            std::string title = window.section;
            // [Window Titles] names the windows by section.
            std::istringstream in(panel);
            bool titles = false;
            while (std::getline(in, line)) {
                line = trimmed(line);
                if (!line.empty() && line[0] == '[') titles = line == "[Window Titles]";
                else if (titles && line.rfind(window.section + "=", 0) == 0) title = trimmed(line.substr(window.section.size() + 1));
            }
            return numbered ? "**" + title + "** (key " + window_key_label(tab) + ")" : "**" + title + "**";
        }
        if (numbered) ++tab;
    }
    return "**(no window places " + gauge + ")**";
}

std::string list_from_scenario(const std::string& scenario, const std::string& panel) {
    std::istringstream in(scenario);
    std::string line, list, legend;
    int step = 0;
    bool placed = true;
    auto finish = [&](const std::string& where) {
        if (legend.empty()) return;
        list += std::to_string(++step) + ". " + (where.empty() ? "" : where + ": ") + legend + "\n";
        legend.clear();
    };
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (line.rfind("#:", 0) == 0) {
            finish("");
            legend = trimmed(line.substr(2));
            placed = false;
        } else if (!placed && line.rfind("click ", 0) == 0) {
            std::istringstream words(line.substr(6));
            std::string gauge;
            words >> gauge;
            finish(window_of(gauge, panel));
            placed = true;
        }
    }
    finish("");
    return list;
}

TEST(ColdStartReadme, ListsTheStepsTheScenarioClicks) {
    const std::string readme_path = std::string(QEROLINT_SOURCE_DIR) + "/README.md";
    const std::string scenario = read(std::string(QEROLINT_SOURCE_DIR) + "/tests/scenarios/cold_start_by_mouse.scn");
    ASSERT_FALSE(scenario.empty());
    const std::string expected = list_from_scenario(scenario, std::string(project_panel_config()));
    EXPECT_NE(expected.find("COLD START"), std::string::npos);
    EXPECT_NE(expected.find("ground power"), std::string::npos);   // the step the starters cannot do without

    std::string readme = read(readme_path);
    const std::size_t begin = readme.find(list_begin);
    const std::size_t end = readme.find(list_end, begin == std::string::npos ? 0 : begin);
    ASSERT_NE(begin, std::string::npos) << "README.md has no cold start list";
    ASSERT_NE(end, std::string::npos) << "README.md's cold start list has no end";
    const std::size_t from = begin + std::string(list_begin).size();
    const std::string shown = readme.substr(from, end - from);
    if (shown != expected && std::getenv("QEROLINT_WRITE_README") != nullptr) {
        readme.replace(from, end - from, expected);
        std::ofstream(readme_path, std::ios::binary) << readme;
        return;
    }
    EXPECT_EQ(shown, expected) << "README.md's cold start should read:\n" << expected;
}

}  // namespace
}  // namespace qerolint::bench
