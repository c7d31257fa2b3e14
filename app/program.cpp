/*
 * Builds the shared values, the application and the windows, and joins them through one context
 * that is passed to each window's constructor. The constructor does all the wiring, so the event
 * loop may be started as soon as it returns. The checks window alone is left until it is asked
 * for.
 */
#include "app/program.h"

#include "app/version.h"
#include "platform/os/system.h"

namespace app {

// Members are initialised in the order in which the class declares them, not in the order written
// here: context_ is last because it takes the others. The host and the system belong to the
// caller.
Program::Program(toolkit::Host& host, os::System& system, std::string dataFolder)
    : system_(system),
      values_(ui::MakeProgramValues(std::move(dataFolder), system.VersionText(),
                                    system.DecimalSeparator())),
      application_(host),
      context_{application_, values_, windows_, system} {
    values_.ProgramVersion = kProgramVersion;
    application_.SetTitle(kProgramTitle);
    application_.SetApplicationId(kApplicationId);
    // The handler reads the separator from system_ again, so the system must live as long as the
    // program.
    application_.OnSettingsChange = [this] {
        values_.DecimalSeparator = system_.DecimalSeparator();
    };
    // The unique_ptr owns the window and windows_ gets the bare pointer. The pointer is stored
    // only after the window's constructor has returned, so a constructor finds in windows_ only
    // the windows made before it.
    windows_.Compact1 = (compact1_ = std::make_unique<ui::TCompact1>(context_)).get();
    windows_.Calculation = compact1_.get();
    windows_.AdjForm = (adjForm_ = std::make_unique<ui::TAdjForm>(context_)).get();
    windows_.ErrorDialog = (errorDialog_ = std::make_unique<ui::TErrorDialog>(context_)).get();
    windows_.AskChangesForm =
        (askChangesForm_ = std::make_unique<ui::TAskChangesForm>(context_)).get();
    windows_.TitleForm = (titleForm_ = std::make_unique<ui::TTitleForm>(context_)).get();
    windows_.LogForm = (logForm_ = std::make_unique<ui::TLogForm>(context_)).get();
    windows_.BitmapOpenSelectForm =
        (bitmapOpenSelectForm_ = std::make_unique<ui::TBitmapOpenSelectForm>(context_)).get();
    windows_.SaveAsForm = (saveAsForm_ = std::make_unique<ui::TSaveAsForm>(context_)).get();
    // A function instead of a pointer, so that the first call makes the window and later calls
    // return the same one.
    windows_.ConductorChecks = [this]() -> ui::TConductorChecks& {
        if (!conductorChecks_) {
            conductorChecks_ = std::make_unique<ui::TConductorChecks>(context_);
        }
        return *conductorChecks_;
    };
}

void Program::Run() {
    application_.Run();
}

}  // namespace app
