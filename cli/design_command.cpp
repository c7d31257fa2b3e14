// design: the bores that give the wanted compacting ratios, from core::DesignBores.

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "core/bore_design.h"

namespace cli {

int RunDesign(const std::vector<core::DieInputTexts>& dies, const std::vector<float>& wantedRatios,
              RatioMark mark, std::ostream& out, std::ostream& err) {
    const core::DesignedChain designed = core::DesignBores(dies, wantedRatios, core::kPiValue);
    if (!designed.ok) {
        err << "crcalc: " << designed.error << '\n';
        return kExitFailed;
    }
    const int dieCount = static_cast<int>(dies.size());
    WriteTable(out, "design", dieCount, CalculateRows(designed.inputs), dieCount, mark);
    return kExitOk;
}

}  // namespace cli
