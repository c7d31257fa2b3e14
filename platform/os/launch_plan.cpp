#include "platform/os/launch_plan.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/os/command_line.h"

namespace os {

namespace {

constexpr std::string_view kOpenWithDefault = "xdg-open";
constexpr std::array<std::string_view, 4> kPaintPrograms = {"kolourpaint", "pinta", "mtpaint",
                                                            "gimp"};

// Compares ASCII letters without case; texts are Windows-1252 bytes, so no locale is involved.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    return std::equal(
        text.begin(), text.end(), lowerCase.begin(), lowerCase.end(),
        [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view lowerCaseEnd) {
    return text.size() >= lowerCaseEnd.size() &&
           EqualsIgnoringCase(text.substr(text.size() - lowerCaseEnd.size()), lowerCaseEnd);
}

// A file name as a program's argument, never starting with "-" (see the header).
std::string FileArgument(const std::string& name) {
    return name.starts_with('-') ? "./" + name : name;
}

// Whether a batch file line with this first word (without "@") does nothing here.
bool OnlyTalksToConsole(std::string_view command) {
    return command.empty() || EqualsIgnoringCase(command, "echo") ||
           EqualsIgnoringCase(command, "cls") || EqualsIgnoringCase(command, "rem");
}

// The folder of a file, with its trailing "/"; empty for a name without a folder.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The first word of every command of a batch file, in order, without a leading "@"; CR and LF
// end a command. A command that starts with the batch file's own folder in quotes names a file
// in that folder: the folder is taken as it stands, since quotes or line breaks in its path
// could not be read back from the line.
std::vector<std::string> CommandNames(const std::string& content, const std::string& folder) {
    const std::string quotedFolder = "\"" + folder;
    std::vector<std::string> names;
    size_t pos = 0;
    while (pos < content.size()) {
        while (pos < content.size() && IsBlank(content[pos])) {
            ++pos;
        }
        if (pos < content.size() && content[pos] == '@') {
            ++pos;
        }
        std::string name;
        std::string line;
        if (!folder.empty() && content.compare(pos, quotedFolder.size(), quotedFolder) == 0) {
            name = folder;
            line.push_back('"');  // the rest of the name is still within the quotes
            pos += quotedFolder.size();
        }
        const size_t end = std::min(content.find_first_of("\r\n", pos), content.size());
        line += content.substr(pos, end - pos);
        pos = end + 1;
        const std::vector<std::string> words = SplitCommandLine(line);
        if (!words.empty()) {
            names.push_back(name + words[0]);
        }
    }
    return names;
}

std::vector<Arguments> PlanBatchFile(const std::string& path, const std::string& content) {
    std::vector<Arguments> plan;
    for (const std::string& name : CommandNames(content, FolderOf(path))) {
        if (!OnlyTalksToConsole(name)) {
            plan.push_back(PlanOpenDocument(name));
        }
    }
    return plan;
}

std::vector<Arguments> PlanPaint(const std::string& commandLine, const LaunchContext& context) {
    const std::string image = OneName(RestAfterFirstWord(commandLine));
    const auto paint = std::find_if(
        kPaintPrograms.begin(), kPaintPrograms.end(),
        [&](std::string_view program) { return context.isInstalled(std::string(program)); });
    if (paint == kPaintPrograms.end()) {
        return image.empty() ? std::vector<Arguments>{}
                             : std::vector<Arguments>{PlanOpenDocument(image)};
    }
    Arguments arguments = {std::string(*paint)};
    if (!image.empty()) {
        arguments.push_back(FileArgument(image));
    }
    return {arguments};
}

}  // namespace

Arguments PlanOpenDocument(const std::string& path) {
    return {std::string(kOpenWithDefault), FileArgument(path)};
}

std::vector<Arguments> PlanLaunch(const std::string& commandLine, const LaunchContext& context) {
    const std::vector<std::string> words = SplitCommandLine(commandLine);
    if (words.empty()) {
        return {};
    }
    if (EqualsIgnoringCase(words[0], "mspaint")) {
        return PlanPaint(commandLine, context);
    }
    const std::string wholeLine = OneName(commandLine);
    const std::string batchFile = EndsWithIgnoringCase(wholeLine, ".bat") ? wholeLine : words[0];
    if (EndsWithIgnoringCase(batchFile, ".bat")) {
        const std::optional<std::string> content = context.readFile(batchFile);
        return content ? PlanBatchFile(batchFile, *content) : std::vector<Arguments>{};
    }
    return {words};
}

}  // namespace os
