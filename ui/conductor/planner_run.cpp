/*
 * Runs one planner call on its own thread and hands back its result or its exception.
 */
#include "ui/conductor/planner_run.h"

#include <utility>

namespace ui {

Planner ThePlanner(const conductor::Plant* plant) {
    return [plant](const conductor::PlanRequest& request, conductor::PlanWatch& watch) {
        return conductor::PlanChain(request, watch, plant);
    };
}

// The thread is the last member declared, so all that the search writes to exists before it
// starts.
PlanRun::PlanRun(Planner planner, conductor::PlanRequest request)
    : thread_([this, planner = std::move(planner), request = std::move(request)] {
          try {
              result_ = planner(request, watch_);
          } catch (...) {
              failure_ = std::current_exception();
          }
          // Set last, so whoever sees it finds the outcome already stored.
          ended_ = true;
      }) {}

PlanRun::~PlanRun() {
    Stop();
    Wait();
}

void PlanRun::Wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

conductor::PlanResult PlanRun::Take() {
    Wait();
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    return std::move(result_);
}

}  // namespace ui
