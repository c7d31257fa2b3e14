#pragma once
// What the benchmarks share: five valid dies, fixed operating-system settings and a data
// folder of their own.

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/die_chain.h"
#include "platform/os/system.h"
#include "ui/calculator/calculation_window.h"

namespace bench {

// Five valid dies: every result field and every DCR field is written.
inline const core::ChainInputs kFiveValidDies = {{
    {"10", "2.5", "12"},
    {"11", "2.5", "6"},
    {"12", "2.5", "6"},
    {"13", "2.5", "6"},
    {"14", "2.5", "6"},
}};

// Types the five valid dies into the window's input fields.
inline void EnterFiveValidDies(ui::TCompact1& window) {
    const auto& fields = window.CalculationFields();
    for (int die = 0; die < core::kDieCount; ++die) {
        const core::DieInputTexts& texts = kFiveValidDies[die];
        fields[core::kDieFields[die].bore]->SetText(texts.bore);
        fields[core::kDieFields[die].wire]->SetText(texts.wire);
        fields[core::kDieFields[die].count]->SetText(texts.count);
    }
}

// Real files, fixed settings, and no program ever started.
class FixedSystem : public os::PosixSystem {
  public:
    std::string VersionText() override { return "6.1"; }
    char DecimalSeparator() override { return '.'; }
    void Execute(const std::string&, os::ShowState) override {}
};

// A fresh data folder under the system's temporary folder, removed with everything in it.
class TemporaryDataFolder {
  public:
    TemporaryDataFolder() {
        path_ = std::filesystem::temp_directory_path() / "compacting-ratio-bench-XXXXXX";
        if (!mkdtemp(path_.data())) {
            path_.clear();
        }
    }
    ~TemporaryDataFolder() {
        if (!path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;
    bool Made() const { return !path_.empty(); }
    // With a trailing separator, as the program takes its data folder.
    std::string Path() const { return path_ + "/"; }

  private:
    std::string path_;
};

}  // namespace bench
