/*
 * Checks how a command line becomes programs to start, first as text work, then as a plan, last as
 * real processes. The planning tests build a FakeMachine and compare its plan with an expected
 * one, an argument list per program, so nothing starts and the result does not hang on what is
 * installed. Several of them run through kOddFolders, so that paths with blanks, quotes and line
 * breaks are held to the same rules as plain ones. The later tests use the real disk in a
 * TemporaryFolder, and the last ones launch for real and then check that no child process remains.
 */
#include "platform/os/launcher.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/command_line.h"
#include "platform/os/files.h"
#include "platform/os/launch_plan.h"
#include "platform/os/system.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using os::Arguments;
using Plan = std::vector<Arguments>;
using testing_support::TemporaryFolder;

const std::string kGuide = "ze vizaredeveza v2.0 user guide";

// The three lines the program writes into the guide batch file of a data folder.
std::string GuideBatch(const std::string& folder) {
    // The closing quote stands before ".pdf", so a reader has to join quoted text and bare suffix
    // into one word. The folder goes in unescaped, so a quote or line break in its path lands in
    // the batch text as it is.
    return "echo off\r\ncls\r\n\"" + folder + kGuide + "\".pdf\r\n";
}

Plan OpenGuide(const std::string& folder) {
    return {{"xdg-open", folder + kGuide + ".pdf"}};
}

const std::string kFolder = "/home/u/Quorvanta/";
// Built from kGuide and kFolder while the program starts up, so both must stay defined above it:
// constants of one source file are initialized in the order they are written.
const std::string kGuideBatch = GuideBatch(kFolder);
const Plan kOpenGuide = OpenGuide(kFolder);

// Data folders whose paths hold what a file name may and a command line cannot carry plainly:
// blanks, quotes, line breaks, a leading "-", a batch file's extension before a blank, and
// letters beyond ASCII (as named on disk).
const std::vector<std::string> kOddFolders = {
    "/home/Ann Lee/Quorvanta/",
    "/home/Ann \"Lee\"/Quorvanta/",
    "/home/\"/Quorvanta/",
    "/home/line\nbreak/Quorvanta/",
    "/home/cr\r\nlf/Quorvanta/",
    "/home/ends.pdf\"\necho/Quorvanta/",
    "/home/-n/Quorvanta/",
    "/home/Ann Lee.bat x/Quorvanta/",
    "/home/J\xC3\xBCrgen \xCE\xA9mega/Quorvanta/",
    "/home/-\"all\" of\t\r\nit/-x \"/Quorvanta/",
};

// Quotes group but do not end a word: pre"fix mid"post next gives "prefix midpost" and "next". An
// empty pair still makes an empty word, an unclosed quote runs to the end of the line with its
// trailing blank, and a backslash is an ordinary character.
TEST(SplitCommandLine, BlanksSeparateQuotesGroupAndJoin) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
    };
    for (const Case& c : {
             Case{"", {}},
             Case{" \t  ", {}},
             Case{"notepad", {"notepad"}},
             Case{"  MSPaint \t /tmp/VIZeva.BMP  ", {"MSPaint", "/tmp/VIZeva.BMP"}},
             Case{"\"a b\"  c", {"a b", "c"}},
             Case{"\"" + kFolder + kGuide + "\".pdf", {kFolder + kGuide + ".pdf"}},
             Case{"pre\"fix mid\"post next", {"prefix midpost", "next"}},
             Case{"\"\"", {""}},
             Case{"a \"\" b", {"a", "", "b"}},
             Case{"x \"open  to the end ", {"x", "open  to the end "}},
             Case{"c:\\quorvanta\\UGuide.BAT", {"c:\\quorvanta\\UGuide.BAT"}},
         }) {
        EXPECT_EQ(os::SplitCommandLine(c.line), c.words) << c.line;
    }
}

// Only the blanks at both ends go; double blanks and quotes inside the rest stay, so a path in it
// is not altered.
TEST(RestAfterFirstWord, TextAfterTheFirstWordWithoutSurroundingBlanks) {
    struct Case {
        std::string line;
        std::string rest;
    };
    for (const Case& c : {
             Case{"MSPaint /home/my folder/VIZeva.BMP ", "/home/my folder/VIZeva.BMP"},
             Case{"  \"a b\"\t rest  of \"it\"\t", "rest  of \"it\""},
             Case{"single", ""},
             Case{"", ""},
         }) {
        EXPECT_EQ(os::RestAfterFirstWord(c.line), c.rest) << c.line;
    }
}

