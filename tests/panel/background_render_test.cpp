// The render command draws a window's background bitmap (panel.cfg file=,
// beside the panel file) under its gauges, and says so when the file is
// missing while still drawing the window. On the project's own panel, nothing
// placed is a hole at rest: a light the module hides while out shows the
// unlit face the background paints under it.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "render/render_command.h"
#include "tools/artwork/bmp.h"
#include "tools/artwork/paint.h"
#include "tools/artwork/plan.h"

namespace qerolint::bench {
namespace {

// Runs render_main inside the test on scripts written to a temporary directory, then loads the PNG
// files it leaves and reads their pixels. The first test makes its own panel and bitmap and looks
// for exact colours. The second draws the project's panel, joins the boxes of panel.cfg to the
// pictures through the window idents, and measures how much the luminance varies in each box. Both
// empty their directory first, so a picture left by an earlier run cannot pass for a new one.
constexpr uint32_t plate = 0xFF7A3E90;   // a colour no gauge paints, ARGB
constexpr uint32_t mark = 0xFFEC2D23;    // a red square in the plate's corner

// The stride counts bytes, so it is added before the cast, and x then counts whole 32-bit pixels.
// In a 300 pixel wide surface with a stride of 1200, pixel (2, 2) starts at byte 2400 + 8. The
// surface must hold 32 bits per pixel.
uint32_t pixel(cairo_surface_t* surface, int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    return reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface))[x];
}

void write_background(const std::filesystem::path& path, int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // The same bytes as plate, and below as mark, because the test compares the rendered pixels
    // with those constants exactly. Change one and the other must follow.
    cairo_set_source_rgb(cr, 0x7A / 255.0, 0x3E / 255.0, 0x90 / 255.0);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0xEC / 255.0, 0x2D / 255.0, 0x23 / 255.0);
    cairo_rectangle(cr, 0, 0, 8, 8);
    cairo_fill(cr);
    cairo_destroy(cr);
    const std::vector<uint8_t> bytes = artwork::encode_bmp8(surface);
    // The encoded bytes live in the vector, so the surface can go before the file is written.
    cairo_surface_destroy(surface);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

TEST(WindowBackground, LiesUnderTheGaugesAndAMissingOneIsReported) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qerolint_background_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "cfg");
    write_background(dir / "cfg" / "plate.bmp", 300, 200);
    // The unnamed stream closes at the end of the statement, so the file is complete before
    // render_main reads it. The ident becomes part of the picture's name, as in rest-10150.png.
    std::ofstream(dir / "cfg" / "panel.cfg") << "[Window00]\nfile=plate.bmp\nsize_mm=300,200\nident=10150\n"
                                                "gauge00=qerolint!orvalden elec_mas_sw_dl7w, 100, 100, 128, 64\n\n"
                                                "[Window01]\nfile=absent.bmp\nsize_mm=50,40\nident=10090\n";
    std::ofstream(dir / "rest.scn") << "token 0x3C = 1\nframe\n";
    std::ostringstream out, err;
    const int status = render_main({"render", "--panel", (dir / "cfg" / "panel.cfg").string(), "--out",
                                    (dir / "out").string(), (dir / "rest.scn").string()},
                                   QEROLINT_MODULE_PATH, out, err);
    // A missing bitmap is a warning: the status stays 0 and the file's name goes to err.
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_NE(err.str().find("absent.bmp"), std::string::npos) << err.str();

    cairo_surface_t* window = cairo_image_surface_create_from_png((dir / "out" / "rest-10150.png").c_str());
    ASSERT_EQ(cairo_surface_status(window), CAIRO_STATUS_SUCCESS);
    // (2, 2) lies in the 8x8 mark, (50, 50) outside both mark and gauge, and (299, 199) is the
    // last pixel, so the bitmap must reach the far corner. (164, 132) is the middle of the gauge
    // box: 100 + 128/2, 100 + 64/2.
    EXPECT_EQ(pixel(window, 2, 2), mark) << "the background is drawn from the window's corner";
    EXPECT_EQ(pixel(window, 50, 50), plate);
    EXPECT_EQ(pixel(window, 299, 199), plate);
    EXPECT_NE(pixel(window, 164, 132), plate) << "the gauge is drawn over the background";
    cairo_surface_destroy(window);

    cairo_surface_t* bare = cairo_image_surface_create_from_png((dir / "out" / "rest-10090.png").c_str());
    ASSERT_EQ(cairo_surface_status(bare), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(bare), 50);
    cairo_surface_destroy(bare);
    std::filesystem::remove_all(dir);
}

