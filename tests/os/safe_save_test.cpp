// Saving a file safely: a killed save leaves nothing behind, a finished one is on the disk
// with its folder, any name the file system takes can be saved, a link and the file's owner
// and mode stay, a file the program writes on its own is never written through a link, and
// a file in a folder that takes no new files is still written, unless the disk has no room.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/os/files.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileBytes;
using testing_support::TemporaryFolder;
using testing_support::WriteFileBytes;
using Names = std::vector<std::string>;

Names EntryNames(const std::string& folder) {
    Names names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The message of the std::runtime_error that saving throws; empty when it throws none.
std::string SaveError(const std::string& path, const std::string& content,
                      os::Replacement how = os::kChosenFile) {
    try {
        os::ReplaceWholeFile(path, content, how);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

// The process id of a process that has ended and been reaped.
pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    return child;
}

std::string TemporaryOf(pid_t writer, const std::string& number) {
    return ".compacting-ratio-" + std::to_string(writer) + "-" + number + ".tmp";
}

// Killed by SIGKILL, as an ended session or the out-of-memory killer would end the program.
void KillSelf(int) {
    raise(SIGKILL);
}

TEST(SafeSave, ASaveKilledHalfWayLeavesNoFileBehind) {
    TemporaryFolder folder;
    const std::string path = folder.Path() + "Current.DAT";
    WriteFileBytes(path, "NDIES: 2\r\n");

    // The child's file may not grow past 1 MB: the write that passes it kills the child
    // halfway through an 8 MB content.
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, KillSelf);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1 << 20;
        setrlimit(RLIMIT_FSIZE, &limit);
        os::ReplaceWholeFile(path, std::string(8 << 20, 'x'));
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    EXPECT_EQ(EntryNames(folder.Path()), Names{"Current.DAT"});
    EXPECT_EQ(FileBytes(path), "NDIES: 2\r\n");
    os::ReplaceWholeFile(path, "NDIES: 3\r\n");
    EXPECT_EQ(EntryNames(folder.Path()), Names{"Current.DAT"});
    EXPECT_EQ(FileBytes(path), "NDIES: 3\r\n");
}

// A run killed after naming its temporary file leaves it; the next save into that folder
// removes it once its writer is gone, and leaves everything else alone.
TEST(SafeSave, TheNextSaveRemovesTemporaryFilesOfEndedRuns) {
    TemporaryFolder folder;
    const pid_t ended = EndedProcess();
    const Names stale = {TemporaryOf(ended, "0"), TemporaryOf(ended, "17")};
    const Names kept = {
        TemporaryOf(getpid(), "3"),  // its writer still runs
        TemporaryOf(ended, "x"),
        TemporaryOf(ended, "") + ".CRC",
        "compacting-ratio-" + std::to_string(ended) + "-0.tmp",
        "Cable 7.CRC",
    };
    for (const std::string& name : stale) {
        WriteFileBytes(folder.Path() + name, "half");
    }
    for (const std::string& name : kept) {
        WriteFileBytes(folder.Path() + name, "kept");
    }

    os::ReplaceWholeFile(folder.Path() + "Current.DAT", "NDIES: 1\r\n");

    Names expected = kept;
    expected.push_back("Current.DAT");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(EntryNames(folder.Path()), expected);
}

// Names of up to 255 bytes, the longest that the file system takes, save and replace.
TEST(SafeSave, AnyNameTheFileSystemTakesCanBeSaved) {
    for (const size_t length : {240, 250, 255}) {
        TemporaryFolder folder;
        const std::string name = std::string(length - 4, 'c') + ".CRC";
        const std::string path = folder.Path() + name;
        EXPECT_EQ(SaveError(path, "NDIES: 1\r\n"), "") << length;
        EXPECT_EQ(SaveError(path, "NDIES: 2\r\n"), "") << length;
        EXPECT_EQ(FileBytes(path), "NDIES: 2\r\n") << length;
        EXPECT_EQ(EntryNames(folder.Path()), Names{name}) << length;
    }
}

TEST(SafeSave, ASymbolicLinkStaysAndTheFileItPointsToIsReplaced) {
    TemporaryFolder folder;
    fs::create_directory(folder.Path() + "data");
    fs::create_directory(folder.Path() + "elsewhere");
    const std::string real = folder.Path() + "elsewhere/Cable 7.CRC";
    const std::string link = folder.Path() + "data/Cable 7.CRC";
    WriteFileBytes(real, "NDIES: 1\r\n");
    fs::create_symlink("../elsewhere/Cable 7.CRC", link);

    os::ReplaceWholeFile(link, "NDIES: 4\r\n");

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "../elsewhere/Cable 7.CRC");
    EXPECT_EQ(FileBytes(real), "NDIES: 4\r\n");
    EXPECT_EQ(EntryNames(folder.Path() + "data"), Names{"Cable 7.CRC"});
    EXPECT_EQ(EntryNames(folder.Path() + "elsewhere"), Names{"Cable 7.CRC"});
}

