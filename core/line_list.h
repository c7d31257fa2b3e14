#pragma once
// The one list of text lines through which every file of the program is read and written.
// Lines are Windows-1252 bytes; the byte rules of splitting and joining live here, the file
// access itself in the operating-system layer.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

// The longest line a file of the program may hold, in bytes without its line end. A longer one
// among the lines a reader looks at makes the content one that no reader accepts.
inline constexpr std::size_t kLongestLine = 4096;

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
    // a line end is still a line; an empty content has no lines. A line longer than
    // kLongestLine leaves the list empty.
    void SetBytes(std::string_view bytes);
    // The same, keeping only the first keptLines lines and the summary line of LineListLoader.
    void SetBytes(std::string_view bytes, int keptLines);
    // Every line followed by CR LF.
    std::string Bytes() const;

  private:
    void CheckIndex(int index) const;
    std::vector<std::string> lines_;
};

// Fills a line list from a content that arrives in pieces, split as SetBytes splits it. Only
// the first keptLines lines are kept as they are. When more lines follow, one summary line
// stands for all of them: empty when they are all empty, else the first byte of the first one
// that is not. So the list stays as small as what its readers look at, for any content size,
// and the reading can stop as soon as the summary is known. A kept line longer than
// kLongestLine is never kept, whole or cut: the list is then empty and the reading stops there.
class LineListLoader {
  public:
    LineListLoader(LineList& lines, int keptLines);
    // Takes the next piece of the content; false once no later piece can change the list.
    bool Take(std::string_view piece);
    // Adds what the end of the content completes: a last line without its line end, and the
    // summary line.
    void Finish();
    // True when a kept line was longer than kLongestLine.
    bool LineTooLong() const { return lineTooLong_; }

  private:
    bool KeepsLines() const { return lines_.Count() < keptLines_; }
    // Splits off the kept lines at the start of the piece; returns what follows them.
    std::string_view KeepLines(std::string_view piece);
    // Adds bytes to the kept line that has not ended yet; false when it grows too long.
    bool ExtendLine(std::string_view bytes);
    void LookAtLaterLines(std::string_view piece);

    LineList& lines_;
    const int keptLines_;
    std::string unendedLine_;   // the bytes of a kept line whose line end has not come yet
    bool afterCr_ = false;      // the last piece ended in a CR, which a leading LF joins
    bool textEnded_ = false;    // a zero byte ended the text
    bool lineTooLong_ = false;  // a kept line was longer than kLongestLine
    bool laterLines_ = false;   // a line beyond the kept ones has begun
    std::string summary_;       // the first byte of the first non-empty later line
};

}  // namespace core
