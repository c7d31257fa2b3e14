// The viewer choice read from any loaded bytes: no line means NoLine, a first line of exactly
// "Paint" means Paint, anything else Other; a written choice reads back as itself.

#include <cstdint>

#include "core/viewer_choice.h"
#include "fuzz/fuzz_support.h"

namespace {

using core::ViewerChoiceReading;

void CheckWrittenChoiceReadsBack(bool usePaint) {
    core::LineList written;
    core::FillViewerChoice(written, usePaint);
    core::LineList loaded;
    loaded.SetBytes(written.Bytes());
    fuzz::Require(core::ReadViewerChoice(loaded) ==
                      (usePaint ? ViewerChoiceReading::Paint : ViewerChoiceReading::Other),
                  "a written choice reads back as itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    core::LineList lines;
    lines.SetBytes(fuzz::AsText(data, size));
    const ViewerChoiceReading reading = core::ReadViewerChoice(lines);
    const ViewerChoiceReading expected = lines.Count() == 0 ? ViewerChoiceReading::NoLine
                                         : lines.Get(0) == core::kPaintChoice
                                             ? ViewerChoiceReading::Paint
                                             : ViewerChoiceReading::Other;
    fuzz::Require(reading == expected, "the first line alone decides");
    CheckWrittenChoiceReadsBack(size > 0 && data[0] % 2 == 0);
    return 0;
}
