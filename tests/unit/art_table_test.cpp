// The art table: a fault in a row names its file and line, rows are checked
// against the module's gauges and elements, and what an element looks like
// (sizes, pivots, drum windows, overlay holes) comes from its row.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/artwork/lint.h"
#include "tools/artwork/paint.h"
#include "tools/artwork/plan.h"
#include "tools/artwork/table.h"

namespace qerolint::artwork {
namespace {

// Takes rows of the art table as text through the steps of the artwork tool: parse_art_text fills
// an ArtTable, plan_gauges joins it to the loaded module's gauges, and the plans go on to
// paint_element or lint_art. The first tests stop after parsing and need no module; those on the
// ArtPlan fixture load it afresh. Faults travel as strings in a vector that the caller passes in,
// so the tests search it for telling words instead of catching exceptions.
std::vector<std::string> parse_faults(const std::string& text) {
    ArtTable table;
    std::vector<std::string> errors;
    parse_art_text(text, "t.art", table, errors);
    return errors;
}

// Matches a part of a line, so a test pins the telling words and not the whole message. An empty
// list gives false.
bool has(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// Drops the top byte, so expected colours read as 0xRRGGBB. A clear pixel and an opaque black one
// both give 0.
uint32_t rgb_at(cairo_surface_t* picture, int x, int y) {
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(picture) +
                                             y * cairo_image_surface_get_stride(picture))[x] & 0xFFFFFF;
}

// The font caches the painters filled, freed after the last test.
class FontCaches : public ::testing::Environment {
    void TearDown() override { release_font_caches(); }
};
// Registered while statics are initialised, since googletest must know the environment before the
// tests run. Googletest takes ownership of the object and deletes it, so nothing here may.
const auto* const font_caches = ::testing::AddGlobalTestEnvironment(new FontCaches);

TEST(ArtTable, EachFaultNamesItsFileAndLine) {
    // Each row may break one rule only, because the loop demands exactly one fault. A new case
    // that is wrong in two ways could fail on the count even if its own message is right.
    const struct {
        const char* row;
        const char* fault;
    } cases[] = {
        {"g e lamp red", "a row is GAUGE"},
        {"g e lamp red \"OPEN", "unclosed quote"},
        {"g e lampe red \"X\" size=8x8", "unknown kind 'lampe'"},
        {"g e lamp crimson \"X\" size=8x8", "unknown colour 'crimson'"},
        {"g e lamp red X size=8x8", "double quotes"},
        {"g e lamp red \"X\" size=8x8 shade=3", "unknown key 'shade'"},
        {"g e lamp red \"X\"", "need size=WxH"},
        {"g e lamp red \"X\" size=8", "size wants WxH"},
        {"g e needle - \"\"", "need length=PX"},
        {"g e night - \"\" size=8x8", "of=KIND"},
        {"g e night - \"\" of=light size=8x8", "of names no kind"},
        {"g e needle - \"\" length=9 arcs=pink:0-1", "arcs wants"},
        {"g e plate - \"\" engrave=\"1,TEXT\"", "engrave wants"},
        {"g e legend - \"X\" size=8x8 font=6", "below 7 px"},
        {"g e lamp red \"X\" size=8x8 size=9x9", "given twice"},
        {"g e plate - \"\" lines=\"white:1,2\"", "two points or more"},
        {"g e plate - \"\" lines=\"pink:1,2;3,4\"", "lines wants"},
        {"g e plate - \"\" lines=\"white:1,2;3\"", "lines wants"},
        {"g e plate - \"\" controls=\"lever:1,2,9,9,X\"", "controls wants"},
        {"g e plate - \"\" controls=\"key:1,2,2,9,X\"", "3 px or more"},
        {"g e plate - \"\" controls=\"knob:1,2,9\"", "controls wants"},
        {"g e plate - \"\" bank=1,2", "bank wants"},
        {"g e drum - \"\" size=8x8 frame=maybe", "frame wants"},
    };
    for (const auto& c : cases) {
        const auto faults = parse_faults("# a comment\n\n" + std::string(c.row) + "\n");
        ASSERT_EQ(faults.size(), 1u) << c.row;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the fault begins with file and line.
        EXPECT_EQ(faults[0].rfind("t.art:3: ", 0), 0u) << faults[0];
        EXPECT_TRUE(has(faults, c.fault)) << c.row << " gave " << faults[0];
    }
}

TEST(ArtTable, ReadsQuotedTextsKeysAndNegativeRanges) {
    ArtTable table;
    std::vector<std::string> errors;
    // Inside quotes, \" stands for a quote and # is plain text; outside them # starts a comment.
    // In red:-6--4 the range runs from -6 to -4: the middle minus separates, the other two are
    // signs.
    parse_art_text("ias n needle white \"A \\\"B\\\" # C\" length=80 unit=\"FT/MIN x1000\" arcs=red:-6--4 # note\n",
                   "t.art", table, errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].text, "A \"B\" # C");
    EXPECT_EQ(table.rows[0].key("unit"), "FT/MIN x1000");
    EXPECT_EQ(table.rows[0].number("length", 0), 80);
}

TEST(ArtTable, ReadsPlateLinesAndControls) {
    ArtTable table;
    std::vector<std::string> errors;
    parse_art_text("g e plate - \"\" lines=\"white:1,2;30,2;30,40|hyd_blue:0,5;9,5\" "
                   "controls=\"key:4,5,30,20,ON|knob:40,5,20,20,|button:1,1,9,9,A,B\"\n",
                   "t.art", table, errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    // '|' parts the lines, ':' ends the colour and ';' parts the points, so "white:1,2;30,2;30,40"
    // gives three points, the last being (30, 40).
    const std::vector<PlateLine> lines = plate_lines(table.rows[0]);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].colour, "white");
    ASSERT_EQ(lines[0].points.size(), 3u);
    EXPECT_EQ(lines[0].points[2], std::make_pair(30.0, 40.0));
    EXPECT_EQ(lines[1].colour, "hyd_blue");
    const std::vector<PlateControl> controls = plate_controls(table.rows[0]);
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(controls[0].kind, "key");
    EXPECT_EQ(controls[0].w, 30);
    EXPECT_EQ(controls[0].text, "ON");
    // The trailing comma in "knob:40,5,20,20," stands for an empty legend. After the four numbers
    // the rest is taken whole, which is how "A,B" keeps its comma below.
    EXPECT_EQ(controls[1].text, "");
    EXPECT_EQ(controls[2].text, "A,B");   // a legend may hold commas
}

