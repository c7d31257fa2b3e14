#pragma once
// One planning on a thread of its own, so that the window that asked for it goes on
// repainting: the window polls it, reads how far it has come, stops it, and takes its result
// on its own thread once it has ended.

#include <atomic>
#include <exception>
#include <functional>
#include <thread>

#include "conductor/planner.h"

namespace ui {

// The search a run makes; the planner's own unless a test hands in another.
using Planner =
    std::function<conductor::PlanResult(const conductor::PlanRequest&, conductor::PlanWatch&)>;

// The plans checked against the plant too when one is given; it outlives every run.
Planner ThePlanner(const conductor::Plant* plant = nullptr);

class PlanRun {
  public:
    // Starts the search at once.
    PlanRun(Planner planner, conductor::PlanRequest request);
    // Stops the search and waits for its thread.
    ~PlanRun();
    PlanRun(const PlanRun&) = delete;
    PlanRun& operator=(const PlanRun&) = delete;

    // Asks the search to end early; its result is then of no use.
    void Stop() { watch_.stop = true; }
    bool Stopped() const { return watch_.stop; }
    bool Ended() const { return ended_; }
    int Permille() const { return watch_.permille; }
    // Waits until the search has ended.
    void Wait();
    // Once ended: the result, or the exception the search threw, thrown here.
    conductor::PlanResult Take();

  private:
    conductor::PlanWatch watch_;
    std::atomic<bool> ended_{false};
    conductor::PlanResult result_;
    std::exception_ptr failure_;
    std::thread thread_;
};

}  // namespace ui
