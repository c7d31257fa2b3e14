/*
 * Encodes small images with EncodeBmp and checks the resulting bytes field by field and row by
 * row. U16At, U32At and I32At read numbers out of the file, HeaderOf gathers them into a Header,
 * and TableOf and RowsOf use that header to cut out the colour table and the stored rows. Several
 * pixel tests build a list of PixelsCase and pass it to ExpectPixels, which encodes each image and
 * compares the table and the rows. The other tests check header sums, packing, padding, the file
 * depth picked for a display depth, and input that must throw std::invalid_argument.
 */
#include "core/bmp.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/core/core_test_support.h"

namespace core {
namespace {

using core::testing_support::Escaped;

using namespace std::string_view_literals;
using Colours = std::vector<std::uint32_t>;
using Rows = std::vector<std::string>;

// Colours are 0xRRGGBB. Red and blue set opposite end bytes, so an encoder that swapped the two
// channels would fail wherever one of them is stored.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kTeal = 0x008080;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// The colour table or the 16-bit masks start straight after both headers, at byte 14 + 40 = 54.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;

// Reads two bytes, low byte first: 10 04 gives 0x0410. The cast through unsigned char keeps a byte
// of 0x80 or more from being sign-extended where char is signed, which would fill the upper bits
// with ones. An offset past the end makes at() throw, so a truncated file fails the test and is
// not read out of bounds.
std::uint32_t U16At(const std::string& bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(offset))) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(offset + 1))) << 8;
}

// Joins two halves, the low one first: 56 34 12 00 gives 0x00123456. The shift binds tighter than
// the bitwise or, so only the second half moves up by 16.
std::uint32_t U32At(const std::string& bytes, std::size_t offset) {
    return U16At(bytes, offset) | U16At(bytes, offset + 2) << 16;
}

// Keeps the 32 bits and reads them as signed, so a height stored as negative shows up as negative
// and not as a huge positive number.
std::int32_t I32At(const std::string& bytes, std::size_t offset) {
    return static_cast<std::int32_t>(U32At(bytes, offset));
}

// The fields of the file header and the BITMAPINFOHEADER, in the order of the file.
struct Header {
    std::string magic;
    // The zero defaults matter: HeaderOf returns them for a file too short to parse, and TableOf
    // and RowsOf then loop zero times.
    std::uint32_t fileSize = 0;
    std::uint32_t reserved1 = 0;
    std::uint32_t reserved2 = 0;
    std::uint32_t pixelsOffset = 0;
    std::uint32_t infoSize = 0;
    std::int32_t width = 0;
    // Signed, because the sign tells the row order: positive means that the bottom row is stored
    // first.
    std::int32_t height = 0;
    std::uint32_t planes = 0;
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::uint32_t pixelsSize = 0;
    std::int32_t xPixelsPerMetre = 0;
    std::int32_t yPixelsPerMetre = 0;
    std::uint32_t coloursUsed = 0;
    std::uint32_t coloursImportant = 0;
};

// Reports a short file with ADD_FAILURE and not with an ASSERT macro, since those return without a
// value and so cannot be used in a function that returns one. The caller carries on with a header
// of zeros.
Header HeaderOf(const std::string& bytes) {
    Header header;
    if (bytes.size() < kHeadersSize) {
        ADD_FAILURE() << "a file of " << bytes.size() << " bytes has no room for its headers";
        return header;
    }
    header.magic = bytes.substr(0, 2);
    // Offsets count from the start of the file, so the info header begins at 14. The reserved
    // fields, the planes and the bits per pixel are 16 bits wide; reading one of them as 32 bits
    // would take in its neighbour.
    header.fileSize = U32At(bytes, 2);
    header.reserved1 = U16At(bytes, 6);
    header.reserved2 = U16At(bytes, 8);
    header.pixelsOffset = U32At(bytes, 10);
    header.infoSize = U32At(bytes, 14);
    header.width = I32At(bytes, 18);
    header.height = I32At(bytes, 22);
    header.planes = U16At(bytes, 26);
    header.bitsPerPixel = U16At(bytes, 28);
    header.compression = U32At(bytes, 30);
    header.pixelsSize = U32At(bytes, 34);
    header.xPixelsPerMetre = I32At(bytes, 38);
    header.yPixelsPerMetre = I32At(bytes, 42);
    header.coloursUsed = U32At(bytes, 46);
    header.coloursImportant = U32At(bytes, 50);
    return header;
}

// The colour table after the headers, each entry read back as 0xRRGGBB; a non-zero fourth
// byte of an entry shows as the top byte.
Colours TableOf(const std::string& bytes) {
    const Header header = HeaderOf(bytes);
    Colours table;
    // The length comes from the file's own count, so a wrong count shows as a wrong table. Above 8
    // bits the expected count is 0 and the table is empty. A count that runs past the end of the
    // file makes U32At throw.
    for (std::size_t i = 0; i < header.coloursUsed; ++i) {
        table.push_back(U32At(bytes, kHeadersSize + 4 * i));
    }
    return table;
}

