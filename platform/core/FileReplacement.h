// A new version of a file is written beside it under a temporary name and
// takes the file's place only once it is complete, so a write that fails
// halfway (full disk, broken download) leaves the earlier file as it was.
// The file keeps what made it the user's: a symbolic link in its place stays
// and the file it names is replaced, and the new version gets the permission
// bits of the old one. Links are followed by the kernel, under its rules: a
// link it refuses to follow (another user's link in a sticky folder, where
// the system protects links) is refused here too.
#pragma once

#include "platform/core/CFile.h"

#include <sys/types.h>

class FileReplacement
{
public:
    // Only keeps the path; Open looks at what it names.
    explicit FileReplacement(const char* targetPath);
    // Removes the temporary file unless Commit put it in place.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Opens the target as the kernel resolves it and creates the temporary
    // file beside what was opened (unique in this process, hidden by a
    // leading dot, short enough for any valid file name), readable by no one
    // the earlier file keeps out (a new file: as the umask gives). file gets
    // the descriptor of that creation, open for writing, whatever the mode.
    // The real path of what was opened is the kernel's name for it, or where
    // that cannot be read (no /proc) the path with its links resolved here,
    // taken only when it holds the same file (device and inode).
    // FALSE, with nothing created, when the target is no regular file (a
    // folder, a device, a pipe), cannot be resolved (a link the kernel
    // refuses to follow, a loop, a link to nothing, a path that no longer
    // names the file opened) or the temporary file cannot be made (a missing
    // or read-only folder).
    BOOL Open(CFile& file);

    // Flushes the open file to the disk, gives it the earlier file's
    // permission bits, renames it over the file that Open resolved, syncs the
    // folder and closes the file. FALSE, with the temporary file removed and
    // the target untouched, when the flush or the rename fails or the target's
    // place no longer holds the file that was opened. Once the rename is done
    // the result is TRUE: a mode that cannot be copied (the new file then
    // keeps its first, no more open, bits) or a folder that cannot be opened
    // for its sync (the whole file system is synced instead) do not undo it.
    BOOL Commit(CFile& file);

private:
    BOOL ResolveTarget();
    BOOL CreateTemporaryFile(CFile& file);

    CString m_requestedPath;
    CString m_targetPath; // the file that is replaced, links resolved
    CString m_temporaryPath;
    int m_temporaryFd = -1; // owned by the caller's file once Open succeeded
    bool m_created = false;
    bool m_committed = false;
    bool m_targetExists = false;
    unsigned m_targetMode = 0;
    dev_t m_targetDevice = 0;
    ino_t m_targetInode = 0;
};

// TRUE when path names a folder in which this user may make files.
BOOL IsWritableFolder(const char* path);
