/*
 * Turns a scenario's text into a numbered list of steps, each told with the window where its first
 * click lands. A "#:" line opens a step, and the next click line names the gauge by which its
 * window is found. The panel text is used in two ways: parsed for the windows and their gauges,
 * and scanned line by line for the titles.
 */
#include "view/cold_start_steps.h"

#include <sstream>

#include "host/module.h"
#include "host/panel_config.h"
#include "view/layout.h"

namespace qerolint::bench {
namespace {

std::string trimmed(std::string_view text) {
    // The '\r' is trimmed too, so that text with Windows line ends still matches the section
    // names.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

// [Window Titles] names the windows by section.
std::string title_of(const std::string& section, std::string_view panel) {
    std::istringstream in{std::string(panel)};
    std::string line;
    bool titles = false;
    while (std::getline(in, line)) {
        line = trimmed(line);
        // Any other section heading ends the titles. The '=' in the comparison keeps "Window1"
        // from matching "Window10=Fuel".
        if (!line.empty() && line[0] == '[') titles = line == "[Window Titles]";
        else if (titles && line.rfind(section + "=", 0) == 0) return trimmed(std::string_view(line).substr(section.size() + 1));
    }
    return section;
}

std::string window_of(const std::string& gauge, const PanelConfig& config, std::string_view panel) {
    std::size_t tab = 0;
    // tab counts only the numbered windows passed so far, which is what window_key_label expects.
    // The first window that places the gauge wins.
    for (const PanelWindow& window : config.windows) {
        const bool numbered = window_number(window) != 0;
        for (const PanelGauge& placed : window.gauges) {
            if (short_gauge_name(placed.name) != gauge) continue;
            const std::string title = "**" + title_of(window.section, panel) + "**";
            return numbered ? title + " (key " + window_key_label(tab) + ")" : title;
        }
        if (numbered) ++tab;
    }
    return "**(no window places " + gauge + ")**";
}

}  // namespace

std::vector<ColdStartStep> cold_start_steps(std::string_view scenario, std::string_view panel) {
    const PanelConfig config = parse_panel_config(panel);
    std::vector<ColdStartStep> steps;
    std::istringstream in{std::string(scenario)};
    std::string line;
    // Starts true so that clicks before the first "#:" line are passed over; steps.back() needs a
    // step to exist.
    bool placed = true;
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (line.rfind("#:", 0) == 0) {
            steps.push_back({"", trimmed(std::string_view(line).substr(2))});
            placed = false;
        } else if (!placed && line.rfind("click ", 0) == 0) {
            std::istringstream words(line.substr(6));
            std::string gauge;
            words >> gauge;
            steps.back().window = window_of(gauge, config, panel);
            placed = true;
        }
    }
    return steps;
}

std::string cold_start_list(const std::vector<ColdStartStep>& steps) {
    std::string list;
    for (std::size_t i = 0; i < steps.size(); ++i)
        list += std::to_string(i + 1) + ". " + (steps[i].window.empty() ? "" : steps[i].window + ": ") + steps[i].text + "\n";
    return list;
}

}  // namespace qerolint::bench
