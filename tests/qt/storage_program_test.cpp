// Storing calculations on the real Qt host: the save question when the calculation window
// closes, the file-name dialog of Save As and Qt's own open-file dialog. Every dialog is a
// real modal window with its own nested event loop, answered with real clicks and keys.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/calculation_fields.h"
#include "core/line_list.h"
#include "tests/qt/desktop_program_fixture.h"

namespace qt_host_test {
namespace {

using testing_support::CalculationFile;
using testing_support::Die1Calculation;
using testing_support::FileBytes;
using testing_support::WriteFileBytes;

using testing_support::FieldTexts;

// Actions for modal windows that open later, inside their own nested event loops. An action
// runs from whichever loop is running once its condition holds; the check itself never
// waits, so it cannot hold up the loop of a dialog that is about to close. Should a dialog
// stay unanswered, every modal loop and the program are ended after a bound longer than any
// wait of a test, so a failing test fails instead of hanging.
class ModalScript {
  public:
    explicit ModalScript(app::Program& program) : program_(program) {
        safety_.setSingleShot(true);
        QObject::connect(&safety_, &QTimer::timeout, [this] { EndEverything(); });
        safety_.start(45000);
    }

    void WhenReady(std::function<bool()> ready, std::function<void()> action) {
        auto poll = std::make_unique<QTimer>();
        QTimer* timer = poll.get();
        QObject::connect(timer, &QTimer::timeout,
                         [timer, ready = std::move(ready), action = std::move(action)] {
                             if (ready()) {
                                 timer->stop();
                                 action();
                             }
                         });
        timer->start(10);
        polls_.push_back(std::move(poll));
    }

  private:
    // Each open dialog is answered the way that changes nothing; a dialog that this opens in
    // turn is answered at the next round.
    void EndEverything() {
        if (!ended_) {
            ADD_FAILURE() << "a dialog was left unanswered";
            ended_ = true;
            safety_.setSingleShot(false);
            safety_.start(100);
        }
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
        }
        toolkit::Application& application = program_.Application();
        application.Dispatch([&] {
            if (program_.SaveAsForm().Modal()) {
                program_.SaveAsForm().CancelButtonClick();
            } else if (program_.AskChangesForm().Modal()) {
                program_.AskChangesForm().DiscardButtonClick();
            }
            for (toolkit::Form* form : application.Forms()) {
                if (form->Modal()) {
                    form->Close();
                }
            }
        });
        application.Terminate();
    }

    app::Program& program_;
    QTimer safety_;
    bool ended_ = false;
    std::vector<std::unique_ptr<QTimer>> polls_;
};

// --- The question "CALCULATION CHANGED" when the calculation window closes

class DesktopSaveQuestionTest : public DesktopProgramTest {
  protected:
    // Runs the program: once its windows are up, die 1 is typed in and a real Esc closes the
    // calculation window; answer runs inside the question that this raises. Returns when the
    // program's event loop has ended.
    void CloseChangedCalculation(const std::function<void()>& answer) {
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(user.WaitUntilShown());
            ASSERT_TRUE(RealUser::WaitFor([&] { return program.Values().PanelActivated; }));
            TypeDie1("10", "2.5", "12");
            ASSERT_TRUE(RealUser::WaitFor(
                [&] { return Field(program.Compact1().cr1)->text() == " 0.750"; }));
            script.WhenReady([&] { return Showing(host, program.AskChangesForm()); },
                             [&] {
                                 ASSERT_TRUE(question.WaitUntilShown());
                                 answer();
                                 answered = true;
                             });
            user.Key(Qt::Key_Escape);
        });
        program.Run();
    }
    QPushButton* Button(const toolkit::Button* button) const {
        return qobject_cast<QPushButton*>(question.WidgetOf(*button));
    }

    RealUser question{host, program.AskChangesForm()};
    ModalScript script{program};
    bool answered = false;
};

