// The WELCOME page's once-per-run question to the server: does the "Software"
// list name a release of the manager newer than this one (1.2)?
#pragma once

#include "appservices/ServerVersionList.h"

// This manager's own version.
constexpr int MANAGER_VERSION_MAJOR = 1;
constexpr int MANAGER_VERSION_MINOR = 2;

// TRUE when (major, minor, build) orders after this manager's (1, 2, 0).
BOOL IsNewerManagerVersion(int major, int minor, int build);

// What one check found.
struct ManagerUpdateCheck
{
    // HttpDownload's result for the list: the byte count, -1 or -2.
    int listResult = 0;
    // The list arrived (more than 0 bytes): the page checks no more in this run.
    // A failed download leaves it FALSE, so the next entry to page 1 checks again.
    BOOL listLoaded = FALSE;
    // The manager's release line; 1.2.0 with no file when the list names none.
    SoftwareRelease release;
    // The release is newer and names a plain file name: offer it, proposing
    // release.file as the name of the saved installer.
    BOOL offerUpdate = FALSE;
};

// What the downloaded "Software" list offers: listResult is the download's
// result (HttpDownloadList), body its zero-terminated text (read only when
// listResult is above 0).
ManagerUpdateCheck JudgeManagerUpdate(int listResult, const char* body);
