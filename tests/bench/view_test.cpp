// The viewer's host side: where a screen point lands on which gauge, and what
// the mouse does to the real module through its areas, without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "view/layout.h"
#include "view/session.h"

namespace qerolint::bench {
namespace {

ViewWindow two_gauge_window() {
    ViewWindow window;
    window.width = 200;
    window.height = 100;
    window.screen = {10, 20, 400, 200};   // drawn twice its size
    window.gauges = {{3, {0, 0, 100, 100}, 50, 50},     // drawn twice its background's size
                     {7, {50, 0, 50, 50}, 50, 50}};    // over the first one's right half
    return window;
}

TEST(ViewLayout, ScreenPointsReachTheGaugesOwnPixels) {
    const ViewWindow window = two_gauge_window();
    struct Case {
        double x, y;
        int gauge;
        int32_t gx, gy;
    } cases[] = {
        {10, 20, 3, 0, 0},          // the window's corner
        {10 + 99, 20 + 199, 3, 24, 49},
        {10 + 100, 20, 7, 0, 0},    // the later gauge covers the earlier
        {10 + 199, 20 + 99, 7, 49, 49},
        {10 + 100, 20 + 100, 3, 25, 25},   // below the later gauge: the earlier again
    };
    for (const Case& c : cases) {
        const GaugePoint point = gauge_at(window, c.x, c.y);
        EXPECT_EQ(point.gauge, c.gauge) << c.x << "," << c.y;
        EXPECT_EQ(point.x, c.gx) << c.x << "," << c.y;
        EXPECT_EQ(point.y, c.gy) << c.x << "," << c.y;
    }
    EXPECT_EQ(gauge_at(window, 9.5, 30).gauge, -1);
    EXPECT_EQ(gauge_at(window, 10 + 250, 20 + 150).gauge, -1);   // in the window, on no gauge
    EXPECT_EQ(gauge_at(window, 410, 30).gauge, -1);
}

TEST(ViewLayout, WindowsFitTheScreenWhereTheirPositionPutsThem) {
    ScreenLayout layout;
    layout.windows.resize(4);
    layout.windows[0].width = 1000, layout.windows[0].height = 800;
    layout.windows[1].width = 2000, layout.windows[1].height = 200, layout.windows[1].position = 4;
    layout.windows[2].width = 100, layout.windows[2].height = 50, layout.windows[2].position = 0;
    layout.windows[3].width = 100, layout.windows[3].height = 50, layout.windows[3].position = 8;
    arrange_windows(layout);
    EXPECT_EQ(layout.width, 1000);
    EXPECT_EQ(layout.height, 800);
    const ViewRect wide = layout.windows[1].screen;   // halved to fit, centred
    EXPECT_EQ(wide.width, 1000);
    EXPECT_EQ(wide.height, 100);
    EXPECT_EQ(wide.x, 0);
    EXPECT_EQ(wide.y, 350);
    EXPECT_EQ(layout.windows[2].screen.x, 0);   // never enlarged
    EXPECT_EQ(layout.windows[2].screen.y, 0);
    EXPECT_EQ(layout.windows[2].screen.width, 100);
    EXPECT_EQ(layout.windows[3].screen.x, 900);
    EXPECT_EQ(layout.windows[3].screen.y, 750);
}

int32_t handled(const Point*, uint32_t) { return 0; }

TEST(ViewLayout, TheAreaUnderThePointIsTheFirstThatTakesTheButton) {
    MouseArea areas[] = {
        {area_list_open, 0, 0, 0, 0, cursor_none, 0, 0, 0, {nullptr}, nullptr},
        {area_tooltip, 0, 0, 0, 0, cursor_none, 0, 0, 0, {nullptr}, nullptr},
        {area_clickable, 0, 0, 10, 10, cursor_up, 0, mouse_move, 0, {handled}, nullptr},
        {area_clickable, 0, 0, 20, 20, cursor_hand, 0, mouse_left, 0, {handled}, nullptr},
        {area_list_close, 0, 0, 0, 0, cursor_none, 0, 0, 0, {nullptr}, nullptr},
    };
    areas[1].tooltip_text = "a tip";
    GaugeDescriptor gauge{};
    gauge.mouse_areas = areas;
    EXPECT_EQ(area_at(gauge, 5, 5, 0), &areas[2]);   // the cursor: whatever lies on top
    EXPECT_EQ(area_at(gauge, 5, 5, mouse_left), &areas[3]);
    EXPECT_EQ(area_at(gauge, 19, 19, mouse_left), &areas[3]);
    EXPECT_EQ(area_at(gauge, 20, 19, mouse_left), nullptr);
    EXPECT_EQ(area_at(gauge, 5, 5, mouse_right), nullptr);
    EXPECT_STREQ(gauge_tooltip(gauge), "a tip");
}

// The real module, set up by a scenario, then driven by the mouse.
class ViewSessionTest : public ::testing::Test {
protected:
    std::unique_ptr<ViewSession> open_with(const std::string& scenario) {
        // ctest runs each test in its own process, side by side: the file is theirs alone
        const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                           ("view_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".scn");
        std::ofstream(path) << scenario;
        ViewOptions options;
        options.module_path = QEROLINT_MODULE_PATH;
        options.scenario_path = path.string();
        auto session = std::make_unique<ViewSession>(options);
        std::ostringstream out;
        const bool opened = session->open(out);
        std::filesystem::remove(path);
        EXPECT_TRUE(opened) << out.str();
        return opened ? std::move(session) : nullptr;
    }

    // The project's panel placed and started, as `view` does without a scenario.
    static std::unique_ptr<ViewSession> open_panel() {
        ViewOptions options;
        options.module_path = QEROLINT_MODULE_PATH;
        auto session = std::make_unique<ViewSession>(options);
        std::ostringstream out;
        const bool opened = session->open(out);
        EXPECT_TRUE(opened) << out.str();
        return opened ? std::move(session) : nullptr;
    }

    // A screen point at pixel (x, y) of the gauge, wherever the layout put it.
    static std::pair<double, double> at(ViewSession& session, const std::string& gauge, int x, int y) {
        const int index = session.host().module().find_gauge(gauge);
        for (const ViewWindow* window : session.shown_windows())
            for (const ViewGauge& placed : window->gauges)
                if (placed.gauge == index) {
                    const double sx = static_cast<double>(window->screen.width) / window->width;
                    const double sy = static_cast<double>(window->screen.height) / window->height;
                    const double gx = static_cast<double>(placed.box.width) / placed.natural_width;
                    const double gy = static_cast<double>(placed.box.height) / placed.natural_height;
                    return {window->screen.x + (placed.box.x + (x + 0.5) * gx) * sx,
                            window->screen.y + (placed.box.y + (y + 0.5) * gy) * sy};
                }
        ADD_FAILURE() << gauge << " is not shown";
        return {-1, -1};
    }

    static double var(ViewSession& session, const char* name) {
        const QerolintStateEntry* entry = session.host().module().find_variable(name);
        EXPECT_NE(entry, nullptr) << name;
        return entry != nullptr ? read_variable(*entry) : -1;
    }
};

TEST_F(ViewSessionTest, AClickReachesTheSwitchAndItsSoundIsMixed) {
    auto session = open_with("place toggle_pan_tadg elec_mas_sw setalt\nstart\nframe 2\n");
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->failed_expectations(), 0);
    EXPECT_EQ(var(*session, "master_sw_pos"), 2);

