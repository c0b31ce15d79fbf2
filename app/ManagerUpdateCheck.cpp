#include "app/ManagerUpdateCheck.h"

BOOL IsNewerManagerVersion(int major, int minor, int build)
{
    if (major != MANAGER_VERSION_MAJOR)
        return major > MANAGER_VERSION_MAJOR;
    if (minor != MANAGER_VERSION_MINOR)
        return minor > MANAGER_VERSION_MINOR;
    return build > 0;
}

ManagerUpdateCheck JudgeManagerUpdate(int listResult, const char* body)
{
    ManagerUpdateCheck check;
    check.listResult = listResult;
    check.listLoaded = listResult > 0;
    if (check.listLoaded)
        check.release = ServerVersionList(body).ReadSoftwareRelease();
    // The reader drops a release whose file could lead out of the save folder;
    // the test stays here so that no such name is ever proposed.
    check.offerUpdate =
        check.listLoaded &&
        IsNewerManagerVersion(check.release.major, check.release.minor, check.release.build) &&
        ServerVersionList::IsPlainFileName(check.release.file);
    return check;
}
