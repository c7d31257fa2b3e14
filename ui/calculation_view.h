#pragma once
// What other windows read of the calculation without reaching into its controls: the texts of
// its fields, the dies it parses from them, and a signal after each recalculation tick that
// changed its inputs, its results or its caption.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "conductor/chain_dies.h"
#include "core/calculation_fields.h"

namespace ui {

class CalculationView {
  public:
    virtual ~CalculationView() = default;

    virtual core::FieldTexts FieldTexts() const = 0;
    // The input texts of the five dies, as the recalculation reads them.
    virtual core::ChainInputs Inputs() const = 0;
    // Die 1 up to the last valid die, in double.
    std::vector<conductor::Die> ValidDies() const { return conductor::ValidDies(Inputs()); }

    // The listener runs after every tick that changed something; the number ends it again.
    int AddChangeListener(std::function<void()> listener) {
        listeners_[++lastListener_] = std::move(listener);
        return lastListener_;
    }
    void RemoveChangeListener(int listener) { listeners_.erase(listener); }

  protected:
    void TellChanged() const {
        for (const auto& [number, listener] : listeners_) {
            listener();
        }
    }

  private:
    std::map<int, std::function<void()>> listeners_;
    int lastListener_ = 0;
};

}  // namespace ui
