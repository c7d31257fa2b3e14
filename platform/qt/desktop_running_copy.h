#pragma once
// The one running copy per user for main(), without Qt in sight: the channel between copies
// is a local socket.

#include <memory>
#include <string>

#include "platform/toolkit/single_instance.h"

namespace qt_host {

// Claims the running copy through the local socket named name in folder (it is made when
// missing), for a start that names path (empty: none) and may ask for the conductor checks
// window, all named as on disk: as toolkit's
// ClaimRunningCopyFunction answers. A socket that nobody listens on any more (its copy was
// killed) is removed and taken over. Where no socket can be made, the start runs all the same,
// and the running copy it answers tells why.
// Needs a QApplication (or a QtHost).
std::unique_ptr<toolkit::RunningCopy> ClaimRunningCopy(const std::string& folder,
                                                       const std::string& name,
                                                       const std::string& path,
                                                       bool showChecks = false);

// The user's runtime folder (as named on disk) that XDG_RUNTIME_DIR names and Qt accepts (the
// user's own, closed to others), or fallback where there is none.
std::string RuntimeFolderOr(const std::string& fallback);

}  // namespace qt_host
