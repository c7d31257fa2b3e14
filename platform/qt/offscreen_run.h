#pragma once
// Work that needs Qt's painting and fonts but no display: the calculation sheet's command.

#include <functional>

namespace qt_host {

// Runs the work in a Qt application on the offscreen platform, whatever the environment
// names, and answers what the work answers.
int RunOffscreen(int argc, char* argv[], const std::function<int()>& work);

}  // namespace qt_host
