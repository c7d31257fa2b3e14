#include "app/desktop_start.h"

#include <exception>

#include "app/desktop_ending.h"
#include "app/program.h"

namespace app {

int RunDesktopProgram(toolkit::Host& host, os::System& system,
                      const std::function<std::string()>& homeFolder,
                      const toolkit::WatchEndingsFunction& watchEndings) {
    std::string dataFolder;
    try {
        dataFolder = DataFolder(homeFolder());
    } catch (const std::exception& error) {
        host.ShowErrorBox(kProgramTitle, error.what());
        return 1;
    }
    Program program(host, system, dataFolder);
    return RunWithEndings(program, watchEndings);
}

}  // namespace app
