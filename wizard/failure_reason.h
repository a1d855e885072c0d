#pragma once

#include <QString>

namespace qavlin::lumeric {

// The line the failure page adds under its message: what went wrong with
// the latest library call, given its result code (library_call.h), in words
// that tell the user what to correct.
QString FailureReason(int code);

}  // namespace qavlin::lumeric
