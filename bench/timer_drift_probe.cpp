// How far a timer's ticks stray from its period on the system's clock: a 100 ms timer runs for
// 50 ticks (no window is shown), and the probe prints the lateness of the first and the last
// tick against k x 100 ms from the start, and the drift per tick between them, in ms.
#include <chrono>
#include <cstdio>
#include <vector>

#include "runtime/program.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kTicks = 50;
constexpr int kInterval = 100;

SteadyClock::time_point start;
std::vector<double> lateness;

void OnTick();

const rt::WindowTemplate kProbe{
    .name = "probe",
    .width = 100,
    .height = 100,
    .units = {rt::timer("时钟", kInterval, OnTick)},
};

void OnTick() {
  const double since = std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
  lateness.push_back(since - kInterval * static_cast<double>(lateness.size() + 1));
  if (static_cast<int>(lateness.size()) == kTicks) rt::EndProgram(0);
}

}  // namespace

int main(int argc, char** argv) {
  const int code = rt::RunProgram(argc, argv, [] {
    start = SteadyClock::now();
    rt::LoadStartWindow(kProbe);
    rt::RunMessageLoop();
  });
  if (static_cast<int>(lateness.size()) != kTicks) return 1;
  std::printf("timer_first_tick_late_ms %.2f\ntimer_last_tick_late_ms %.2f\ntimer_drift_per_tick_ms %.3f\n",
              lateness.front(), lateness.back(), (lateness.back() - lateness.front()) / (kTicks - 1));
  return code;
}
