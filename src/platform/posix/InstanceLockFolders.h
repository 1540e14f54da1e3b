#pragma once
// Where the user's lock lives on a POSIX system: a kernel lock (flock) on a file in a folder only the
// user can enter. A lock file's contents never matter.
#include "platform/InstanceLock.h"

#include <QString>
#include <QStringList>

namespace InstanceLock
{

// The folders the lock may live in, best first: the session's runtime folder, then a folder of the
// program's own in the temporary folder and in the user's cache folder.
QStringList CandidateFolders();

// Tries the folders in order: the first that holds or can make a lock file decides. A folder is used only
// when it is a private folder: created (mode 0700) when missing, and accepted only when it is a real
// folder (not a link), owned by this user, closed to everyone else and writable; never an empty path or
// "/". A held lock means another copy; a folder where no lock file can be opened is passed over. The
// lock file is opened without following links, never truncated or written, and not inherited by
// programs this one starts.
[[nodiscard]] Outcome Acquire(const QStringList& folders);

// The name of the lock file inside its folder.
inline const QString FileName = QStringLiteral("lumenfold.lock");

} // namespace InstanceLock
