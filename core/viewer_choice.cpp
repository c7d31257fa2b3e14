/*
 * Reads and fills the one-line viewer choice; the match is exact, so "paint" reads as Other.
 */
#include "core/viewer_choice.h"

namespace core {

ViewerChoiceReading ReadViewerChoice(const LineList& lines) {
    if (lines.Count() == 0) {
        return ViewerChoiceReading::NoLine;
    }
    return lines.Get(0) == kPaintChoice ? ViewerChoiceReading::Paint : ViewerChoiceReading::Other;
}

void FillViewerChoice(LineList& lines, bool usePaint) {
    // Leaves exactly one line, whatever the list held.
    lines.Clear();
    lines.Add(usePaint ? kPaintChoice : kOtherChoice);
}

}  // namespace core
