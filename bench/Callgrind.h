#pragma once
// Instruction counts from callgrind: a command run twice, with a small and a large count of the
// repeated unit (frames, ticks), so start-up and shut-down cancel out of the difference.
#include <optional>
#include <string>
#include <vector>

namespace karvo::bench {

struct InstructionCount {
  std::optional<double> PerUnit;  // nullopt: could not be measured (see Reason)
  std::string Reason;
};

// `command(n)` gives the argv that runs n units. With `instrumentFromStart` false the program
// turns instrumentation on itself (CALLGRIND_START_INSTRUMENTATION) once it is set up.
InstructionCount InstructionsPerUnit(std::vector<std::string> (*command)(int n, const void* context),
                                     const void* context, int small = 100, int large = 400,
                                     bool instrumentFromStart = true);

// Turns callgrind's instrumentation on (a no-op outside valgrind).
void StartInstrumentation();

}  // namespace karvo::bench
