/*
 * Encodes an RGB image as the bytes of an uncompressed BMP file at 1 to 32 bits per pixel.
 * EncodeBmp checks the shape, computes the sizes and offsets the headers need, then appends
 * headers, optional masks or colour table, and pixel rows to one string in file order. Up to 8
 * bits, pixels become indexes into a table built from the image's own colours, and a colour that
 * did not fit takes the nearest entry. One Palette serves all rows, so each distinct colour is
 * searched for only once.
 */
#include "core/bmp.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <unordered_map>

namespace core {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;
// 96 pixels per inch.
constexpr std::uint32_t kPixelsPerMetre = 3780;

// BMP numbers are little-endian: 0x1234 is written as 0x34, 0x12. Bits above the low sixteen are
// dropped.
void PutU16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void PutU32(std::string& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

int Red(std::uint32_t rgb) {
    return static_cast<int>((rgb >> 16) & 0xFF);
}
int Green(std::uint32_t rgb) {
    return static_cast<int>((rgb >> 8) & 0xFF);
}
int Blue(std::uint32_t rgb) {
    return static_cast<int>(rgb & 0xFF);
}

// The colour table: the image's colours in order of first appearance, as many as fit.
std::vector<std::uint32_t> ColourTable(const RgbImage& image, int bitsPerPixel) {
    // 4 bits allow 16 entries. Later colours are left out, however often they occur, and
    // NearestIndex stands in for them.
    const std::size_t capacity = std::size_t{1} << bitsPerPixel;
    std::vector<std::uint32_t> table;
    for (const std::uint32_t pixel : image.pixels) {
        if (table.size() == capacity) {
            break;
        }
        if (std::find(table.begin(), table.end(), pixel) == table.end()) {
            table.push_back(pixel);
        }
    }
    // An image without pixels still gets one black entry, because a count of 0 in the header would
    // mean a table of full size.
    if (table.empty()) {
        table.push_back(0);
    }
    return table;
}

// The colour table with the index each colour met so far takes in it.
struct Palette {
    std::vector<std::uint32_t> table;
    std::unordered_map<std::uint32_t, std::uint32_t> indexOf;
};

// Compares by squared distance in red, green and blue, at most 3 * 255 * 255 = 195075, which fits
// an int. On a tie the earlier entry wins. The table must not be empty, as index 0 is the
// fallback.
std::uint32_t NearestIndex(const std::vector<std::uint32_t>& table, std::uint32_t pixel) {
    std::uint32_t best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t index = 0; index < table.size(); ++index) {
        const int red = Red(table[index]) - Red(pixel);
        const int green = Green(table[index]) - Green(pixel);
        const int blue = Blue(table[index]) - Blue(pixel);
        const int distance = red * red + green * green + blue * blue;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<std::uint32_t>(index);
        }
        if (distance == 0) {
            break;
        }
    }
    return best;
}

// Keeps the top 5, 6 and 5 bits of red, green and blue: 0xFF8000 gives 31, 32 and 0, packed as
// 0xFC00.
std::uint32_t Rgb565(std::uint32_t pixel) {
    return (static_cast<std::uint32_t>(Red(pixel) >> 3) << 11) |
           (static_cast<std::uint32_t>(Green(pixel) >> 2) << 5) |
           static_cast<std::uint32_t>(Blue(pixel) >> 3);
}

// Remembers the answer for each colour, so the table must not change once the first index has been
// asked for.
std::uint32_t IndexOf(Palette& palette, std::uint32_t pixel) {
    const auto found = palette.indexOf.find(pixel);
    if (found != palette.indexOf.end()) {
        return found->second;
    }
    const std::uint32_t index = NearestIndex(palette.table, pixel);
    palette.indexOf.emplace(pixel, index);
    return index;
}

// One row of pixels in the file's format, padded to four bytes.
void PutRow(std::string& out, const std::uint32_t* row, int width, int bitsPerPixel,
            Palette& palette, std::size_t stride) {
    const std::size_t start = out.size();
    if (bitsPerPixel <= 8) {
        unsigned bits = 0;
        int used = 0;
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel ends up in the highest bits of the byte. At 4 bits, the indexes
            // 1, 2, 3 give 0x12 and then, through the shift after the loop, 0x30. Each depth used
            // here divides 8, so a pixel never straddles two bytes.
            bits = (bits << bitsPerPixel) | IndexOf(palette, row[x]);
            used += bitsPerPixel;
            if (used == 8) {
                out += static_cast<char>(bits);
                bits = 0;
                used = 0;
            }
        }
        if (used > 0) {
            out += static_cast<char>(bits << (8 - used));
        }
    } else {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = row[x];
            if (bitsPerPixel == 16) {
                PutU16(out, Rgb565(pixel));
                continue;
            }
            // BMP stores the channels as blue, green, red; at 32 bits a zero byte fills the fourth
            // place.
            out += static_cast<char>(Blue(pixel));
            out += static_cast<char>(Green(pixel));
            out += static_cast<char>(Red(pixel));
            if (bitsPerPixel == 32) {
                out += '\0';
            }
        }
    }
    // Fills the row with zeros up to stride, counted from where the row began. The stride must be
    // at least the bytes just written, or the unsigned count would wrap.
    out.append(start + stride - out.size(), '\0');
}

}  // namespace

