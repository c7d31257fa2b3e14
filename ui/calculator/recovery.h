#pragma once
// The close steps for an end where nobody can be asked (a termination signal, a session end
// that allows no questions): a changed calculation is kept in a file of its own, and the next
// start tells where.

#include <optional>
#include <string>

#include "core/calculation_file.h"
#include "platform/os/files.h"
#include "ui/windows.h"

namespace ui {

// The bytes of the calculation window when it differs from its own file as the close compares
// them and holds anything; none when there is nothing to keep. The calculation files stay as
// they were.
std::optional<std::string> CalculationToKeep(Context& context);

// Deletes the guide batch file and keeps CalculationToKeep in a new recovery file in the data
// folder. Answers the disk path written. Throws "Cannot create file <path>" when the recovery
// file cannot be written.
std::optional<std::string> CloseUnattended(Context& context);

// CalculationToKeep kept up to date cheaply: it is found again only when the window's fields,
// its die count, its own file or that file's stamp have changed.
class RecoveryReadiness {
  public:
    explicit RecoveryReadiness(Context& context) : context_(context) {}
    // True when the calculation to keep may have changed since the last call; then
    // Calculation() holds it anew.
    bool Refresh();
    const std::optional<std::string>& Calculation() const { return calculation_; }

  private:
    struct Seen {
        core::FieldTexts fields;
        int dieCount = 0;
        std::string ownFile;
        std::optional<os::FileStamp> stamp;
        bool operator==(const Seen&) const = default;
    };

    Context& context_;
    std::optional<Seen> seen_;
    std::optional<std::string> calculation_;
};

// Shows, once, the application's box for each recovery kept since the last start, and
// forgets them.
void AnnounceRecoveries(Context& context);

}  // namespace ui
