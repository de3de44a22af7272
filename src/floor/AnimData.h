#pragma once
// TAnimData: one frame sequence written as a short string, one character per frame: "1".."9"
// are frames 0..8, "A".."Z" frames 0..25 and "-" shows no frame. The position counts from 1.
// A looped sequence jumps back to LoopStartPos as soon as its position reaches the length, so
// its last character is never shown; a sequence that does not loop stops on its last character.
#include <string>
#include <string_view>

namespace karvo {

class TAnimData {
 public:
  TAnimData() = default;
  TAnimData(std::string_view seq, bool looped) : Looped(looped) { SetSeq(seq); }

  bool Looped = true;
  int LoopStartPos = 1;

  const std::string& Seq() const { return Seq_; }
  // Stored upper-case; the position restarts.
  void SetSeq(std::string_view seq);

  // Before the start; read as position 1.
  void Reset() { Pos_ = 0; }
  void Advance();
  // 1..length (0 right after Reset).
  int Pos() const { return Pos_; }
  int Length() const { return static_cast<int>(Seq_.size()); }
  // A sequence that does not loop has played its last character.
  bool Finished() const { return !Looped && Pos_ >= Length(); }
  // The frame at the current position; kNoFrame (-999) for "-" and for an empty sequence.
  int Frame() const;

 private:
  std::string Seq_ = "1";
  int Pos_ = 0;
};

}  // namespace karvo
