#pragma once
// Position and size accessors over an owner's Bounds() and SetBounds(); the owner decides
// what a change means (a control's place in its parent, a window's outer frame). Beside them,
// where a window goes beside another without covering it.

#include <algorithm>

#include "platform/toolkit/types.h"

namespace toolkit {

template <typename Owner>
class Placement {
  public:
    int Left() const { return Self().Bounds().left; }
    int Top() const { return Self().Bounds().top; }
    int Width() const { return Self().Bounds().width; }
    int Height() const { return Self().Bounds().height; }
    void SetLeft(int left) {
        Change([left](Rect& b) { b.left = left; });
    }
    void SetTop(int top) {
        Change([top](Rect& b) { b.top = top; });
    }
    void SetWidth(int width) {
        Change([width](Rect& b) { b.width = width; });
    }
    void SetHeight(int height) {
        Change([height](Rect& b) { b.height = height; });
    }

  private:
    const Owner& Self() const { return static_cast<const Owner&>(*this); }
    template <typename Edit>
    void Change(Edit edit) {
        Owner& owner = static_cast<Owner&>(*this);
        Rect bounds = owner.Bounds();
        edit(bounds);
        owner.SetBounds(bounds);
    }
};

// A window of a wanted outer size, which may be made as small as its least size, beside an
// anchor window on a screen: to the anchor's right where the whole width fits; else below it,
// made shorter down to its least height; else narrowed to the room on the right, down to its
// least width. Where none of these fits it goes to the screen's right edge at its least width.
// Whatever the case, it stays on the screen.
inline Rect PlaceBeside(const Rect& anchor, Size screen, Size wanted, Size least) {
    const int right = anchor.left + anchor.width;
    const int below = anchor.top + anchor.height;
    const auto onScreen = [screen](int left, int top, int width, int height) {
        width = std::clamp(width, 0, std::max(0, screen.width));
        height = std::clamp(height, 0, std::max(0, screen.height));
        return Rect{std::clamp(left, 0, screen.width - width),
                    std::clamp(top, 0, screen.height - height), width, height};
    };
    if (right + wanted.width <= screen.width) {
        return onScreen(right, anchor.top, wanted.width, wanted.height);
    }
    if (screen.height - below >= least.height) {
        return onScreen(anchor.left, below, wanted.width,
                        std::min(wanted.height, screen.height - below));
    }
    if (screen.width - right >= least.width) {
        return onScreen(right, anchor.top, screen.width - right, wanted.height);
    }
    return onScreen(screen.width - least.width, anchor.top, least.width, wanted.height);
}

}  // namespace toolkit
