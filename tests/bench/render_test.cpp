// The renderer on the real module and its committed artwork: what the module
// shows changes the picture where it shows it and nowhere else, hidden
// elements leave the background bare, and the render command writes one PNG
// per window of the window's size. Crops are compared, never whole images.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/runner.h"
#include "render/render.h"
#include "render/render_command.h"
#include "tools/artwork/bmp.h"

namespace qerolint::bench {
namespace {

using artwork::Rect;

// Compares drawn pictures instead of checking stored pixels. A scenario text brings the module
// into a state, the renderer draws the gauge from that run's host, and crop_difference gives the
// mean change over a small rectangle. The Render tests set two states against each other, or one
// state against the bare background bitmap. The last test goes through the render command with
// files on disk and reads the PNGs back. Element positions come from the gauge's plan, moved by
// the origin.
constexpr int32_t origin = 10;   // where the gauge stands on the test window

// Master switch and DC ground-power light, on the ground at rest.
constexpr const char* on_ground = "place elec_mas_sw\ntoken 0x3C = 1\nframe\n";
constexpr const char* ground_power_requested = "var extpwr_requested = 1\nframe\n";
// Like the other scenario pieces it ends with a frame, so that the module has taken in the change
// before the picture is drawn.
constexpr const char* switch_to_off = "click elec_mas_sw 30 20\nframe\n";

// Owns the surface and destroys it once; copying is deleted because two owners would destroy it
// twice. A null surface is allowed, so a failed load can be held and checked afterwards.
struct Picture {
    cairo_surface_t* surface = nullptr;
    explicit Picture(cairo_surface_t* s) : surface(s) {}
    ~Picture() {
        if (surface != nullptr) cairo_surface_destroy(surface);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    uint32_t at(int32_t x, int32_t y) const {
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // The stride counts bytes and may be more than four per pixel of width, so the row is
        // found in bytes and only then the column in pixels.
        return reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface))[x];
    }
};

// Mean difference per colour channel over a crop of each picture (0..255).
double crop_difference(const Picture& a, int32_t ax, int32_t ay, const Picture& b, int32_t bx, int32_t by,
                       int32_t width, int32_t height) {
    double total = 0;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t p = a.at(ax + x, ay + y), q = b.at(bx + x, by + y);
            // Blue, green and red; the top byte of the pixel is left out of the comparison.
            for (const int shift : {0, 8, 16})
                total += std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF));
        }
    // Three channels per pixel: if every pixel differs by 30 in one channel only, the result is
    // 10.
    return total / (3.0 * width * height);
}

class Render : public ::testing::Test {
protected:
    // Looks the gauge up by its short name, so the tests don't depend on its index. If it is
    // missing, gauge stays -1 and the assertion stops the test before plan() can use it as an
    // index.
    void SetUp() override {
        std::string error;
        renderer = Renderer::create(QEROLINT_MODULE_PATH, QEROLINT_BITMAP_DIR, error);
        ASSERT_NE(renderer, nullptr) << error;
        for (std::size_t g = 0; g < renderer->plans().size(); ++g)
            if (renderer->plans()[g].short_name == "elec_mas_sw") gauge = static_cast<int>(g);
        ASSERT_GE(gauge, 0);
    }

    const artwork::GaugePlan& plan() const { return renderer->plans()[gauge]; }
    // Moves the element from gauge to window coordinates. at() throws on an element number the
    // plan does not have.
    Rect element_rect(std::size_t element) const {
        const artwork::ElementPlan& e = plan().elements.at(element);
        return {origin + e.x, origin + e.y, e.width, e.height};
    }

