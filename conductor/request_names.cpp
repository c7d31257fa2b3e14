/*
 * Writes a plus sign before each count but the first, told by the text still being empty.
 */
#include "conductor/request_names.h"

namespace conductor {

std::string LayersText(const std::vector<int>& layers) {
    std::string text;
    for (const int wires : layers) {
        if (!text.empty()) {
            text += '+';
        }
        text += std::to_string(wires);
    }
    return text;
}

}  // namespace conductor
