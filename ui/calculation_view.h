#pragma once
// The calculation as every other window reaches it, without its controls: the texts of its
// fields and the dies it parses from them, its caption and its own file, where its window
// stands, its error log and the planned chain put in its place; and notices of what changed.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "conductor/chain_dies.h"
#include "core/calculation_fields.h"
#include "platform/toolkit/types.h"

namespace ui {

class CalculationView {
  public:
    virtual ~CalculationView() = default;

    virtual core::FieldTexts FieldTexts() const = 0;
    // The input texts of the five dies, as the recalculation reads them.
    virtual core::ChainInputs Inputs() const = 0;
    // Die 1 up to the last valid die, in double.
    std::vector<conductor::Die> ValidDies() const { return conductor::ValidDies(Inputs()); }
    // The calculation window's caption, which names the calculation; in Windows-1252.
    virtual const std::string& Caption() const = 0;
    // The calculation's own file: the working file while the caption names no calculation,
    // else the file it was last opened from or saved to.
    virtual std::string OwnFile() const = 0;
    // The calculation window's outer bounds, for the windows placed beside it.
    virtual const toolkit::Rect& Bounds() const = 0;

    // Appends a line to the error log that the calculation window shows.
    virtual void LogLine(const std::string& line) = 0;
    // A planned chain replaces the calculation as Open does: the save question first, then
    // the chain's inputs under the generic caption, its die count applied at the next tick.
    virtual void TakePlannedChain(const core::ChainInputs& inputs, int dieCount) = 0;

    // Each Add returns the number that removes its listener again.
    // After every tick that changed the inputs, the results or the caption.
    int AddChangeListener(std::function<void()> listener) {
        return changed_.Add(std::move(listener));
    }
    void RemoveChangeListener(int listener) { changed_.Remove(listener); }
    // Once for each change of OwnFile(), when the command that changed it is done.
    int AddOwnFileListener(std::function<void()> listener) {
        return ownFileChanged_.Add(std::move(listener));
    }
    void RemoveOwnFileListener(int listener) { ownFileChanged_.Remove(listener); }
    // After the calculation was written to a file; before a file saved as is told as its own.
    int AddWrittenListener(std::function<void(const std::string& path)> listener) {
        return written_.Add(std::move(listener));
    }
    void RemoveWrittenListener(int listener) { written_.Remove(listener); }
    // After the calculation window moved or changed its size.
    int AddMoveListener(std::function<void()> listener) { return moved_.Add(std::move(listener)); }
    void RemoveMoveListener(int listener) { moved_.Remove(listener); }

  protected:
    void TellChanged() const { changed_.Tell(); }
    // Tells the own file's listeners when OwnFile() is no longer the file told last.
    void TellIfOwnFileChanged() {
        std::string file = OwnFile();
        if (file != toldOwnFile_) {
            toldOwnFile_ = std::move(file);
            ownFileChanged_.Tell();
        }
    }
    void TellWritten(const std::string& path) const { written_.Tell(path); }
    void TellMoved() const { moved_.Tell(); }

  private:
    // Listeners in the order they were added, each under its number.
    template <typename... Arguments>
    class Listeners {
      public:
        int Add(std::function<void(Arguments...)> listener) {
            listeners_[++last_] = std::move(listener);
            return last_;
        }
        void Remove(int listener) { listeners_.erase(listener); }
        void Tell(const Arguments&... arguments) const {
            for (const auto& [number, listener] : listeners_) {
                listener(arguments...);
            }
        }

      private:
        std::map<int, std::function<void(Arguments...)>> listeners_;
        int last_ = 0;
    };

    Listeners<> changed_;
    Listeners<> ownFileChanged_;
    Listeners<const std::string&> written_;
    Listeners<> moved_;
    std::string toldOwnFile_;
};

}  // namespace ui
