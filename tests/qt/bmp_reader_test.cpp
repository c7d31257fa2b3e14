// The files EncodeBmp writes, read back by Qt's own BMP reader. The reader is built into
// Qt Gui and needs no application object, so these tests start none.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/bmp.h"

namespace {

using core::EncodeBmp;
using core::RgbImage;
using Colours = std::vector<std::uint32_t>;

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kTeal = 0x008080;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kNavy = 0x000080;

QByteArray BytesOf(const std::string& file) {
    return QByteArray(file.data(), static_cast<qsizetype>(file.size()));
}

QImage Decoded(const std::string& file) {
    return QImage::fromData(BytesOf(file), "BMP");
}

// An image of that size whose pixels take the colours in turn, rows from the top.
RgbImage Cycling(int width, int height, const Colours& colours) {
    RgbImage image{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        image.pixels.push_back(colours[i % colours.size()]);
    }
    return image;
}

std::uint32_t RgbOf(QRgb pixel) {
    return pixel & 0xFFFFFF;
}

// The colour as a 16-bit file keeps it: the top 5, 6 and 5 bits of red, green and blue.
std::uint32_t Top565(std::uint32_t colour) {
    return colour & 0xF8FCF8;
}

// Every pixel of the decoded image against the expected colours (rows from the top); a
// failure names the first few that differ and how many do. `keep` is what the file holds
// of a colour: all of it, or the top bits at 16 bits.
void ExpectPixels(const QImage& decoded, const RgbImage& expected,
                  std::uint32_t (*keep)(std::uint32_t)) {
    ASSERT_FALSE(decoded.isNull());
    ASSERT_EQ(decoded.width(), expected.width);
    ASSERT_EQ(decoded.height(), expected.height);
    int wrong = 0;
    int opaque = 0;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            const QRgb pixel = decoded.pixel(x, y);
            const std::uint32_t want = expected.pixels[y * expected.width + x];
            if (qAlpha(pixel) == 255) {
                ++opaque;
            }
            if (keep(RgbOf(pixel)) != keep(want)) {
                if (++wrong <= 5) {
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex
                                  << RgbOf(pixel) << ", not " << want;
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels that differ";
    EXPECT_EQ(opaque, expected.width * expected.height) << "opaque pixels";
}

std::uint32_t Whole(std::uint32_t colour) {
    return colour;
}

struct RoundTripCase {
    std::string_view what;
    int bitsPerPixel;
    RgbImage image;
};

std::vector<RoundTripCase> RoundTripCases() {
    const Colours many = {kRed, kTeal, kWhite, kBlack, 0x123456, kYellow, 0x7F7F7F, kNavy};
    const Colours two = {kRed, kTeal};
    std::vector<RoundTripCase> cases;
    for (const int bits : {32, 24, 16, 8, 4}) {
        cases.push_back({"5 x 3", bits, Cycling(5, 3, many)});
        cases.push_back({"3 x 2", bits, Cycling(3, 2, many)});
        cases.push_back({"2 x 2", bits, Cycling(2, 2, {kRed, kTeal, kTeal, kWhite})});
        cases.push_back({"1 x 1", bits, {1, 1, {kTeal}}});
        cases.push_back({"9 x 2", bits, Cycling(9, 2, many)});
        // Top and bottom rows apart: a reader that took the rows top first would swap them.
        cases.push_back({"1 x 3, one colour a row", bits, {1, 3, {kRed, kBlack, kTeal}}});
    }
    cases.push_back({"5 x 3", 1, Cycling(5, 3, two)});
    cases.push_back({"3 x 2", 1, Cycling(3, 2, two)});
    cases.push_back({"1 x 1", 1, {1, 1, {kRed}}});
    cases.push_back({"9 x 2", 1, Cycling(9, 2, {kRed, kTeal, kTeal})});
    cases.push_back({"33 x 2", 1, Cycling(33, 2, {kTeal, kRed, kTeal})});
    cases.push_back({"1 x 3, one colour a row", 1, {1, 3, {kRed, kTeal, kTeal}}});
    // Sixteen colours, all of them in the 4-bit table.
    Colours sixteen;
    for (std::uint32_t i = 0; i < 16; ++i) {
        sixteen.push_back(0x0F0F0F * i + (i % 2 == 0 ? 0x100000 : 0));
    }
    cases.push_back({"16 colours, 17 x 2", 4, Cycling(17, 2, sixteen)});
    cases.push_back({"16 colours, 17 x 2", 8, Cycling(17, 2, sixteen)});
    return cases;
}

TEST(BmpReader, EveryDepthReadsBackWithItsColours) {
    for (const RoundTripCase& test : RoundTripCases()) {
        SCOPED_TRACE(::testing::Message() << test.what << ", " << test.bitsPerPixel << " bits");
        const QImage decoded = Decoded(EncodeBmp(test.image, test.bitsPerPixel));
        ExpectPixels(decoded, test.image, test.bitsPerPixel == 16 ? Top565 : Whole);
    }
}

TEST(BmpReader, ReaderRecognisesTheFileAndItsSize) {
    for (const RoundTripCase& test : RoundTripCases()) {
        SCOPED_TRACE(::testing::Message() << test.what << ", " << test.bitsPerPixel << " bits");
        QByteArray data = BytesOf(EncodeBmp(test.image, test.bitsPerPixel));
        QBuffer buffer(&data);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        QImageReader reader(&buffer);  // no format named: the reader goes by the contents
        EXPECT_TRUE(reader.canRead());
        EXPECT_EQ(reader.format(), QByteArray("bmp"));
        EXPECT_EQ(reader.size(), QSize(test.image.width, test.image.height));
        const QImage image = reader.read();
        EXPECT_FALSE(image.isNull()) << reader.errorString().toStdString();
        ExpectPixels(image, test.image, test.bitsPerPixel == 16 ? Top565 : Whole);
    }
}

TEST(BmpReader, ColourTableReadsBackInOrderOfFirstAppearance) {
    // The bottom row, stored first, holds the colours in another order.
    const RgbImage image{3, 2, {kTeal, kRed, kTeal, kWhite, kRed, kNavy}};
    struct Case {
        int bitsPerPixel;
        Colours table;
    };
    const std::vector<Case> cases = {
        {8, {kTeal, kRed, kWhite, kNavy}}, {4, {kTeal, kRed, kWhite, kNavy}},
        // Not 1 bit: Qt may swap the two colours of a monochrome image, and its indices
        // with them, so only the pixels of those images say what the file holds.
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.bitsPerPixel << " bits");
        const QImage decoded = Decoded(EncodeBmp(image, test.bitsPerPixel));
        ASSERT_FALSE(decoded.isNull());
        Colours table;
        for (const QRgb colour : decoded.colorTable()) {
            table.push_back(RgbOf(colour));
        }
        EXPECT_EQ(table, test.table);
    }
}

TEST(BmpReader, ColoursBeyondTheTableReadBackAsTheNearest) {
    struct Case {
        int bitsPerPixel;
        RgbImage image;
        RgbImage readBack;
    };
    const std::vector<Case> cases = {
        {1, {3, 1, {kRed, kTeal, 0xF01010}}, {3, 1, {kRed, kTeal, kRed}}},
        {1, {2, 2, {kRed, kTeal, 0x107070, 0xC00000}}, {2, 2, {kRed, kTeal, kTeal, kRed}}},
        {1, {3, 1, {kBlack, kWhite, 0x303030}}, {3, 1, {kBlack, kWhite, kBlack}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.bitsPerPixel << " bits");
        ExpectPixels(Decoded(EncodeBmp(test.image, test.bitsPerPixel)), test.readBack, Whole);
    }
}

// Qt turns the 5 and 6 bits of a 16-bit pixel back into 8 by shifting them up, the low
// bits zero: 31 of red reads as 248, 63 of green as 252, not 255.
TEST(BmpReader, SixteenBitsReadBackShiftedUpWithLowBitsZero) {
    RgbImage image{64, 2, {}};
    for (std::uint32_t value = 0; value < 64; ++value) {
        // Low bits set, which the file drops.
        const std::uint32_t five = (value % 32) << 3 | 0x07;
        const std::uint32_t six = value << 2 | 0x03;
        image.pixels.push_back(five << 16 | six << 8 | five);
    }
    for (std::uint32_t value = 0; value < 64; ++value) {
        image.pixels.push_back(((value % 32) << 3) << 16 | (63 - value) << 2 << 8);
    }
    RgbImage readBack = image;
    for (std::uint32_t& colour : readBack.pixels) {
        colour &= 0xF8FCF8;
    }
    ExpectPixels(Decoded(EncodeBmp(image, 16)), readBack, Whole);

    const Colours colours = {kRed, kTeal, kWhite, kYellow, 0x123456, 0x070307};
    const Colours read = {0xF80000, 0x008080, 0xF8FCF8, 0xF8FC00, 0x103450, 0x000000};
    ExpectPixels(Decoded(EncodeBmp({6, 1, colours}, 16)), {6, 1, read}, Whole);
}

// The calculation window's client area, every pixel a colour of its own place.
TEST(BmpReader, WindowSizedImageAt24Bits) {
    constexpr int kWidth = 1019;
    constexpr int kHeight = 394;
    RgbImage image{kWidth, kHeight, {}};
    image.pixels.reserve(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const auto red = static_cast<std::uint32_t>(x * 255 / (kWidth - 1));
            const auto green = static_cast<std::uint32_t>(y * 255 / (kHeight - 1));
            const auto blue = static_cast<std::uint32_t>((x * 7 + y * 13) & 0xFF);
            image.pixels.push_back(red << 16 | green << 8 | blue);
        }
    }
    const std::string file = EncodeBmp(image, 24);
    // Rows of 1019 x 3 = 3057 bytes, padded to 3060.
    EXPECT_EQ(file.size(), 54u + 3060u * kHeight);

    QByteArray data = BytesOf(file);
    QBuffer buffer(&data);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    QImageReader reader(&buffer);
    EXPECT_EQ(reader.format(), QByteArray("bmp"));
    EXPECT_EQ(reader.size(), QSize(kWidth, kHeight));

    ExpectPixels(Decoded(file), image, Whole);
}

}  // namespace
