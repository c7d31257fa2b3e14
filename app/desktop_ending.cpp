#include "app/desktop_ending.h"

#include <exception>
#include <iostream>

#include "ui/recovery.h"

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
    const auto watch = watchEndings({.unattended = [&] { return status = EndUnattended(program); },
                                     .attended = [&] { return EndSession(program); }});
    program.Run();
    return status;
}

}  // namespace app
