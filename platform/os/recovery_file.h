#pragma once
// A calculation kept where nobody could be asked: in a new file of the data folder, never over
// one that exists (Recovered.CRC, else Recovered 2.CRC, Recovered 3.CRC and so on), with its
// name added to a list of recoveries not yet announced. Keeping one makes async-signal-safe
// calls only and allocates nothing, so a signal handler may do it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace os {

inline constexpr const char* kRecoveryFileName = "Recovered.CRC";
// The names of the recoveries kept since the last start, one a line.
inline constexpr const char* kUnannouncedRecoveriesFile = "Recovered.LST";

class RecoveryFile {
  public:
    // folder: a disk path ending in a separator. What a later Keep needs is made here.
    explicit RecoveryFile(const std::string& folder);

    // Writes bytes into the first free name, flushed to the disk, and lists the name; true
    // when the file was kept. A file that cannot be completed is removed again.
    bool Keep(std::string_view bytes);
    // The file Keep wrote, or the one it could not write.
    std::string_view Path() const { return {path_.data(), pathLength_}; }

  private:
    bool Reserve();
    bool WriteReserved(std::string_view bytes);
    void List() const;

    std::size_t folderLength_;
    // The folder (for flushing it), ending in a zero.
    std::vector<char> folder_;
    // The folder and a name, the name's temporary twin, and the list, each ending in a zero.
    std::vector<char> path_;
    std::vector<char> part_;
    std::vector<char> list_;
    std::size_t pathLength_ = 0;
};

}  // namespace os
