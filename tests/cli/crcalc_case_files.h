#pragma once
// The case files of tests/cli/cases: crcalc command lines with the output they must give, in
// the small text format that the folder's README describes.

#include <string>
#include <vector>

namespace crcalc_test {

struct CaseFile {
    std::string name;
    std::vector<std::string> lines;  // as the case writes them, "\xHH" already turned to bytes
};

struct Case {
    std::string name;    // the file's topic and the case's own name, fit for a test name
    std::string origin;  // the case file and line where the case begins
    std::vector<CaseFile> files;
    std::vector<std::string> arguments;
    std::string out, err;  // each line ended by "\n"
    int status = 0;
    // Why the case file could not be read from here on; a case that has one fails.
    std::string error;
};

// The cases of every *.case file in folder, in the order of the file names and of the cases.
std::vector<Case> ReadCaseFiles(const std::string& folder);

}  // namespace crcalc_test