    const auto [x, y] = at(*session, "elec_mas_sw", 30, 20);   // OFF
    session->mouse_down(x, y, Press::right);                  // the area takes no right click
    std::vector<float> sound;
    session->frame(&sound);
    EXPECT_EQ(var(*session, "master_sw_pos"), 2);
    session->mouse_down(x, y, Press::left);
    session->mouse_up();
    sound.clear();
    session->frame(&sound);
    EXPECT_EQ(var(*session, "master_sw_pos"), 0);
    EXPECT_NEAR(sound.size(), 44100 / 18.2, 1.0);
    float loudest = 0.0f;
    for (const float s : sound) loudest = std::max(loudest, std::fabs(s));
    EXPECT_GT(loudest, 0.01f) << "the switch's click is heard";
}

TEST_F(ViewSessionTest, AHeldPressRepeatsOnceAFrameOnAreasThatAskForIt) {
    auto session = open_with("place setalt\nvar alt_preselect_ft = 1000\nframe\n");
    ASSERT_NE(session, nullptr);
    const auto [x, y] = at(*session, "setalt", 160, 5);   // up by 10, repeating
    session->mouse_down(x, y, Press::left);
    for (int i = 0; i < 3; ++i) session->frame(nullptr);
    EXPECT_EQ(var(*session, "alt_preselect_ft"), 1030);
    session->mouse_up();
    session->frame(nullptr);
    session->frame(nullptr);
    EXPECT_EQ(var(*session, "alt_preselect_ft"), 1030);
}

TEST_F(ViewSessionTest, APanelWindowOpensOnTopAndTakesTheMouse) {
    ViewOptions options;
    options.module_path = QEROLINT_MODULE_PATH;   // no scenario: the project's panel, placed and started
    ViewSession session(options);
    std::ostringstream out;
    ASSERT_TRUE(session.open(out)) << out.str();
    const auto& windows = session.layout().windows;
    ASSERT_GE(windows.size(), 2u);
    EXPECT_EQ(windows.front().number, 0u);   // the main panel is the screen
    const int master = session.host().module().find_gauge("elec_mas_sw");
    std::size_t holder = windows.size();
    for (std::size_t w = 0; w < windows.size(); ++w)
        for (const ViewGauge& g : windows[w].gauges)
            if (g.gauge == master) holder = w;
    ASSERT_LT(holder, windows.size());
    ASSERT_NE(windows[holder].number, 0u);
    if (session.window_shown(holder)) session.toggle_window(holder);
    ASSERT_FALSE(session.window_shown(holder));

    session.toggle_window(holder);
    EXPECT_TRUE(session.host().window_open(windows[holder].number));
    EXPECT_EQ(session.shown_windows().back(), &windows[holder]);   // on top of everything
    const auto [x, y] = at(session, "elec_mas_sw", 30, 20);        // OFF
    EXPECT_EQ(session.gauge_at_screen(x, y).gauge, master);
    session.mouse_down(x, y, Press::left);
    session.mouse_up();
    session.frame(nullptr);
    EXPECT_EQ(var(session, "master_sw_pos"), 0);

    // The frame's start-up sequence may have opened windows over it: pressed, it comes up first.
    if (session.window_covered(holder)) {
        session.toggle_window(holder);
        EXPECT_TRUE(session.host().window_open(windows[holder].number));
        EXPECT_EQ(session.shown_windows().back(), &windows[holder]);
    }
    session.toggle_window(holder);
    EXPECT_FALSE(session.host().window_open(windows[holder].number));
    EXPECT_NE(session.gauge_at_screen(x, y).gauge, master);
}

// Every window of the project's panel alone on the screen: each gauge with an
// area takes the mouse at some point of its areas, whatever lies over it
// without areas there (the night overlays cover the main panel and the autopilot).
TEST_F(ViewSessionTest, EveryGaugeOnEveryWindowTakesItsClicks) {
    const auto opened = open_panel();
    ASSERT_NE(opened, nullptr);
    ViewSession& session = *opened;
    const Host& host = session.host();
    auto& windows = session.layout().windows;
    std::vector<std::string> unreachable;
    std::size_t tried = 0;
    for (std::size_t w = 0; w < windows.size(); ++w) {
        for (std::size_t other = 0; other < windows.size(); ++other)
            if (session.window_shown(other) != (other == w || windows[other].number == 0)) session.press_window(other);
        if (!session.window_shown(w)) session.press_window(w);
        for (const ViewGauge& placed : windows[w].gauges) {
            const GaugeInfo& gauge = host.module().gauges()[placed.gauge];
            bool any = false, reached = false;
            for (const MouseArea* area : gauge.areas) {
                if (area->kind != area_clickable || area->width <= 0 || area->height <= 0) continue;
                any = true;
                const uint32_t button = (area->flags & mouse_left) != 0 ? mouse_left : (area->flags & mouse_right) != 0 ? mouse_right : mouse_move;
                // Its centre and its four corners, a pixel in.
                const int32_t xs[] = {area->x + area->width / 2, area->x + 1, area->x + area->width - 2};
                const int32_t ys[] = {area->y + area->height / 2, area->y + 1, area->y + area->height - 2};
                for (const int32_t gx : xs)
                    for (const int32_t gy : ys) {
                        const double sx = static_cast<double>(windows[w].screen.width) / windows[w].width;
                        const double sy = static_cast<double>(windows[w].screen.height) / windows[w].height;
                        const double x = windows[w].screen.x + (placed.box.x + (gx + 0.5) * placed.box.width / placed.natural_width) * sx;
                        const double y = windows[w].screen.y + (placed.box.y + (gy + 0.5) * placed.box.height / placed.natural_height) * sy;
                        if (session.route(x, y, button).gauge == placed.gauge) reached = true;
                    }
            }
            if (!any) continue;
            ++tried;
            if (!reached) unreachable.push_back(windows[w].title + ": " + gauge.short_name);
        }
    }
    EXPECT_GT(tried, 100u);
    std::string list;
    for (const std::string& name : unreachable) list += "\n  " + name;
    EXPECT_TRUE(unreachable.empty()) << "gauges no click reaches:" << list;
}

TEST_F(ViewSessionTest, TheNightOverlayLetsTheMouseThrough) {
    // The overlay placed last, over the airspeed indicator and the window buttons.
    const std::filesystem::path panel = std::filesystem::temp_directory_path() / "qerolint-view-overlay-panel.cfg";
    {
        std::ofstream out(panel);
        out << "[Window00]\nsize_mm=1280,1024\nident=MAIN_PANEL\n"
               "gauge00=qerolint!orvalden ias_dl7w, 0, 0, 206, 206\n"
               "gauge01=qerolint!orvalden toggle_pan_fuel, 220, 0, 70, 70\n"
               "gauge02=qerolint!orvalden panelnight_dl7w, 0, 0, 1279, 930\n";
    }
    ViewOptions options;
    options.module_path = QEROLINT_MODULE_PATH;
    options.panel_path = panel.string();
    options.panel_given = true;
    auto opened = std::make_unique<ViewSession>(options);
    std::ostringstream opening;
    ASSERT_TRUE(opened->open(opening)) << opening.str();
    std::filesystem::remove(panel);
    ViewSession& session = *opened;
    const int overlay = session.host().module().find_gauge("panelnight");
    ASSERT_GE(overlay, 0);
    // The first main-panel gauge drawn under the overlay with an area in the middle of it.
    const ViewWindow& main = session.layout().windows.front();
    int button = -1;
    double x = 0, y = 0;
    for (const ViewGauge& placed : main.gauges) {
        const GaugeInfo& gauge = session.host().module().gauges()[placed.gauge];
        for (const MouseArea* area : gauge.areas) {
            if (button >= 0 || area->kind != area_clickable || (area->flags & mouse_left) == 0) continue;
            const auto point = at(session, gauge.short_name.c_str(), area->x + area->width / 2, area->y + area->height / 2);
            if (session.gauge_at_screen(point.first, point.second).gauge != overlay) continue;
            button = placed.gauge;
            x = point.first;
            y = point.second;
        }
    }
    ASSERT_GE(button, 0) << "no gauge under the night overlay";
    EXPECT_EQ(session.route(x, y, mouse_left).gauge, button);
    const Hover hover = session.hover_at(x, y);
    EXPECT_EQ(hover.point.gauge, button);
    EXPECT_NE(hover.area, nullptr);
}

TEST_F(ViewSessionTest, AWindowButtonOpensItsWindowAndTellsWhatItDoes) {
    const auto opened = open_panel();
    ASSERT_NE(opened, nullptr);
    ViewSession& session = *opened;
    const int button = session.host().module().find_gauge("toggle_pan_fuel");
    const auto [x, y] = at(session, "toggle_pan_fuel", 35, 35);
    const Hover hover = session.hover_at(x, y);
    EXPECT_EQ(hover.point.gauge, button);
    ASSERT_NE(hover.area, nullptr);
    const char* tip = tooltip_of(*session.host().module().gauges()[button].descriptor, hover.area);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(std::string(tip), "display/hide fuel panel");
    if (session.host().window_open(10160)) session.host().set_window_open(10160, false);
    session.mouse_down(x, y, Press::left);
    session.mouse_up();
    session.frame(nullptr);
    EXPECT_TRUE(session.host().window_open(10160));
}

// The user's window keys: closed opens, covered comes up (still open), on top closes.
// A window button of the module's does the same on a covered window.
TEST_F(ViewSessionTest, ACoveredWindowComesToTheFrontBeforeItCloses) {
    auto session = open_with("place panel\nstart\nframe 3\nclick panload 100 100\nframe 12\n");   // cold start chosen
    ASSERT_NE(session, nullptr);
    auto& windows = session->layout().windows;
    auto index_of = [&](uint32_t number) {
        for (std::size_t i = 0; i < windows.size(); ++i)
            if (windows[i].number == number) return i;
        ADD_FAILURE() << "no window " << number;
        return std::size_t{0};
    };
    const std::size_t fuel = index_of(10160), pedestal = index_of(10050);
    while (session->shown_windows().size() > 1) session->press_window(index_of(session->shown_windows().back()->number));
    session->press_window(fuel);
    session->press_window(pedestal);
    ASSERT_TRUE(session->window_covered(fuel)) << "the two windows should overlap on the screen";
    session->press_window(fuel);
    EXPECT_TRUE(session->window_shown(fuel));
    EXPECT_EQ(session->shown_windows().back(), &windows[fuel]);
    EXPECT_TRUE(session->window_covered(pedestal));
    session->press_window(fuel);
    EXPECT_FALSE(session->window_shown(fuel));

    // The main panel's FUEL button on the fuel panel under the pedestal.
    session->press_window(fuel);
    session->press_window(pedestal);   // covered by the fuel panel: comes up over it
    ASSERT_TRUE(session->window_covered(fuel));
    const auto [x, y] = at(*session, "toggle_pan_fuel", 35, 35);
    session->mouse_down(x, y, Press::left);
    session->mouse_up();
    session->frame(nullptr);
    EXPECT_TRUE(session->host().window_open(10160));
    EXPECT_EQ(session->shown_windows().back(), &windows[fuel]);
    session->mouse_down(x, y, Press::left);
    session->mouse_up();
    session->frame(nullptr);
    EXPECT_FALSE(session->host().window_open(10160));
}

TEST_F(ViewSessionTest, KeyEventsAreSummedUpOnceEach) {
    auto session = open_with("place panel\naircraft\nstart\n");
    ASSERT_NE(session, nullptr);
    for (int i = 0; i < 40; ++i) session->frame(nullptr);
    const std::vector<KeySummary> keys = session->key_summary();
    ASSERT_FALSE(keys.empty());
    uint64_t total = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        total += keys[i].total;
        EXPECT_LE(keys[i].last_second, keys[i].total);
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(keys[i].event, keys[j].event);
        if (i > 0) {
            EXPECT_GE(keys[i - 1].last_frame, keys[i].last_frame);   // the latest first
        }
    }
    EXPECT_EQ(total, session->keys_sent());
}

// The viewer draws from what the frame's value callbacks returned: the frame keeps them all.
TEST_F(ViewSessionTest, TheFramesValuesAreKeptForDrawing) {
    auto session = open_with("place setalt\nvar alt_preselect_ft = 1000\nframe\n");
    ASSERT_NE(session, nullptr);
    session->frame(nullptr);
    const int setalt = session->host().module().find_gauge("setalt");
    const auto& values = session->frame_values();
    ASSERT_GT(values.size(), static_cast<std::size_t>(setalt));
    EXPECT_EQ(values[setalt].size(), session->host().module().gauges()[setalt].value_calls.size());
}

TEST_F(ViewSessionTest, TheStartChoiceOpensOnTopAndAClickChoosesColdStart) {
    ViewOptions options;
    options.module_path = QEROLINT_MODULE_PATH;
    options.aircraft = true;
    ViewSession session(options);
    std::ostringstream out;
    ASSERT_TRUE(session.open(out)) << out.str();
    for (int i = 0; i < 3; ++i) session.frame(nullptr);
    // The start-up sequence opened every window, the start choice last: it lies on top.
    ASSERT_TRUE(session.host().window_open(10520));
    EXPECT_EQ(session.shown_windows().back()->number, 10520u);
    EXPECT_GT(session.shown_windows().size(), 10u);
    const auto [x, y] = at(session, "panload", 100, 100);   // COLD START
    session.mouse_down(x, y, Press::left);
    session.mouse_up();
    session.frame(nullptr);
    EXPECT_EQ(var(session, "panel_load_choice"), 1);
    for (int i = 0; i < 15; ++i) session.frame(nullptr);
    EXPECT_FALSE(session.host().window_open(10520));
    EXPECT_TRUE(session.host().window_open(10100));   // a cold start leaves the electrical panel open
    EXPECT_EQ(session.shown_windows().size(), 2u);
}

TEST_F(ViewSessionTest, AFailedExpectationOfTheScenarioIsCounted) {
    auto session = open_with("place setalt\nframe\nexpect var alt_preselect_ft == 12345\n");
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->failed_expectations(), 1);
}

}  // namespace
}  // namespace qerolint::bench
