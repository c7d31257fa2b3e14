#include "ui/calculator/outside_openings.h"

#include <initializer_list>
#include <utility>

#include "ui/calculator/calculation_window.h"
#include "ui/calculator/control_panel.h"
#include "ui/conductor/checks_window.h"

namespace ui {

OutsideOpenings::OutsideOpenings(Context& context) : context_(context) {
    // After the panel's own start, so the opening's caption and die count come last.
    context_.windows.AdjForm->OnStartDone = [this] { StartDone(); };
}

OutsideOpenings::~OutsideOpenings() {
    context_.windows.AdjForm->OnStartDone = nullptr;
}

void OutsideOpenings::OpenAtStart(std::string path) {
    Open({std::move(path), false});
}

void OutsideOpenings::ShowChecks() {
    Open({{}, false, true});
}

void OutsideOpenings::HandOver(std::string path, bool showChecks) {
    // Showing a shown window activates it; a window not shown yet keeps to its own time.
    const Windows& windows = context_.windows;
    for (toolkit::Form* window :
         std::initializer_list<toolkit::Form*>{windows.Compact1, windows.AdjForm}) {
        if (window->Visible()) {
            window->Show();
        }
    }
    if (!path.empty()) {
        Open({std::move(path), true});
    }
    if (showChecks) {
        ShowChecks();
    }
}

void OutsideOpenings::StartDone() {
    started_ = true;
    if (AtStartDone) {
        AtStartDone();
    }
    for (const Opening& opening : std::exchange(waiting_, {})) {
        Open(opening);
    }
}

void OutsideOpenings::Open(const Opening& opening) {
    if (!started_) {
        waiting_.push_back(opening);
        return;
    }
    // Each opening is a handler of its own: a file that cannot be read stops only itself.
    context_.application.Dispatch([&] {
        if (opening.showChecks) {
            ShowConductorChecks(context_);
            return;
        }
        TAdjForm& panel = *context_.windows.AdjForm;
        if (opening.offerToSave) {
            panel.OfferToSaveBeforeOpen();
        }
        panel.OpenCalculationFile(opening.path);
    });
}

}  // namespace ui
