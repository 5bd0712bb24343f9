// The render command draws a window's background bitmap (panel.cfg file=,
// beside the panel file) under its gauges, and says so when the file is
// missing while still drawing the window.
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "render/render_command.h"
#include "tools/artwork/bmp.h"

namespace qerolint::bench {
namespace {

constexpr uint32_t plate = 0xFF7A3E90;   // a colour no gauge paints, ARGB
constexpr uint32_t mark = 0xFFEC2D23;    // a red square in the plate's corner

uint32_t pixel(cairo_surface_t* surface, int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    return reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface))[x];
}

void write_background(const std::filesystem::path& path, int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0x7A / 255.0, 0x3E / 255.0, 0x90 / 255.0);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0xEC / 255.0, 0x2D / 255.0, 0x23 / 255.0);
    cairo_rectangle(cr, 0, 0, 8, 8);
    cairo_fill(cr);
    cairo_destroy(cr);
    const std::vector<uint8_t> bytes = artwork::encode_bmp8(surface);
    cairo_surface_destroy(surface);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

TEST(WindowBackground, LiesUnderTheGaugesAndAMissingOneIsReported) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qerolint_background_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "cfg");
    write_background(dir / "cfg" / "plate.bmp", 300, 200);
    std::ofstream(dir / "cfg" / "panel.cfg") << "[Window00]\nfile=plate.bmp\nsize_mm=300,200\nident=10150\n"
                                                "gauge00=qerolint!orvalden elec_mas_sw_dl7w, 100, 100, 128, 64\n\n"
                                                "[Window01]\nfile=absent.bmp\nsize_mm=50,40\nident=10090\n";
    std::ofstream(dir / "rest.scn") << "token 0x3C = 1\nframe\n";
    std::ostringstream out, err;
    const int status = render_main({"render", "--panel", (dir / "cfg" / "panel.cfg").string(), "--out",
                                    (dir / "out").string(), (dir / "rest.scn").string()},
                                   QEROLINT_MODULE_PATH, out, err);
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_NE(err.str().find("absent.bmp"), std::string::npos) << err.str();

    cairo_surface_t* window = cairo_image_surface_create_from_png((dir / "out" / "rest-10150.png").c_str());
    ASSERT_EQ(cairo_surface_status(window), CAIRO_STATUS_SUCCESS);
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

}  // namespace
}  // namespace qerolint::bench
