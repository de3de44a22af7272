/*
 * Runs a command under valgrind, reads the instruction total from callgrind's output file, and
 * divides the difference of two such totals by the difference in units. A missing valgrind, a
 * failed child or a file without totals leaves PerUnit empty and the cause in Reason.
 */
#include "Callgrind.h"

#include <valgrind/callgrind.h>

#include <fstream>
#include <sstream>

#include "Subprocess.h"

namespace karvo::bench {

namespace {

// The "summary:" (or "totals:") line of a callgrind output file: instructions executed.
std::optional<double> TotalInstructions(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  std::optional<double> total;
  // A summary line replaces whatever was found before, while a totals line counts only if nothing
  // was, so summary wins in either order.
  while (std::getline(in, line))
    if (line.rfind("summary:", 0) == 0 || (!total && line.rfind("totals:", 0) == 0))
      total = std::stod(line.substr(line.find(':') + 1));
  return total;
}

std::optional<double> CountOnce(const std::vector<std::string>& command, bool fromStart,
                                const std::string& dir, std::string& reason) {
  const std::string outFile = dir + "/callgrind.out";
  // Mesa's shader cache is off so that the first run cannot leave compiled shaders that make the
  // second run's start-up cheaper and spoil the subtraction.
  std::vector<std::string> argv = {"env",
                                   "MESA_SHADER_CACHE_DISABLE=true",
                                   "valgrind",
                                   "--tool=callgrind",
                                   "--callgrind-out-file=" + outFile,
                                   "--dump-line=no",
                                   "--compress-strings=no",
                                   std::string("--instr-atstart=") + (fromStart ? "yes" : "no")};
  argv.insert(argv.end(), command.begin(), command.end());
  const ProcessResult r = RunProcess(argv, dir + "/valgrind.log");
  if (r.ExitCode != 0) {
    std::ifstream log(dir + "/valgrind.log");
    std::stringstream tail;
    tail << log.rdbuf();
    std::string text = tail.str();
    if (text.size() > 300) text = text.substr(text.size() - 300);
    reason =
        "callgrind run of " + command.front() + " failed (exit " + std::to_string(r.ExitCode) + "): " + text;
    return std::nullopt;
  }
  auto total = TotalInstructions(outFile);
  if (!total) reason = "callgrind wrote no totals";
  return total;
}

}  // namespace

void StartInstrumentation() { CALLGRIND_START_INSTRUMENTATION; }

InstructionCount InstructionsPerUnit(std::vector<std::string> (*command)(int n, const void* context),
                                     const void* context, int small, int large, bool instrumentFromStart) {
  InstructionCount result;
  if (!FindProgram("valgrind")) {
    result.Reason = "valgrind is not installed (apt-get install valgrind, or scripts/setup.sh --bench)";
    return result;
  }
  TempFolder dir;
  const auto a = CountOnce(command(small, context), instrumentFromStart, dir.Path(), result.Reason);
  if (!a) return result;
  const auto b = CountOnce(command(large, context), instrumentFromStart, dir.Path(), result.Reason);
  if (!b) return result;
  // Needs large above small. With 10 and 40 units and totals of 1,300,000 and 2,200,000 this gives
  // 900,000 / 30 = 30,000 a unit; the fixed 1,000,000 drops out.
  result.PerUnit = (*b - *a) / (large - small);
  return result;
}

}  // namespace karvo::bench
