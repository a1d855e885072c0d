#pragma once

#include <QString>

namespace qavlin::lumeric {

// The cipher library the wizard loads when it is given none: the one beside
// the program (a build folder, a copied folder) when it is there, else the
// one in the library folder of the installation the program belongs to.
// When neither exists, the one beside the program, so that the failure
// names the first place looked in.
QString DefaultLibraryPath();

}  // namespace qavlin::lumeric
