/*
 * Each path is derived from the link the kernel keeps to the running executable, and an empty
 * folder passes on through the later steps.
 */
#include "platform/os/program_files.h"

#include <filesystem>
#include <system_error>

namespace os {

std::string ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !executable.has_parent_path()) {
        return {};
    }
    return executable.parent_path().string() + "/";
}

std::string ProgramDataFolder(const std::string& executableFolder) {
    if (executableFolder.empty()) {
        return {};
    }
    // For /opt/x/bin/ the joined path normalizes to /opt/x/share/compacting-ratio/ by its text
    // alone, without a look at the disk.
    const std::filesystem::path folder =
        std::filesystem::path(executableFolder) / "../share/compacting-ratio/";
    return folder.lexically_normal().string();
}

std::string ProgramGuideFile() {
    const std::string folder = ProgramDataFolder(ExecutableFolder());
    return folder.empty() ? folder : folder + "user-guide.pdf";
}

}  // namespace os
