// EncodeBmp on any image. The first byte chooses the depth (below 128 through
// BmpBitsForDisplayDepth for a display depth of -8 to 119, which must give a depth EncodeBmp
// takes; from 128 on a raw depth of 0 to 63), the second the width, the third whether the
// pixels miss the shape by one; the rest gives the pixels, three bytes each. Only an unknown
// depth or a wrong shape is refused. The file's size and offsets match its header, and every
// pixel reads back: exactly at 24 and 32 bits, as 5-6-5 at 16, and at 8 bits and less as its
// own colour when the table holds it, else as the nearest table colour.

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/bmp.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr int kDepths[] = {1, 4, 8, 16, 24, 32};

bool IsKnownDepth(int bitsPerPixel) {
    return std::find(std::begin(kDepths), std::end(kDepths), bitsPerPixel) != std::end(kDepths);
}

// Little-endian. Each byte passes through uint8_t first, since a negative char would sign-extend
// and set the higher bits.
std::uint32_t U16At(const std::string& file, std::size_t offset) {
    return static_cast<std::uint8_t>(file[offset]) |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(file[offset + 1])) << 8;
}

std::uint32_t U32At(const std::string& file, std::size_t offset) {
    return U16At(file, offset) | U16At(file, offset + 2) << 16;
}

// Sum of the squared channel differences, at most 3 * 255 * 255 = 195075. It is 0 only for equal
// colours, so one comparison covers both the exact and the nearest match.
int Distance(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (const int shift : {0, 8, 16}) {
        const int difference =
            static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        sum += difference * difference;
    }
    return sum;
}

// Keeps the top 5, 6 and 5 bits of red, green and blue: 0xFF8040 gives 31, 32 and 8, packed as
// 0xFC08.
std::uint32_t Rgb565(std::uint32_t pixel) {
    return ((pixel >> 19) & 0x1F) << 11 | ((pixel >> 10) & 0x3F) << 5 | ((pixel >> 3) & 0x1F);
}

struct Layout {
    std::uint32_t pixelsOffset;
    std::uint32_t tableSize;  // colours
    // Bytes from one stored row to the next, padding included.
    std::size_t stride;
};

// Must pass before any pixel is read: the later reads take their offsets from this layout without
// testing them against the file's size.
Layout CheckHeader(const std::string& file, const core::RgbImage& image, int bitsPerPixel) {
    fuzz::Require(file.size() >= 54 && file.starts_with("BM"), "a file header and info header");
    fuzz::Require(U32At(file, 2) == file.size(), "the file size in the header is the size");
    // Rows are rounded up to whole 32-bit words: 3 pixels at 24 bits are 72 bits, and (72 + 31) /
    // 32 * 4 gives 12 bytes.
    const Layout layout = {U32At(file, 10), U32At(file, 46),
                           (static_cast<std::size_t>(image.width) * bitsPerPixel + 31) / 32 * 4};
    // A positive height means that the rows are stored bottom to top, which CheckPixels relies on.
    fuzz::Require(U32At(file, 14) == 40 && U32At(file, 18) == std::uint32_t(image.width) &&
                      U32At(file, 22) == std::uint32_t(image.height) &&
                      U16At(file, 28) == std::uint32_t(bitsPerPixel),
                  "the info header holds the image's shape and depth");
    const bool hasTable = bitsPerPixel <= 8;
    fuzz::Require(hasTable ? layout.tableSize >= 1 && layout.tableSize <= (1u << bitsPerPixel)
                           : layout.tableSize == 0,
                  "a table of 1 to 2^bits colours at 8 bits and less, none above");
    // At 16 bits three four-byte channel masks stand between the info header and the pixels.
    const std::uint32_t masks = bitsPerPixel == 16 ? 12 : 0;
    fuzz::Require(layout.pixelsOffset == 54 + masks + 4 * layout.tableSize,
                  "the pixels follow the headers, masks and table");
    fuzz::Require(U32At(file, 34) == layout.stride * image.height &&
                      file.size() == layout.pixelsOffset + layout.stride * image.height,
                  "the pixels are padded rows, nothing more");
    return layout;
}

