#pragma once
// The progress file of a profile: "<NAME>.sav" in the save folder, one TProgressRec and nothing
// else, written crash-safe with "<NAME>.sav.bak" beside it (see RecordFile.h). Only a valid
// profile name (ProfileName.h) ever becomes a file name; any other name reads as a missing file
// and refuses to be written or deleted.
#include <string>
#include <string_view>

#include "profiles/ProgressRec.h"
#include "profiles/RecordFile.h"
#include "profiles/SaveFolderFs.h"

namespace karvo {

inline constexpr const char* kProgressFileExtension = ".sav";

// "<NAME>.sav"; empty for a name that is not a valid profile name.
std::string ProgressFileName(std::string_view profile);

struct TProgressLoad {
  TProgressRec Rec;
  TRecordSource Source = TRecordSource::None;  // None: the defaults were given
};

// The profile's record: from its file, else from the backup, else (missing, shorter than a
// record, unreadable) a copy of `defaults`. Nothing is reported.
TProgressLoad LoadProgressFile(ISaveFolderFs& fs, std::string_view profile, const TProgressRec& defaults);

TFsResult SaveProgressFile(ISaveFolderFs& fs, std::string_view profile, const TProgressRec& rec);

// Deletes the profile's file and its backup, so a new profile of the same name starts afresh.
TFsResult DeleteProgressFile(ISaveFolderFs& fs, std::string_view profile);

// The answer to the profile list's save-file question.
bool ProgressFileExists(ISaveFolderFs& fs, std::string_view profile);

// "Could not save the progress of ANNA: <reason>".
std::string SaveFailureMessage(std::string_view profile, std::string_view reason);
// "Could not save the list of players: <reason>".
std::string PlayersSaveFailureMessage(std::string_view reason);

}  // namespace karvo