// What may stand where the program writes a file of its own, and is refused without a change.
TEST(SafeSave, AFileOfTheProgramsOwnRefusesALinkOrAnythingButAFileInItsPlace) {
    TemporaryFolder folder;
    TemporaryFolder elsewhere;
    const std::string victim = elsewhere.Path() + ".bashrc";
    WriteFileBytes(victim, "the user's own");
    const struct {
        const char* name;
        std::function<void(const std::string& path)> make;
    } cases[] = {
        {"a link to a file", [&](const std::string& path) { fs::create_symlink(victim, path); }},
        {"a dangling link",
         [&](const std::string& path) { fs::create_symlink(elsewhere.Path() + "new", path); }},
        {"a link to a folder",
         [&](const std::string& path) { fs::create_directory_symlink(elsewhere.Path(), path); }},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    };
    for (const auto& test : cases) {
        const std::string path = folder.Path() + "Current.DAT";
        test.make(path);
        const fs::file_status before = fs::symlink_status(path);

        EXPECT_EQ(SaveError(path, "NDIES: 1\r\n", os::kOwnFile), "Cannot create file " + path)
            << test.name;

        EXPECT_EQ(fs::symlink_status(path).type(), before.type()) << test.name;
        EXPECT_EQ(FileBytes(victim), "the user's own") << test.name;
        EXPECT_EQ(EntryNames(elsewhere.Path()), Names{".bashrc"}) << test.name;
        EXPECT_EQ(EntryNames(folder.Path()), Names{"Current.DAT"}) << test.name;
        fs::remove(path);
    }
    // A file the user named follows the link, as a save always did.
    fs::create_symlink(victim, folder.Path() + "Cable 7.CRC");
    EXPECT_EQ(SaveError(folder.Path() + "Cable 7.CRC", "NDIES: 2\r\n", os::kChosenFile), "");
    EXPECT_EQ(FileBytes(victim), "NDIES: 2\r\n");
}

TEST(SafeSave, AReplacedFileKeepsItsModeOwnerAndGroup) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "giving a file to another owner and group needs root";
    }
    TemporaryFolder folder;
    const std::string path = folder.Path() + "Cable 7.CRC";
    WriteFileBytes(path, "NDIES: 1\r\n");
    ASSERT_EQ(chown(path.c_str(), 65534, 4321), 0);
    ASSERT_EQ(chmod(path.c_str(), 02640), 0);

    os::ReplaceWholeFile(path, "NDIES: 2\r\n");

    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 02640u);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 4321u);
    EXPECT_EQ(FileBytes(path), "NDIES: 2\r\n");
}

// What the folder flush was given, for the target a test names: the folder it flushed, and
// the target's content at that moment.
struct FolderFlush {
    std::string target;
    ino_t folder = 0;
    std::string targetContent;
};
FolderFlush flushed;

