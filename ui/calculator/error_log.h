#pragma once
// The error log: the trace of saves and comparisons of this run, in memory only.

#include <string>

#include "platform/toolkit/form.h"
#include "ui/windows.h"

namespace ui {

class TLogForm : public toolkit::Form {
  public:
    explicit TLogForm(Context& context);

    toolkit::Panel* Panel1 = nullptr;
    toolkit::Memo* LogMemo = nullptr;

    // Appends a line to the log; the window need not be showing.
    void LogLine(const std::string& line);

    void FormActivate();
    void FormKeyUp(int& key, toolkit::ShiftState shift);
};

}  // namespace ui
