/*
 * Counts events by kind and hands a limited number of each kind to an optional sink, which formats
 * them as single lines.
 */
#include "common/Log.h"

#include <cstdio>

namespace karvo {

const char* LogKindName(TLogKind kind) {
  switch (kind) {
    case lkException:
      return "exception";
    case lkPicture:
      return "picture";
    case lkSound:
      return "sound";
    case lkData:
      return "data";
    case lkSave:
      return "save";
  }
  // Reached only by a value outside the listed kinds.
  return "unknown";
}

std::string LogLine(TLogKind kind, std::string_view what) {
  std::string line = "karvo: ";
  line += LogKindName(kind);
  line += ": ";
  line += what;
  return line;
}

void TStderrLogSink::Write(TLogKind kind, std::string_view what) {
  // One call per line, so lines of two threads or processes sharing the stream never interleave.
  const std::string line = LogLine(kind, what) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

void TLog::Note(TLogKind kind, std::string_view what) {
  // Guards the index into Counts_; an event of an invalid kind is dropped uncounted.
  if (kind >= kLogKindCount) return;
  const int n = ++Counts_[kind];
  // Counting comes first, so events without a sink still count and use up the line allowance.
  // Event kMaxLogLines + 1 writes the closing notice; later ones are silent.
  if (!Sink || n > kMaxLogLines + 1) return;
  if (n <= kMaxLogLines)
    Sink->Write(kind, what);
  else
    Sink->Write(kind, "further events of this kind are counted only");
}

int TLog::Count(TLogKind kind) const { return kind < kLogKindCount ? Counts_[kind] : 0; }

int TLog::Total() const {
  int total = 0;
  for (const int n : Counts_) total += n;
  return total;
}

}  // namespace karvo
