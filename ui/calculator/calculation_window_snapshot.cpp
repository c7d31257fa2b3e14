// The snapshot of the calculation window: the title placed at its bottom right, the picture
// of its client area written as a BMP file, and Ctrl+P.

#include "core/bmp.h"
#include "core/title_rules.h"
#include "ui/calculator/calculation_window.h"
#include "ui/calculator/command_launcher.h"

namespace ui {

namespace {
constexpr int kCapLabMargin = 15;
constexpr int kKeyP = 'P';
}  // namespace

// A die-count change may have hidden the label, since it hides labels by their place: the
// title is shown again wherever it lands.
void TCompact1::PlaceCapLab(const std::string& text,
                            const toolkit::Control::ForeignCharacters& typed) {
    CapLab->SetCaption(text, typed);
    CapLab->SetLeft(Width() - CapLab->Width() - kCapLabMargin);
    CapLab->Show();
}

// The picture is drawn from the window's state, so windows lying over it do not show. The
// file is replaced as a whole: a failed write leaves the last snapshot as it was. Its name is
// the program's, not the user's: a symbolic link in its place is refused, with the error box.
void TCompact1::SaveSnapshot() {
    const toolkit::Image rendered = RenderClientArea();
    const core::RgbImage image{rendered.width, rendered.height, rendered.pixels};
    const int bits = core::BmpBitsForDisplayDepth(context_.application.host().DisplayDepth());
    context_.system.ReplaceWholeFile(SnapshotFile(context_.values), core::EncodeBmp(image, bits),
                                     os::kOwnFile);
}

// Ctrl+P, with neither Shift nor Alt: the picture only, titled for a named calculation; no
// title is asked for, nothing goes to the clipboard and no program starts. Holding the keys
// repeats it.
void TCompact1::FormKeyDown(int& key, toolkit::ShiftState shift) {
    if (key != kKeyP || shift != toolkit::ShiftState{.ctrl = true}) {
        return;
    }
    if (!core::IsUnnamedCalculation(Caption())) {
        PlaceCapLab(Caption());
    }
    SaveSnapshot();
    CapLab->SetCaption("");
}

}  // namespace ui
