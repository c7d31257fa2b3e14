/*
 * Turns the *.case files of a folder into Case values that tests can run. ReadCaseFiles sorts the
 * paths and hands them one by one to ReadCaseFile, which feeds numbered lines to a CaseReader; its
 * keywords start a new Case or fill in the newest one, all in one vector shared by every file. A
 * line that cannot be understood throws, and ReadCaseFile turns that into an extra Case holding
 * the error, drops the rest of that file and lets the next files be read.
 */
#include "tests/cli/crcalc_case_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace crcalc_test {
namespace {

// "\xHH" stands for the byte HH and "\\" for a backslash; any other text is itself.
std::string Unescaped(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The doubled backslash is tested before "\x", so the text \\x41 gives a backslash and
        // then "x41", not a backslash and "A".
        if (text.substr(i).starts_with("\\\\")) {
            bytes += '\\';
            ++i;
        } else if (text.substr(i).starts_with("\\x") && i + 4 <= text.size() &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 3]))) {
            bytes += static_cast<char>(std::stoi(std::string(text.substr(i + 2, 2)), nullptr, 16));
            // Together with the loop's own step this passes the four characters of "\xHH"; a "\x"
            // without two hex digits stays as written.
            i += 3;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

// Words parted by blanks; a double-quoted piece keeps its blanks (and loses its quotes).
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::optional<std::string> word;
    bool quoted = false;
    for (const char character : text) {
        if (character == '"') {
            quoted = !quoted;
            // A quote starts a word even if nothing follows, so "" gives an empty argument instead
            // of none.
            word = word.value_or("");
        } else if (character == ' ' && !quoted) {
            if (word) {
                // Escapes are turned to bytes only after the split, so \x20 or \x22 inside a word
                // neither parts nor quotes it.
                words.push_back(Unescaped(*word));
            }
            word.reset();
        } else {
            word = word.value_or("") + character;
        }
    }
    if (quoted) {
        throw std::invalid_argument("a quote is not closed");
    }
    if (word) {
        words.push_back(Unescaped(*word));
    }
    return words;
}

// GoogleTest allows only letters, digits and underscores in these names: topic "calc" and case
// "two dies" give "calc_two_dies". Names must also be unique, so two cases of a file may not
// differ in punctuation alone.
std::string TestName(const std::string& topic, const std::string& caseName) {
    std::string name = topic + "_" + caseName;
    std::replace_if(
        name.begin(), name.end(),
        [](char character) { return !std::isalnum(static_cast<unsigned char>(character)); }, '_');
    return name;
}

Case NewCase(std::string name, std::string origin) {
    Case testCase;
    testCase.name = std::move(name);
    testCase.origin = std::move(origin);
    return testCase;
}

// Reads the lines of one case file into cases.
class CaseReader {
  public:
    CaseReader(std::string topic, std::vector<Case>& cases)
        : topic_(std::move(topic)), cases_(cases) {}

    void Take(std::string_view line, const std::string& origin) {
        if (line.empty() || line.front() == '#') {
            return;
        }
        const std::size_t blank = line.find(' ');
        const std::string_view keyword = line.substr(0, blank);
        // A line without a blank is all keyword, so "out" by itself stands for an empty output
        // line.
        const std::string_view rest = blank == std::string_view::npos ? "" : line.substr(blank + 1);
        if (keyword == "case") {
            cases_.push_back(NewCase(TestName(topic_, std::string(rest)), origin));
            inCase_ = true;
            return;
        }
        // The vector may already hold cases of earlier files, so its being non-empty would not
        // show that this file has begun one.
        if (!inCase_) {
            throw std::invalid_argument("\"case NAME\" must come first");
        }
        Case& current = cases_.back();
        if (keyword == "file") {
            current.files.push_back({Unescaped(rest), {}});
        } else if (keyword == "|") {
            if (current.files.empty()) {
                throw std::invalid_argument("a file line before \"file NAME\"");
            }
            current.files.back().lines.push_back(Unescaped(rest));
        } else if (keyword == "run") {
            // A second "run" replaces the first, while "out" and "err" lines add up and are kept
            // without unescaping.
            current.arguments = Words(rest);
        } else if (keyword == "out") {
            current.out += std::string(rest) + "\n";
        } else if (keyword == "err") {
            current.err += std::string(rest) + "\n";
        } else if (keyword == "status") {
            current.status = std::stoi(std::string(rest));
        } else {
            throw std::invalid_argument("unknown keyword \"" + std::string(keyword) + "\"");
        }
    }

  private:
    std::string topic_;
    std::vector<Case>& cases_;
    bool inCase_ = false;  // a case of this file has begun
};

void ReadCaseFile(const std::filesystem::path& path, std::vector<Case>& cases) {
    std::ifstream stream(path, std::ios::binary);
    CaseReader reader(path.stem().string(), cases);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        // The stream is binary, so the CR of a CR LF line end is still there.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::string origin = path.filename().string() + ":" + std::to_string(number);
        try {
            reader.Take(line, origin);
        } catch (const std::exception& error) {
            // The case begun before the bad line stays in the vector with what it had; the error
            // gets a case of its own, such as "calc_line_12".
            cases.push_back(
                NewCase(TestName(path.stem().string(), "line " + std::to_string(number)), origin));
            cases.back().error = error.what();
            return;
        }
    }
}

}  // namespace

std::vector<Case> ReadCaseFiles(const std::string& folder) {
    std::vector<std::filesystem::path> paths;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".case") {
            paths.push_back(entry.path());
        }
    }
    // The order of directory_iterator is unspecified; sorting keeps the order of the tests the
    // same on each machine.
    std::sort(paths.begin(), paths.end());
    std::vector<Case> cases;
    for (const std::filesystem::path& path : paths) {
        ReadCaseFile(path, cases);
    }
    return cases;
}

}  // namespace crcalc_test
