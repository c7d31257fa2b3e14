#pragma once
// Position and size accessors over an owner's Bounds() and SetBounds(); the owner decides
// what a change means (a control's place in its parent, a window's outer frame).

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

}  // namespace toolkit
