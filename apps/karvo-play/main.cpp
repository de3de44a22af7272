// karvo-play: the headless harness. Exit 0 after a run, 1 when the game crashed or an
// exception escaped, 2 for a bad command line or script.
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "Harness.h"
#include "platform/MemoryPolicy.h"

#if !KARVO_SANITIZE
namespace {
extern "C" void OnCrash(int) {
  static const char msg[] = "karvo-play: crashed\n";
  (void)!::write(2, msg, sizeof msg - 1);
  ::_exit(1);
}
}  // namespace
#endif

int main(int argc, char** argv) {
  karvo::ReturnLargeBuffersToTheSystem();
#if !KARVO_SANITIZE
  // Under the sanitizers a crash is theirs to report, with its stack.
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(sig, OnCrash);
#endif
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
      std::fputs(karvo::kHarnessUsage, stdout);
      return 0;
    }
  }
  karvo::THarnessOptions options;
  try {
    options = karvo::ParseHarnessArgs(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "karvo-play: %s\n%s", e.what(), karvo::kHarnessUsage);
    return 2;
  }
  try {
    return karvo::RunHarness(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "karvo-play: %s\n", e.what());
    return 1;
  } catch (...) {
    std::fprintf(stderr, "karvo-play: unknown exception\n");
    return 1;
  }
}
