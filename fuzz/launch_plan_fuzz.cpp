// The launch plan on any command line and batch file. The first byte chooses the paint programs
// installed, whether the batch file can be read, and whether the input is instead the data
// folder of the guide's batch file; the second is the length of the command line, and the rest
// is the batch file's content.
// - A blank line starts nothing and reads nothing.
// - "MSPaint" reads no file and opens its one image in the first paint program installed, or
//   with the default program; a line naming a batch file reads that file only, and opens each
//   of its documents with the default program, never a console command, and none with a quote,
//   or a line break outside the batch file's own folder; any other line starts its words.
// - No file name handed to a program starts with "-".
// - The guide's batch file of any data folder opens that folder's guide, and nothing else.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/os/command_line.h"
#include "platform/os/files.h"
#include "platform/os/launch_plan.h"

namespace {

using os::Arguments;
using Plan = std::vector<Arguments>;

constexpr std::array<std::string_view, 4> kPaintPrograms = {"kolourpaint", "pinta", "mtpaint",
                                                            "gimp"};
constexpr std::uint8_t kUnreadable = 0x10;
constexpr std::uint8_t kGuideFolder = 0x20;

std::string Lower(std::string text) {
    for (char& c : text) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return text;
}

bool EndsWithBat(const std::string& name) {
    return Lower(name).ends_with(".bat");
}

// Records what the plan asked of the system.
struct Machine {
    std::uint8_t installed = 0;  // a bit for each paint program, in their order
    std::optional<std::string> content;
    std::vector<std::string> read;