TEST_F(DesktopSaveQuestionTest, EscOnAChangedCalculationAsksInAModalWindowAndSaveWritesTheFile) {
    ui::TAskChangesForm& form = program.AskChangesForm();
    ui::TCompact1& w = program.Compact1();
    CloseChangedCalculation([&] {
        QWidget* window = question.Window();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), "CALCULATION CHANGED");
        EXPECT_TRUE(window->isModal());
        EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(QApplication::activeModalWidget(), window);
        ASSERT_NE(Button(form.DiscardButton), nullptr);
        EXPECT_EQ(Button(form.DiscardButton)->text().toStdString(), "&Discard Changes");
        EXPECT_EQ(Button(form.SaveButton)->text().toStdString(), "&Save Changes");

        // The windows behind the question take no input, yet the calculation window goes on
        // calculating.
        RealUser(host, program.AdjForm()).Click(*program.AdjForm().ClearButton);
        EXPECT_EQ(w.bd1->Text(), "10");
        w.wd1->SetText("2");
        EXPECT_TRUE(RealUser::WaitFor([&] { return Field(w.cr1)->text() == " 0.480"; }));
        w.wd1->SetText("2.5");
        EXPECT_TRUE(RealUser::WaitFor([&] { return Field(w.cr1)->text() == " 0.750"; }));
        EXPECT_TRUE(window->isVisible()) << "the question stays open meanwhile";

        question.Click(*form.SaveButton);
    });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(program.Application().Terminated());
    EXPECT_FALSE(user.Window()->isVisible());
    EXPECT_FALSE(question.Window()->isVisible());
    EXPECT_EQ(FileBytes(folder.Path() + "Current.DAT"), CalculationFile(1, Die1Calculation()));
}

TEST_F(DesktopSaveQuestionTest, TheQuestionRefusesTheWindowManagersCloseAndDiscardWritesNothing) {
    ui::TAskChangesForm& form = program.AskChangesForm();
    CloseChangedCalculation([&] {
        QWidget* window = question.Window();
        struct Way {
            const char* name;
            std::function<bool()> close;  // true when the window accepted the close
        };
        const Way ways[] = {
            {"the widget's close", [&] { return window->close(); }},
            {"the platform window's close", [&] { return window->windowHandle()->close(); }},
            {"a close event",
             [&] {
                 QCloseEvent close;
                 QCoreApplication::sendEvent(window, &close);
                 return close.isAccepted();
             }},
        };
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            EXPECT_FALSE(way.close());
            QCoreApplication::processEvents();
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(window->isModal());
            EXPECT_TRUE(form.Visible());
            EXPECT_TRUE(form.Modal());
            EXPECT_EQ(QApplication::activeModalWidget(), window);
        }
        question.Click(*form.DiscardButton);
    });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(program.Application().Terminated());
    EXPECT_FALSE(question.Window()->isVisible());
    EXPECT_EQ(FileBytes(folder.Path() + "Current.DAT"), "NDIES: 1\r\n");
}

// --- The file-name dialog of Save As and the open-file dialog, from the panel

class DesktopFileDialogTest : public DesktopPanelTest {
  protected:
    void FillDie1() {
        ui::TCompact1& w = program.Compact1();
        w.bd1->SetText("10");
        w.wd1->SetText("2.5");
        w.n1->SetText("12");
        ASSERT_TRUE(RealUser::WaitFor([&] { return Field(w.cr1)->text() == " 0.750"; }));
    }
    // The names of the saved calculations in the data folder.
    std::vector<std::string> CalculationFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            if (entry.path().extension() == ".CRC") {
                names.push_back(entry.path().filename().string());
            }
        }
        return names;
    }

    RealUser nameDialog{host, program.SaveAsForm()};
    ModalScript script{program};
};

