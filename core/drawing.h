#pragma once
// A picture as plain data, in millimetres from the top left corner of its page: text runs,
// lines, circles and filled shapes, drawn in that order (fills, then circles, lines, texts).
// Windows show it scaled to fit; the calculation sheet prints its pages.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core::drawing {

struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Colour&) const = default;
};

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// Text in UTF-8; the point is the left end of its baseline.
struct TextRun {
    Point at{};
    std::string text{};
    double height_mm = 3;
    Colour colour{};
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

struct Line {
    Point from{};
    Point to{};
    double width_mm = 0.2;
    Colour colour{};
    bool operator==(const Line&) const = default;
};

// An outline, a fill, or both.
struct Circle {
    Point centre{};
    double radius_mm = 0;
    std::optional<Colour> outline{};
    double outline_width_mm = 0.2;
    std::optional<Colour> fill{};
    bool operator==(const Circle&) const = default;
};

// A closed shape filled in one colour.
struct Fill {
    std::vector<Point> corners{};
    Colour colour{};
    bool operator==(const Fill&) const = default;
};

struct Page {
    double width_mm = 0, height_mm = 0;
    std::vector<Fill> fills{};
    std::vector<Circle> circles{};
    std::vector<Line> lines{};
    std::vector<TextRun> texts{};
    bool operator==(const Page&) const = default;
};

struct Drawing {
    std::vector<Page> pages{};
    bool operator==(const Drawing&) const = default;
};

}  // namespace core::drawing