    Plan PlanFor(const std::string& commandLine) {
        const os::LaunchContext context{
            [this](const std::string& path) {
                read.push_back(path);
                return content;
            },
            [this](const std::string& program) {
                const auto found = std::find(kPaintPrograms.begin(), kPaintPrograms.end(), program);
                fuzz::Require(found != kPaintPrograms.end(), "only paint programs are looked for");
                return (installed >> (found - kPaintPrograms.begin()) & 1) != 0;
            },
        };
        return os::PlanLaunch(commandLine, context);
    }
};

// A file name as handed over: the name itself, or "./" before a name that starts with "-".
void RequireFileArgument(const std::string& argument, const std::string& name) {
    fuzz::Require(!argument.starts_with('-'), "no file argument starts with -");
    fuzz::Require(argument == name || (name.starts_with('-') && argument == "./" + name),
                  "a file argument is the file's name");
}

void CheckPaint(const std::string& commandLine, const Machine& machine, const Plan& plan) {
    fuzz::Require(machine.read.empty(), "MSPaint reads no file");
    const std::string image = os::OneName(os::RestAfterFirstWord(commandLine));
    std::size_t first = 0;
    while (first < kPaintPrograms.size() && (machine.installed >> first & 1) == 0) {
        ++first;
    }
    if (first == kPaintPrograms.size()) {
        fuzz::Require(plan.size() == (image.empty() ? 0u : 1u),
                      "without a paint program, only an image is opened");
        if (!plan.empty()) {
            fuzz::Require(plan[0].size() == 2 && plan[0][0] == "xdg-open",
                          "without a paint program the default program opens the image");
            RequireFileArgument(plan[0][1], image);
        }
        return;
    }
    fuzz::Require(plan.size() == 1 && !plan[0].empty() && plan[0][0] == kPaintPrograms[first],
                  "the first paint program installed starts");
    fuzz::Require(plan[0].size() == (image.empty() ? 1u : 2u), "the image is its one argument");
    if (!image.empty()) {
        RequireFileArgument(plan[0][1], image);
    }
}

// The documents of a batch file that was read: the part of a name after the batch file's own
// folder holds no quote and no line break, and no name is a console command.
void CheckBatchFile(const std::string& batchFile, const std::string& content, const Plan& plan) {
    const std::size_t commands = std::count(content.begin(), content.end(), '\r') +
                                 std::count(content.begin(), content.end(), '\n') + 1;
    fuzz::Require(plan.size() <= commands, "at most one document per command");
    const std::string folder = batchFile.substr(0, batchFile.rfind('/') + 1);
    for (const Arguments& arguments : plan) {
        fuzz::Require(arguments.size() == 2 && arguments[0] == "xdg-open",
                      "a batch file's document opens with the default program");
        const std::string& argument = arguments[1];
        fuzz::Require(!argument.starts_with('-'), "no file argument starts with -");
        // "./-x" is "-x" handed over, or a name that began so.
        const std::string name = argument.starts_with("./-") ? argument.substr(2) : argument;
        const std::string lower = Lower(name);
        fuzz::Require(!name.empty() && lower != "echo" && lower != "cls" && lower != "rem",
                      "a console command opens nothing");
        const auto plainAfterFolder = [&](const std::string& candidate) {
            const std::size_t own = candidate.starts_with(folder) ? folder.size() : 0;
            return candidate.find_first_of("\"\r\n", own) == std::string::npos;
        };
        fuzz::Require(plainAfterFolder(name) || plainAfterFolder(argument),
                      "quotes and line breaks come only from the batch file's folder");
    }
}

void CheckAnyLine(const std::string& commandLine, Machine& machine) {
    const Plan plan = machine.PlanFor(commandLine);
    const std::vector<std::string> words = os::SplitCommandLine(commandLine);
    if (words.empty()) {
        fuzz::Require(plan.empty() && machine.read.empty(), "a blank line starts nothing");
        return;
    }
    for (const Arguments& arguments : plan) {
        fuzz::Require(!arguments.empty(), "every start names a program");
    }
    if (Lower(words[0]) == "mspaint") {
        CheckPaint(commandLine, machine, plan);
        return;
    }
    const std::string wholeLine = os::OneName(commandLine);
    const bool batchFile = EndsWithBat(wholeLine) || EndsWithBat(words[0]);
    if (!batchFile) {
        fuzz::Require(machine.read.empty(), "only a batch file is read");
        fuzz::Require(plan == Plan{words}, "any other line starts its words");
        return;
    }
    fuzz::Require(machine.read.size() == 1, "a batch file is read once");
    const std::string& path = machine.read[0];
    fuzz::Require(EndsWithBat(path) && (path == wholeLine || path == words[0]),
                  "the batch file read is the one the line names");
    if (!machine.content) {
        fuzz::Require(plan.empty(), "a batch file that cannot be read starts nothing");
        return;
    }
    CheckBatchFile(path, *machine.content, plan);
}

// The batch file as the program writes it into a data folder, whatever the folder's path holds.
void CheckGuide(std::string_view folderText) {
    const std::string folder = "/" + std::string(folderText) + "/";
    const std::string batchFile = os::JoinPath(folder, "UGuide.BAT");
    const std::string guide = os::JoinPath(folder, "ze vizaredeveza v2.0 user guide");
    Machine machine;
    machine.content = "echo off\r\ncls\r\n\"" + guide + "\".pdf\r\n";
    const Plan plan = machine.PlanFor(batchFile);
    fuzz::Require(machine.read == std::vector<std::string>{batchFile},
                  "the guide's batch file is read");
    fuzz::Require(plan == Plan{{"xdg-open", guide + ".pdf"}}, "the guide opens, and only it");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = fuzz::AsText(data, size);
    const std::uint8_t flags = fuzz::TakeByte(text);
    if ((flags & kGuideFolder) != 0) {
        CheckGuide(text);
        return 0;
    }
    const std::size_t lineLength = std::min<std::size_t>(fuzz::TakeByte(text), text.size());
    const std::string commandLine(text.substr(0, lineLength));
    Machine machine;
    machine.installed = flags & 0x0F;
    if ((flags & kUnreadable) == 0) {
        machine.content = std::string(text.substr(lineLength));
    }
    CheckAnyLine(commandLine, machine);
    return 0;
}
