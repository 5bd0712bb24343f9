// What the painters of every kind share: the palette, the typeface, text
// that records itself for the art lint, and the shapes of the style.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "tools/artwork/paint.h"

namespace qerolint::artwork {

constexpr double pi = 3.14159265358979323846;
constexpr double min_font = 7.0;

namespace rgb {
constexpr uint32_t plate = 0x3E4448, plate_light = 0x565C60, plate_dark = 0x282C2F;
constexpr uint32_t screw = 0x969896, legend = 0xECECE4, face = 0x121214, bezel = 0x222224, bezel_light = 0x46464A;
constexpr uint32_t needle = 0xF0F0EB, night = 0xFFD6A0, near_black = 0x141414, opaque_black = 0x010101;
constexpr uint32_t guard = 0xC81E19, flag_red = 0xDC281E, flag_orange = 0xFF7800, sky = 0x468CD2, ground = 0x8C5F32;
constexpr uint32_t yellow = 0xF0D232, bug = 0xFF8C1E, chrome = 0xC8CACC;
}  // namespace rgb

struct Box {
    double x0, y0, x1, y1;
};

// Whether the boxes come nearer each other than `gap`.
inline bool overlaps(const Box& a, const Box& b, double gap) {
    return a.x0 - gap < b.x1 && b.x0 - gap < a.x1 && a.y0 - gap < b.y1 && b.y0 - gap < a.y1;
}

struct Canvas {
    cairo_t* cr = nullptr;
    const GaugePlan* gauge = nullptr;
    const ElementPlan* element = nullptr;
    PaintLog* log = nullptr;
    bool night = false;
    double width = 0, height = 0;
    std::vector<Box> taken;     // the ink of every text drawn so far, in user space of the picture
    std::vector<Box> blocked;   // what stands on the plate over a dial: no text goes there
    bool dial_screws = true;    // a dial alone in its case has four screws; dials sharing a plate none

    uint32_t ink() const { return night ? rgb::night : rgb::legend; }
    uint32_t plate() const { return night ? 0x1E2124 : rgb::plate; }
};

void set_colour(cairo_t* cr, uint32_t colour, double scale = 1.0);
uint32_t scaled(uint32_t colour, double scale);
double luminance(uint32_t colour);
void rounded(cairo_t* cr, double x, double y, double w, double h, double r);

// B612 Bold (or B612 Mono Bold), at least 7 px.
void use_font(Canvas& c, double size, bool mono = false);
double text_width(Canvas& c, const std::string& text);
// The ink box centred_text would give the text at (cx, cy).
Box ink_box(Canvas& c, const std::string& text, double cx, double cy);
// Text centred on (cx, cy) in the current font; logged.
void centred_text(Canvas& c, const std::string& text, double cx, double cy, uint32_t colour);
// A legend centred in a box: one line at the largest size up to `largest`
// that fits, else two lines, never below 7 px (then it overflows and the
// lint says so).
void boxed_legend(Canvas& c, const std::string& text, double x, double y, double w, double h, uint32_t colour,
                  double largest = 10.0);

// The panel plate with its edges; screws in the corners when there is room.
void plate_fill(Canvas& c, double x, double y, double w, double h, bool screws);
void screw(Canvas& c, double x, double y, double r);

// Lamps, as the plate shows them unlit and the lamp element lit.
void lamp_face(Canvas& c, const ElementPlan& e, double x, double y, bool lit);

// Round instruments and their parts (paint_dial.cpp).
// `inner`: a scale on another dial's face, drawn without a face or bezel of its own.
void dial_face(Canvas& c, const ElementPlan& needle, double cx, double cy, bool inner);
// Its title and unit, where the marks and numerals of every dial on the plate leave room.
void dial_labels(Canvas& c, const ElementPlan& needle, double cx, double cy);
void deviation_scale(Canvas& c);
// A drum's faces in order: digits="0123456789" one a character, or
// digits="00,25,50,75" one a comma-separated label; spaces are blank faces.
std::vector<std::string> drum_faces(const ArtRow& row);
void paint_needle(Canvas& c, const ElementPlan& e);
void paint_bug(Canvas& c, const ElementPlan& e);
void paint_drum(Canvas& c, const ElementPlan& e);
void paint_card(Canvas& c, const ElementPlan& e);
void paint_sphere(Canvas& c, const ElementPlan& e);
void paint_tape(Canvas& c, const ElementPlan& e);

}  // namespace qerolint::artwork
