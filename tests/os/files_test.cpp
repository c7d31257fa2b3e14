/*
 * Tests the file functions on a real disk, with a new temporary folder for each test. The expected
 * state is prepared and inspected apart from the functions tested, and failures are compared by
 * their full message, path included. The tests of replacing a file look at the folder's entries as
 * well as the content, because a helper file left behind would show only there. A full disk is
 * imitated by a limit on file size that holds for the whole process, so it is kept to a small
 * scope.
 */
#include "platform/os/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TemporaryFolder;

// Written and read with the standard library, independently of the code under test.
void WriteBytes(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> EntryNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives its entries in no particular order; sorting lets callers compare
    // with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// The message of the std::runtime_error the action throws; empty when it throws none.
template <typename Action>
std::string ErrorOf(Action action) {
    // An exception of another type is not caught here and fails the calling test.
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

// Contents that must come back byte for byte: nothing, CR LF line ends, zero bytes, bytes
// above 127, and more than one read or write moves at a time.
const std::vector<std::string>& ExactContents() {
    // The third text needs its explicit length of 6, since a plain literal would end at its first
    // zero byte and leave only "a".
    static const std::vector<std::string> contents = {
        "",
        "NDIES: 1\r\n",
        std::string("a\0b\r\n\0", 6),
        "\xff\xfe\x80\r\r\n\n",
        std::string(200000, 'x') + "\r\n",
    };
    return contents;
}

TEST(FileExists, TrueForFilesFalseForFoldersAndMissingNames) {
    TemporaryFolder folder;
    WriteBytes(folder.Path() + "calc.CRC", "x");
    fs::create_symlink(folder.Path() + "calc.CRC", folder.Path() + "link");
    // Links are followed: this one has a name on disk but leads nowhere, so it must count as no
    // file.
    fs::create_symlink(folder.Path() + "gone", folder.Path() + "dangling");
    fs::create_directory(folder.Path() + "sub");

    EXPECT_TRUE(os::FileExists(folder.Path() + "calc.CRC"));
    EXPECT_TRUE(os::FileExists(folder.Path() + "link"));
    EXPECT_FALSE(os::FileExists(folder.Path() + "dangling"));
    EXPECT_FALSE(os::FileExists(folder.Path() + "sub"));
    EXPECT_FALSE(os::FileExists(folder.Path() + "missing"));
}

TEST(EnsureFolder, CreatesAMissingFolderAndAcceptsAnExistingOne) {
    TemporaryFolder folder;
    const std::string created = folder.Path() + "Quorvanta";
    EXPECT_TRUE(os::EnsureFolder(created));
    EXPECT_TRUE(fs::is_directory(created));
    WriteBytes(created + "/kept", "kept");
    // The second call finds the folder in place and must succeed without emptying it, which the
    // file "kept" shows.
    EXPECT_TRUE(os::EnsureFolder(created));
    EXPECT_EQ(ReadBytes(created + "/kept"), "kept");
}

TEST(EnsureFolder, FalseWhenNoFolderCanBeThere) {
    TemporaryFolder folder;
    WriteBytes(folder.Path() + "file", "");
    EXPECT_FALSE(os::EnsureFolder(folder.Path() + "file"));
    // Only the last part of a path is created; a missing parent makes the call fail and must not
    // appear as a side effect.
    EXPECT_FALSE(os::EnsureFolder(folder.Path() + "missing/sub"));
    EXPECT_FALSE(fs::exists(folder.Path() + "missing"));
}

TEST(DeleteFileQuietly, DeletesAFileAndIgnoresAMissingOne) {
    TemporaryFolder folder;
    WriteBytes(folder.Path() + "UGuide.BAT", "cls\r\n");
    os::DeleteFileQuietly(folder.Path() + "UGuide.BAT");
    EXPECT_FALSE(fs::exists(folder.Path() + "UGuide.BAT"));
    EXPECT_NO_THROW(os::DeleteFileQuietly(folder.Path() + "UGuide.BAT"));
}

TEST(ReadWholeFile, ReturnsEveryByte) {
    TemporaryFolder folder;
    const std::string path = folder.Path() + "calc.CRC";
    for (const std::string& content : ExactContents()) {
        WriteBytes(path, content);
        EXPECT_EQ(os::ReadWholeFile(path), content) << content.size() << " bytes";
    }
}

// Only a regular file is read: a pipe without a writer or a device would otherwise hold the
// program for ever, or feed it without end.
TEST(ReadWholeFile, AnythingButAnExistingRegularFileCannotBeOpened) {
    TemporaryFolder folder;
    fs::create_directory(folder.Path() + "sub");
    ASSERT_EQ(mkfifo((folder.Path() + "pipe").c_str(), 0600), 0);
    for (const std::string& path : {folder.Path() + "missing.CRC", folder.Path() + "sub",
                                    folder.Path() + "pipe", std::string("/dev/zero")}) {
        EXPECT_EQ(ErrorOf([&] { os::ReadWholeFile(path); }), "Cannot open file " + path);
    }
}

// The text is 688,890 bytes long, so it does not fit in one small buffer. The view is copied into
// the string within the callback, as it need not stay valid after the call.
TEST(ReadInPieces, HandsOverPiecesInOrderAndStopsWhenAskedTo) {
    TemporaryFolder folder;
    const std::string path = folder.Path() + "calc.CRC";
    std::string content;
    for (int line = 0; line < 100000; ++line) {
        content += std::to_string(line) + "\r\n";
    }
    WriteBytes(path, content);

    std::string taken;
    os::ReadInPieces(path, [&](std::string_view piece) {
        taken += piece;
        return true;
    });
    EXPECT_EQ(taken, content);

    int pieces = 0;
    // Gives true for the first piece and false for the second, so a reader that ignored the answer
    // would push the count past 2.
    os::ReadInPieces(path, [&](std::string_view) { return ++pieces < 2; });
    EXPECT_EQ(pieces, 2);
}

TEST(ReplaceWholeFile, CreatesAndReplacesWithExactBytesAndNoTemporaryFile) {
    TemporaryFolder folder;
    const std::string path = folder.Path() + "calc.CRC";
    for (const std::string& content : ExactContents()) {
        os::ReplaceWholeFile(path, content);
        EXPECT_EQ(ReadBytes(path), content) << content.size() << " bytes";
        // Checked after each round: the first creates the file and the later ones replace it, and
        // neither may leave a second entry.
        EXPECT_EQ(EntryNames(folder.Path()), std::vector<std::string>{"calc.CRC"});
    }
}

TEST(ReplaceWholeFile, NewFileFollowsTheUmaskReplacedFileKeepsItsPermissions) {
    TemporaryFolder folder;
    const std::string path = folder.Path() + "calc.CRC";
    // With mask 022 a new file's usual 0666 becomes 0644. The mask belongs to the whole process,
    // so it is put back before any check can end the test.
    const mode_t earlierMask = umask(022);
    os::ReplaceWholeFile(path, "new");
    umask(earlierMask);
    EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(0644));

    // 0600 differs from what a newly created file would get under the mask above, so rights that
    // were not carried over would be noticed.
    fs::permissions(path, static_cast<fs::perms>(0600));
    os::ReplaceWholeFile(path, "replaced");
    EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(0600));
}

