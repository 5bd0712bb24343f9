// 8-bit palettised BMP files, as the module carries its artwork, to and from
// cairo surfaces. Pure black is the host's transparent colour: transparent
// pixels are written as black, opaque ones never are, and black reads back as
// transparent.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qerolint::artwork {

// The surface (ARGB32) as an uncompressed 8-bit BMP with at most 256
// colours; when it has more, the most common ones stay and the others take
// the nearest of them.
std::vector<uint8_t> encode_bmp8(cairo_surface_t* surface);

// An ARGB32 surface from an 8-bit palettised BMP file, or null with the
// reason in `error`. The caller destroys it.
cairo_surface_t* decode_bmp8(const std::vector<uint8_t>& bytes, std::string& error);
cairo_surface_t* load_bmp8(const std::string& path, std::string& error);

}  // namespace qerolint::artwork
