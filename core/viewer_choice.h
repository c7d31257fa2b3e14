#pragma once
// The choice of the program that opens a snapshot: one line, "Paint" or "Other".

#include "core/line_list.h"

namespace core {

inline constexpr const char* kPaintChoice = "Paint";
inline constexpr const char* kOtherChoice = "Other";

// What a loaded viewer choice file means, and whether it is to be written again.
enum class ViewerChoiceReading {
    Paint,   // the first line is exactly "Paint": the file stays as it is
    Other,   // any other first line: the file is written again as "Other"
    NoLine,  // no line at all (or no file): Paint, and the file is written as "Paint"
};

ViewerChoiceReading ReadViewerChoice(const LineList& lines);
// The list as it is written for a choice.
void FillViewerChoice(LineList& lines, bool usePaint);

}  // namespace core
