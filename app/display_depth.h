#pragma once
// Whether the desktop program can run on a display of the colour depth it has.

#include <optional>
#include <string>

namespace app {

// Why the program cannot run on a display of this many bits per pixel (0: no display, as on
// Qt's offscreen platform), or nothing when it can. Qt draws nothing on a display of 256
// colours or fewer, so the program refuses below 16-bit colour rather than show empty windows.
std::optional<std::string> DisplayDepthRefusal(int depth);

}  // namespace app
