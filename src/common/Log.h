#pragma once
// The game's trace of what went wrong and was lived with: an exception a tick swallowed, a
// picture, sound or data file that did not load, a write that failed. The game goes on exactly
// as it would without the log (a message box, where one shows, is the game's own business); the
// log only counts each event by kind and hands it to its sink as one short line.
//
// Rules:
// - An event is noted once, where it happens: a picture that is missing on every frame is noted
//   when its load fails, never per draw.
// - The shipping sink writes "karvo: <kind>: <what>" to standard error, so the lines never look
//   like a message box's "Caption: text"; the null sink drops them, the recording sink keeps
//   them for tests.
// - Every event is counted; of each kind only the first kMaxLogLines reach the sink, then one
//   line says the rest are counted only, so a fault that repeats every tick cannot flood
//   standard error.
// - Noting costs one count and the sink's write; the log keeps nothing else, and a tick without
//   failures never touches it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace karvo {

enum TLogKind : uint8_t {
  lkException = 0,  // an exception a tick or the event loop swallowed
  lkPicture,        // a picture file that could not be read or decoded, or was not there
  lkSound,          // an effect or music file the audio device could not open
  lkData,           // a data file that was missing, unreadable or short
  lkSave,           // a write to the save folder that failed
};
inline constexpr int kLogKindCount = 5;
inline constexpr int kMaxLogLines = 100;  // per kind

// "exception", "picture", "sound", "data", "save": the names in the log lines and the state file.
const char* LogKindName(TLogKind kind);

// The line standard error gets for an event: "karvo: picture: cannot open ...".
std::string LogLine(TLogKind kind, std::string_view what);

// Where the log's events go.
class ILogSink {
 public:
  virtual ~ILogSink() = default;
  // One event: its kind and what failed (the file and why, or the exception's text).
  virtual void Write(TLogKind kind, std::string_view what) = 0;
};

// Drops every event.
class TNullLogSink final : public ILogSink {
 public:
  void Write(TLogKind, std::string_view) override {}
};

// Writes every event to standard error as one LogLine.
class TStderrLogSink final : public ILogSink {
 public:
  void Write(TLogKind kind, std::string_view what) override;
};

// Keeps every event, in order, for a test to read.
class TRecordingLogSink final : public ILogSink {
 public:
  struct TEvent {
    TLogKind Kind = lkException;
    std::string What;
  };
  std::vector<TEvent> Events;

  void Write(TLogKind kind, std::string_view what) override { Events.push_back({kind, std::string(what)}); }
};

// The counts of one run and the sink its lines go to; the main form owns the game's.
class TLog {
 public:
  ILogSink* Sink = nullptr;  // nullptr: events are counted only

  void Note(TLogKind kind, std::string_view what);
  // Events of the kind noted so far; 0 for a kind outside the enumeration.
  int Count(TLogKind kind) const;
  int Total() const;

 private:
  std::array<int, kLogKindCount> Counts_{};
};

// For the components that may run without a log (tests, tools): nothing when `log` is nullptr.
inline void NoteTo(TLog* log, TLogKind kind, std::string_view what) {
  if (log) log->Note(kind, what);
}

}  // namespace karvo
