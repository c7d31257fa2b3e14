// The conductor settings file's reader: any bytes give a document or a one-line problem, and a
// document written again reads back as the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/os/conductor_settings_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const os::ConductorSettingsParse parse = os::ParseConductorSettings(bytes);
    if (!parse.document) {
        if (parse.problem.empty() || parse.problem.find('\n') != std::string::npos) {
            std::abort();
        }
        return 0;
    }
    const std::string written = os::ConductorSettingsText(*parse.document);
    const os::ConductorSettingsParse again = os::ParseConductorSettings(written);
    if (!again.document || os::ConductorSettingsText(*again.document) != written) {
        std::abort();
    }
    return 0;
}
