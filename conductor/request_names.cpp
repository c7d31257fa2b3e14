#include "conductor/request_names.h"

namespace conductor {

std::string LayersText(const std::vector<int>& layers) {
    std::string text;
    for (const int wires : layers) {
        text += (text.empty() ? "" : "+") + std::to_string(wires);
    }
    return text;
}

}  // namespace conductor
