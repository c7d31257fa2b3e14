#include "app/desktop_ending.h"

#include <exception>
#include <iostream>

#include "platform/os/termination_signals.h"
#include "ui/calculator/command_launcher.h"
#include "ui/calculator/recovery.h"

namespace app {

int EndUnattended(Program& program) {
    int status = 0;
    try {
        if (const auto written = ui::CloseUnattended(program.Context())) {
            std::cerr << "compacting-ratio: the calculation is kept in " << *written << '\n';
        }
    } catch (const std::exception& error) {
        std::cerr << "compacting-ratio: " << error.what() << '\n';
        status = 1;
    }
    program.Application().Terminate();
    return status;
}

bool EndSession(Program& program) {
    // Refused like the window system's close while a modal window is open.
    program.Application().CloseRequested(program.Compact1());
    return program.Application().Terminated();
}

int RunWithEndings(Program& program, const toolkit::WatchEndingsFunction& watchEndings) {
    int status = 0;
    os::TerminationSignals signals;
    ui::RecoveryReadiness readiness(program.Context());
    // Between events, where nothing changes the window; a preparation that fails keeps the one
    // before, and the loop goes on.
    const auto prepare = [&] {
        try {
            if (readiness.Refresh()) {
                const ui::ProgramValues& values = program.Values();
                signals.Prepare(values.BaseFolder, ui::GuideBatchFile(values),
                                readiness.Calculation());
            }
        } catch (const std::exception&) {
        }
    };
    const auto watch = watchEndings({.unattended = [&] { return status = EndUnattended(program); },
                                     .attended = [&] { return EndSession(program); },
                                     .idle = prepare});
    program.Run();
    return status;
}

}  // namespace app
