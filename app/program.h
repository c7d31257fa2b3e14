#pragma once
// The program: its shared values, its windows in creation order and its event loop. Tests
// build it on a headless host and a temporary data folder; main() on the desktop.

#include <memory>
#include <string>

#include "platform/os/system.h"
#include "platform/toolkit/application.h"
#include "ui/calculator/calculation_window.h"
#include "ui/calculator/control_panel.h"
#include "ui/calculator/error_dialog.h"
#include "ui/calculator/error_log.h"
#include "ui/calculator/save_as_dialog.h"
#include "ui/calculator/save_question.h"
#include "ui/calculator/snapshot_viewer_dialog.h"
#include "ui/calculator/title_dialog.h"
#include "ui/conductor/checks_window.h"
#include "ui/program_values.h"
#include "ui/windows.h"

namespace app {

// The application's title: the caption of its error boxes.
inline constexpr const char* kProgramTitle = "Compacting Ratio";

class Program {
  public:
    Program(toolkit::Host& host, os::System& system, std::string dataFolder);

    // Shows the calculation window and runs until it is closed.
    void Run();

    toolkit::Application& Application() { return application_; }
    // What every window reaches: the application, the values, the windows and the system.
    ui::Context& Context() { return context_; }
    ui::ProgramValues& Values() { return values_; }
    ui::TCompact1& Compact1() { return *compact1_; }
    ui::TAdjForm& AdjForm() { return *adjForm_; }
    ui::TErrorDialog& ErrorDialog() { return *errorDialog_; }
    ui::TAskChangesForm& AskChangesForm() { return *askChangesForm_; }
    ui::TTitleForm& TitleForm() { return *titleForm_; }
    ui::TLogForm& LogForm() { return *logForm_; }
    ui::TBitmapOpenSelectForm& BitmapOpenSelectForm() { return *bitmapOpenSelectForm_; }
    ui::TSaveAsForm& SaveAsForm() { return *saveAsForm_; }
    // The conductor checks window; null until it is first opened.
    ui::TConductorChecks* ConductorChecks() { return conductorChecks_.get(); }

  private:
    os::System& system_;
    ui::ProgramValues values_;
    toolkit::Application application_;
    ui::Windows windows_;
    ui::Context context_;
    // The windows in creation order; they go in reverse order, before the values.
    std::unique_ptr<ui::TCompact1> compact1_;
    std::unique_ptr<ui::TAdjForm> adjForm_;
    std::unique_ptr<ui::TErrorDialog> errorDialog_;
    std::unique_ptr<ui::TAskChangesForm> askChangesForm_;
    std::unique_ptr<ui::TTitleForm> titleForm_;
    std::unique_ptr<ui::TLogForm> logForm_;
    std::unique_ptr<ui::TBitmapOpenSelectForm> bitmapOpenSelectForm_;
    std::unique_ptr<ui::TSaveAsForm> saveAsForm_;
    std::unique_ptr<ui::TConductorChecks> conductorChecks_;
};

}  // namespace app