// While it lives, no file may grow beyond a few bytes and exceeding that fails the write
// instead of ending the process: a disk that fills up during a write.
class FullDisk {
  public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &earlierLimit_);
        // The signal is ignored before the limit is lowered, because its default action ends the
        // process.
        earlierAction_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = earlierLimit_;
        limit.rlim_cur = 4;  // the soft limit only, so it can be raised again
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit is raised first, while the signal is still ignored; the other order would
        // leave a moment in which a write could end the process.
        setrlimit(RLIMIT_FSIZE, &earlierLimit_);
        signal(SIGXFSZ, earlierAction_);
    }
    // A copy would lift the limit at its own end while the first object still relied on it.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

  private:
    rlimit earlierLimit_{};
    void (*earlierAction_)(int) = nullptr;
};

TEST(ReplaceWholeFile, WriteFailingHalfWayLeavesTheEarlierFileAsItWas) {
    TemporaryFolder folder;
    const std::string path = folder.Path() + "calc.CRC";
    // The 14 bytes include a zero byte and exceed the limit of 4, so a file rewritten in place
    // could not come out unchanged.
    const std::string earlier("NDIES: 2\r\n\0end", 14);
    WriteBytes(path, earlier);

    // Declared outside the block so that the checks run after the limit is lifted; they and the
    // test's own output are then not held to 4 bytes.
    std::string error;
    {
        FullDisk full;
        // Of the 100 bytes only the first 4 fit, so the write fails after it has begun.
        error = ErrorOf([&] { os::ReplaceWholeFile(path, std::string(100, 'n')); });
    }
    EXPECT_EQ(error, "Cannot create file " + path);
    EXPECT_EQ(ReadBytes(path), earlier);
    EXPECT_EQ(EntryNames(folder.Path()), std::vector<std::string>{"calc.CRC"});
}

// Renaming a new file over a pipe would succeed on a POSIX system, so the target's kind has to be
// checked beforehand. The last lines make sure that the pipe is still a pipe, that nothing was
// left in either folder and that the missing parent was not created.
TEST(ReplaceWholeFile, TargetThatCannotBeAFileIsNotCreated) {
    TemporaryFolder folder;
    fs::create_directory(folder.Path() + "sub");
    ASSERT_EQ(mkfifo((folder.Path() + "pipe").c_str(), 0600), 0);
    for (const std::string& path :
         {folder.Path() + "missing/calc.CRC", folder.Path() + "sub", folder.Path() + "pipe"}) {
        EXPECT_EQ(ErrorOf([&] { os::ReplaceWholeFile(path, "x"); }), "Cannot create file " + path);
    }
    EXPECT_EQ(EntryNames(folder.Path()), (std::vector<std::string>{"pipe", "sub"}));
    EXPECT_TRUE(fs::is_empty(folder.Path() + "sub"));
    EXPECT_TRUE(fs::is_fifo(folder.Path() + "pipe"));
}

}  // namespace
