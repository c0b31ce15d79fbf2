// A new version of a file is written beside it under a temporary name and
// takes the file's place only once it is complete, so a write that fails
// halfway (full disk, broken download) leaves the earlier file as it was.
// The file keeps what made it the user's: a symbolic link in its place stays
// and the file it names is replaced, and the new version gets the permission
// bits of the old one.
#pragma once

#include "platform/core/CFile.h"

class FileReplacement
{
public:
    // Follows symbolic links from targetPath to the file they name and names a
    // temporary file in that file's folder (unique in this process, hidden by
    // a leading dot, short enough for any valid file name); nothing is created yet.
    explicit FileReplacement(const char* targetPath);
    // Removes the temporary file unless Commit put it in place.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Creates the temporary file, readable by no one the earlier file keeps
    // out (a new file: as the umask gives), and opens it in file with
    // openFlags. FALSE, with nothing created, when the target exists and is
    // no regular file (a folder, a device, a pipe) or the temporary file
    // cannot be made (a missing or read-only folder).
    BOOL Open(CFile& file, UINT openFlags);

    // Flushes the open file to the disk, gives it the earlier file's
    // permission bits, closes it, renames it over the target and syncs the
    // folder. FALSE when any step fails: the temporary file is then removed
    // and, unless the rename was done, the target is untouched.
    BOOL Commit(CFile& file);

private:
    BOOL CreateTemporaryFile();

    CString m_targetPath;
    CString m_temporaryPath;
    bool m_created = false;
    bool m_committed = false;
    bool m_targetExists = false;
    unsigned m_targetMode = 0;
};

// TRUE when path names a folder in which this user may make files.
BOOL IsWritableFolder(const char* path);
