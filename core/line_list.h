#pragma once
// The one list of text lines through which every file of the program is read and written.
// Lines are Windows-1252 bytes; the byte rules of splitting and joining live here, the file
// access itself in the operating-system layer.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

class LineList {
  public:
    void Clear() { lines_.clear(); }
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    int Count() const { return static_cast<int>(lines_.size()); }
    // Throws std::out_of_range "List index out of bounds (i)" for an index outside the list.
    const std::string& Get(int index) const;
    void Delete(int index);

    // Replaces the list by the lines of a file's whole content: a line ends at CR, LF or
    // CR LF (LF CR is two line ends); the first zero byte ends the text; a last line without
    // a line end is still a line; an empty content has no lines.
    void SetBytes(std::string_view bytes);
    // Every line followed by CR LF.
    std::string Bytes() const;

  private:
    void CheckIndex(int index) const;
    std::vector<std::string> lines_;
};

}  // namespace core