// Rounds the depth up to one that EncodeBmp accepts: 15 gives 16, 5 gives 8, 2 gives 4. An unknown
// depth, zero or negative, gives 24, and anything above 32 is held at 32.
int BmpBitsForDisplayDepth(int displayDepth) {
    if (displayDepth <= 0) {
        return 24;
    }
    if (displayDepth >= 32) {
        return 32;
    }
    if (displayDepth > 16) {
        return 24;
    }
    if (displayDepth > 8) {
        return 16;
    }
    if (displayDepth > 4) {
        return 8;
    }
    return displayDepth > 1 ? 4 : 1;
}

std::string EncodeBmp(const RgbImage& image, int bitsPerPixel) {
    constexpr int kDepths[] = {1, 4, 8, 16, 24, 32};
    // The signs are tested before the product, since a negative width would turn into a huge
    // unsigned number. The pixel count must match exactly because the rows are read by pointer
    // without further checks.
    if (std::find(std::begin(kDepths), std::end(kDepths), bitsPerPixel) == std::end(kDepths) ||
        image.width < 0 || image.height < 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
        throw std::invalid_argument("no BMP of that shape");
    }
    Palette palette;
    if (bitsPerPixel <= 8) {
        palette.table = ColourTable(image, bitsPerPixel);
    }
    const std::vector<std::uint32_t>& table = palette.table;
    // Rounds the row up to whole 32-bit units: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 =
    // 4 units, so 16 bytes for 15 of colour.
    const std::size_t stride = (static_cast<std::size_t>(image.width) * bitsPerPixel + 31) / 32 * 4;
    const std::uint32_t masksSize = bitsPerPixel == 16 ? 12 : 0;
    const auto tableSize = static_cast<std::uint32_t>(table.size() * 4);
    // The pixels follow everything else: with 16 table colours at 4 bits the offset is 14 + 40 + 0
    // + 64 = 118.
    const std::uint32_t pixelsOffset = kFileHeaderSize + kInfoHeaderSize + masksSize + tableSize;
    const auto pixelsSize = static_cast<std::uint32_t>(stride * image.height);

    std::string out;
    out.reserve(pixelsOffset + pixelsSize);
    out += "BM";
    PutU32(out, pixelsOffset + pixelsSize);
    PutU32(out, 0);  // two reserved words
    PutU32(out, pixelsOffset);

    PutU32(out, kInfoHeaderSize);
    PutU32(out, static_cast<std::uint32_t>(image.width));
    PutU32(out, static_cast<std::uint32_t>(image.height));  // positive: bottom row first
    PutU16(out, 1);                                         // planes
    PutU16(out, static_cast<std::uint32_t>(bitsPerPixel));
    PutU32(out, bitsPerPixel == 16 ? kBitFields : kRgb);
    PutU32(out, pixelsSize);
    PutU32(out, kPixelsPerMetre);
    PutU32(out, kPixelsPerMetre);
    // The real number of entries, as the table may be shorter than the depth allows; readers need
    // it to find the table's end.
    PutU32(out, static_cast<std::uint32_t>(table.size()));  // colours used
    PutU32(out, 0);                                         // all of them important

    if (bitsPerPixel == 16) {
        // The red, green and blue masks, in this order, must agree with the packing in Rgb565.
        PutU32(out, 0xF800);
        PutU32(out, 0x07E0);
        PutU32(out, 0x001F);
    }
    for (const std::uint32_t colour : table) {
        out += static_cast<char>(Blue(colour));
        out += static_cast<char>(Green(colour));
        out += static_cast<char>(Red(colour));
        out += '\0';
    }
    // Rows are written from the last to the first, as the positive height in the header promises;
    // otherwise the picture would stand upside down.
    for (int y = image.height - 1; y >= 0; --y) {
        PutRow(out, image.pixels.data() + static_cast<std::size_t>(y) * image.width, image.width,
               bitsPerPixel, palette, stride);
    }
    return out;
}

}  // namespace core