// The spread of the luminance in a box of a window's picture.
double spread(cairo_surface_t* png, const artwork::PanelBox& box) {
    const int width = cairo_image_surface_get_width(png), height = cairo_image_surface_get_height(png);
    // Standard deviation in one pass from the sum and the sum of squares. Half the pixels at 0 and
    // half at 10 give a mean of 5 and a mean square of 50, so the result is sqrt(50 - 25) = 5.
    double sum = 0, squares = 0;
    int n = 0;
    for (int y = std::max(0, static_cast<int>(box.y)); y < std::min(height, static_cast<int>(box.y + box.height)); ++y)
        for (int x = std::max(0, static_cast<int>(box.x)); x < std::min(width, static_cast<int>(box.x + box.width)); ++x) {
            const uint32_t p = pixel(png, x, y);
            const double l = 0.2126 * ((p >> 16) & 0xFF) + 0.7152 * ((p >> 8) & 0xFF) + 0.0722 * (p & 0xFF);
            sum += l;
            squares += l * l;
            ++n;
        }
    // A box wholly outside the picture has no pixels; 0 makes the caller's check fail instead of
    // dividing by zero.
    if (n == 0) return 0;
    const double mean = sum / n;
    // Rounding can leave a flat box slightly below zero, and the square root would then be NaN.
    return std::sqrt(std::max(0.0, squares / n - mean * mean));
}

TEST(WindowBackground, NoGaugeOfTheProjectsPanelIsAHoleAtRest) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qerolint_no_holes_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // a cold start: nothing powered, every light out
    std::ofstream(dir / "rest.scn") << "token 0x3C = 1\nframe 10\nclick panload 100 100\nframe 60\n";
    std::ostringstream out, err;
    // No --panel is given, so the panel the command picks by itself must match QEROLINT_PANEL_CFG,
    // read below, or boxes and pictures would not belong together.
    ASSERT_EQ(render_main({"render", "--out", dir.string(), (dir / "rest.scn").string()}, QEROLINT_MODULE_PATH, out, err),
              0)
        << err.str();
    std::ifstream cfg(QEROLINT_PANEL_CFG);
    std::stringstream text;
    text << cfg.rdbuf();
    std::map<std::string, std::string> idents;   // section -> ident
    const std::string all = text.str();
    // The gap before ident= may not contain '[', so a section without an ident cannot borrow the
    // one of the next section.
    const std::regex section(R"(\[(Window\d+)\][^\[]*?\nident=(\w+))");
    for (auto m = std::sregex_iterator(all.begin(), all.end(), section); m != std::sregex_iterator(); ++m)
        idents[(*m)[1]] = (*m)[2];
    int checked = 0;
    for (const artwork::PanelBox& box : artwork::parse_panel_boxes(all)) {
        // night overlays are meant to be clear by day; window buttons are bare push areas
        if (box.name.find("panelnight") != std::string::npos || box.name.find("panlight") != std::string::npos ||
            box.name.find("toggle_pan_") != std::string::npos)
            continue;
        // A window without an ident yields an empty string here, so the name becomes "rest-.png"
        // and the load check below stops the test.
        cairo_surface_t* png = cairo_image_surface_create_from_png((dir / ("rest-" + idents[box.window] + ".png")).c_str());
        ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << box.window;
        EXPECT_GT(spread(png, box), 2.0) << box.name << " on " << idents[box.window] << " shows nothing at rest";
        cairo_surface_destroy(png);
        ++checked;
    }
    // Guards against an empty pass: if the parser found no boxes, the loop above would check
    // nothing and still succeed.
    EXPECT_GT(checked, 150);
    std::filesystem::remove_all(dir);
    artwork::release_font_caches();
}

}  // namespace
}  // namespace qerolint::bench
