/*
 * Runs SaveIfChanged against a scene held in memory: files in a map, the log as a list, and both
 * answers set beforehand. A test prepares the window's fields, the die count and the file at one
 * path, makes the call with a caller's flags, then compares the log, the question counts, the
 * stored bytes and the number of new titles. The fake environment refers to the scene's own
 * fields, so edits made before the run are what the call sees.
 */
#include "core/save_if_changed.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/core/core_test_support.h"

namespace core {
namespace {

using core::testing_support::Repeated;
using core::testing_support::SampleFields;

using Log = std::vector<std::string>;

// The log texts below and the messages expected by the two failure tests spell this path out, so a
// new path has to be carried into them too.
const std::string kPath = "Cable 7.CRC";
const std::string kExistsLine = "FILE EXISTS - Cable 7.CRC";
const std::string kDifferentLine = "Cable 7.CRC is different from CR calculation";
const std::string kEqualLine = "NO DIFFERENCES c.f. Current Calc. - No need to Save";

// The flags each caller sets.
constexpr SaveFlags kCloseOrOpen = {true, false};
// The first flag brings the save question; the second brings the overwrite question and the new
// title. With neither set, a difference is written at once.
constexpr SaveFlags kSaveCalc = {false, false};
constexpr SaveFlags kSaveAs = {false, true};

struct Caller {
    std::string_view name;
    SaveFlags flags;
};
// The flow test picks its callers from here by index, so the order matters.
const std::vector<Caller> kCallers = {
    {"close or open", kCloseOrOpen},
    {"Save Calc", kSaveCalc},
    {"Save As", kSaveAs},
};

// Builds the bytes with the same filling function the core offers, header and line ends included.
// The die count comes in by value, so the caller's own count cannot change here.
std::string FileOf(int dieCount, const FieldTexts& fields) {
    LineList lines;
    FillCalculationFile(lines, dieCount, fields);
    return lines.Bytes();
}

// Joins the lines by hand, unlike FileOf, so a test can choose an odd header or stop early.
// fieldLines must not exceed the number of fields; 20 gives the header and the first 20 texts, 21
// lines in all.
std::string FileBytes(std::string_view header, const FieldTexts& fields, int fieldLines) {
    std::string bytes = std::string(header) + "\r\n";
    for (int i = 0; i < fieldLines; ++i) {
        bytes += fields[i] + "\r\n";
    }
    return bytes;
}

// Files in memory, the log as a list, and the user's answers given in advance.
class FakeEnvironment : public SaveEnvironment {
  public:
    explicit FakeEnvironment(const FieldTexts& fields) : fields_(fields) {}

    bool FileExists(const std::string& path) override { return files.count(path) > 0; }
    // A path without a file makes at() throw std::out_of_range. That is no std::runtime_error, so
    // RuntimeErrorMessage lets it through and it cannot pass for a failed read.
    void Load(LineList& lines, const std::string& path) override {
        if (unreadable) {
            throw std::runtime_error("Cannot open file " + path);
        }
        lines.SetBytes(files.at(path));
    }
    // Throws before the map is touched, so a failed write leaves the earlier bytes, or the absence
    // of a file, as they were.
    void Save(const LineList& lines, const std::string& path) override {
        if (unwritable) {
            throw std::runtime_error("Cannot create file " + path);
        }
        files[path] = lines.Bytes();
    }
    void LogLine(const std::string& line) override { log.push_back(line); }
    FieldTexts Fields() override { return fields_; }
    bool AskSaveChanges() override {
        ++saveQuestions;
        // Lets a test change the files while the question is open, before the answer is returned.
        // The check is needed because calling an empty std::function throws
        // std::bad_function_call.
        if (whileAskingToSave) {
            whileAskingToSave();
        }
        return saveAnswer;
    }
    bool AskOverwrite() override {
        ++overwriteQuestions;
        return overwriteAnswer;
    }
    void TakeNewTitle() override { ++newTitles; }

    std::map<std::string, std::string> files;
    Log log;
    bool saveAnswer = true;       // Save; false: Discard
    bool overwriteAnswer = true;  // Overwrite; false: Cancel
    bool unreadable = false;
    bool unwritable = false;
    std::function<void()> whileAskingToSave;
    int saveQuestions = 0;
    int overwriteQuestions = 0;
    int newTitles = 0;

