#pragma once
// The program's windows, one instance each, and what every window may reach: the
// application, the shared values, the other windows and the operating system.

#include <functional>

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

// In creation order. The calculator's own windows are reached only by its room; every other
// window reaches the calculation through Calculation.
struct Windows {
    TCompact1* Compact1 = nullptr;
    // The calculation window as every other window reaches it.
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
};

struct Context {
    toolkit::Application& application;
    ProgramValues& values;
    Windows& windows;
    os::System& system;
};

}  // namespace ui