// The stored rows in the order of the file (the bottom row first), each with its padding.
Rows RowsOf(const std::string& bytes, std::size_t stride) {
    const Header header = HeaderOf(bytes);
    Rows rows;
    // The start comes from the file but the stride from the caller, so rows laid out with another
    // stride come out shifted. A height of zero or less gives no rows. substr cuts a row short at
    // the end of the file, and throws if the row would start beyond it.
    for (int y = 0; y < header.height; ++y) {
        rows.push_back(bytes.substr(header.pixelsOffset + y * stride, stride));
    }
    return rows;
}

// Bytes in a stored row: the bits rounded up to whole groups of 32. With 3 pixels of 24 bits, (72
// + 31) / 32 = 3 groups make 12 bytes; with 33 pixels of 1 bit, 64 / 32 = 2 groups make 8. A width
// of 0 gives 0.
std::size_t StrideOf(int width, int bitsPerPixel) {
    return (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

// An image of that size whose pixels take the colours in turn, rows from the top.
RgbImage Cycling(int width, int height, const Colours& colours) {
    RgbImage image{width, height, {}};
    // The remainder starts the list again when it runs out: with five colours on a 3 x 2 image,
    // the sixth pixel takes the first colour. The list must not be empty when the image has
    // pixels, as the remainder would divide by zero.
    for (int i = 0; i < width * height; ++i) {
        image.pixels.push_back(colours[i % colours.size()]);
    }
    return image;
}

struct HeaderCase {
    int bitsPerPixel;
    int width;
    int height;
    Colours colours;  // taken in turn by the pixels
    // Stride and table length are written out by hand and not taken from StrideOf, so this test
    // does not lean on the helper that the pixel tests use.
    std::uint32_t stride;
    // Distinct colours that the pixels really reach, limited by what the depth can index; 0 above
    // 8 bits, where there is no table.
    std::uint32_t tableLength;
};

TEST(BmpHeader, FieldsForEveryDepthAndWidth) {
    const Colours two = {kRed, kTeal};
    const Colours three = {kRed, kTeal, kWhite};
    const Colours five = {kRed, kTeal, kWhite, kBlack, 0x123456};
    // The widths fall on both sides of the 4-byte boundaries, such as 32 and 33 pixels at 1 bit.
    // The table length depends on the pixels and not on the list: a 4 x 1 image with five colours
    // uses only four, and a 3 x 2 image with three colours at 1 bit keeps two.
    const std::vector<HeaderCase> cases = {
        {32, 1, 2, five, 4, 0},  {32, 3, 2, five, 12, 0},  {24, 1, 2, five, 4, 0},
        {24, 2, 2, five, 8, 0},  {24, 3, 2, five, 12, 0},  {24, 5, 3, five, 16, 0},
        {24, 4, 1, five, 12, 0}, {16, 1, 2, five, 4, 0},   {16, 2, 2, five, 4, 0},
        {16, 3, 2, five, 8, 0},  {16, 5, 3, five, 12, 0},  {8, 1, 1, five, 4, 1},
        {8, 3, 2, five, 4, 5},   {8, 4, 1, five, 4, 4},    {8, 5, 2, five, 8, 5},
        {8, 3, 2, two, 4, 2},    {4, 1, 2, three, 4, 2},   {4, 3, 2, five, 4, 5},
        {4, 8, 1, three, 4, 3},  {4, 9, 2, five, 8, 5},    {1, 1, 2, two, 4, 2},
        {1, 3, 2, three, 4, 2},  {1, 9, 2, two, 4, 2},     {1, 32, 1, two, 4, 2},
        {1, 33, 2, five, 8, 2},  {1, 1, 1, {kTeal}, 4, 1}, {8, 2, 2, {kTeal}, 4, 1},
    };
    for (const HeaderCase& test : cases) {
        SCOPED_TRACE(testing::Message()
                     << test.bitsPerPixel << " bits, " << test.width << " x " << test.height);
        const std::string bytes =
            EncodeBmp(Cycling(test.width, test.height, test.colours), test.bitsPerPixel);
        const Header header = HeaderOf(bytes);
        // At 16 bits three masks of 4 bytes each stand between the headers and the pixels.
        const std::uint32_t masksSize = test.bitsPerPixel == 16 ? 12 : 0;
        // For 8 bits, 3 x 2 and five colours, the pixels start at 54 + 0 + 4 * 5 = 74, and two
        // rows of 4 bytes bring the file to 82 bytes.
        const std::uint32_t offset = kHeadersSize + masksSize + 4 * test.tableLength;
        const std::uint32_t pixelsSize = test.stride * test.height;
        EXPECT_EQ(header.magic, "BM");
        EXPECT_EQ(header.fileSize, offset + pixelsSize);
        // The real length is checked beside the stored one, since a header can be right while
        // bytes are missing or left over.
        EXPECT_EQ(bytes.size(), offset + pixelsSize);
        EXPECT_EQ(header.reserved1, 0u);
        EXPECT_EQ(header.reserved2, 0u);
        EXPECT_EQ(header.pixelsOffset, offset);
        EXPECT_EQ(header.infoSize, 40u);
        EXPECT_EQ(header.width, test.width);
        EXPECT_EQ(header.height, test.height);  // positive: the bottom row first
        EXPECT_EQ(header.planes, 1u);
        EXPECT_EQ(header.bitsPerPixel, static_cast<std::uint32_t>(test.bitsPerPixel));
        // Compression 3 (BI_BITFIELDS) tells a reader that the channel masks follow; 0 (BI_RGB)
        // means plain uncompressed pixels.
        EXPECT_EQ(header.compression, test.bitsPerPixel == 16 ? 3u : 0u);
        EXPECT_EQ(header.pixelsSize, pixelsSize);
        // 3780 pixels a metre is about 96 an inch: 3780 x 0.0254 = 96.01.
        EXPECT_EQ(header.xPixelsPerMetre, 3780);
        EXPECT_EQ(header.yPixelsPerMetre, 3780);
        EXPECT_EQ(header.coloursUsed, test.tableLength);
        EXPECT_EQ(header.coloursImportant, 0u);
    }
}

// With no pixels there is no colour to put in the table, yet the count must not be 0: at 8 bits or
// fewer a BMP reader takes 0 as a full table of 2, 16 or 256 entries. One black entry keeps the
// count and the pixel offset in agreement.
TEST(BmpHeader, ImageWithoutPixelsHasOneBlackTableEntry) {
    // Either side alone may be zero, and the other one is still stored as given. The pixel data is
    // empty in each case, as the stride or the row count is 0.
    const std::vector<RgbImage> images = {{0, 0, {}}, {0, 3, {}}, {4, 0, {}}};
    for (const RgbImage& image : images) {
        for (const int bits : {1, 4, 8}) {
            SCOPED_TRACE(testing::Message()
                         << bits << " bits, " << image.width << " x " << image.height);
            const std::string bytes = EncodeBmp(image, bits);
            const Header header = HeaderOf(bytes);
            EXPECT_EQ(TableOf(bytes), Colours{kBlack});
            EXPECT_EQ(header.pixelsOffset, kHeadersSize + 4);
            EXPECT_EQ(header.width, image.width);
            EXPECT_EQ(header.height, image.height);
            EXPECT_EQ(header.pixelsSize, StrideOf(image.width, bits) * image.height);
            EXPECT_EQ(bytes.size(), header.fileSize);
            EXPECT_EQ(header.fileSize, header.pixelsOffset + header.pixelsSize);
        }
        for (const int bits : {16, 24, 32}) {
            SCOPED_TRACE(testing::Message()
                         << bits << " bits, " << image.width << " x " << image.height);
            const std::string bytes = EncodeBmp(image, bits);
            const Header header = HeaderOf(bytes);
            EXPECT_EQ(header.coloursUsed, 0u);
            // The 16-bit masks are written even when no pixel needs them, so the pixels would
            // start at 54 + 12 = 66.
            EXPECT_EQ(header.pixelsOffset, kHeadersSize + (bits == 16 ? 12 : 0));
            EXPECT_EQ(bytes.size(), header.fileSize);
            EXPECT_EQ(header.fileSize,
                      header.pixelsOffset + StrideOf(image.width, bits) * image.height);
        }
    }
}

// Every stored row, with its padding, and the colour table (empty above 8 bits). The cases
// name their image's type: built from a bare brace list, GCC 12 at -O3 warns falsely that its
// pixels may be destroyed uninitialised.
struct PixelsCase {
    std::string_view what;
    int bitsPerPixel;
    RgbImage image;
    Colours table;
    // The literals carry the sv suffix because rows contain zero bytes, at which a view made from
    // a plain C string would end. They live as long as the program, so holding views of them is
    // fine.
    std::vector<std::string_view> rows;  // in the order of the file: the bottom row first
};

// Runs each case through the encoder and checks table, rows and file size. The stride comes from
// StrideOf, so the rows are cut where a reader would look for them.
void ExpectPixels(const std::vector<PixelsCase>& cases) {
    for (const PixelsCase& test : cases) {
        SCOPED_TRACE(testing::Message() << test.what << ", " << test.bitsPerPixel << " bits");
        const std::string bytes = EncodeBmp(test.image, test.bitsPerPixel);
        EXPECT_EQ(TableOf(bytes), test.table);
        const Rows rows = RowsOf(bytes, StrideOf(test.image.width, test.bitsPerPixel));
        // Must be an ASSERT: the loop below indexes test.rows by the number of stored rows. A
        // mismatch ends this function, and the cases after it are not run.
        ASSERT_EQ(rows.size(), test.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(Escaped(rows[i]), Escaped(test.rows[i])) << "stored row " << i;
        }
        EXPECT_EQ(HeaderOf(bytes).fileSize, bytes.size());
    }
}

TEST(BmpPixels, TrueColourRowsBottomFirstAndPadded) {
    // The second row (white, blue, green) is the first one stored. Each pixel is written blue,
    // green, red, so red becomes 00 00 FF and 0x123456 becomes 56 34 12.
    const RgbImage threeByTwo{3, 2, {kRed, kTeal, 0x123456, kWhite, kBlue, kGreen}};
    // Three pixels of 24 bits fill 9 bytes and take 3 of padding. One pixel gives the same four
    // bytes at 24 and 32 bits for different reasons: the last zero is padding in the first case
    // and the pixel's own fourth byte in the second.
    const std::vector<PixelsCase> cases = {
        {"3 x 2",
         24,
         threeByTwo,
         {},
         {"\xFF\xFF\xFF"
          "\xFF\x00\x00"
          "\x00\xFF\x00"
          "\x00\x00\x00"sv,
          "\x00\x00\xFF"
          "\x80\x80\x00"
          "\x56\x34\x12"
          "\x00\x00\x00"sv}},
        {"3 x 2",
         32,
         threeByTwo,
         {},
         {"\xFF\xFF\xFF\x00"
          "\xFF\x00\x00\x00"
          "\x00\xFF\x00\x00"sv,
          "\x00\x00\xFF\x00"
          "\x80\x80\x00\x00"
          "\x56\x34\x12\x00"sv}},
        {"1 x 1", 24, RgbImage{1, 1, {0x123456}}, {}, {"\x56\x34\x12\x00"sv}},
        {"1 x 1", 32, RgbImage{1, 1, {0x123456}}, {}, {"\x56\x34\x12\x00"sv}},
        {"2 x 1", 24, RgbImage{2, 1, {kRed, kTeal}}, {}, {"\x00\x00\xFF\x80\x80\x00\x00\x00"sv}},
        {"1 x 3, one colour a row",
         24,
         RgbImage{1, 3, {kRed, kGreen, kBlue}},
         {},
         {"\xFF\x00\x00\x00"sv, "\x00\xFF\x00\x00"sv, "\x00\x00\xFF\x00"sv}},
        {"5 x 1",
         24,
         RgbImage{5, 1, {kRed, kGreen, kBlue, kWhite, kTeal}},
         {},
         {"\x00\x00\xFF\x00\xFF\x00\xFF\x00\x00\xFF\xFF\xFF\x80\x80\x00\x00"sv}},
    };
    ExpectPixels(cases);
}

TEST(BmpPixels, SixteenBitsAre565AfterTheirMasks) {
    const std::string bytes = EncodeBmp({3, 2, {kRed, kTeal, kWhite, kGreen, kBlue, kBlack}}, 16);
    // Stops the test before the masks are read if the file cannot hold them.
    ASSERT_GE(bytes.size(), kHeadersSize + 12);
    // The masks come in the order red, green, blue, with 5, 6 and 5 bits. They cover all 16 bits
    // without overlapping.
    EXPECT_EQ(U32At(bytes, kHeadersSize), 0xF800u);
    EXPECT_EQ(U32At(bytes, kHeadersSize + 4), 0x07E0u);
    EXPECT_EQ(U32At(bytes, kHeadersSize + 8), 0x001Fu);
    EXPECT_EQ(HeaderOf(bytes).pixelsOffset, kHeadersSize + 12);

    // Teal becomes 0x80 >> 2 = 32 in green and 0x80 >> 3 = 16 in blue, so 32 << 5 | 16 = 0x0410,
    // stored low byte first as 10 04. Three pixels take 6 bytes and two of padding; two pixels
    // fill the 4 bytes exactly.
    const std::vector<PixelsCase> cases = {
        {"3 x 2",
         16,
         RgbImage{3, 2, {kRed, kTeal, kWhite, kGreen, kBlue, kBlack}},
         {},
         {"\xE0\x07\x1F\x00\x00\x00\x00\x00"sv, "\x00\xF8\x10\x04\xFF\xFF\x00\x00"sv}},
        {"1 x 1", 16, RgbImage{1, 1, {0x123456}}, {}, {"\xAA\x11\x00\x00"sv}},
        {"2 x 1", 16, RgbImage{2, 1, {kRed, kBlue}}, {}, {"\x00\xF8\x1F\x00"sv}},
        {"5 x 1",
         16,
         RgbImage{5, 1, {kRed, kGreen, kBlue, kWhite, kTeal}},
         {},
         {"\x00\xF8\xE0\x07\x1F\x00\xFF\xFF\x10\x04\x00\x00"sv}},
    };
    ExpectPixels(cases);
}

TEST(BmpPixels, SixteenBitsKeepTheTopBitsOfEachChannel) {
    // Low bits are dropped, not rounded. 0x070307 gives 7 >> 3 = 0, 3 >> 2 = 0 and 7 >> 3 = 0,
    // while rounding 7 x 31 / 255 = 0.85 would give 1. 0x123456 gives 2, 13 and 10, that is 0x1000
    // + 0x01A0 + 0x000A = 0x11AA.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> cases = {
        {0xFF0000, 0xF800}, {0x00FF00, 0x07E0}, {0x0000FF, 0x001F}, {0xFFFFFF, 0xFFFF},
        {0x008080, 0x0410}, {0x070307, 0x0000},  // below one step of every channel
        {0x080408, 0x0821}, {0x123456, 0x11AA}, {0xF80000, 0xF800}, {0x0000F8, 0x001F},
        {0x000400, 0x0020}, {0x7F7F7F, 0x7BEF}, {0x808080, 0x8410},
    };
    for (const auto& [colour, stored] : cases) {
        const std::string bytes = EncodeBmp({1, 1, {colour}}, 16);
        const std::size_t offset = HeaderOf(bytes).pixelsOffset;
        EXPECT_EQ(U16At(bytes, offset), stored) << std::hex << colour;
        // One pixel takes 2 bytes of a 4-byte row, and the other two must be zero.
        EXPECT_EQ(U16At(bytes, offset + 2), 0u) << "padding of " << std::hex << colour;
    }
}

TEST(BmpPixels, ColourTableInOrderOfFirstAppearanceFromTheTop) {
    // The bottom row is stored first, but the table follows the rows from the top.
    const RgbImage image{3, 2, {kRed, kTeal, kRed, kWhite, kTeal, kBlack}};
    // Red gets index 0, teal 1, white 2 and black 3. The top row is then 0 1 0 and the bottom row
    // 2 1 3; numbering from the bottom row would have given white index 0.
    const Colours table = {kRed, kTeal, kWhite, kBlack};
    // The bottom row 2 1 3 is 02 01 03 at 8 bits and packs to 21 30 at 4 bits. In the 9 x 2 case
    // the top row's bits are 01001110 1, so 4E and then 80, with the ninth pixel in the highest
    // bit of the second byte.
    const std::vector<PixelsCase> cases = {
        {"3 x 2", 8, image, table, {"\x02\x01\x03\x00"sv, "\x00\x01\x00\x00"sv}},
        {"3 x 2", 4, image, table, {"\x21\x30\x00\x00"sv, "\x01\x00\x00\x00"sv}},
        {"1 x 1", 8, RgbImage{1, 1, {kTeal}}, {kTeal}, {"\x00\x00\x00\x00"sv}},
        {"1 x 1", 4, RgbImage{1, 1, {kTeal}}, {kTeal}, {"\x00\x00\x00\x00"sv}},
        {"1 x 1", 1, RgbImage{1, 1, {kTeal}}, {kTeal}, {"\x00\x00\x00\x00"sv}},
        {"5 x 2",
         8,
         RgbImage{5, 2, {kBlue, kBlue, kGreen, kRed, kBlue, kWhite, kRed, kTeal, kGreen, kBlack}},
         {kBlue, kGreen, kRed, kWhite, kTeal, kBlack},
         {"\x03\x02\x04\x01\x05\x00\x00\x00"sv, "\x00\x00\x01\x02\x00\x00\x00\x00"sv}},
        {"5 x 2",
         4,
         RgbImage{5, 2, {kBlue, kBlue, kGreen, kRed, kBlue, kWhite, kRed, kTeal, kGreen, kBlack}},
         {kBlue, kGreen, kRed, kWhite, kTeal, kBlack},
         {"\x32\x41\x50\x00"sv, "\x00\x12\x00\x00"sv}},
        {"9 x 2, the bottom row all the second colour",
         1,
         RgbImage{9,
                  2,
                  {kRed, kTeal, kRed, kRed, kTeal, kTeal, kTeal, kRed, kTeal,  //
                   kTeal, kTeal, kTeal, kTeal, kTeal, kTeal, kTeal, kTeal, kTeal}},
         {kRed, kTeal},
         {"\xFF\x80\x00\x00"sv, "\x4E\x80\x00\x00"sv}},
        {"2 x 2, the top row one colour",
         1,
         RgbImage{2, 2, {kWhite, kWhite, kBlack, kWhite}},
         {kWhite, kBlack},
         {"\x80\x00\x00\x00"sv, "\x00\x00\x00\x00"sv}},
        {"1 x 2, colours first met in the bottom row",
         4,
         RgbImage{1, 2, {kGreen, kRed}},
         {kGreen, kRed},
         {"\x10\x00\x00\x00"sv, "\x00\x00\x00\x00"sv}},
    };
    ExpectPixels(cases);
}

TEST(BmpPixels, IndicesPackedMostSignificantFirstAndRowsPadded) {
    // Sixteen colours: 0x000000, 0x111111, ... 0xFFFFFF.
    Colours greys;
    for (std::uint32_t i = 0; i < 16; ++i) {
        // Grey number i repeats the hex digit i and gets index i, so a packed row reads as its own
        // pixel numbers: 01 23 45 and so on.
        greys.push_back(i * 0x111111);
    }
    // The first pixel takes the highest bits of a byte: 0 1 2 at 4 bits is 01 20. The seventeenth
    // pixel wraps round to black, index 0, in a ninth byte, which padding brings to 12. Where
    // white comes first it has index 0, so white and black in turn over 5 pixels give 01010 and
    // three unused bits, 50.
    const std::vector<PixelsCase> cases = {
        {"17 x 1 with 16 colours",
         4,
         Cycling(17, 1, greys),
         greys,
         {"\x01\x23\x45\x67\x89\xAB\xCD\xEF\x00\x00\x00\x00"sv}},
        {"3 x 1", 4, Cycling(3, 1, greys), {0x000000, 0x111111, 0x222222}, {"\x01\x20\x00\x00"sv}},
        {"5 x 1",
         4,
         Cycling(5, 1, greys),
         {0x000000, 0x111111, 0x222222, 0x333333, 0x444444},
         {"\x01\x23\x40\x00"sv}},
        {"8 x 1",
         4,
         Cycling(8, 1, greys),
         {0x000000, 0x111111, 0x222222, 0x333333, 0x444444, 0x555555, 0x666666, 0x777777},
         {"\x01\x23\x45\x67"sv}},
        {"33 x 1",
         1,
         Cycling(33, 1, {kBlack, kWhite, kWhite, kBlack}),
         {kBlack, kWhite},
         {"\x66\x66\x66\x66\x00\x00\x00\x00"sv}},
        {"9 x 1", 1, Cycling(9, 1, {kWhite, kBlack}), {kWhite, kBlack}, {"\x55\x00\x00\x00"sv}},
        {"5 x 1", 1, Cycling(5, 1, {kWhite, kBlack}), {kWhite, kBlack}, {"\x50\x00\x00\x00"sv}},
        {"5 x 1, one colour a pixel",
         8,
         Cycling(5, 1, greys),
         {0x000000, 0x111111, 0x222222, 0x333333, 0x444444},
         {"\x00\x01\x02\x03\x04\x00\x00\x00"sv}},
        {"2 x 1", 8, Cycling(2, 1, greys), {0x000000, 0x111111}, {"\x00\x01\x00\x00"sv}},
    };
    ExpectPixels(cases);
}

// Once the table is full, a new colour is stored as the index of the entry with the smallest sum
// of squared channel differences, and the table stays as it is. Several cases are built so that
// another measure would pick the other entry.
TEST(BmpPixels, ColourThatDoesNotFitTakesTheNearestTableColour) {
    // With two entries, a third pixel that takes index 0 gives the bits 010, 40, and one that
    // takes index 1 gives 011, 60. For 0x646464 the squares are 90 x 90 = 8100 against 3 x 40 x 40
    // = 4800, so the second entry wins, though plain sums (90 against 120) favour the first. In
    // the next case 3 x 50 x 50 = 7500 loses to 80 x 80 = 6400, though the largest difference
    // favours the first.
    const std::vector<PixelsCase> cases = {
        {"dark grey after black and white",
         1,
         RgbImage{3, 1, {kBlack, kWhite, 0x303030}},
         {kBlack, kWhite},
         {"\x40\x00\x00\x00"sv}},
        {"light grey after black and white",
         1,
         RgbImage{3, 1, {kBlack, kWhite, 0xC0C0C0}},
         {kBlack, kWhite},
         {"\x60\x00\x00\x00"sv}},
        {"a colour in the table met again after the table is full",
         1,
         RgbImage{5, 1, {kWhite, kBlack, kRed, kWhite, kBlack}},
         {kWhite, kBlack},
         {"\x68\x00\x00\x00"sv}},  // red is 255 from black, 255 x 255 x 2 from white
        {"squared distance, not the sum of the differences",
         1,
         // 0x646464 is (90,0,0) from 0x0A6464 and (40,40,40) from 0x3C3C3C.
         RgbImage{3, 1, {0x0A6464, 0x3C3C3C, 0x646464}},
         {0x0A6464, 0x3C3C3C},
         {"\x60\x00\x00\x00"sv}},
        {"squared distance, not the largest difference",
         1,
         // 0x646464 is (50,50,50) from 0x969696 and (0,0,80) from 0x6464B4.
         RgbImage{3, 1, {0x969696, 0x6464B4, 0x646464}},
         {0x969696, 0x6464B4},
         {"\x60\x00\x00\x00"sv}},
        {"channels weigh alike",
         1,
         // 0x808080 is 0x40 of red from 0xC08080 and 0x41 of blue from 0x8080C1.
         RgbImage{3, 1, {0x8080C1, 0xC08080, 0x808080}},
         {0x8080C1, 0xC08080},
         {"\x60\x00\x00\x00"sv}},
        {"a tie takes the first table colour",
         1,
         RgbImage{3, 1, {0x0000FE, kBlack, 0x00007F}},
         {0x0000FE, kBlack},
         {"\x40\x00\x00\x00"sv}},
        {"a tie takes the first table colour, the other way round",
         1,
         RgbImage{3, 1, {kBlack, 0x0000FE, 0x00007F}},
         {kBlack, 0x0000FE},
         {"\x40\x00\x00\x00"sv}},
        {"two rows, the bottom one beyond the table",
         1,
         RgbImage{2, 2, {kRed, kBlue, 0xF01010, 0x1010F0}},
         {kRed, kBlue},
         {"\x40\x00\x00\x00"sv, "\x40\x00\x00\x00"sv}},
    };
    ExpectPixels(cases);
}

TEST(BmpPixels, TableHoldsAsManyColoursAsFit) {
    struct Case {
        int bitsPerPixel;
        int capacity;
    };
    for (const Case test : {Case{1, 2}, Case{4, 16}, Case{8, 256}}) {
        SCOPED_TRACE(testing::Message() << test.bitsPerPixel << " bits");
        // Greys 0x000000, 0x010101, ... as many as fit, then 0x0A0B0C, which is nearest to
        // the grey 0x0B0B0B, (1, 0, 1) away against (0, 1, 2) and (2, 1, 0), or to 0x010101
        // when only two greys fit.
        Colours greys;
        for (int i = 0; i < test.capacity; ++i) {
            greys.push_back(static_cast<std::uint32_t>(i) * 0x010101);
        }
        // The width already counts the two pixels appended next; until then the image does not
        // match its size and could not be encoded.
        RgbImage image{test.capacity + 2, 1, greys};
        image.pixels.push_back(0x0A0B0C);
        image.pixels.push_back(0x000000);
        const std::string bytes = EncodeBmp(image, test.bitsPerPixel);
        const Header header = HeaderOf(bytes);
        EXPECT_EQ(header.coloursUsed, static_cast<std::uint32_t>(test.capacity));
        EXPECT_EQ(TableOf(bytes), greys);
        EXPECT_EQ(header.pixelsOffset, kHeadersSize + 4 * test.capacity);

        // The colour after the greys, then black again, which keeps its own index.
        const auto indexAt = [&](int pixel) {
            // The image has one row, so the bit position needs no stride. For pixel 17 at 4 bits,
            // bit 68 lies in byte 8, and the shift 8 - 4 - 4 = 0 picks the low half. At 8 bits the
            // shift is 0 and the mask 255.
            const int bit = pixel * test.bitsPerPixel;
            const auto byte = static_cast<unsigned char>(bytes.at(header.pixelsOffset + bit / 8));
            const int shift = 8 - bit % 8 - test.bitsPerPixel;
            return (byte >> shift) & ((1 << test.bitsPerPixel) - 1);
        };
        // Grey i sits at index i, so 0x0B0B0B is index 11. At 1 bit the table ends at 0x010101,
        // index 1.
        const int nearestGrey = test.capacity > 11 ? 11 : test.capacity - 1;
        EXPECT_EQ(indexAt(test.capacity), nearestGrey);
        EXPECT_EQ(indexAt(test.capacity + 1), 0);
    }
}

TEST(BmpPixels, PaddingBytesAreZeroAtEveryDepth) {
    const Colours colours = {kWhite, kRed, kTeal, 0x123456, kBlack};
    for (const int bits : {1, 4, 8, 16, 24, 32}) {
        for (const int width : {1, 2, 3, 5, 9, 31, 33}) {
            SCOPED_TRACE(testing::Message() << bits << " bits, width " << width);
            const std::string bytes = EncodeBmp(Cycling(width, 3, colours), bits);
            // Bytes that hold pixel data, rounded up: 33 pixels at 1 bit use (33 + 7) / 8 = 5
            // bytes of an 8-byte row and leave 3 of padding.
            const std::size_t used = (static_cast<std::size_t>(width) * bits + 7) / 8;
            for (const std::string& row : RowsOf(bytes, StrideOf(width, bits))) {
                ASSERT_EQ(row.size() % 4, 0u);
                EXPECT_EQ(Escaped(row.substr(used)), Escaped(std::string(row.size() - used, '\0')));
                // Below 8 bits the last used byte may be only partly filled: 9 pixels at 1 bit
                // leave 7 low bits unused, 5 pixels at 4 bits leave 4. Checking whole padding
                // bytes would miss these.
                if (bits < 8 && (width * bits) % 8 != 0) {
                    // The unused low bits of the last byte holding indices.
                    const auto last = static_cast<unsigned char>(row.at(used - 1));
                    const int unused = 8 - (width * bits) % 8;
                    EXPECT_EQ(last & ((1 << unused) - 1), 0) << "last byte " << int{last};
                }
            }
        }
    }
}

TEST(BmpBitsForDisplayDepth, FileDepthForEveryDisplayDepth) {
    // Depths from 1 to 24 go up to the next depth a file can have, so 2 becomes 4 and 9 becomes
    // 16. From 25 to 31 the answer stays 24, and from 32 on it is 32. Zero and negative depths
    // give 24.
    const std::vector<std::pair<int, int>> cases = {
        {INT_MIN, 24}, {-1, 24}, {0, 24},  {1, 1},        {2, 4},   {3, 4},   {4, 4},
        {5, 8},        {6, 8},   {7, 8},   {8, 8},        {9, 16},  {12, 16}, {15, 16},
        {16, 16},      {17, 24}, {18, 24}, {24, 24},      {30, 24}, {31, 24}, {32, 32},
        {33, 32},      {48, 32}, {64, 32}, {INT_MAX, 32},
    };
    for (const auto& [displayDepth, bits] : cases) {
        EXPECT_EQ(BmpBitsForDisplayDepth(displayDepth), bits) << displayDepth;
    }
}

TEST(BmpBitsForDisplayDepth, EveryAnswerCanBeEncoded) {
    // The range crosses each step of the mapping, from 0 to 1 up to 31 to 32, and goes a little
    // beyond both ends.
    for (int displayDepth = -2; displayDepth <= 40; ++displayDepth) {
        EXPECT_NO_THROW(EncodeBmp({1, 1, {kTeal}}, BmpBitsForDisplayDepth(displayDepth)))
            << displayDepth;
    }
}

TEST(BmpErrors, UnknownBitsPerPixel) {
    // The image itself is valid, so only the depth can cause the exception. The list holds
    // neighbours of the accepted depths as well as both ends of int.
    for (const int bits :
         {INT_MIN, -24, -1, 0, 2, 3, 5, 6, 7, 9, 12, 15, 17, 23, 25, 31, 33, 48, 64, INT_MAX}) {
        EXPECT_THROW(EncodeBmp({1, 1, {kTeal}}, bits), std::invalid_argument) << bits;
    }
}

TEST(BmpErrors, NegativeSizeOrPixelsThatDoNotMatchIt) {
    struct Case {
        std::string_view what;
        RgbImage image;
    };
    // The signs must be checked apart from the pixel count: -1 x -1 is 1 and matches its single
    // pixel, and -3 x 0 is 0 and matches an empty list.
    const std::vector<Case> cases = {
        {"negative width", {-1, 2, {}}},
        {"negative height", {2, -1, {}}},
        {"both negative, the product matching the pixels", {-1, -1, {kTeal}}},
        {"negative width of an empty row", {-3, 0, {}}},
        {"negative height of an empty column", {0, -3, {}}},
        {"one pixel short", {3, 2, {kRed, kRed, kRed, kRed, kRed}}},
        {"one pixel over", {2, 2, {kRed, kRed, kRed, kRed, kRed}}},
        {"pixels without a size", {0, 0, {kRed}}},
        {"no pixels for a size", {1, 1, {}}},
        {"pixels of the transposed size count", {2, 3, {kRed, kRed, kRed, kRed, kRed}}},
    };
    for (const Case& test : cases) {
        // These depths are all accepted, so the exception must come from the image, with or
        // without a colour table.
        for (const int bits : {1, 4, 8, 16, 24, 32}) {
            EXPECT_THROW(EncodeBmp(test.image, bits), std::invalid_argument)
                << test.what << ", " << bits << " bits";
        }
    }
}

}  // namespace
}  // namespace core