    // The gauge drawn at its own size after the scenario.
    std::unique_ptr<Picture> draw(const std::string& scenario) {
        std::ostringstream out;
        // Must outlive the drawing below, which reads the module's state through this run's host.
        ScenarioRun run("t.scn", {QEROLINT_MODULE_PATH, nullptr}, out);
        const FileResult result = run.run(scenario);
        EXPECT_TRUE(result.runnable && result.failed == 0) << out.str();
        const Placement placement{gauge, origin, origin, static_cast<double>(plan().width), 0};
        // Twice the origin leaves the same margin of 10 on both sides of the gauge.
        auto picture = std::make_unique<Picture>(
            renderer->draw_window(*run.host(), plan().width + 2 * origin, plan().height + 2 * origin, {placement}));
        EXPECT_TRUE(renderer->problems().empty()) << renderer->problems().front();
        return picture;
    }

    std::unique_ptr<Renderer> renderer;
    int gauge = -1;
};

TEST_F(Render, ALampLitChangesThePictureAtTheLampAndNowhereElse) {
    const auto dark = draw(on_ground);
    const auto lit = draw(std::string(on_ground) + ground_power_requested);
    const Rect lamp = element_rect(4);   // gnd_power_light
    EXPECT_GT(crop_difference(*dark, lamp.x, lamp.y, *lit, lamp.x, lamp.y, lamp.width, lamp.height), 30.0);
    const Rect plane_batt = element_rect(3);
    // Exactly zero, not merely small: outside the lamp the two pictures have to agree pixel for
    // pixel.
    EXPECT_EQ(crop_difference(*dark, plane_batt.x, plane_batt.y, *lit, plane_batt.x, plane_batt.y, plane_batt.width,
                              plane_batt.height),
              0.0);
}

// The background is loaded straight from its bitmap and starts at 0, 0, while the drawn gauge
// starts at the origin; hence the subtraction in each crop.
TEST_F(Render, AHiddenElementLeavesTheBackgroundBare) {
    std::string error;
    Picture background(artwork::load_bmp8(std::string(QEROLINT_BITMAP_DIR) + "/" +
                                              std::to_string(plan().elements[0].bitmap) + ".bmp",
                                          error));
    ASSERT_NE(background.surface, nullptr) << error;
    const Rect plane_batt = element_rect(3);   // shown at PLANE BATT, hidden at OFF
    const auto at_plane_batt = draw(on_ground);
    const auto at_off = draw(std::string(on_ground) + switch_to_off);
    // Shows first that the element is visible against the background; without this, the check for
    // the hidden state would also pass for an element that never shows.
    EXPECT_GT(crop_difference(*at_plane_batt, plane_batt.x, plane_batt.y, background, plane_batt.x - origin,
                              plane_batt.y - origin, plane_batt.width, plane_batt.height),
              10.0);
    EXPECT_LT(crop_difference(*at_off, plane_batt.x, plane_batt.y, background, plane_batt.x - origin,
                              plane_batt.y - origin, plane_batt.width, plane_batt.height),
              1.0);
    // The OFF picture took its place.
    const Rect off = element_rect(2);
    EXPECT_GT(crop_difference(*at_off, off.x, off.y, background, off.x - origin, off.y - origin, off.width,
                              off.height),
              10.0);
}

// Draws the ammeter twice and compares the square around its pivot. Both scenarios place the same
// gauges and end with the same 40 frames, so the click on the master switch is the only
// difference.
TEST_F(Render, ANeedleTurnsWithItsValue) {
    int amps = -1;
    for (std::size_t g = 0; g < renderer->plans().size(); ++g)
        if (renderer->plans()[g].short_name == "elec_amp_batnorm") amps = static_cast<int>(g);
    ASSERT_GE(amps, 0);
    const artwork::GaugePlan& dial = renderer->plans()[amps];
    auto draw_amps = [&](const std::string& scenario) {
        std::ostringstream out;
        ScenarioRun run("t.scn", {QEROLINT_MODULE_PATH, nullptr}, out);
        run.run(scenario);
        // Drawn before the lambda returns, while the run and its host still exist.
        return std::make_unique<Picture>(renderer->draw_window(
            *run.host(), dial.width, dial.height, {{amps, 0, 0, static_cast<double>(dial.width), 0}}));
    };
    const auto powered = draw_amps("place elec_mas_sw elec_bus_bat elec_amp_batnorm\nframe 40\n");
    const auto dead = draw_amps("place elec_mas_sw elec_bus_bat elec_amp_batnorm\nclick elec_mas_sw 30 20\nframe 40\n");
    const artwork::ElementPlan& needle = dial.elements.at(1);
    // Half the side of a square that stays inside the needle's circle: with a radius of 50 it is
    // 35, and the corners lie about 49.5 from the pivot.
    const int32_t r = static_cast<int32_t>(needle.radius * 0.7);
    EXPECT_GT(crop_difference(*powered, needle.x - r, needle.y - r, *dead, needle.x - r, needle.y - r, 2 * r, 2 * r),
              1.0);
}

