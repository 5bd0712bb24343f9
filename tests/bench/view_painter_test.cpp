// The viewer's painter on the fixture module: it draws from what the frame's
// value callbacks returned, calling none of them itself, and draws a gauge
// again only when what it shows changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "view/painter.h"
#include "view/session.h"

namespace qerolint::bench {
namespace {

double var(ViewSession& session, const char* name) {
    const QerolintStateEntry* entry = session.host().module().find_variable(name);
    EXPECT_NE(entry, nullptr) << name;
    return entry != nullptr ? read_variable(*entry) : -1;
}

TEST(ViewPainter, DrawsFromTheFramesValuesAndOnlyWhatChanged) {
    std::string error;
    std::unique_ptr<Painter> painter = Painter::create(FIXTURE_MODULE_PATH, error);
    ASSERT_NE(painter, nullptr) << error;
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "view_painter_test.scn";
    std::ofstream(path) << "place probe\nstart\n";
    ViewOptions options;
    options.module_path = FIXTURE_MODULE_PATH;
    options.scenario_path = path.string();
    options.gauge_size = [&](int gauge, int32_t& width, int32_t& height) { return painter->gauge_size(gauge, width, height); };
    ViewSession session(options);
    std::ostringstream out;
    ASSERT_TRUE(session.open(out)) << out.str();
    std::filesystem::remove(path);
    arrange_windows(session.layout());
    const ScreenLayout& layout = session.layout();
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, layout.width, layout.height);

    session.frame(nullptr);
    const double per_frame = var(session, "value_calls");
    ASSERT_GT(per_frame, 0);
    std::vector<ViewRect> changed;
    painter->update(session.shown_windows(), session.host(), session.frame_values(), changed);
    EXPECT_FALSE(changed.empty()) << "the first picture is drawn whole";
    for (const ViewRect& r : changed) painter->compose(screen, 0, r, session.shown_windows());

    // Drawn again and again between two frames: nothing changed, nothing is drawn, no callback runs.
    for (int i = 0; i < 5; ++i) {
        changed.clear();
        painter->update(session.shown_windows(), session.host(), session.frame_values(), changed);
        EXPECT_TRUE(changed.empty());
        painter->compose(screen, 0, {0, 0, layout.width, layout.height}, session.shown_windows());
    }
    EXPECT_EQ(var(session, "value_calls"), per_frame);

    // The offsets follow the clocks: each frame moves the picture, and costs one round of callbacks.
    for (int frame = 2; frame <= 4; ++frame) {
        session.frame(nullptr);
        changed.clear();
        painter->update(session.shown_windows(), session.host(), session.frame_values(), changed);
        EXPECT_FALSE(changed.empty()) << "frame " << frame;
        EXPECT_EQ(var(session, "value_calls"), frame * per_frame);
    }
    cairo_surface_destroy(screen);
}

}  // namespace
}  // namespace qerolint::bench
