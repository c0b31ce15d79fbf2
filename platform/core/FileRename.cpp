#include "platform/core/FileRename.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

BOOL RenameWithoutReplacing(const char* oldName, const char* newName)
{
    if (renameat2(AT_FDCWD, oldName, AT_FDCWD, newName, RENAME_NOREPLACE) == 0)
        return TRUE;
    if (errno != EINVAL && errno != ENOSYS)
        return FALSE;
    // A file system without the flag: a second link fails as well when the
    // name is taken; then the old name goes.
    if (link(oldName, newName) != 0)
        return FALSE;
    unlink(oldName);
    return TRUE;
}