  private:
    // A reference, not a copy: clearing or replacing Scene::fields later changes what Fields()
    // returns. The fields must outlive the fake.
    const FieldTexts& fields_;
};

// The calculation window and the world around one call.
struct Scene {
    // Hands over the scene's own dieCount, which the call may correct, so a second Run starts from
    // the corrected value.
    void Run(SaveFlags flags) { SaveIfChanged(kPath, flags, dieCount, lines, environment); }
    void PutFile(std::string bytes) { environment.files[kPath] = std::move(bytes); }
    // No value means no file, which is distinct from a file of zero bytes. Comparing two results
    // therefore also notices a file that appeared or vanished.
    std::optional<std::string> File() const {
        const auto found = environment.files.find(kPath);
        if (found == environment.files.end()) {
            return std::nullopt;
        }
        return found->second;
    }

    // Must stay above environment: members are initialised in order of declaration, and
    // environment binds a reference to this one. A copied scene would still read the original's
    // fields.
    FieldTexts fields = SampleFields();
    int dieCount = 2;
    LineList lines;
    FakeEnvironment environment{fields};
};

// The message of the std::runtime_error that the action throws; empty when it throws none.
std::string RuntimeErrorMessage(const std::function<void()>& action) {
    // Catches std::runtime_error, the type the fake throws; an exception of an unrelated type
    // leaves this function and fails the calling test.
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

enum class FileAtPath { Missing, Equal, Different };

std::string_view NameOf(FileAtPath file) {
    switch (file) {
        case FileAtPath::Missing:
            return "missing file";
        case FileAtPath::Equal:
            return "equal file";
        case FileAtPath::Different:
            return "different file";
    }
    // Reached only by a value outside the enumerators; running off the end without a result would
    // be undefined behaviour.
    return "?";
}

// Brings the file into the wanted state and returns its bytes as the "before" value. It works from
// the scene's present fields and die count, so a test that wants an empty window clears the fields
// afterwards. Missing removes nothing and relies on a scene that has no file yet.
std::optional<std::string> PutFile(Scene& scene, FileAtPath file) {
    FieldTexts changed = scene.fields;
    // One changed field is enough for a difference, as long as the sample's bd1 is not already 11.
    changed[bd1] = "11";
    switch (file) {
        case FileAtPath::Missing:
            return std::nullopt;
        case FileAtPath::Equal:
            scene.PutFile(FileOf(scene.dieCount, scene.fields));
            break;
        case FileAtPath::Different:
            scene.PutFile(FileOf(scene.dieCount, changed));
            break;
    }
    return scene.File();
}

// A missing file is logged as different, without the line that says it exists. An existing file
// gives two lines, existence first.
Log LogFor(FileAtPath file) {
    switch (file) {
        case FileAtPath::Missing:
            return {kDifferentLine};
        case FileAtPath::Equal:
            return {kExistsLine, kEqualLine};
        case FileAtPath::Different:
            return {kExistsLine, kDifferentLine};
    }
    return {};
}

// The two answers are inputs, the last four members expectations. Where a question must not come
// up, a false answer in a case that still expects a write would expose code that consulted it.
struct FlowCase {
    Caller caller;
    FileAtPath file;
    bool saveAnswer;
    bool overwriteAnswer;
    int saveQuestions;
    int overwriteQuestions;
    bool written;
    bool retitled;
};

TEST(SaveIfChanged, EachCallerAsksWritesAndRetitlesByItsFlags) {
    const Caller closeOrOpen = kCallers[0];
    const Caller saveCalc = kCallers[1];
    const Caller saveAs = kCallers[2];
    const std::vector<FlowCase> cases = {
        {closeOrOpen, FileAtPath::Equal, true, true, 0, 0, false, false},
        {closeOrOpen, FileAtPath::Different, true, true, 1, 0, true, false},
        {closeOrOpen, FileAtPath::Different, false, true, 1, 0, false, false},
        // An existing file is replaced without the overwrite question.
        {closeOrOpen, FileAtPath::Different, true, false, 1, 0, true, false},
        {closeOrOpen, FileAtPath::Missing, true, true, 1, 0, true, false},
        {closeOrOpen, FileAtPath::Missing, false, true, 1, 0, false, false},
        // Save Calc writes whatever the answers would have been.
        {saveCalc, FileAtPath::Equal, false, false, 0, 0, false, false},
        {saveCalc, FileAtPath::Different, false, false, 0, 0, true, false},
        {saveCalc, FileAtPath::Missing, false, false, 0, 0, true, false},
        // Save As asks only before replacing a file, and takes the new title after writing.
        {saveAs, FileAtPath::Equal, false, false, 0, 0, false, false},
        {saveAs, FileAtPath::Missing, false, false, 0, 0, true, true},
        {saveAs, FileAtPath::Different, false, true, 0, 1, true, true},
        {saveAs, FileAtPath::Different, true, false, 0, 1, false, false},
    };
    for (const FlowCase& test : cases) {
        SCOPED_TRACE(std::string(test.caller.name) + ", " + std::string(NameOf(test.file)) +
                     ", save answer " + std::to_string(test.saveAnswer) + ", overwrite answer " +
                     std::to_string(test.overwriteAnswer));
        Scene scene;
        const std::optional<std::string> before = PutFile(scene, test.file);
        scene.environment.saveAnswer = test.saveAnswer;
        scene.environment.overwriteAnswer = test.overwriteAnswer;

        scene.Run(test.caller.flags);

        EXPECT_EQ(scene.environment.log, LogFor(test.file));
        EXPECT_EQ(scene.environment.saveQuestions, test.saveQuestions);
        EXPECT_EQ(scene.environment.overwriteQuestions, test.overwriteQuestions);
        // 2 is the scene's default die count. A case without a write must show the state from
        // before the run.
        EXPECT_EQ(scene.File(), test.written ? FileOf(2, scene.fields) : before);
        EXPECT_EQ(scene.environment.newTitles, test.retitled ? 1 : 0);
    }
}

// Spells the file out in full, so a mistake in the filling function cannot hide by appearing on
// both sides of the comparison, as it could with FileOf.
TEST(SaveIfChanged, FullWriteOfAOneDieCalculation) {
    Scene scene;
    scene.dieCount = 1;
    scene.fields = FieldTexts{};
    scene.fields[bd1] = "10";
    scene.fields[wd1] = "2.5";
    scene.fields[n1] = "12";
    scene.fields[cr1] = " 0.750";
    scene.fields[wa1] = " 58.905";
    scene.fields[ba1] = " 78.540";

    scene.Run(kSaveCalc);

    // The header and 34 field lines: 4 filled, 12 empty, 2 filled, 16 empty. In bytes that is 10 +
    // 4 + 5 + 4 + 8, then 24, then 9 + 9, then 32, together 105.
    const std::string expected = "NDIES: 1\r\n10\r\n2.5\r\n12\r\n 0.750\r\n" +
                                 Repeated("\r\n", 12) + " 58.905\r\n 78.540\r\n" +
                                 Repeated("\r\n", 16);
    // Asserted rather than expected, because the dereference below needs a file to be there.
    ASSERT_EQ(scene.File(), expected);
    EXPECT_EQ(expected.size(), 105u);
    LineList written;
    written.SetBytes(*scene.File());
    EXPECT_EQ(written.Count(), 35);
}

// The empty window is tested before the file is read, so a file that cannot be read holds up
// no caller that has nothing to store.
TEST(SaveIfChanged, WindowWithoutAnyTextIsNotStored) {
    for (const Caller& caller : kCallers) {
        for (const FileAtPath file : {FileAtPath::Missing, FileAtPath::Different}) {
            for (const bool unreadable : {false, true}) {
                SCOPED_TRACE(std::string(caller.name) + ", " + std::string(NameOf(file)) +
                             (unreadable ? ", unreadable" : ""));
                Scene scene;
                // Placed while the fields still hold the sample, so the file has content that the
                // emptied window lacks.
                const std::optional<std::string> before = PutFile(scene, file);
                scene.environment.unreadable = unreadable;
                scene.fields = FieldTexts{};

                scene.Run(caller.flags);

                // An existing file is logged as different even when Load would throw, so that line
                // does not depend on a read.
                EXPECT_EQ(scene.environment.log, LogFor(file));
                EXPECT_EQ(scene.environment.saveQuestions, 0);
                EXPECT_EQ(scene.environment.overwriteQuestions, 0);
                EXPECT_EQ(scene.File(), before);
                EXPECT_EQ(scene.environment.newTitles, 0);
            }
        }
    }
}

// Blanks are not trimmed: three of them in one field make the window worth storing, and they also
// differ from an empty line in the file.
TEST(SaveIfChanged, FieldOfBlanksOnlyIsContent) {
    for (const bool fileOfEmptyFields : {false, true}) {
        for (const CalculationField field : {bd1, cr3, DCR4_5}) {
            SCOPED_TRACE(std::string(kCalculationFieldNames[field]) +
                         (fileOfEmptyFields ? ", file of empty fields" : ", missing file"));
            Scene scene;
            if (fileOfEmptyFields) {
                scene.PutFile(FileOf(scene.dieCount, FieldTexts{}));
            }
            scene.fields = FieldTexts{};
            scene.fields[field] = "   ";

            scene.Run(kSaveCalc);

            EXPECT_EQ(scene.File(), FileOf(scene.dieCount, scene.fields));
        }
    }
}

struct HeaderCase {
    std::string_view header;
    int windowDieCount;
    bool equal;
};

TEST(SaveIfChanged, HeaderIsComparedWithTheWindowsDieCount) {
    const std::vector<HeaderCase> cases = {
        {"NDIES: 2", 2, true},
        {"NDIES: 2", 3, false},
        {"NDIES: 3", 2, false},
        // The digits before anything else give the count.
        {"NDIES: 3 dies", 3, true},
        {"NDIES: 3 dies", 1, false},
    };
    for (const HeaderCase& test : cases) {
        SCOPED_TRACE(std::string(test.header) + ", window die count " +
                     std::to_string(test.windowDieCount));
        Scene scene;
        scene.dieCount = test.windowDieCount;
        // The field lines all match, so the header alone decides the result.
        const std::string before = FileBytes(test.header, scene.fields, kCalculationFieldCount);
        scene.PutFile(before);

        scene.Run(kSaveCalc);

        if (test.equal) {
            EXPECT_EQ(scene.environment.log, LogFor(FileAtPath::Equal));
            // An unchanged "NDIES: 3 dies" also shows that equality leaves the file's own spelling
            // of the header in place.
            EXPECT_EQ(scene.File(), before);
        } else {
            EXPECT_EQ(scene.environment.log, LogFor(FileAtPath::Different));
            EXPECT_EQ(scene.File(), FileOf(test.windowDieCount, scene.fields));
        }
    }
}

// Only lines present in the file are compared: 20 of the 34 fields match, and the other 14 window
// texts cause no question and no write.
TEST(SaveIfChanged, FileWithFewerFieldLinesThatAllMatchIsLeftAsItIs) {
    for (const Caller& caller : kCallers) {
        SCOPED_TRACE(caller.name);
        Scene scene;
        // The window's other fields hold texts the file does not have.
        const std::string before = FileBytes("NDIES: 2", scene.fields, 20);
        scene.PutFile(before);

        scene.Run(caller.flags);

        EXPECT_EQ(scene.environment.log, LogFor(FileAtPath::Equal));
        EXPECT_EQ(scene.environment.saveQuestions, 0);
        EXPECT_EQ(scene.environment.overwriteQuestions, 0);
        EXPECT_EQ(scene.File(), before);
        EXPECT_EQ(scene.environment.newTitles, 0);
    }
}

// A count out of range falls back to 1, not to the nearest bound: 6 gives 1, not 5. The correction
// reaches the window's count as well as the header.
TEST(SaveIfChanged, DieCountOutsideOneToFiveIsWrittenAsOne) {
    const std::vector<std::pair<int, int>> cases = {
        {0, 1}, {-1, 1}, {6, 1}, {100, 1}, {1, 1}, {3, 3}, {5, 5},
    };
    for (const auto& [dieCount, written] : cases) {
        SCOPED_TRACE("die count " + std::to_string(dieCount));
        Scene scene;
        scene.dieCount = dieCount;

        scene.Run(kSaveCalc);

        EXPECT_EQ(scene.File(), FileOf(written, scene.fields));
        EXPECT_EQ(scene.dieCount, written);

        // The corrected count stays, so the next call finds the file equal.
        scene.environment.log.clear();
        scene.Run(kSaveCalc);
        EXPECT_EQ(scene.environment.log, LogFor(FileAtPath::Equal));
    }
}

// The correction to 1 goes with the write, so a count of 0 must survive each of these ways to end
// without one.
TEST(SaveIfChanged, DieCountIsKeptWhenNothingIsWritten) {
    struct Case {
        std::string_view name;
        SaveFlags flags;
        FileAtPath file;
        bool emptyWindow;
    };
    const std::vector<Case> cases = {
        {"discarded", kCloseOrOpen, FileAtPath::Missing, false},
        {"cancelled overwrite", kSaveAs, FileAtPath::Different, false},
        {"empty window", kSaveCalc, FileAtPath::Missing, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Scene scene;
        scene.dieCount = 0;
        PutFile(scene, test.file);
        if (test.emptyWindow) {
            scene.fields = FieldTexts{};
        }
        scene.environment.saveAnswer = false;
        scene.environment.overwriteAnswer = false;

        scene.Run(test.flags);

        EXPECT_EQ(scene.dieCount, 0);
    }
}

// The answer to whether the file exists can go stale while the user decides. Both flags are set, a
// pair that no entry of kCallers has, so that one call can reach both questions.
TEST(SaveIfChanged, FileIsLookedUpAgainAfterTheSaveQuestion) {
    const SaveFlags askAndSaveAs = {true, true};
    {
        SCOPED_TRACE("file appears while the question is open");
        Scene scene;
        scene.environment.whileAskingToSave = [&scene] { scene.PutFile("appeared\r\n"); };
        scene.environment.overwriteAnswer = false;

        scene.Run(askAndSaveAs);

        // The file was missing at the start but is there when writing is due, so the overwrite
        // question comes and its refusal keeps the new content.
        EXPECT_EQ(scene.environment.overwriteQuestions, 1);
        EXPECT_EQ(scene.File(), "appeared\r\n");
        EXPECT_EQ(scene.environment.newTitles, 0);
    }
    {
        SCOPED_TRACE("file goes while the question is open");
        Scene scene;
        PutFile(scene, FileAtPath::Different);
        scene.environment.whileAskingToSave = [&scene] { scene.environment.files.clear(); };
        scene.environment.overwriteAnswer = false;

        scene.Run(askAndSaveAs);

        // With the file gone there is nothing to overwrite, so the prepared refusal is not
        // consulted and the write goes ahead.
        EXPECT_EQ(scene.environment.overwriteQuestions, 0);
        EXPECT_EQ(scene.File(), FileOf(scene.dieCount, scene.fields));
        EXPECT_EQ(scene.environment.newTitles, 1);
    }
}

TEST(SaveIfChanged, FailedWriteIsPassedOnWithoutTakingTheNewTitle) {
    for (const FileAtPath file : {FileAtPath::Missing, FileAtPath::Different}) {
        SCOPED_TRACE(NameOf(file));
        Scene scene;
        const std::optional<std::string> before = PutFile(scene, file);
        // The overwrite answer stays at its default of true, so the Different case gets past the
        // question and reaches the failing Save.
        scene.environment.unwritable = true;

        EXPECT_EQ(RuntimeErrorMessage([&scene] { scene.Run(kSaveAs); }),
                  "Cannot create file Cable 7.CRC");
        EXPECT_EQ(scene.File(), before);
        EXPECT_EQ(scene.environment.newTitles, 0);
    }
}

TEST(SaveIfChanged, FailedReadIsPassedOnBeforeAnyQuestion) {
    for (const Caller& caller : kCallers) {
        SCOPED_TRACE(caller.name);
        Scene scene;
        const std::optional<std::string> before = PutFile(scene, FileAtPath::Different);
        scene.environment.unreadable = true;

        EXPECT_EQ(RuntimeErrorMessage([&] { scene.Run(caller.flags); }),
                  "Cannot open file Cable 7.CRC");
        // The existence line is logged before the read and the result line after it, so a failed
        // read leaves just the first.
        EXPECT_EQ(scene.environment.log, Log{kExistsLine});
        EXPECT_EQ(scene.environment.saveQuestions, 0);
        EXPECT_EQ(scene.environment.overwriteQuestions, 0);
        EXPECT_EQ(scene.File(), before);
        EXPECT_EQ(scene.environment.newTitles, 0);
    }
}

}  // namespace
}  // namespace core
