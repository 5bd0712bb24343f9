// The viewer's set-up: the scenario it runs when given none, and the screen
// layout, from the panel configuration's windows or, for a scenario that
// places only a few gauges, from those gauges in a grid.
#pragma once

#include <string>

#include "host/runner.h"
#include "view/layout.h"
#include "view/session.h"

namespace qerolint::bench {

// Places the panel (and the stand-in aircraft when asked) and starts.
std::string default_view_scenario(const ViewOptions& options);

// Turns the stand-in aircraft on before the module starts, when asked for,
// and keeps what the frames' value callbacks return.
class ViewStarter : public Observer {
public:
    ViewStarter(const ViewOptions& options, std::vector<std::vector<double>>* values)
        : options_(options), values_(values) {}
    void before(const Command& command, Host& host) override;

private:
    const ViewOptions& options_;
    std::vector<std::vector<double>>* values_;   // where the frames leave their values
};

bool build_layout(const Host& host, const ViewOptions& options, ScreenLayout& layout, std::string& error);

// The size of a gauge's background in pixels, as far as the module tells it.
void natural_size(const GaugeInfo& gauge, int32_t& width, int32_t& height);
// The pictures' size when they are known, else the module's.
void natural_size(const ViewOptions& options, const GaugeInfo& gauge, int index, int32_t& width, int32_t& height);

}  // namespace qerolint::bench
