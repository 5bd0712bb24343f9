// The main panel at night, drawn from the project's panel.cfg and artwork:
// the panel-lighting overlay darkens the plates, but every instrument that
// shows by day still shows (its box is not one flat colour, nor under the
// overlay's stipple).
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "render/render_command.h"
#include "tools/artwork/paint.h"
#include "tools/artwork/plan.h"

namespace qerolint::bench {
namespace {

constexpr const char* day = "frame 3\n";
constexpr const char* night = "var bus_dcgen_powered = 1\nvar bus_pp42_powered = 1\nvar panel_light_level = 3\nframe 3\n";

struct Png {
    cairo_surface_t* surface = nullptr;
    explicit Png(const std::string& path) : surface(cairo_image_surface_create_from_png(path.c_str())) {}
    ~Png() { cairo_surface_destroy(surface); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    uint32_t at(int x, int y) const {
        return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                 y * cairo_image_surface_get_stride(surface))[x] & 0xFFFFFF;
    }
};

struct BoxLook {
    double spread = 0;   // of the luminance
    double tinted = 0;   // share of pixels in the overlay's tints
};

BoxLook look(const Png& png, const artwork::PanelBox& box) {
    const int width = cairo_image_surface_get_width(png.surface), height = cairo_image_surface_get_height(png.surface);
    double sum = 0, squares = 0;
    int n = 0, tinted = 0;
    for (int y = std::max(0, static_cast<int>(box.y)); y < std::min(height, static_cast<int>(box.y + box.height)); ++y)
        for (int x = std::max(0, static_cast<int>(box.x)); x < std::min(width, static_cast<int>(box.x + box.width)); ++x) {
            const uint32_t p = png.at(x, y);
            const double l = 0.2126 * ((p >> 16) & 0xFF) + 0.7152 * ((p >> 8) & 0xFF) + 0.0722 * (p & 0xFF);
            sum += l;
            squares += l * l;
            tinted += p == 0x0A0C12 || p == 0x0D0F16;
            ++n;
        }
    if (n == 0) return {};
    const double mean = sum / n;
    return {std::sqrt(std::max(0.0, squares / n - mean * mean)), static_cast<double>(tinted) / n};
}

// The font caches the renderer's texts filled, freed after the last test.
class FontCaches : public ::testing::Environment {
    void TearDown() override { artwork::release_font_caches(); }
};
const auto* const font_caches = ::testing::AddGlobalTestEnvironment(new FontCaches);

TEST(NightRender, TheMainPanelShowsItsInstrumentsThroughTheNightOverlay) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qerolint_night_render_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "day.scn") << day;
    std::ofstream(dir / "night.scn") << night;
    std::ostringstream out, err;
    ASSERT_EQ(render_main({"render", "--panel", QEROLINT_PANEL_CFG, "--window", "0", "--out", dir.string(),
                           (dir / "day.scn").string(), (dir / "night.scn").string()},
                          QEROLINT_MODULE_PATH, out, err),
              0)
        << err.str();
    std::string day_png, night_png;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("day-", 0) == 0) day_png = entry.path().string();
        if (name.rfind("night-", 0) == 0) night_png = entry.path().string();
    }
    ASSERT_FALSE(day_png.empty() || night_png.empty()) << out.str();
    const Png by_day(day_png), at_night(night_png);
    ASSERT_EQ(cairo_surface_status(at_night.surface), CAIRO_STATUS_SUCCESS);

    std::ifstream cfg(QEROLINT_PANEL_CFG);
    std::stringstream text;
    text << cfg.rdbuf();
    const std::vector<artwork::PanelBox> boxes = artwork::parse_panel_boxes(text.str());
    const auto overlay = std::find_if(boxes.begin(), boxes.end(), [](const artwork::PanelBox& b) {
        return b.window == "Window00" && b.name.find("panelnight") != std::string::npos;
    });
    ASSERT_NE(overlay, boxes.end());
    // The overlay is lit: the plate between the instruments is stippled.
    artwork::PanelBox whole = *overlay;
    EXPECT_GT(look(at_night, whole).tinted, 0.02) << "the night overlay is not drawn";
    int checked = 0;
    for (const artwork::PanelBox& box : boxes) {
        if (box.window != "Window00" || &box == &*overlay) continue;
        if (look(by_day, box).spread <= 2.0) continue;   // nothing shows there by day either
        const BoxLook lit = look(at_night, box);
        EXPECT_GT(lit.spread, 2.0) << box.name << " at night is one flat colour";
        EXPECT_LT(lit.tinted, 0.05) << box.name << " is under the night overlay";
        ++checked;
    }
    EXPECT_GT(checked, 20);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qerolint::bench
