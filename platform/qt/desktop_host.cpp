/*
 * Builds the Qt classes behind two toolkit interfaces and passes each to the caller as its sole
 * owner; the handlers move into the watch.
 */
#include "platform/qt/desktop_host.h"

#include "platform/qt/ending_watch.h"
#include "platform/qt/platform_choice.h"
#include "platform/qt/qt_host.h"

namespace qt_host {

std::unique_ptr<toolkit::Host> MakeDesktopHost() {
    return std::make_unique<QtHost>(WindowBuilding::WhenFirstNeeded, ChosenPlatform());
}

std::unique_ptr<toolkit::EndingWatch> WatchEndings(toolkit::EndingHandlers handlers) {
    return std::make_unique<QtEndingWatch>(std::move(handlers));
}

}  // namespace qt_host
