#pragma once
// SIGTERM, SIGINT and SIGHUP caught for an event loop. The handler only writes one byte to a
// pipe; the loop watches the pipe's reading end and does the work outside the handler.

#include <signal.h>

#include <array>

namespace os {

class TerminationSignals {
  public:
    // Installs the handler; the dispositions found before come back when this goes. One
    // instance at a time: the handler knows only one pipe.
    TerminationSignals();
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // The pipe's end to watch for reading; reading it never blocks.
    int ReadEnd() const { return readEnd_; }
    // Empties the pipe; true when a signal arrived since the last call.
    bool TakeArrivals();

  private:
    int readEnd_ = -1;
    int writeEnd_ = -1;
    std::array<struct sigaction, 3> earlier_{};
};

}  // namespace os
