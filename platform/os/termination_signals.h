#pragma once
// SIGTERM, SIGINT and SIGHUP end the program from the handler itself, so that they end it
// even while its event loop is stuck. What the end does is prepared beforehand: the handler
// makes async-signal-safe calls only and allocates nothing.

#include <signal.h>

#include <array>
#include <optional>
#include <string>

namespace os {

class TerminationSignals {
  public:
    // Installs the handler; the dispositions found before come back when this goes. One
    // instance at a time: the handler knows only one. Until the first Prepare a signal ends
    // the process with status 0 and does nothing else.
    TerminationSignals();
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // What a signal does from now on (all disk paths): it deletes guideFile and, when there
    // is a calculation to keep, keeps it as a RecoveryFile in folder and names the file on
    // standard error; then it ends the process, with status 1 when the calculation could not
    // be kept.
    void Prepare(const std::string& folder, const std::string& guideFile,
                 std::optional<std::string> calculation);

  private:
    std::array<struct sigaction, 3> earlier_{};
};

}  // namespace os
