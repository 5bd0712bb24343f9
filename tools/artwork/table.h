// The art table: one row per element of every gauge, saying what the element
// is (kind), what it reads (text), its colour by meaning and the keys its
// painter needs. Rows live in tools/artwork/table/*.art:
//
//   GAUGE  ELEMENT  KIND  COLOUR  "TEXT"  [KEY=VALUE ...]
//
// samples.art holds rows a developer paints against; they give way, gauge by
// gauge, to the rows of the other files.
//
// Besides engrave= and title=, a plate row may draw what the gauge has no
// element for: lines="COLOUR:X,Y;X,Y|..." (synoptic lines: white electrical
// 3 px, hyd_* circuits 4 px, black slots), controls="KIND:X,Y,W,H,LEGEND|..."
// (button, key, knob, dualknob, selector, stripes) and bank="CX,CY,R" (a fixed
// bank scale round an attitude sphere). frame=no on a drum or tape leaves no
// window on the plate (a magnifier shown only at times). A night plate row
// without legends or drawings of its own takes the day plate's.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <string>
#include <vector>

namespace qerolint::artwork {

struct ArtRow {
    std::string file;
    int line = 0;
    std::string gauge;     // the gauge's short name
    std::string element;   // the element's code name
    std::string kind;      // plate, lamp, needle, ... (see art_kinds)
    std::string colour;    // a name of art_colours, or "-"
    std::string text;
    std::map<std::string, std::string> keys;

    std::string where() const { return file + ":" + std::to_string(line); }
    bool has(const std::string& key) const { return keys.count(key) != 0; }
    std::string key(const std::string& key, const std::string& fallback = "") const;
    double number(const std::string& key, double fallback) const;
    // A WxH key; false when absent.
    bool size(const std::string& key, int& width, int& height) const;
};

// One legend of a plate row's engrave= key: "X,Y,TEXT|X,Y,TEXT".
struct Engraving {
    double x = 0, y = 0;
    std::string text;
};
std::vector<Engraving> engravings(const ArtRow& row);

// One synoptic line of a plate row's lines= key: "COLOUR:X,Y;X,Y;...|...".
// Electrical lines are drawn 3 px, hydraulic ones (hyd_*) 4 px.
struct PlateLine {
    std::string colour;
    std::vector<std::pair<double, double>> points;
};
std::vector<PlateLine> plate_lines(const ArtRow& row);

// One control a plate row's controls= key draws where the gauge has only a
// click area: "KIND:X,Y,W,H,LEGEND|...". KIND is one of control_kinds().
struct PlateControl {
    std::string kind;
    double x = 0, y = 0, w = 0, h = 0;
    std::string text;
};
std::vector<PlateControl> plate_controls(const ArtRow& row);
const std::vector<std::string>& control_kinds();

struct ArtTable {
    std::vector<ArtRow> rows;
    std::vector<std::string> files;   // read, in order
};

// Every kind and colour name a row may give.
const std::vector<std::string>& art_kinds();
const std::vector<std::string>& art_colours();

// Adds the rows of one file's text; each syntax fault adds "FILE:LINE: why"
// to `errors` and skips the row.
void parse_art_text(const std::string& text, const std::string& file, ArtTable& table,
                    std::vector<std::string>& errors);

// Reads every *.art file of the directory, in name order.
void load_art_table(const std::string& directory, ArtTable& table, std::vector<std::string>& errors);

// Lit colour of a colour name for a kind, 0xRRGGBB.
uint32_t lit_colour(const std::string& colour);
uint32_t unlit_colour(const std::string& colour);

}  // namespace qerolint::artwork
