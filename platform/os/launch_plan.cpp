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

Arguments OpenWithDefault(const std::string& file) {
    return {std::string(kOpenWithDefault), FileArgument(file)};
}

// Whether a batch file line with this first word (without "@") does nothing here.
bool OnlyTalksToConsole(std::string_view command) {
    return command.empty() || EqualsIgnoringCase(command, "echo") ||
           EqualsIgnoringCase(command, "cls") || EqualsIgnoringCase(command, "rem");
}

// The names a command line may start with, shortest first: its first word and, for a line
// without quotes, also the text up to each later blank and the whole line. A name holding
// blanks may stand there unquoted, as Windows resolves such a line; so a data folder whose
// path holds a blank still finds its batch file.
std::vector<std::string> LeadingNames(const std::string& commandLine,
                                      const std::vector<std::string>& words) {
    if (commandLine.find('"') != std::string::npos) {
        return {words[0]};
    }
    const std::string line = TrimBlanks(commandLine);
    std::vector<std::string> names;
    for (size_t i = 1; i < line.size(); ++i) {
        if (IsBlank(line[i]) && !IsBlank(line[i - 1])) {
            names.push_back(line.substr(0, i));
        }
    }
    names.push_back(line);
    return names;
}

std::vector<Arguments> PlanBatchFile(const std::string& content) {
    std::vector<Arguments> plan;
    size_t start = 0;
    while (start < content.size()) {
        const size_t end = std::min(content.find_first_of("\r\n", start), content.size());
        const std::vector<std::string> words = SplitCommandLine(content.substr(start, end - start));
        start = end + 1;
        if (words.empty()) {
            continue;
        }
        const std::string command = words[0].starts_with('@') ? words[0].substr(1) : words[0];
        if (!OnlyTalksToConsole(command)) {
            plan.push_back(OpenWithDefault(command));
        }
    }
    return plan;
}

std::vector<Arguments> PlanPaint(const std::string& commandLine, const LaunchContext& context) {
    std::string image = RestAfterFirstWord(commandLine);
    std::erase(image, '"');
    const auto paint = std::find_if(
        kPaintPrograms.begin(), kPaintPrograms.end(),
        [&](std::string_view program) { return context.isInstalled(std::string(program)); });
    if (paint == kPaintPrograms.end()) {
        return image.empty() ? std::vector<Arguments>{}
                             : std::vector<Arguments>{OpenWithDefault(image)};
    }
    Arguments arguments = {std::string(*paint)};
    if (!image.empty()) {
        arguments.push_back(FileArgument(image));
    }
    return {arguments};
}

}  // namespace

std::vector<Arguments> PlanLaunch(const std::string& commandLine, const LaunchContext& context) {
    const std::vector<std::string> words = SplitCommandLine(commandLine);
    if (words.empty()) {
        return {};
    }
    for (const std::string& name : LeadingNames(commandLine, words)) {
        if (EndsWithIgnoringCase(name, ".bat")) {
            if (const std::optional<std::string> content = context.readFile(name)) {
                return PlanBatchFile(*content);
            }
        }
    }
    if (EndsWithIgnoringCase(words[0], ".bat")) {
        return {};  // a batch file that cannot be read
    }
    if (EqualsIgnoringCase(words[0], "mspaint")) {
        return PlanPaint(commandLine, context);
    }
    return {words};
}

}  // namespace os