TEST_F(DesktopFileDialogTest, TheNameIsEditedWithRealKeysAndClicksAndTheSavedNameTitlesTheWindow) {
    FillDie1();
    ui::TSaveAsForm& form = program.SaveAsForm();
    bool saved = false;
    script.WhenReady(
        [&] { return Showing(host, form); },
        [&] {
            ASSERT_TRUE(nameDialog.WaitUntilShown());
            auto* edit = qobject_cast<QLineEdit*>(nameDialog.WidgetOf(*form.TitleEdit));
            auto* error = qobject_cast<QLabel*>(nameDialog.WidgetOf(*form.ErrLab));
            ASSERT_NE(edit, nullptr);
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(edit->text().toStdString(), "") << "an unnamed calculation offers no name";

            nameDialog.Click(*form.TitleEdit);
            nameDialog.Type("Cable 7");
            nameDialog.Key(Qt::Key_Home);
            nameDialog.Click(*form.CuLabel);
            EXPECT_EQ(edit->text().toStdString(), "Cu Cable 7");
            EXPECT_EQ(edit->cursorPosition(), 3);
            EXPECT_EQ(form.TitleEdit->Text(), "Cu Cable 7");
            EXPECT_EQ(form.TitleEdit->SelStart(), 3);

            nameDialog.Key(Qt::Key_End);
            nameDialog.Click(*form.PhiLab);
            EXPECT_EQ(form.TitleEdit->Text(), "Cu Cable 7\xD8");
            EXPECT_EQ(edit->text().toStdString(), "Cu Cable 7\u00D8");
            EXPECT_EQ(edit->cursorPosition(), 11);

            nameDialog.Type("/");
            nameDialog.Click(*form.SaveButton);
            EXPECT_TRUE(form.Visible()) << "a refused name keeps the dialog open";
            EXPECT_EQ(form.ErrLab->Caption(), "Cannot use \"/\"");
            EXPECT_EQ(error->text().toStdString(), "Cannot use \"/\"");
            EXPECT_TRUE(error->isVisible());
            EXPECT_EQ(error->palette().color(QPalette::WindowText), QColor(Qt::red));

            // The click on Save took the focus: back into the field, where the first key
            // clears the error line.
            nameDialog.Click(*form.TitleEdit);
            nameDialog.Key(Qt::Key_End);
            EXPECT_EQ(error->text().toStdString(), "");
            EXPECT_EQ(form.ErrLab->Caption(), "");
            nameDialog.Key(Qt::Key_Backspace);
            EXPECT_EQ(form.TitleEdit->Text(), "Cu Cable 7\xD8");

            nameDialog.Click(*form.SaveButton);
            saved = true;
        });
    panel.Click(*program.AdjForm().SaveAsButton);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(program.Values().SaveAsCancelled);
    EXPECT_FALSE(nameDialog.Window()->isVisible());
    // The program's names are Windows-1252; the disk's are UTF-8.
    EXPECT_EQ(FileBytes(folder.Path() + "Cu Cable 7\u00D8.CRC"),
              CalculationFile(1, Die1Calculation()));
    EXPECT_EQ(program.Compact1().Caption(), "Cu Cable 7\xD8");
    EXPECT_EQ(user.Window()->windowTitle().toStdString(), "Cu Cable 7\u00D8");
}