// Quotes go only as a pair around the whole text. "/home/a" b/c.bat opens with one but does not
// end with one, so it stays whole, as does a lone quote.
TEST(OneName, TheWholeTextWithoutSurroundingBlanksAndEnclosingQuotes) {
    struct Case {
        std::string text;
        std::string name;
    };
    for (const Case& c : {
             Case{" /home/Ann Lee/UGuide.BAT\t", "/home/Ann Lee/UGuide.BAT"},
             Case{"\"/home/Ann Lee/UGuide.BAT\" ", "/home/Ann Lee/UGuide.BAT"},
             Case{"/home/\"Ann\"/UGuide.BAT", "/home/\"Ann\"/UGuide.BAT"},
             Case{"\"/home/a\" b/c.bat", "\"/home/a\" b/c.bat"},
             Case{"\"", "\""},
             Case{"\"\"", ""},
         }) {
        EXPECT_EQ(os::OneName(c.text), c.name) << c.text;
    }
}

// A system of named files and installed programs, for plans that start nothing.
struct FakeMachine {
    std::map<std::string, std::string> files;
    std::set<std::string> installed;

    Plan PlanFor(const std::string& commandLine) const {
        const os::LaunchContext context{
            [this](const std::string& path) -> std::optional<std::string> {
                const auto file = files.find(path);
                // Keeps an empty file apart from a missing one: the first gives an optional
                // holding "", the second gives nullopt.
                return file == files.end() ? std::nullopt : std::optional(file->second);
            },
            [this](const std::string& program) { return installed.contains(program); },
        };
        return os::PlanLaunch(commandLine, context);
    }
};

TEST(PlanLaunch, GuideBatchFileOpensTheGuideWithTheDefaultProgram) {
    const std::string spacedFolder = "/home/Ann Lee/Quorvanta/";
    FakeMachine machine;
    for (const std::string& name :
         {kFolder + "UGuide.BAT", kFolder + "uguide.bat", spacedFolder + "UGuide.BAT"}) {
        // The batch file in the spaced folder also names the guide of kFolder, so the expected
        // plan can only come from the file's text, not from where the file lies.
        machine.files[name] = kGuideBatch;
    }
    for (const std::string& line :
         {kFolder + "UGuide.BAT", kFolder + "uguide.bat", "\"" + kFolder + "UGuide.BAT\"",
          spacedFolder + "UGuide.BAT", "\"" + spacedFolder + "UGuide.BAT\""}) {
        EXPECT_EQ(machine.PlanFor(line), kOpenGuide) << line;
    }
}

TEST(PlanLaunch, GuideBatchFileOfAnyDataFolderOpensThatFoldersGuide) {
    FakeMachine machine;
    machine.files["/home/Ann Lee.bat"] = "other document.pdf";  // not to be read in its place
    for (const std::string& folder : kOddFolders) {
        // Some of these folders spread the guide's path over several lines of the batch text. Read
        // strictly line by line, the folder that breaks after ends.pdf" would seem to ask for the
        // document /home/ends.pdf, yet one plan entry with the full path is expected.
        machine.files[folder + "UGuide.BAT"] = GuideBatch(folder);
    }
    for (const std::string& folder : kOddFolders) {
        EXPECT_EQ(machine.PlanFor(folder + "UGuide.BAT"), OpenGuide(folder)) << folder;
    }
}

// A line ends at CR LF, LF or a lone CR, and a leading "@" is dropped. The first word of a line is
// the document and further words are ignored; console commands match in either case. A name
// starting with "-" gets "./" in front, so that xdg-open cannot take it for an option.
TEST(PlanLaunch, BatchFileLinesOpenDocumentsAndSkipConsoleCommands) {
    struct Case {
        std::string content;
        Plan plan;
    };
    for (const Case& c : {
             Case{"", {}},
             Case{"@echo off\r\n\r\n   \r\nECHO Off\nCls\n@CLS\nrem a note\necho hello", {}},
             Case{"guide.pdf", {{"xdg-open", "guide.pdf"}}},
             Case{"\t guide.pdf  further words\n", {{"xdg-open", "guide.pdf"}}},
             Case{"a.pdf\rb.txt\r\n@\"c d\".doc",
                  {{"xdg-open", "a.pdf"}, {"xdg-open", "b.txt"}, {"xdg-open", "c d.doc"}}},
             Case{"-option.pdf", {{"xdg-open", "./-option.pdf"}}},
         }) {
        const FakeMachine machine{{{"run.bat", c.content}}, {}};
        EXPECT_EQ(machine.PlanFor("run.bat"), c.plan) << c.content;
    }
}

