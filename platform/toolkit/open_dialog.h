#pragma once
// The open-file dialog: set up by its owner, shown by the host.

#include <string>

#include "platform/toolkit/component.h"

namespace toolkit {

class OpenDialog : public Component {
  public:
    using Component::Component;
    Kind kind() const override { return Kind::OpenDialog; }

    std::string Title;
    // The folder and the file chosen are paths as named on disk, the other texts Windows-1252.
    std::string InitialDir;
    std::string Filter;  // "description|pattern" pairs separated by "|"
    int FilterIndex = 1;
    std::string DefaultExt;
    std::string FileName;
    // A dialog that chooses a folder rather than a file; the folder comes back in FileName.
    bool ChoosesFolder = false;

    // Shows the dialog modally; true when a file was chosen (then in FileName).
    bool Execute();
};

}  // namespace toolkit
