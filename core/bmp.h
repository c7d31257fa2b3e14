#pragma once
// Windows BMP files: a 14-byte file header, a 40-byte BITMAPINFOHEADER, the colour masks of
// 16-bit pixels or the colour table of 8 bits and less, then uncompressed rows from the
// bottom row up, each padded to a multiple of four bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace core {

// Pixels as 0xRRGGBB, rows from the top.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// The bits per pixel of a file for a display of that depth: 32, 24, 16 (also for 15), 8, 4
// or 1; 24 for a display without a depth (0).
int BmpBitsForDisplayDepth(int displayDepth);

// The whole file. 16-bit pixels are 5-6-5 with their masks; 8 bits and less have a colour
// table of the image's colours in the order they first appear, and a colour that does not
// fit the table takes the nearest one in it.
std::string EncodeBmp(const RgbImage& image, int bitsPerPixel);

}  // namespace core