// Loads the gauge module for each test and turns rows, with an optional panel text, into plans.
// The linkage and names pointers come from the module and are valid only until TearDown closes it.
class ArtPlan : public ::testing::Test {
protected:
    void SetUp() override {
        // RTLD_NOW resolves the module's functions at load, so an undefined one fails here with
        // dlerror's text and not in the middle of a test.
        module = dlopen(QEROLINT_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module, nullptr) << dlerror();
        linkage = static_cast<const Linkage*>(dlsym(module, "Linkage"));
        names = reinterpret_cast<ElementNames>(dlsym(module, "qerolint_element_names"));
        // A fatal failure in SetUp skips the test body, so the tests can use both pointers
        // unchecked. TearDown still runs then, which is why it tests module for null.
        ASSERT_NE(linkage, nullptr);
        ASSERT_NE(names, nullptr);
    }
    void TearDown() override {
        if (module != nullptr) dlclose(module);
    }
    // Parsing and planning add to the same problems list. Elements left without a row are reported
    // there too, so with tables this small the tests look for single messages and do not expect an
    // empty list.
    std::vector<GaugePlan> plan(const std::string& rows, std::vector<std::string>& problems,
                                const std::string& panel = "") {
        PlanInputs inputs;
        parse_art_text(rows, "t.art", inputs.table, problems);
        inputs.boxes = parse_panel_boxes(panel);
        return plan_gauges(*linkage, names, inputs, problems);
    }
    // The name must be among the plans, as the search result is dereferenced unchecked. The
    // reference points into the vector, which has to outlive it.
    static const GaugePlan& gauge(const std::vector<GaugePlan>& plans, const std::string& name) {
        return *std::find_if(plans.begin(), plans.end(), [&](const GaugePlan& g) { return g.short_name == name; });
    }

    void* module = nullptr;
    const Linkage* linkage = nullptr;
    ElementNames names = nullptr;
};

