/*
 * Turns command-line arguments into a list of file paths and takes paths apart and together.
 * CalculationFilePaths keeps the order of the arguments and puts a folder's files in the folder's
 * place, without descending into subfolders or dropping duplicates.
 */
#include "cli/file_arguments.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/title_rules.h"

namespace cli {
namespace {

bool IsFolder(const std::string& path) {
    struct stat status {};
    // stat follows symbolic links, so a link to a folder counts as one. A path that stat cannot
    // reach is no folder and stays in the list as typed.
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The calculation files in the folder, sorted by the bytes of their names; a folder that
// cannot be listed stands for itself, so that reading it reports the failure.
std::vector<std::string> FolderCalculationFiles(const std::string& folder) {
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr) {
        return {folder};
    }
    std::vector<std::string> names;
    while (const dirent* entry = readdir(directory)) {
        if (IsCalculationFileName(entry->d_name)) {
            // The name is copied, since the next readdir may overwrite the entry.
            names.emplace_back(entry->d_name);
        }
    }
    closedir(directory);
    // readdir promises no order.
    std::sort(names.begin(), names.end());
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const std::string& name : names) {
        paths.push_back(PathInFolder(folder, name));
    }
    return paths;
}

}  // namespace

bool IsCalculationFileName(const std::string& name) {
    const std::string_view extension = core::kCalculationExtension;
    // A name that is only the extension is refused, and the subtraction below cannot reach before
    // the start of a shorter name.
    if (name.size() <= extension.size()) {
        return false;
    }
    return std::equal(extension.begin(), extension.end(), name.end() - extension.size(),
                      [](char wanted, char found) {
                          // Only the found letter is raised to upper case, so
                          // kCalculationExtension itself must be in capitals.
                          return std::toupper(static_cast<unsigned char>(found)) == wanted;
                      });
}

std::vector<std::string> CalculationFilePaths(const std::vector<std::string>& arguments) {
    std::vector<std::string> paths;
    for (const std::string& argument : arguments) {
        if (IsFolder(argument)) {
            const std::vector<std::string> files = FolderCalculationFiles(argument);
            paths.insert(paths.end(), files.begin(), files.end());
        } else {
            paths.push_back(argument);
        }
    }
    return paths;
}

std::string PathInFolder(const std::string& folder, const std::string& name) {
    return !folder.empty() && folder.back() == '/' ? folder + name : folder + '/' + name;
}

std::string FileNameOf(const std::string& path) {
    // A path ending in "/" gives an empty name.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace cli