int RecordFolderFlush(int folder) {
    struct stat status {};
    fstat(folder, &status);
    flushed.folder = status.st_ino;
    flushed.targetContent = FileBytes(flushed.target);
    return 0;
}

int FailFolderFlush(int) {
    errno = EIO;
    return -1;
}

TEST(SafeSave, TheFolderOfTheReplacedFileIsFlushedAfterTheRename) {
    TemporaryFolder folder;
    fs::create_directory(folder.Path() + "elsewhere");
    const std::string direct = folder.Path() + "Current.DAT";
    const std::string real = folder.Path() + "elsewhere/Cable 7.CRC";
    const std::string link = folder.Path() + "Cable 7.CRC";
    WriteFileBytes(real, "");
    fs::create_symlink(real, link);

    for (const auto& [saved, target] : {std::pair{direct, direct}, std::pair{link, real}}) {
        flushed = {target, 0, ""};
        os::detail::ReplaceWholeFile(saved, "NDIES: 5\r\n", os::kChosenFile, RecordFolderFlush);
        struct stat targetFolder {};
        ASSERT_EQ(stat(fs::path(target).parent_path().c_str(), &targetFolder), 0);
        EXPECT_EQ(flushed.folder, targetFolder.st_ino) << saved;
        EXPECT_EQ(flushed.targetContent, "NDIES: 5\r\n") << saved;
    }
}

TEST(SafeSave, AFailingFolderFlushIsAFailedSave) {
    TemporaryFolder folder;
    const std::string path = folder.Path() + "Current.DAT";
    std::string error;
    try {
        os::detail::ReplaceWholeFile(path, "NDIES: 1\r\n", os::kOwnFile, FailFolderFlush);
    } catch (const std::runtime_error& failure) {
        error = failure.what();
    }
    EXPECT_EQ(error, "Cannot create file " + path);
}