TEST_F(ArtPlan, RowsAreCheckedAgainstTheModule) {
    std::vector<std::string> problems;
    plan("warn_servo background plate - \"\"\n"
         "warn_servo light lamp red \"SERVO\" size=80x26\n"
         "warn_servo light lamp red \"SERVO\" size=80x26\n"
         "warn_servo bulb lamp red \"SERVO\" size=80x26\n"
         "no_such_gauge light lamp red \"X\" size=8x8\n",
         problems);
    EXPECT_TRUE(has(problems, "t.art:3: a second row for warn_servo light (first at t.art:2)"));
    EXPECT_TRUE(has(problems, "t.art:4: gauge 'warn_servo' has no element 'bulb'"));
    EXPECT_TRUE(has(problems, "t.art:5: no gauge 'no_such_gauge'"));
    EXPECT_TRUE(has(problems, "ias speed_needle: no row"));
    // A repeated row is a fault, yet the element still counts as having one.
    EXPECT_FALSE(has(problems, "warn_servo light: no row"));
    EXPECT_FALSE(has(problems, "warn_servo background: no row"));
}

TEST_F(ArtPlan, SizesPivotsAndDrumWindowsComeFromTheRows) {
    std::vector<std::string> problems;
    const auto plans = plan("ias speed_needle needle white \"\" length=84 tail=16 dial=98\n"
                            "ias vrf_tens drum - \"\" size=12x14 faces=10\n"
                            "warn_servo light lamp red \"SERVO\" size=80x26\n",
                            problems);
    const GaugePlan& ias = gauge(plans, "ias");
    // Elements are picked by their index in the gauge, here 1 for the needle and 9 for the drum.
    // Reordering the elements of ias in the module means changing these numbers.
    const ElementPlan& needle = ias.elements[1];
    // Length 84 plus tail 16 gives 100, with the pivot 84 down from the tip. The radius comes from
    // dial, not from the needle's length.
    EXPECT_EQ(needle.height, 100);
    EXPECT_EQ(needle.pivot_y, 84);
    EXPECT_EQ(needle.radius, 98);
    const ElementPlan& drum = ias.elements[9];
    EXPECT_EQ(drum.window.width, 12);
    EXPECT_EQ(drum.window.height, 14);
    // The drum is a strip of ten faces, each 14 high, so 140 in all, seen through a window one
    // face high. One unit shifts it by a face, hence -14.
    EXPECT_EQ(drum.height, 14 * 10);
    EXPECT_EQ(drum.unit_y, -14);
    const ElementPlan& lamp = gauge(plans, "warn_servo").elements[1];
    EXPECT_EQ(lamp.width, 80);
    EXPECT_EQ(lamp.height, 26);
    EXPECT_EQ(lamp.colour, 0xEB2D23u);
}

TEST_F(ArtPlan, TheNightOverlayCoversItsBoxWithHolesWhereTheGaugesAre) {
    std::vector<std::string> problems;
    const auto plans = plan("panelnight night_overlay overlay - \"\"\n", problems,
                            "[Window00]\ngauge00=qerolint!orvalden panelnight_dl7w, 0, 10, 1279, 500\n"
                            "gauge01=qerolint!orvalden ias_dl7w, 40, 20, 206, 210\n");
    const GaugePlan& night = gauge(plans, "panelnight");
    EXPECT_EQ(night.height, 500);
    ASSERT_EQ(night.holes.size(), 1u);
    // Holes are measured from the overlay's own corner: the gauge sits at (40, 20) in the window
    // and the overlay at (0, 10), which leaves (40, 10).
    EXPECT_EQ(night.holes[0].x, 40);
    EXPECT_EQ(night.holes[0].y, 10);
    cairo_surface_t* picture = paint_element(night, night.elements[0]);
    const auto pixel = [&](int x, int y) { return rgb_at(picture, x, y); };
    // Two neighbours are needed: on the stippled plate one of them would be black anyway, so only
    // both at 0 show a hole.
    EXPECT_EQ(pixel(100, 100) | pixel(101, 100), 0u) << "a gauge shows through";
    // Comparing the two tests with != holds when exactly one of the neighbours is black. At x = 10
    // both lie left of the hole, which starts at 40.
    EXPECT_NE(pixel(10, 10) == 0, pixel(11, 10) == 0) << "the plate is stippled";
    cairo_surface_destroy(picture);
}