TEST(PlanLaunch, BatchFileThatCannotBeReadStartsNothing) {
    // No part of a name before a blank is taken for a program or a batch file of its own.
    const FakeMachine machine{{{"/home/Ann Lee.bat", "other document.pdf"}}, {}};
    // "notepad readme.bat" ends in .bat, so the whole line is looked up as one batch file name and
    // nothing starts. With one more word behind it, as in OtherCommandLinesStartTheirWords,
    // notepad does start.
    std::vector<std::string> lines = {"missing.bat argument", "notepad readme.bat",
                                      "\"" + kFolder + "missing folder/UGuide.BAT\""};
    for (const std::string& folder : kOddFolders) {
        lines.push_back(folder + "UGuide.BAT");
    }
    for (const std::string& line : lines) {
        EXPECT_EQ(machine.PlanFor(line), Plan{}) << line;
    }
}

TEST(PlanLaunch, PaintOpensTheImageInTheFirstPaintProgramInstalled) {
    const std::string image = kFolder + "VIZeva.BMP";
    struct Case {
        std::set<std::string> installed;
        std::string program;
    };
    // Each case takes away the program chosen in the case before, which pins the order of
    // preference. With none left the plan falls back to xdg-open, although the machine does not
    // list it as installed.
    for (const Case& c : {
             Case{{"gimp", "mtpaint", "pinta", "kolourpaint"}, "kolourpaint"},
             Case{{"gimp", "mtpaint", "pinta"}, "pinta"},
             Case{{"gimp", "mtpaint"}, "mtpaint"},
             Case{{"gimp"}, "gimp"},
             Case{{}, "xdg-open"},
         }) {
        const FakeMachine machine{{}, c.installed};
        EXPECT_EQ(machine.PlanFor("MSPaint " + image), (Plan{{c.program, image}})) << c.program;
    }
}

TEST(PlanLaunch, PaintTakesTheRestOfTheLineAsTheImage) {
    const FakeMachine machine{{}, {"pinta"}};
    struct Case {
        std::string line;
        Plan plan;
    };
    for (const Case& c : {
             Case{"mspaint /home/Ann Lee/Quorvanta/VIZeva.BMP",
                  {{"pinta", "/home/Ann Lee/Quorvanta/VIZeva.BMP"}}},
             Case{"MSPAINT  \"/tmp/a b.bmp\" ", {{"pinta", "/tmp/a b.bmp"}}},
             Case{"MSPaint -x.bmp", {{"pinta", "./-x.bmp"}}},
             Case{"MSPaint", {{"pinta"}}},
         }) {
        EXPECT_EQ(machine.PlanFor(c.line), c.plan) << c.line;
    }
    // The fallback to xdg-open needs an image to open; without one and without a paint program the
    // plan stays empty.
    EXPECT_EQ(FakeMachine{}.PlanFor("MSPaint"), Plan{}) << "no program to start";
}

TEST(PlanLaunch, PaintOpensTheSnapshotOfAnyDataFolder) {
    const FakeMachine machine{{{"/home/Ann Lee.bat", "other document.pdf"}}, {"pinta"}};
    for (const std::string& folder : kOddFolders) {
        // These images go in unquoted, and none of the paths begins with a quote, so every quote
        // in them belongs to the name and must reach the program.
        const std::string image = folder + "VIZeva.BMP";
        EXPECT_EQ(machine.PlanFor("MSPaint " + image), (Plan{{"pinta", image}})) << image;
    }
}