TEST_F(DesktopFileDialogTest, TheWindowManagersCloseOnTheNameDialogCancelsTheSave) {
    FillDie1();
    ui::TSaveAsForm& form = program.SaveAsForm();
    bool closed = false;
    script.WhenReady([&] { return Showing(host, form); },
                     [&] {
                         ASSERT_TRUE(nameDialog.WaitUntilShown());
                         nameDialog.Click(*form.TitleEdit);
                         nameDialog.Type("Cable 7");
                         nameDialog.WindowHandle()->close();
                         EXPECT_FALSE(form.Modal()) << "the close ends the dialog";
                         closed = true;
                     });
    panel.Click(*program.AdjForm().SaveAsButton);
    ASSERT_TRUE(closed);
    EXPECT_TRUE(program.Values().SaveAsCancelled);
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(nameDialog.Window()->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(CalculationFiles(), std::vector<std::string>{});
    EXPECT_EQ(program.Compact1().Caption(), "CR Calcs. for Quorvanta");
}

// The open dialog's names as its list shows them, once its folder has been read.
QStringList ListedNames(const QFileDialog& dialog) {
    const auto* list = dialog.findChild<QListView*>("listView");
    if (!list || !list->model()) {
        return {};
    }
    QStringList names;
    const QAbstractItemModel& model = *list->model();
    for (int row = 0; row < model.rowCount(list->rootIndex()); ++row) {
        names.append(model.index(row, 0, list->rootIndex()).data().toString());
    }
    names.sort();
    return names;
}

class DesktopOpenDialogTest : public DesktopFileDialogTest {
  protected:
    void SetUp() override {
        DesktopFileDialogTest::SetUp();
        FieldTexts threeDies;
        const char* inputs[3][3] = {{"10", "2.5", "12"}, {"11", "2.5", "6"}, {"12", "2.5", "6"}};
        for (int die = 0; die < 3; ++die) {
            threeDies[core::kDieFields[die].bore] = inputs[die][0];
            threeDies[core::kDieFields[die].wire] = inputs[die][1];
            threeDies[core::kDieFields[die].count] = inputs[die][2];
        }
        WriteFileBytes(folder.Path() + "Cable 7.CRC", CalculationFile(3, threeDies));
        WriteFileBytes(folder.Path() + "lower.crc", CalculationFile(2, Die1Calculation()));
        WriteFileBytes(folder.Path() + "other.txt", "NDIES: 1\r\n");
    }
    // Clicks Open Saved Calculation; inside Qt's dialog, inside runs first, then the name is
    // typed into the dialog's file name field and Return accepts it.
    void OpenTyped(const std::string& name, const std::function<void(QFileDialog&)>& inside) {
        script.WhenReady(
            [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
            [&, name] {
                auto& dialog = *qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
                inside(dialog);
                auto* nameField = dialog.findChild<QLineEdit*>("fileNameEdit");
                ASSERT_NE(nameField, nullptr);
                QTest::keyClicks(nameField, QString::fromStdString(name));
                QTest::keyClick(nameField, Qt::Key_Return);
                accepted = !dialog.isVisible();
            });
        panel.Click(*program.AdjForm().OpenButton);
    }

    bool accepted = false;
};

TEST_F(DesktopOpenDialogTest, QtsDialogListsTheSavedCalculationsAndAMissingNameIsReported) {
    ui::TErrorDialog& error = program.ErrorDialog();
    QString errorTitle;
    QString errorText;
    script.WhenReady(
        [&] { return Showing(host, error); },
        [&] {
            RealUser errorUser(host, error);
            ASSERT_TRUE(errorUser.WaitUntilShown());
            errorTitle = errorUser.Window()->windowTitle();
            errorText = qobject_cast<QTextEdit*>(errorUser.WidgetOf(*error.Label1))->toPlainText();
            errorUser.Click(*error.OKButton);
        });
    OpenTyped("Missing", [&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Open Saved CR Calculation");
        EXPECT_EQ(QFileInfo(dialog.directory().absolutePath()).canonicalFilePath(),
                  QFileInfo(QString::fromStdString(folder.Path())).canonicalFilePath());
        EXPECT_EQ(dialog.nameFilters(), QStringList{"ZE Vizaredeveza (*.CRC)"});
        EXPECT_EQ(dialog.selectedNameFilter(), "ZE Vizaredeveza (*.CRC)");
        EXPECT_TRUE(RealUser::WaitFor([&] {
            const QStringList names = ListedNames(dialog);
            return names.contains("Cable 7.CRC") && names.contains("lower.crc");
        }));
        EXPECT_EQ(ListedNames(dialog), (QStringList{"Cable 7.CRC", "lower.crc"}))
            << "names in any letter case, and no others";
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(errorTitle, "FILE NOT FOUND");
    EXPECT_EQ(errorText.toStdString(), folder.Path() + "Missing.CRC not found");
    EXPECT_FALSE(error.Visible());
    EXPECT_EQ(program.Compact1().bd1->Text(), "") << "the window keeps its calculation";
    EXPECT_EQ(program.Compact1().Caption(), "CR Calcs. for Quorvanta");
}

TEST_F(DesktopOpenDialogTest, ChoosingASavedCalculationFillsTheWindowAndTitlesIt) {
    ui::TCompact1& w = program.Compact1();
    OpenTyped("Cable 7.CRC", [](QFileDialog&) {});
    EXPECT_TRUE(accepted);
    EXPECT_FALSE(program.ErrorDialog().Visible());
    EXPECT_EQ(w.Caption(), "Cable 7");
    // The panel's timer then applies the file's three dies; the title stays.
    ASSERT_TRUE(RealUser::WaitFor([&] { return program.AdjForm().RadioButton3->Checked(); }));
    EXPECT_EQ(program.Values().DieCount, 3);
    EXPECT_EQ(user.Window()->windowTitle(), "Cable 7");
    EXPECT_EQ(user.Window()->width(), 650 - program.Compact1().WindowFrame().Width());
    struct Shown {
        const toolkit::Edit* field;
        const char* text;
    };
    for (const Shown& shown : {Shown{w.bd1, "10"}, Shown{w.n1, "12"}, Shown{w.bd2, "11"},
                               Shown{w.wd3, "2.5"}, Shown{w.n3, "6"}, Shown{w.bd4, ""}}) {
        SCOPED_TRACE(shown.field->Name());
        EXPECT_EQ(Field(shown.field)->text().toStdString(), shown.text);
    }
    EXPECT_TRUE(RealUser::WaitFor([&] { return Field(w.cr1)->text() == " 0.750"; }));
}

// The dialog hands over the chosen file's name as on disk: a name that the title can only show
// as "?", or one with its extension in small letters, opens that file, and Save Calc. writes it
// and no file of a name like it.
TEST_F(DesktopOpenDialogTest, AChosenFileIsSavedBackIntoItselfWhateverItsName) {
    FieldTexts omega = Die1Calculation();
    omega[core::bd1] = "11";
    FieldTexts question = Die1Calculation();
    question[core::bd1] = "22";
    WriteFileBytes(folder.Path() + "\xCE\xA9.CRC", CalculationFile(1, omega));
    WriteFileBytes(folder.Path() + "?.CRC", CalculationFile(1, question));
    const struct {
        std::string name, title, bore, other;
    } cases[] = {
        {"\xCE\xA9.CRC", "?", "11", "?.CRC"},
        {"lower.crc", "lower", "10", "lower.CRC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const std::string other = FileBytes(folder.Path() + c.other);
        // Qt's test keys are ASCII only: the name is put into the dialog's field whole, once
        // the dialog has listed the folder, whose late listing could otherwise change the field.
        OpenTyped("", [&](QFileDialog& dialog) {
            EXPECT_TRUE(RealUser::WaitFor(
                [&] { return ListedNames(dialog).contains(QString::fromUtf8(c.name)); }));
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromUtf8(c.name));
        });
        EXPECT_TRUE(accepted);
        EXPECT_EQ(program.Compact1().Caption(), c.title);
        EXPECT_EQ(program.Compact1().bd1->Text(), c.bore);
        program.Compact1().bd3->SetText("9");
        panel.Click(*program.AdjForm().SaveButton);
        core::LineList saved;
        saved.SetBytes(FileBytes(folder.Path() + c.name));
        ASSERT_EQ(saved.Count(), 35);
        EXPECT_EQ(saved.Get(1 + core::bd1), c.bore);
        EXPECT_EQ(saved.Get(1 + core::bd3), "9");
        EXPECT_EQ(FileBytes(folder.Path() + c.other), other);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "lower.CRC"));
}

}  // namespace
}  // namespace qt_host_test
