#pragma once
// Replays the records of the text functions against the DLL: every record
// through both members of its pair, each by typed pointer and by thunk.
// Each returns false when the record could not be replayed because its
// pair of exports is missing.
#include "dll_binding.h"
#include "tally.h"
#include "vector_file.h"

bool ReplayVersion(const DllBinding& dll, Tally& tally, const vectors::Record& record);
bool ReplayEncrypt(const DllBinding& dll, Tally& tally, const vectors::Record& record);
bool ReplayDecrypt(const DllBinding& dll, Tally& tally, const vectors::Record& record);
