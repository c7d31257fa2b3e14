/*
 * Turns a colour depth into a refusal text or nothing; 8 bits, for example, is refused as 256
 * colours.
 */
#include "app/display_depth.h"

namespace app {

namespace {

constexpr int kLeastDepth = 16;

}  // namespace

std::optional<std::string> DisplayDepthRefusal(int depth) {
    if (depth <= 0 || depth >= kLeastDepth) {
        return std::nullopt;
    }
    return "this display has " + std::to_string(1LL << depth) +
           " colours; Compacting Ratio needs at least 16-bit colour";
}

}  // namespace app