// An entry is four bytes, blue first; the fourth is ignored, which leaves 0xRRGGBB as in the
// image. The table starts right at 54 because depths with a table have no masks.
std::uint32_t TableColour(const std::string& file, std::uint32_t index) {
    const std::size_t at = 54 + 4 * static_cast<std::size_t>(index);
    return static_cast<std::uint8_t>(file[at]) |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(file[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(file[at + 2])) << 16;
}

// The pixel at column x of a stored row, as the file holds it: an index, a 5-6-5 value or RGB.
std::uint32_t StoredPixel(const std::string& file, std::size_t row, int x, int bitsPerPixel) {
    if (bitsPerPixel <= 8) {
        const std::size_t bit = static_cast<std::size_t>(x) * bitsPerPixel;
        const auto byte = static_cast<std::uint8_t>(file[row + bit / 8]);
        // The leftmost pixel sits in the highest bits: at 4 bits, x = 1 has bit = 4 and a shift of
        // 8 - 4 - 4 = 0, the low half of the byte.
        return (byte >> (8 - bitsPerPixel - bit % 8)) & ((1u << bitsPerPixel) - 1);
    }
    const std::size_t at = row + static_cast<std::size_t>(x) * (bitsPerPixel / 8);
    if (bitsPerPixel == 16) {
        return U16At(file, at);
    }
    // At 24 bits the fourth byte read is not part of the pixel and is masked off. After the last
    // pixel of an unpadded file it is the string's terminating null, which indexing at size() may
    // read.
    return U32At(file, at) & 0xFFFFFF;
}

void CheckPixel(const std::string& file, const Layout& layout, std::uint32_t stored,
                std::uint32_t pixel, int bitsPerPixel) {
    if (bitsPerPixel > 8) {
        fuzz::Require(stored == (bitsPerPixel == 16 ? Rgb565(pixel) : pixel),
                      "a true-colour pixel reads back");
        return;
    }
    // Comes before TableColour, which uses the index as it is.
    fuzz::Require(stored < layout.tableSize, "an index lies within the table");
    const int distance = Distance(TableColour(file, stored), pixel);
    // A pixel whose own colour is in the table must have distance 0 here; among equally near
    // colours any one is accepted.
    for (std::uint32_t index = 0; index < layout.tableSize; ++index) {
        fuzz::Require(distance <= Distance(TableColour(file, index), pixel),
                      "a pixel takes its own colour or the nearest one in the table");
    }
}

void CheckPixels(const std::string& file, const Layout& layout, const core::RgbImage& image,
                 int bitsPerPixel) {
    for (int y = 0; y < image.height; ++y) {
        // The image's top row is stored last: with a height of 3, y = 0 reads stored row 2.
        const std::size_t row = layout.pixelsOffset + (image.height - 1 - y) * layout.stride;
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = image.pixels[static_cast<std::size_t>(y) * image.width + x];
            CheckPixel(file, layout, StoredPixel(file, row, x, bitsPerPixel), pixel, bitsPerPixel);
        }
    }
}

int DepthOf(std::uint8_t choice) {
    // Raw depths reach EncodeBmp unmapped, so refusal is tested too: 152 gives the known 24, 130
    // the unknown 2.
    if (choice >= 128) {
        return choice - 128;
    }
    const int bitsPerPixel = core::BmpBitsForDisplayDepth(choice - 8);
    fuzz::Require(IsKnownDepth(bitsPerPixel), "every display depth gives a known file depth");
    return bitsPerPixel;
}

core::RgbImage ImageOf(std::string_view text, int width, bool missesShape, int emptyHeight) {
    core::RgbImage image;
    image.width = width;
    const std::size_t available = text.size() / 3;
    // Only full rows count: 30 bytes are 10 pixels, so a width of 4 gives a height of 2 and leaves
    // 2 pixels unused. A width of 0 cannot divide and takes the given height, with no pixels.
    image.height = width == 0 ? emptyHeight : static_cast<int>(available / width);
    const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
    // The extra pixel makes the pixel count differ from width * height; where the text has run
    // out, its bytes are 0.
    for (std::size_t i = 0; i < count + (missesShape ? 1 : 0); ++i) {
        const auto byte = [&](std::size_t k) {
            return i * 3 + k < text.size() ? static_cast<std::uint8_t>(text[i * 3 + k]) : 0u;
        };
        image.pixels.push_back(std::uint32_t(byte(0)) << 16 | std::uint32_t(byte(1)) << 8 |
                               byte(2));
    }
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = fuzz::AsText(data, size);
    const int bitsPerPixel = DepthOf(fuzz::TakeByte(text));
    const int width = fuzz::TakeByte(text);
    const std::uint8_t shape = fuzz::TakeByte(text);
    // The low bit of shape spoils the pixel count and the rest is the height for a zero width: 7
    // gives one pixel too many and a height of 3.
    const core::RgbImage image = ImageOf(text, width, shape % 2 == 1, shape / 2);

    // Empty images count as valid, so a width or height of 0 must be encoded, not refused.
    const bool valid = IsKnownDepth(bitsPerPixel) && shape % 2 == 0;
    std::string file;
    // Only invalid_argument counts as a refusal; another exception leaves the function and ends
    // the run as a failure.
    try {
        file = core::EncodeBmp(image, bitsPerPixel);
    } catch (const std::invalid_argument&) {
        fuzz::Require(!valid, "only an unknown depth or a wrong shape is refused");
        return 0;
    }
    fuzz::Require(valid, "an unknown depth or a wrong shape is refused");
    const Layout layout = CheckHeader(file, image, bitsPerPixel);
    CheckPixels(file, layout, image, bitsPerPixel);
    return 0;
}
