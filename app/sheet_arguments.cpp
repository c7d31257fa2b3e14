/*
 * Reads the words of a sheet command line into SheetOptions, or stops at the first mistake with a
 * one-line reason. AsksForSheet decides whether this reading applies at all; ReadSheetArguments
 * then walks the words in pairs of option and value, and checks what depends on several options
 * once all words are read. Values are kept as typed, except for the paper, which becomes an
 * enumerator.
 */
#include "app/sheet_arguments.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>

namespace app {

namespace {

using Reading = std::variant<SheetOptions, std::string>;

// Empty text is refused explicitly, since all_of is true for it. The parameter is an unsigned char
// because isdigit is undefined for negative values.
bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::optional<report::Paper> PaperNamed(const std::string& name) {
    if (name == "a4") {
        return report::Paper::A4;
    }
    if (name == "letter") {
        return report::Paper::Letter;
    }
    return std::nullopt;
}

// The option's place in the options: each takes the word after it.
std::optional<std::string>* TextOption(SheetOptions& options, const std::string& name) {
    // The table holds pointers into the caller's options, so a result is valid only as long as
    // they are. Options with a rule of their own, such as --paper, are not in it and give null.
    const std::map<std::string, std::optional<std::string>*> texts = {
        {"--date", &options.date},         {"--calc-no", &options.calcNo},
        {"--revision", &options.revision}, {"--prepared", &options.prepared},
        {"--checked", &options.checked},   {"--plant", &options.plant},
    };
    const auto found = texts.find(name);
    return found == texts.end() ? nullptr : found->second;
}

}  // namespace

bool AsksForSheet(const std::vector<std::string>& arguments) {
    // Without "--", end is the end of the list. For the words "--" and "--sheet" the search covers
    // nothing and the answer is false: there "--sheet" is a file name.
    const auto end = std::find(arguments.begin(), arguments.end(), "--");
    return std::find(arguments.begin(), end, "--sheet") != end;
}

bool IsSheetDate(const std::string& text) {
    // The length is tested first, so that the fixed positions exist. The digit tests keep out
    // signs and spaces, which stoi would accept, and make sure that it does not throw.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !AllDigits(text.substr(0, 4)) ||
        !AllDigits(text.substr(5, 2)) || !AllDigits(text.substr(8, 2))) {
        return false;
    }
    const std::chrono::year_month_day date{std::chrono::year(std::stoi(text.substr(0, 4))),
                                           std::chrono::month(std::stoul(text.substr(5, 2))),
                                           std::chrono::day(std::stoul(text.substr(8, 2)))};
    // The calendar decides: 2024-02-29 passes, while 2023-02-29 and 2024-13-01 do not.
    return date.ok();
}

Reading ReadSheetArguments(const std::vector<std::string>& arguments) {
    SheetOptions options;
    std::optional<std::string> file, output, paper;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& name = arguments[index];
        if (name == "--no-plant") {
            options.noPlant = true;
            continue;
        }
        // Null here for the options with their own local variables, which the tests below fill in.
        std::optional<std::string>* target = TextOption(options, name);
        if (name == "--sheet") {
            target = &file;
        } else if (name == "-o" || name == "--output") {
            target = &output;
        } else if (name == "--paper") {
            target = &paper;
        }
        // A word that is no option ends here too: after "--sheet a.crc", a lone "b.crc" gives
        // "unknown option b.crc".
        if (target == nullptr) {
            return "unknown option " + name;
        }
        // Guards the ++index below. The next word is taken whatever it looks like, so "--calc-no
        // --plant" makes "--plant" the calculation number.
        if (index + 1 == arguments.size()) {
            return name + " needs a value";
        }
        // A value given as empty text counts as given as well, since the test is on the optional
        // and not on its text.
        if (*target) {
            return name + " is given twice";
        }
        *target = arguments[++index];
    }
    if (!file || file->empty()) {
        return "--sheet needs a calculation file";
    }
    if (!output || output->empty()) {
        return "--sheet needs -o OUT.pdf";
    }
    // Tested after the loop, so that the order of the two options does not matter.
    if (options.noPlant && options.plant) {
        return "--plant and --no-plant exclude each other";
    }
    if (options.date && !IsSheetDate(*options.date)) {
        return "--date takes a date YYYY-MM-DD, not " + *options.date;
    }
    // Without --paper, options.paper stays empty, and WriteSheetFile falls back on the locale's
    // paper.
    if (paper) {
        options.paper = PaperNamed(*paper);
        if (!options.paper) {
            return "--paper takes a4 or letter, not " + *paper;
        }
    }
    options.file = *file;
    options.output = *output;
    return options;
}

}  // namespace app
