#pragma once
// The program's windows, one instance each, and what every window may reach: the
// application, the shared values, the other windows and the operating system.

#include <functional>
#include <string>

#include "platform/os/system.h"
#include "platform/toolkit/application.h"
#include "ui/program_values.h"

namespace ui {

class CalculationView;
class TCompact1;
class TAdjForm;
class TErrorDialog;
class TAskChangesForm;
class TTitleForm;
class TLogForm;
class TBitmapOpenSelectForm;
class TSaveAsForm;
class TConductorChecks;

// In creation order.
struct Windows {
    TCompact1* Compact1 = nullptr;
    // The calculation window as every other window reads it.
    CalculationView* Calculation = nullptr;
    TAdjForm* AdjForm = nullptr;
    TErrorDialog* ErrorDialog = nullptr;
    TAskChangesForm* AskChangesForm = nullptr;
    TTitleForm* TitleForm = nullptr;
    TLogForm* LogForm = nullptr;
    TBitmapOpenSelectForm* BitmapOpenSelectForm = nullptr;
    TSaveAsForm* SaveAsForm = nullptr;
    // The program's own window of the conductor checks, built when it is first asked for.
    std::function<TConductorChecks&()> ConductorChecks;
    // Told the file the calculation was just written to, so that what belongs to the
    // calculation can follow it there; empty while nothing listens.
    std::function<void(const std::string& path)> CalculationWritten;
};

struct Context {
    toolkit::Application& application;
    ProgramValues& values;
    Windows& windows;
    os::System& system;
};

}  // namespace ui
