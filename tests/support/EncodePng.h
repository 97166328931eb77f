#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

// The PNG file of a width x height picture; pixels hold the format's channels
// row by row from the top. Empty when libpng refuses them.
std::string EncodePng(int width, int height, const std::vector<uint8_t>& pixels,
                      png_uint_32 format = PNG_FORMAT_RGBA);
// A picture of one colour, 0xRRGGBBAA (a grey format takes the red).
std::string EncodePng(int width, int height, uint32_t rgba, png_uint_32 format = PNG_FORMAT_RGBA);
