#pragma once
// GMP as the tests' independent oracle for the arithmetic: a CLargeInt
// crosses to mpz_class and back through its decimal text.
#include <gmpxx.h>

#include "largeint/large_int.h"

namespace qavlin_test {

inline mpz_class ToMpz(const CLargeInt& n) { return mpz_class(n.GetText(), 10); }

inline CLargeInt FromMpz(const mpz_class& n) { return CLargeInt(n.get_str().c_str()); }

}  // namespace qavlin_test