TEST_F(ArtPlan, ThePlateDrawsItsSynopticLinesAndControls) {
    std::vector<std::string> problems;
    const auto plans = plan("warn_servo background plate - \"\" lines=\"white:0,5;79,5|hyd_blue:0,20;79,20\" "
                            "controls=\"key:30,8,20,10,\"\n"
                            "warn_servo light cover - \"\" size=80x26\n",
                            problems);
    const GaugePlan& servo = gauge(plans, "warn_servo");
    cairo_surface_t* picture = paint_element(servo, servo.elements[0]);
    const auto pixel = [&](int x, int y) { return rgb_at(picture, x, y); };
    // The lines run along y = 5 and y = 20 from x = 0 to 79, so x = 10 meets both, and y = 12
    // falls between them. (40, 13) is the middle of the key: 30 + 20/2, 8 + 10/2.
    EXPECT_EQ(pixel(10, 5), 0xECECE4u) << "an electrical line in the legend colour";
    EXPECT_EQ(pixel(10, 20), 0x3278E6u) << "a hydraulic line in its circuit's colour";
    EXPECT_EQ(pixel(10, 12), 0x3E4448u) << "the plate between them";
    EXPECT_NE(pixel(40, 13), 0x3E4448u) << "the key drawn on the plate";
    cairo_surface_destroy(picture);
}

TEST_F(ArtPlan, TheLintFindsWhatAPilotCouldNotRead) {
    // One set of rows can raise several problems, as the two SERVO CONTROLS FAILURE cases show, so
    // each case looks for its own words and ignores the rest.
    const struct {
        const char* rows;
        const char* problem;
    } cases[] = {
        {"warn_servo light lamp red \"WARN SERVO\" size=80x26\n", "is an internal name"},
        {"warn_servo light lamp red \"SERVO CONTROLS FAILURE\" size=30x10\n", "does not fit its element at 7 px"},
        {"warn_servo light lamp red \"SERVO CONTROLS FAILURE\" size=30x10\n", "reaches outside its element"},
        {"warn_servo light cover - \"\" size=80x26\nwarn_servo background plate - \"\" engrave=\"40,13,SERVO|42,13,SERVO\"\n",
         "overlaps"},
        {"ias speed_needle needle white \"\" length=84 dial=96 major=20 numerals=60,61,62\n", "left out"},
        {"warn_servo background plate - \"\" controls=\"key:2,2,20,10,SERVO CONTROLS\"\n", "does not fit its element"},
        {"warn_servo background plate - \"\" engrave=\"40,20,TEST\" controls=\"knob:30,2,12,12,TEST\"\n"
         "warn_servo light cover - \"\" size=80x26\n",
         "overlaps"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        const auto plans = plan(c.rows, problems);
        const LintReport report = lint_art(plans, {});
        // The count is the same for every case although their rows differ, so it follows the
        // module and not the table. Adding or removing a gauge element means updating it.
        EXPECT_EQ(report.elements, 1129u);
        // Searches the lint's own report; the problems that parsing and planning found stay in the
        // separate list above.
        EXPECT_TRUE(has(report.problems, c.problem)) << c.rows;
    }
    // A lamp too dim when lit: its lit and unlit faces of one luminance.
    std::vector<std::string> problems;
    const auto plans = plan("warn_servo light lamp black \"SERVO\" size=80x26\n", problems);
    EXPECT_TRUE(has(lint_art(plans, {}).problems, "lit/unlit mean luminance"));
    // The panel.cfg check: a picture of another shape than its box.
    const auto boxes = parse_panel_boxes("[Window00]\ngauge00=qerolint!orvalden warn_servo_dl7w, 0, 0, 80, 80\n");
    // Passing boxes brings in the shape check, which the calls above leave out with an empty list.
    // The box is 80x80, a ratio of 1, while the lamp is 80x26, about 3.1.
    EXPECT_TRUE(has(lint_art(plans, boxes).problems, "aspect off by"));
}

}  // namespace
}  // namespace qerolint::artwork
