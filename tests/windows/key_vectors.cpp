#include "vector_sources.h"
bool WriteKeyVectors(std::ostream&) { return true; }
