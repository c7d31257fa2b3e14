#pragma once
// Calculation files named from outside the windows: the program's argument, and the files that
// later starts hand to the running copy, named as on disk. Each opens as the Open command opens
// the file its dialog chose.

#include <functional>
#include <string>
#include <vector>

#include "ui/windows.h"

namespace ui {

class OutsideOpenings {
  public:
    // Made before the program runs; it must stay until the program's event loop has ended.
    explicit OutsideOpenings(Context& context);
    ~OutsideOpenings();
    OutsideOpenings(const OutsideOpenings&) = delete;
    OutsideOpenings& operator=(const OutsideOpenings&) = delete;

    // The program's argument: opened once the start is done, without the question.
    void OpenAtStart(std::string path);
    // A later start's file (empty: none): the calculation window and the panel come to the
    // front, then the changed calculation is offered for saving and the file is opened. With
    // showChecks the conductor checks window is shown, and comes to the front.
    void HandOver(std::string path, bool showChecks = false);
    // Shows the conductor checks window once the start is done.
    void ShowChecks();
    // Runs once the start is done, before the openings that waited for it.
    std::function<void()> AtStartDone;

  private:
    // A file to open, or (without a path) the conductor checks window to show.
    struct Opening {
        std::string path;
        bool offerToSave;
        bool showChecks = false;
    };
    // The start is done when the panel says so: an opening before it would be overwritten by
    // the restored calculation and the panel's die count and caption.
    void StartDone();
    void Open(const Opening& opening);

    Context& context_;
    bool started_ = false;
    // What came before the start was done, in order.
    std::vector<Opening> waiting_;
};

}  // namespace ui
