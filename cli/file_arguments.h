#pragma once
// The calculation files that the command line names.

#include <string>
#include <vector>

namespace cli {

// True for a name ending in ".CRC" in any letter case.
bool IsCalculationFileName(const std::string& name);

// Each argument that is a folder stands for its calculation files, sorted by name; any other
// argument stands for itself.
std::vector<std::string> CalculationFilePaths(const std::vector<std::string>& arguments);

// The path of name inside folder.
std::string PathInFolder(const std::string& folder, const std::string& name);

// The last part of a path: what follows its last "/".
std::string FileNameOf(const std::string& path);

}  // namespace cli
