#include "common/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace karvo {
namespace {

TEST(Log, CountsEachKindApartAndHandsEveryEventToItsSink) {
  const struct {
    TLogKind Kind;
    const char* Name;
  } kinds[] = {{lkException, "exception"},
               {lkPicture, "picture"},
               {lkSound, "sound"},
               {lkData, "data"},
               {lkSave, "save"}};
  TRecordingLogSink sink;
  TLog log;
  log.Sink = &sink;
  int noted = 0;
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.Name);
    EXPECT_STREQ(LogKindName(k.Kind), k.Name);
    // The n-th kind of the table is noted n times.
    for (int i = 0; i <= k.Kind; ++i) log.Note(k.Kind, std::string("what ") + k.Name);
    noted += k.Kind + 1;
    EXPECT_EQ(log.Count(k.Kind), k.Kind + 1);
    ASSERT_EQ(static_cast<int>(sink.Events.size()), noted);
    EXPECT_EQ(sink.Events.back().Kind, k.Kind);
    EXPECT_EQ(sink.Events.back().What, std::string("what ") + k.Name);
  }
  EXPECT_EQ(log.Total(), noted);
  EXPECT_EQ(log.Count(static_cast<TLogKind>(kLogKindCount)), 0);

  // Without a sink the events are still counted.
  TLog counting;
  counting.Note(lkSave, "cannot write");
  EXPECT_EQ(counting.Count(lkSave), 1);
}

// Standard error also carries the message boxes ("Caption: text") when there is no display; a log
// line must never be mistaken for one.
TEST(Log, StandardErrorGetsOneMarkedLinePerEvent) {
  EXPECT_EQ(LogLine(lkPicture, "cannot open /game/Images/a.png"),
            "karvo: picture: cannot open /game/Images/a.png");
  TStderrLogSink sink;
  TLog log;
  log.Sink = &sink;
  ::testing::internal::CaptureStderr();
  log.Note(lkData, "not found: /game/Data/Levels.dat");
  log.Note(lkException, "vector::at");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "karvo: data: not found: /game/Data/Levels.dat\nkarvo: exception: vector::at\n");
}

// A fault that repeats every tick is counted every time, but writes only so many lines.
TEST(Log, AKindThatRepeatsStopsWritingLinesButKeepsCounting) {
  TRecordingLogSink sink;
  TLog log;
  log.Sink = &sink;
  for (int i = 0; i < kMaxLogLines + 50; ++i) log.Note(lkException, "again");
  log.Note(lkSound, "cannot open click.ogg");
  EXPECT_EQ(log.Count(lkException), kMaxLogLines + 50);
  ASSERT_EQ(static_cast<int>(sink.Events.size()), kMaxLogLines + 2);
  EXPECT_EQ(sink.Events[kMaxLogLines - 1].What, "again");
  EXPECT_EQ(sink.Events[kMaxLogLines].What, "further events of this kind are counted only");
  EXPECT_EQ(sink.Events.back().Kind, lkSound) << "the other kinds still write theirs";
}

}  // namespace
}  // namespace karvo
