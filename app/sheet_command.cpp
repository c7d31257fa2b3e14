/*
 * Makes a calculation sheet from a file on disk and writes it as a PDF, with each refusal turned
 * into status 1 and a reason. WriteSheetFile checks the output's name before it reads anything,
 * then gathers the calculation, its settings, the options and the plant into one
 * SheetSurroundings. The report code turns these into a sheet input, which is laid out and drawn
 * in memory. The output file is touched only in the last step.
 */
#include "app/sheet_command.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <variant>

#include "core/text_encoding.h"
#include "core/title_rules.h"
#include "platform/os/conductor_settings_file.h"
#include "platform/os/files.h"
#include "platform/os/plant_folder.h"
#include "platform/os/system.h"
#include "report/sheet_input.h"

namespace app {

namespace {

// An option given wins over the detail the settings file keeps.
void Override(std::string& detail, const std::optional<std::string>& option) {
    // The test is whether the option was given, not whether it has text: --revision with an empty
    // value clears the revision kept in the settings.
    if (option) {
        detail = *option;
    }
}

SheetOutcome Refuse(const std::string& reason) {
    return {1, reason};
}

bool EndsWithInAnyCase(const std::string& name, std::string_view ending) {
    // The length test keeps the iterator within the name: "crc" is shorter than ".crc" and fails
    // here, while for "plan.CRC" the last four characters are compared.
    return name.size() >= ending.size() &&
           std::equal(ending.begin(), ending.end(), name.end() - ending.size(), [](char a, char b) {
               // The casts are needed because tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// True when both paths name one file: the same name, or (through a link or another path) the
// same file on the same device.
bool SameFile(const std::string& one, const std::string& other) {
    if (one == other) {
        return true;
    }
    // Catches links and other spellings of a path, which the comparison of names misses. When
    // either path has no stamp, the answer is false.
    const std::optional<os::FileStamp> a = os::StampOf(one);
    const std::optional<os::FileStamp> b = os::StampOf(other);
    return a && b && a->device == b->device && a->inode == b->inode;
}

// The sheet never takes the place of a calculation or of conductor settings, whatever file
// the output names.
std::optional<std::string> OutputRefusal(const std::string& output, const std::string& file,
                                         const std::string& settingsPath) {
    // Judged by the name alone, so "OUT.DAT" is refused even when no such file exists. The two
    // tests below cover files whose names do not give them away.
    for (const std::string_view ending : {".crc", ".dat", ".conductor"}) {
        if (EndsWithInAnyCase(output, ending)) {
            return output +
                   ": the sheet is not written over a file ending in .CRC, .DAT or "
                   ".conductor";
        }
    }
    if (SameFile(output, file)) {
        return output + ": that is the calculation file itself";
    }
    if (SameFile(output, settingsPath)) {
        return output + ": that is the calculation's settings file";
    }
    return std::nullopt;
}

}  // namespace

SheetOutcome WriteSheetFile(const SheetOptions& options, const SheetTools& tools) {
    const std::string settingsPath = os::ConductorSettingsPath(options.file);
    // Comes first, so that an output that could replace an input is refused before any file is
    // read.
    if (const std::optional<std::string> refusal =
            OutputRefusal(options.output, options.file, settingsPath)) {
        return Refuse(*refusal);
    }
    if (!os::FileExists(options.file)) {
        return Refuse(options.file + ": no such calculation file");
    }
    std::string bytes;
    try {
        bytes = os::ReadWholeFile(options.file);
    } catch (const std::runtime_error& error) {
        return Refuse(error.what());
    }
    const os::ConductorSettingsReading settings = os::ReadConductorSettings(settingsPath);
    // The sheet is made from the settings kept, never from defaults in their place.
    if (settings.damage) {
        return Refuse(*settings.damage);
    }

    // The details start as the settings file keeps them, and the options are laid over them, so
    // the assignment must come before the Override calls. The settings file itself is not changed.
    report::SheetSurroundings surroundings;
    surroundings.settings = settings.document.settings;
    surroundings.details = settings.document.sheet;
    Override(surroundings.details.calc_no, options.calcNo);
    Override(surroundings.details.revision, options.revision);
    Override(surroundings.details.prepared, options.prepared);
    Override(surroundings.details.checked, options.checked);
    surroundings.settingsName = settingsPath;
    // The calculation may have no settings file; settingsBytes then keeps its initial value.
    if (os::FileExists(settingsPath)) {
        surroundings.settingsBytes = os::ReadWholeFile(settingsPath);
    }
    os::PlantReading plant;
    // With --no-plant no folder is looked at, and the empty reading goes on to the sheet as it is.
    if (!options.noPlant) {
        const std::string folder =
            os::PlantFolder(options.plant, tools.plantVariable, tools.dataFolder);
        plant = os::ReadPlant(folder);
        // The folder is joined directly to the text, with nothing put between them, so that each
        // warning names the place it speaks of.
        for (std::string& problem : plant.problems) {
            problem = folder + problem;
        }
    }
    surroundings.plant = plant.plant;
    surroundings.plantSha256 = plant.sha256;
    // All three sources of a date are passed on, without a choice between them here; the date used
    // for the PDF comes back in input.date.
    surroundings.date = options.date;
    surroundings.sourceDateEpoch = tools.sourceDateEpoch;
    surroundings.today = tools.today;
    surroundings.paper = options.paper.value_or(tools.localePaper);
    surroundings.version = tools.version;
    surroundings.sha256 = tools.hash;
    // The bytes read above are passed along with the name. The title comes from the file name
    // without its folder, converted by ShownPath first.
    const report::SheetAssembly sheet = report::SheetOfCalculationFile(
        options.file, bytes, core::TitleFromFileName(os::ShownPath(os::FileNameOf(options.file))),
        tools.decimalSeparator, surroundings);
    if (const auto* problem = std::get_if<std::string>(&sheet)) {
        return Refuse(*problem);
    }
    const report::SheetInput& input = std::get<report::SheetInput>(sheet);

    // The title is held in Windows-1252, while the PDF function takes UTF-8. The whole PDF is made
    // before the output is opened, so an exception while drawing leaves an earlier output as it
    // was.
    const std::string pdf = tools.pdf(report::LayOutCalculationSheet(input),
                                      core::Windows1252ToUtf8(input.title), input.date);
    try {
        os::ReplaceWholeFile(options.output, pdf, os::kChosenSheet);
    } catch (const std::runtime_error& error) {
        return Refuse(std::string(error.what()) + ": the output is not writable");
    }
    // Plant problems do not change the status: a sheet made without some plant rows still answers
    // 0, with the problems as warnings. They can be moved out because plant is not used again.
    return {0, {}, std::move(plant.problems)};
}

}  // namespace app
