/*
 * Runs the LOVE engine as a child process and reads its frame count, time and draw calls from one
 * line of its output. The constructor settles whether the peer can run at all; Run then reports
 * failure through an empty Seconds and a Reason.
 */
#include "PeerLove.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Subprocess.h"

namespace karvo::bench {

LovePeer::LovePeer(std::string scriptFolder) : scripts_(std::move(scriptFolder)) {
  // Both failures leave program_ empty, which is what Available() tests.
  if (!std::filesystem::exists(std::filesystem::path(scripts_) / "main.lua")) {
    reason_ = "the peer's scripts are not in " + scripts_;
    return;
  }
  if (auto love = FindProgram("love")) {
    program_ = *love;
  } else {
    reason_ = "the peer engine is not installed (apt-get install love, or scripts/setup.sh --bench)";
  }
}

std::vector<std::string> LovePeer::Command(const std::vector<std::string>& arguments) const {
  std::vector<std::string> argv = {program_, scripts_};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return argv;
}

PeerFrames LovePeer::Run(const std::vector<std::string>& arguments) const {
  PeerFrames frames;
  if (!Available()) {
    frames.Reason = reason_;
    return frames;
  }
  const ProcessResult r = RunProcess(Command(arguments));
  const size_t at = r.Output.find("peer-result ");
  if (r.ExitCode != 0 || at == std::string::npos) {
    frames.Reason = "the peer run failed (exit " + std::to_string(r.ExitCode) + ")";
    return frames;
  }
  double seconds = 0;
  // All three fields must parse: "peer-result frames=300 seconds=2.5 draw_calls=4" gives 300, 2.5
  // and 4. Zero frames or seconds are refused because callers divide by them.
  if (std::sscanf(r.Output.c_str() + at, "peer-result frames=%d seconds=%lf draw_calls=%d", &frames.Frames,
                  &seconds, &frames.DrawCalls) != 3 ||
      frames.Frames <= 0 || seconds <= 0) {
    frames.Reason = "the peer printed no result";
    return frames;
  }
  frames.Seconds = seconds;
  return frames;
}

void WritePeerPicture(const std::string& dir, const std::string& name, const TPicture& picture) {
  const std::vector<uint8_t> png = EncodePng(picture);
  std::ofstream out(std::filesystem::path(dir) / (name + ".png"), std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // A file that could not be opened leaves the stream failed too, so this one test covers that
  // case as well.
  if (!out) throw std::runtime_error("cannot write the peer's picture " + name);
}

}  // namespace karvo::bench
