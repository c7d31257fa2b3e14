// Makes the user guide's pictures from the real windows: builds the program on a temporary
// data folder, fills the guide's sample calculation and saves the client area of each window
// as a PNG file. Runs on Qt's offscreen platform at build time.
//
//   guide_pictures OUTPUT_FOLDER

#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/program.h"
#include "platform/os/system.h"
#include "platform/qt/qt_host.h"
#include "ui/conductor/checks_window.h"
#include "ui/conductor/planner_dialog.h"

namespace {

// The real system, except that nothing is started: the pictures need no outside program.
class QuietSystem : public os::PosixSystem {
  public:
    void Execute(const std::string&, os::ShowState) override {}
    void OpenDocument(const std::string&) override {}
};

// A fresh folder for the program's files, removed at the end.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "guide-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string Path() const { return path_.string() + "/"; }

  private:
    std::filesystem::path path_;
};

// Lets the program's timers and the widgets run for a while.
void Settle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Lets the program run until done() holds, or at most the given time: a search on another
// thread takes as long as it takes.
void SettleUntil(const std::function<bool()>& done, int milliseconds) {
    for (int waited = 0; waited < milliseconds && !done(); waited += 50) {
        Settle(50);
    }
}

class Pictures {
  public:
    Pictures(qt_host::QtHost& host, app::Program& program, std::string output)
        : host_(host), program_(program), output_(std::move(output)) {}

    void Make() {
        Settle(400);
        FillSampleCalculation();
        Save(program_.Compact1(), "calculation");
        Save(program_.AdjForm(), "panel");
        // Saving leaves its trace in the error log.
        program_.AdjForm().SaveButtonClick();
        SaveModal(program_.LogForm(), "error-log", [&] { program_.LogForm().ShowModal(); });
        ui::TAskChangesForm& ask = program_.AskChangesForm();
        SaveModal(ask, "calculation-changed", [&] { ask.AskSaveChanges(); });
        SaveModal(ask, "file-already-exists", [&] { ask.AskOverwrite(); });
        ui::TSaveAsForm& saveAs = program_.SaveAsForm();
        saveAs.TitleEdit->SetText("95 mm\xB2 Cu 1+6+12");
        SaveModal(saveAs, "file-name-dialog", [&] { saveAs.ShowModal(); });
        ui::TTitleForm& title = program_.TitleForm();
        SaveModal(
            title, "title-dialog", [&] { title.ShowModal(); },
            [&] { title.TitleEdit->SetText("95 mm\xB2 Cu"); });
        const std::string notACalculation = program_.Values().BaseFolder + "Notes.CRC";
        WriteFile(notACalculation, "not a calculation\r\n");
        SaveModal(program_.ErrorDialog(), "error-dialog",
                  [&] { program_.AdjForm().OpenCalculationFile(notACalculation); });
        ui::TBitmapOpenSelectForm& viewer = program_.BitmapOpenSelectForm();
        SaveModal(viewer, "viewer-choice", [&] { viewer.ShowModal(); });
        // The checks window follows the calculation on the program's tick.
        ui::ShowConductorChecks(program_.Context());
        Settle(800);
        Save(*program_.ConductorChecks(), "conductor-checks");
        SavePlannerDialog();
        program_.Application().Terminate();
    }

    bool Failed() const { return failed_; }

  private:
    // The 95 mm² copper conductor of the guide: 1+6 wires of 2.60 mm, then 12 of 2.50 mm.
    void FillSampleCalculation() {
        ui::TCompact1& window = program_.Compact1();
        window.bd1->SetText("7.25");
        window.wd1->SetText("2.60");
        window.n1->SetText("7");
        window.bd2->SetText("11.53");
        window.wd2->SetText("2.50");
        window.n2->SetText("12");
        program_.AdjForm().RadioButton2->SetChecked(true);
        Settle(800);
    }

    // The planner's dialog from the checks window, with the plans of the guide's conductor to
    // its catalogue diameter.
    void SavePlannerDialog() {
        ui::ShowConductorChecks(program_.Context());
        QTimer::singleShot(300, [&] {
            auto* dialog = dynamic_cast<ui::TPlannerDialog*>(program_.Application().ActiveForm());
            if (!dialog) {
                std::fprintf(stderr, "guide_pictures: the planner dialog did not open\n");
                failed_ = true;
                return;
            }
            const auto& sizes = dialog->NominalList->Items();
            dialog->NominalList->ChosenByUser(
                static_cast<int>(std::find(sizes.begin(), sizes.end(), "95") - sizes.begin()));
            dialog->LayersEdit->SetText("1+6+12");
            // Planned to the catalogue's diameter, with at most two wire sizes.
            dialog->TargetEdit->SetText("11.8");
            dialog->WireList->ChosenByUser(1);
            dialog->WireEdit->SetText("2.40 2.45 2.50 2.52 2.60");
            dialog->WireSizesList->ChosenByUser(1);
            dialog->PlanButton->Click();
            SettleUntil(
                [dialog] {
                    return !dialog->PlanGrid->Rows().empty() ||
                           !dialog->ReasonLabel->Caption().empty();
                },
                120000);
            Settle(200);
            Save(*dialog, "planner-dialog");
            dialog->Close();
        });
        program_.ConductorChecks()->PlanButtonClick();
    }

    void Save(const toolkit::Form& form, const std::string& name) {
        const std::string path = output_ + "/" + name + ".png";
        if (!host_.RenderClientImage(form).save(QString::fromStdString(path), "PNG")) {
            std::fprintf(stderr, "guide_pictures: cannot write %s\n", path.c_str());
            failed_ = true;
        }
    }

    // Shows a modal window through show, saves it once it has drawn itself, then closes it.
    // prepare runs after the window's activation, which may reset its fields.
    void SaveModal(
        toolkit::Form& form, const std::string& name, const std::function<void()>& show,
        const std::function<void()>& prepare = [] {}) {
        QTimer::singleShot(300, [&, name] {
            prepare();
            Settle(200);
            Save(form, name);
            form.Close();
        });
        show();
    }

    static void WriteFile(const std::string& path, const std::string& bytes) {
        if (FILE* file = std::fopen(path.c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
    }

    qt_host::QtHost& host_;
    app::Program& program_;
    std::string output_;
    bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: guide_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    const std::filesystem::path output = std::filesystem::absolute(argv[1]);
    ScratchFolder folder;
    // The data folder is named from the scratch folder, so that the pictures (the error log
    // names its files) show the same short path at every build.
    std::filesystem::current_path(folder.Path());
    QuietSystem system;
    qt_host::QtHost host(qt_host::WindowBuilding::WhenFirstNeeded, std::string("offscreen"));
    app::Program program(host, system, "Quorvanta/");
    Pictures pictures(host, program, output.string());
    QTimer::singleShot(0, [&] { pictures.Make(); });
    program.Run();
    return pictures.Failed() ? 1 : 0;
}
