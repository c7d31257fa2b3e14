// The whole program on the desktop host with a temporary data folder, for
// accessibility_tree.sh: it runs until its calculation window is closed.

#include "app/program.h"
#include "platform/qt/qt_host.h"
#include "tests/support/test_support.h"

int main() {
    testing_support::TemporaryFolder folder;
    testing_support::FakeSystem system;
    qt_host::QtHost host;
    app::Program program(host, system, folder.Path());
    program.Run();
    return 0;
}
