#pragma once
// Replays the records of the key functions against the DLL, every record
// through both members of each pair, by typed pointer and by thunk. Each
// returns false when a pair it needs is missing.
#include "dll_binding.h"
#include "tally.h"
#include "vector_file.h"

bool ReplayDecryptKey(const DllBinding& dll, Tally& tally, const vectors::Record& record);
bool ReplayPublicKeyFailure(const DllBinding& dll, Tally& tally, const vectors::Record& record);
bool ReplayEncryptKeyFailure(const DllBinding& dll, Tally& tally, const vectors::Record& record);
bool ReplayRoundTrip(const DllBinding& dll, Tally& tally, const vectors::Record& record);
