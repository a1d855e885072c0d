#pragma once
// The two halves of the vectors file, written by the Linux build through the
// library's C interface. Each returns false when a case meant to show a
// particular result code gave another, so that the file never quietly
// stops covering what its table says.
#include <ostream>

bool WriteTextVectors(std::ostream& out);
bool WriteKeyVectors(std::ostream& out);