// A folder that takes no new files, and files in it. Root may create files anywhere, so the
// save runs in a child process as an ordinary user: "nobody" when the tests run as root.
class RefusingFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const bool root = geteuid() == 0;
        user_ = root ? 65534 : geteuid();
        group_ = root ? 65534 : getegid();
        fs::permissions(root_.Path(), static_cast<fs::perms>(0755));
        Make(Locked(), 0755);
        Make(Open(), 0755);
    }
    void TearDown() override { fs::permissions(Locked(), static_cast<fs::perms>(0755)); }

    std::string Locked() const { return root_.Path() + "locked/"; }
    std::string Open() const { return root_.Path() + "open/"; }
    void LockFolder() { fs::permissions(Locked(), static_cast<fs::perms>(0555)); }

    // A file or folder of the user, with the mode given.
    void Make(const std::string& path, mode_t mode, const std::string& content = "") {
        if (path.ends_with('/')) {
            fs::create_directory(path);
        } else {
            WriteFileBytes(path, content);
        }
        ASSERT_EQ(chown(path.c_str(), user_, group_), 0);
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
    }

    // The error of a save as the user; empty for a save that succeeded.
    std::string SaveAsUser(const std::string& path, const std::string& content,
                           os::Replacement how = os::kChosenFile) {
        return AsUser([&] { return SaveError(path, content, how); });
    }

    // What work answers, run as the user in a process of its own.
    std::string AsUser(const std::function<std::string()>& work) {
        int report[2];
        if (pipe(report) != 0) {
            return "no pipe";
        }
        const pid_t child = fork();
        if (child == 0) {
            close(report[0]);
            if (geteuid() == 0 && (setgid(group_) != 0 || setuid(user_) != 0)) {
                _exit(1);
            }
            const std::string error = work();
            const bool told =
                write(report[1], error.data(), error.size()) == static_cast<ssize_t>(error.size());
            _exit(told ? 0 : 1);
        }
        close(report[1]);
        std::string error;
        char buffer[512];
        for (ssize_t count; (count = read(report[0], buffer, sizeof buffer)) > 0;) {
            error.append(buffer, static_cast<size_t>(count));
        }
        close(report[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        return error;
    }

    static ino_t InodeOf(const std::string& path) {
        struct stat status {};
        stat(path.c_str(), &status);
        return status.st_ino;
    }

  private:
    TemporaryFolder root_;
    uid_t user_ = 0;
    gid_t group_ = 0;
};

// Only there the file is written where it stands: elsewhere it is replaced by a new file.
TEST_F(RefusingFolderTest, AWritableFileIsWrittenInPlace) {
    const std::string inLocked = Locked() + "Cable 7.CRC";
    const std::string inOpen = Open() + "Cable 7.CRC";
    Make(inLocked, 0644, "NDIES: 1\r\nlonger than the new content\r\n");
    Make(inOpen, 0644, "NDIES: 1\r\n");
    LockFolder();
    const ino_t lockedInode = InodeOf(inLocked), openInode = InodeOf(inOpen);

    EXPECT_EQ(SaveAsUser(inLocked, "NDIES: 2\r\n"), "");
    EXPECT_EQ(SaveAsUser(inOpen, "NDIES: 2\r\n"), "");

    EXPECT_EQ(FileBytes(inLocked), "NDIES: 2\r\n");
    EXPECT_EQ(InodeOf(inLocked), lockedInode);
    EXPECT_EQ(EntryNames(Locked()), Names{"Cable 7.CRC"});
    EXPECT_EQ(FileBytes(inOpen), "NDIES: 2\r\n");
    EXPECT_NE(InodeOf(inOpen), openInode);
    EXPECT_EQ(EntryNames(Open()), Names{"Cable 7.CRC"});
}

TEST_F(RefusingFolderTest, ANewOrReadOnlyFileThereIsRefused) {
    const std::string readOnly = Locked() + "Cable 7.CRC";
    Make(readOnly, 0444, "NDIES: 1\r\n");
    LockFolder();

    EXPECT_EQ(SaveAsUser(Locked() + "New.CRC", "NDIES: 2\r\n"),
              "Cannot create file " + Locked() + "New.CRC");
    EXPECT_EQ(SaveAsUser(readOnly, "NDIES: 2\r\n"), "Cannot create file " + readOnly);
    EXPECT_EQ(FileBytes(readOnly), "NDIES: 1\r\n");
    EXPECT_EQ(EntryNames(Locked()), Names{"Cable 7.CRC"});
}

// A full disk: the new length cannot be reserved, so the file keeps its earlier content. A
// limit on the size of a file stands in for the disk, as no test can fill a real one.
TEST_F(RefusingFolderTest, AFileTheDiskHasNoRoomForKeepsItsContent) {
    const std::string path = Locked() + "Cable 7.CRC";
    const std::string earlier = "NDIES: 1\r\n" + std::string(100, 'e');
    Make(path, 0644, earlier);
    LockFolder();
    constexpr rlim_t kRoom = 4096;

    const std::string error = AsUser([&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{kRoom, kRoom};
        setrlimit(RLIMIT_FSIZE, &limit);
        return SaveError(path, std::string(2 * kRoom, 'n'));
    });

    EXPECT_EQ(error, "Cannot create file " + path);
    EXPECT_EQ(FileBytes(path), earlier);
}

// A calculation sheet is never written in place, whatever room the disk has; nor is a file
// the program writes on its own that is not a regular file there.
TEST_F(RefusingFolderTest, TheSheetIsNeverWrittenInPlace) {
    const std::string sheet = Locked() + "Cable 7.pdf";
    Make(sheet, 0644, "%PDF earlier");
    LockFolder();

    EXPECT_EQ(SaveAsUser(sheet, "%PDF new", os::kChosenSheet), "Cannot create file " + sheet);
    EXPECT_EQ(FileBytes(sheet), "%PDF earlier");
    EXPECT_EQ(SaveAsUser(sheet, "%PDF new", os::kOwnFile), "");
    EXPECT_EQ(FileBytes(sheet), "%PDF new") << "other files are still written in place";
}

}  // namespace
