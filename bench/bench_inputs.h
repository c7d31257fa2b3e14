#pragma once
// What the benchmarks share: five valid dies and fixed operating-system settings.

#include <string>

#include "core/die_chain.h"
#include "platform/os/system.h"

namespace bench {

// Five valid dies: every result field and every DCR field is written.
inline const core::ChainInputs kFiveValidDies = {{
    {"10", "2.5", "12"},
    {"11", "2.5", "6"},
    {"12", "2.5", "6"},
    {"13", "2.5", "6"},
    {"14", "2.5", "6"},
}};

// Real files, fixed settings, and no program ever started.
class FixedSystem : public os::PosixSystem {
  public:
    std::string VersionText() override { return "6.1"; }
    char DecimalSeparator() override { return '.'; }
    void Execute(const std::string&, os::ShowState) override {}
};

}  // namespace bench
