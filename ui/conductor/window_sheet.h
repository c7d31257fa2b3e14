#pragma once
// The calculation sheet of what the windows show: the calculation's texts checked under the
// checks window's settings, with the hashes of the calculation's bytes and its settings file.

#include <string>

#include "platform/os/conductor_settings_file.h"
#include "platform/os/plant_folder.h"
#include "report/calculation_sheet.h"
#include "ui/windows.h"

namespace ui {

// The calculation's title, or "Untitled" while it has none.
std::string SheetTitle(const Context& context);

// The bytes hashed are the calculation file's while the window matches it, else those it would
// be saved as, marked as not saved. Dated as --sheet dates it: by SOURCE_DATE_EPOCH when the
// environment sets it, else today; on the locale's paper. Throws the one-line reason when
// SOURCE_DATE_EPOCH is no number of seconds. Checked against the plant read, named with the
// SHA-256 of its files; without one, against none.
report::SheetInput WindowSheet(const Context& context,
                               const os::ConductorSettingsDocument& document,
                               const os::PlantReading& plant);

}  // namespace ui
