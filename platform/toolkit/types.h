#pragma once
// Plain value types of the window toolkit: colours, fonts, geometry, keys and mouse buttons.

#include <cstdint>
#include <string>
#include <vector>

namespace toolkit {

struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Colour&) const = default;
};

namespace colours {
inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour Red{255, 0, 0};
inline constexpr Colour Blue{0, 0, 255};
inline constexpr Colour Teal{0, 128, 128};
inline constexpr Colour Maroon{128, 0, 0};
inline constexpr Colour Purple{128, 0, 128};
inline constexpr Colour White{255, 255, 255};
inline constexpr Colour WindowText{0, 0, 0};
inline constexpr Colour ButtonFace{240, 240, 240};
}  // namespace colours

// Every font is described by its character height in pixels at 96 pixels per inch.
inline constexpr int kPixelsPerInch = 96;

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c);

struct Font {
    std::string name = "MS Sans Serif";
    int height = 11;
    bool bold = false;
    Colour colour = colours::WindowText;

    int PointSize() const { return MulDiv(height, 72, kPixelsPerInch); }
    void SetPointSize(int points) { height = MulDiv(points, kPixelsPerInch, 72); }
    bool operator==(const Font&) const = default;
};

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

// A picture of a window's client area: pixels as 0xRRGGBB, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// The frame around a window's client area: its borders, the caption bar in the top one.
struct Frame {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return left + right; }
    int Height() const { return top + bottom; }
    bool operator==(const Frame&) const = default;
};

struct Point {
    int x = 0, y = 0;
};

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

// How a window's texts are held: the description's windows in Windows-1252, the program's own
// windows in UTF-8. The hosts convert by it.
enum class TextEncoding { Windows1252, Utf8 };

enum class MouseButton { Left, Right, Middle };

struct ShiftState {
    bool shift = false, ctrl = false, alt = false;
    bool operator==(const ShiftState&) const = default;
};

// Virtual key codes, as the windows' key handlers see them.
namespace keys {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Apps = 93;  // the Menu key
inline constexpr int F1 = 112;
inline constexpr int F2 = 113;
inline constexpr int F3 = 114;
inline constexpr int F5 = 116;
inline constexpr int F10 = 121;
}  // namespace keys

}  // namespace toolkit