TEST(PlanLaunch, OtherCommandLinesStartTheirWords) {
    const FakeMachine machine{{{"readme.bat", "notes.txt"}}, {}};
    struct Case {
        std::string line;
        Plan plan;
    };
    // No shell takes part: ";", "$HOME" and backquotes arrive as plain arguments. The readme.bat
    // known to the machine is not opened here, since it is only an argument of notepad.
    for (const Case& c : {
             Case{"", {}},
             Case{"notepad readme.bat first", {{"notepad", "readme.bat", "first"}}},
             Case{"touch \"/tmp/a b\" ; rm -rf x", {{"touch", "/tmp/a b", ";", "rm", "-rf", "x"}}},
             Case{"/usr/bin/env $HOME `id`", {{"/usr/bin/env", "$HOME", "`id`"}}},
         }) {
        EXPECT_EQ(machine.PlanFor(c.line), c.plan) << c.line;
    }
}

TEST(SystemLaunchContext, ReadsBatchFilesFromTheDisk) {
    TemporaryFolder folder;
    const std::string batch = folder.Path() + "UGuide.BAT";
    os::ReplaceWholeFile(batch, kGuideBatch);
    EXPECT_EQ(os::PlanLaunch(batch, os::SystemLaunchContext()), kOpenGuide);
    os::DeleteFileQuietly(batch);
    // The same line now plans nothing, which shows that the file is looked up on disk when the
    // plan is made.
    EXPECT_EQ(os::PlanLaunch(batch, os::SystemLaunchContext()), Plan{});
}

TEST(IsOnSearchPath, FindsExecutableFilesInTheListedFolders) {
    TemporaryFolder folder;
    const std::string bin = folder.Path() + "bin";
    fs::create_directory(bin);
    os::ReplaceWholeFile(bin + "/paint", "");
    fs::permissions(bin + "/paint", static_cast<fs::perms>(0755));
    os::ReplaceWholeFile(bin + "/plain", "");
    // Mode 0644 gives nobody the execute bit, so the file is no program even when the tests run as
    // root.
    fs::permissions(bin + "/plain", static_cast<fs::perms>(0644));
    // A folder normally carries execute bits too, as its search permission, so testing those bits
    // alone would accept it.
    fs::create_directory(bin + "/folder");

    EXPECT_TRUE(os::IsOnSearchPath("paint", bin));
    // Empty entries and a missing folder must not stop the search before it reaches bin.
    EXPECT_TRUE(os::IsOnSearchPath("paint", "::" + folder.Path() + "missing:" + bin + ":"));
    EXPECT_FALSE(os::IsOnSearchPath("paint", ""));
    EXPECT_FALSE(os::IsOnSearchPath("paint", folder.Path()));
    EXPECT_FALSE(os::IsOnSearchPath("plain", bin)) << "not executable";
    EXPECT_FALSE(os::IsOnSearchPath("folder", bin));
    EXPECT_FALSE(os::IsOnSearchPath("missing", bin));
}

// True when this process has no child, running or ended, left to reap.
bool NoChildLeft() {
    // With WNOHANG, waitpid answers 0 while a child still runs and a process id for one that has
    // ended, which it also reaps. Only -1 with ECHILD means that there is none.
    return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

TEST(PosixSystemExecute, StartsTheProgramWithoutWaitingForIt) {
    TemporaryFolder folder;
    const std::string started = folder.Path() + "started file";
    os::PosixSystem system;
    system.Execute("touch \"" + started + "\"", os::ShowState::Normal);
    // Checked right after Execute returns: the program may still be running, but it must no longer
    // be a child of this process, or it would stay as a zombie once it ends.
    EXPECT_TRUE(NoChildLeft());

    // The program runs on its own; allow it all the time a loaded machine may need.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!fs::exists(started) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(fs::exists(started));
}

TEST(PosixSystemExecute, FailureToStartIsNotReported) {
    TemporaryFolder folder;
    os::PosixSystem system;
    for (const std::string& line :
         {std::string("compacting-ratio-no-such-program argument"), folder.Path() + "missing.BAT",
          folder.Path() + "no-such-program", std::string("")}) {
        for (const os::ShowState show : {os::ShowState::Normal, os::ShowState::Minimized}) {
            EXPECT_NO_THROW(system.Execute(line, show)) << line;
            // A failed start must clean up after itself as well, or each bad command line would
            // leave an ended child behind.
            EXPECT_TRUE(NoChildLeft()) << line;
        }
    }
}

}  // namespace
