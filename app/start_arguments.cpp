/*
 * Decides from the arguments alone what a start will do, and returns it as a StartAction without
 * printing or opening anything. A sheet command line goes whole to ReadSheetArguments; the rest is
 * read word by word here, with at most one file name. A mistake becomes an EndAtOnce as well, so
 * the caller handles help, version and errors in one way.
 */
#include "app/start_arguments.h"

namespace app {

namespace {

constexpr const char* kUsage =
    "Usage: compacting-ratio [--checks] [--] [FILE]\n"
    "       compacting-ratio --sheet FILE -o OUT.pdf [--date YYYY-MM-DD] [--paper a4|letter]\n"
    "                        [--calc-no TEXT] [--revision TEXT] [--prepared NAME] [--checked "
    "NAME]\n"
    "                        [--plant DIR | --no-plant]\n"
    "       compacting-ratio -h | --help | --version\n"
    "Starts the compacting ratio calculator and opens the calculation FILE, if given. When the\n"
    "calculator already runs for this user, it comes to the front and opens FILE instead.\n"
    "--checks shows the conductor checks window too (F3 in the calculator).\n"
    "After --, an argument that begins with - is a FILE too.\n"
    "With --sheet, writes the calculation sheet of FILE as the PDF file OUT.pdf and ends; its\n"
    "checks are made against the plant folder (--plant, else $COMPACTING_RATIO_PLANT, else\n"
    "Plant in the data folder) unless --no-plant is given.\n";

// Status 2 marks a wrong command line, apart from the 1 of a sheet that could not be written. The
// text goes to standard error, and standard output stays empty.
EndAtOnce Refuse(const std::string& reason) {
    return {2, "", "compacting-ratio: " + reason + "\n" + kUsage};
}

std::string Absolute(const std::string& name, const std::string& currentFolder) {
    // The name must not be empty, since front() needs a character; ChooseStartAction refuses empty
    // names before it calls this. With no current folder known, the name stays relative.
    if (name.front() == '/' || currentFolder.empty()) {
        return name;
    }
    // The test avoids a doubled slash in the root folder: "/" and "a.crc" give "/a.crc", and
    // "/home" gives "/home/a.crc".
    return currentFolder + (currentFolder.back() == '/' ? "" : "/") + name;
}

}  // namespace

StartAction ChooseStartAction(const std::vector<std::string>& arguments,
                              const std::string& currentFolder, const std::string& version) {
    // Tested before the other options, so in a sheet command line --help is an unknown option and
    // ends with status 2.
    if (AsksForSheet(arguments)) {
        std::variant<SheetOptions, std::string> sheet = ReadSheetArguments(arguments);
        if (const auto* reason = std::get_if<std::string>(&sheet)) {
            return Refuse(*reason);
        }
        return WriteSheet{std::get<SheetOptions>(std::move(sheet))};
    }
    std::optional<std::string> file;
    bool showChecks = false;
    bool options = true;  // until "--", which ends the options
    for (const std::string& argument : arguments) {
        // Only the first "--" is dropped. A second one finds options false, passes the tests below
        // and becomes the file name.
        if (options && argument == "--") {
            options = false;
            continue;
        }
        // The words are judged from left to right: "--help --other" prints the usage with status
        // 0, while "--other --help" is refused at its first word.
        if (options && (argument == "--help" || argument == "-h")) {
            return EndAtOnce{0, kUsage, ""};
        }
        if (options && argument == "--version") {
            return EndAtOnce{0, "compacting-ratio " + version + "\n", ""};
        }
        if (options && argument == "--checks") {
            showChecks = true;
            continue;
        }
        if (argument.empty()) {
            return Refuse("an empty file name");
        }
        // A lone "-" is refused here too. After "--" this test is off, and "-a.crc" is taken as a
        // file.
        if (options && argument.front() == '-') {
            return Refuse("unknown option " + argument);
        }
        if (file) {
            return Refuse("only one calculation file can be opened");
        }
        file = Absolute(argument, currentFolder);
    }
    // With no file named, file is still empty and the calculator starts without opening one.
    return RunCalculator{std::move(file), showChecks};
}

}  // namespace app
