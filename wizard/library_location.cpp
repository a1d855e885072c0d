#include "library_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qavlin::lumeric {

// LUMERIC_LIBRARY_FILE is the name with the interface's major version
// (libQavlin32.so.1), the one name every installation has: the unversioned
// link belongs to the development files. LUMERIC_BIN_TO_LIB leads from the
// installed program's folder to the installed library's.
QString DefaultLibraryPath()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString fileName = QStringLiteral(LUMERIC_LIBRARY_FILE);
    const QString beside = programDir.filePath(fileName);
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed =
        QDir::cleanPath(programDir.filePath(QStringLiteral(LUMERIC_BIN_TO_LIB "/") + fileName));
    return QFileInfo::exists(installed) ? installed : beside;
}

}  // namespace qavlin::lumeric
