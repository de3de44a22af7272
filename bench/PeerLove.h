#pragma once
// The peer engine: LOVE 11 running the Lua scripts of bench/peers/love on the same pictures and
// under the same conditions as our runs (offscreen, pacing off, one read-back closing the run).
#include <optional>
#include <string>
#include <vector>

#include "render/Picture.h"

namespace karvo::bench {

struct PeerFrames {
  std::optional<double> Seconds;  // nullopt: the peer could not run (see Reason)
  int Frames = 0;
  int DrawCalls = 0;  // of the last frame, as LOVE counts them (the canvas blit included)
  std::string Reason;
};

class LovePeer {
 public:
  // Finds the `love` program and the scripts' folder; Available() tells whether both are there.
  explicit LovePeer(std::string scriptFolder);
  bool Available() const { return !program_.empty(); }
  const std::string& Reason() const { return reason_; }

  // The argv of one peer run (for callgrind as well).
  std::vector<std::string> Command(const std::vector<std::string>& arguments) const;
  PeerFrames Run(const std::vector<std::string>& arguments) const;

 private:
  std::string program_, scripts_, reason_;
};

// Writes the picture as DIR/NAME.png for the peer to load.
void WritePeerPicture(const std::string& dir, const std::string& name, const TPicture& picture);

}  // namespace karvo::bench