#if __has_include("host/panel_config.h")
TEST(RenderCommand, WritesOnePngPerWindowOfItsSizeAndDrawsTheStateAfterTheLineAsked) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qerolint_render_test";
    // Clears what an earlier run may have left, so that an old PNG cannot pass for a new one.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before render_main reads it.
    std::ofstream(dir / "panel.cfg") << "[Window Titles]\nWindow00=Battery\nWindow01=Amps\n\n"
                                        "[Window00]\nsize_mm=300,120\nident=10100\n"
                                        "gauge00=qerolint!orvalden elec_mas_sw_dl7w, 10, 10, 128\n\n"
                                        "[Window01]\nsize_mm=160,150\nident=AMPS\n"
                                        "gauge00=qerolint!orvalden elec_amp_batnorm_dl7w, 0, 0, 137, 137\n";
    std::ofstream(dir / "lamp.scn") << on_ground << ground_power_requested;
    const std::string cfg = (dir / "panel.cfg").string(), scn = (dir / "lamp.scn").string();
    std::ostringstream out, err;
    ASSERT_EQ(render_main({"render", "--panel", cfg, "--out", (dir / "end").string(), scn}, QEROLINT_MODULE_PATH, out,
                          err),
              0)
        << err.str();
    ASSERT_EQ(render_main({"render", "--panel", cfg, "--window", "10100", "--at", "3", "--out",
                           (dir / "early").string(), scn},
                          QEROLINT_MODULE_PATH, out, err),
              0)
        << err.str();
    // Cairo reports a file it cannot read through the surface's status instead of a null pointer,
    // which is why the statuses are asserted before the pixels are used.
    auto load = [](const std::filesystem::path& path) { return std::make_unique<Picture>(cairo_image_surface_create_from_png(path.c_str())); };
    const auto battery = load(dir / "end" / "lamp-10100.png");
    const auto amps = load(dir / "end" / "lamp-AMPS.png");
    const auto early = load(dir / "early" / "lamp-10100-at3.png");
    ASSERT_EQ(cairo_surface_status(battery->surface), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_surface_status(amps->surface), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_surface_status(early->surface), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(battery->surface), 300);
    EXPECT_EQ(cairo_image_surface_get_height(battery->surface), 120);
    EXPECT_EQ(cairo_image_surface_get_width(amps->surface), 160);
    EXPECT_EQ(cairo_image_surface_get_height(amps->surface), 150);
    // The second window exists in the panel file but was not asked for, so it must not be written.
    EXPECT_FALSE(std::filesystem::exists(dir / "early" / "lamp-AMPS-at3.png"));
    // After line 3 ground power is not yet requested: the lamp (80, 6 on the gauge) is dark.
    EXPECT_GT(crop_difference(*battery, 10 + 82, 10 + 8, *early, 10 + 82, 10 + 8, 10, 10), 30.0);
    // Not reached when an assertion above fails, so the pictures then remain to be looked at until
    // the next run removes them.
    std::filesystem::remove_all(dir);
}
#endif

}  // namespace
}  // namespace qerolint::bench
