#include "ui/program_guide.h"

namespace ui {

// A program whose executable could not be found knows no guide: nothing starts then.
void OpenProgramGuide(const ProgramValues& values, os::System& system) {
    if (!values.ProgramGuideFile.empty()) {
        system.OpenDocument(values.ProgramGuideFile);
    }
}

}  // namespace ui
