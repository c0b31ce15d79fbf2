// A new version of a file is written beside it under a temporary name and
// takes the file's place only once it is complete, so a write that fails
// halfway (full disk, broken download) leaves the earlier file as it was.
#pragma once

#include "platform/core/CFile.h"

class FileReplacement
{
public:
    // Names a temporary file in the folder of targetPath (unique in this
    // process, hidden by a leading dot); nothing is created yet.
    explicit FileReplacement(const char* targetPath);
    // Removes the temporary file unless Commit put it in place.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Where the caller opens and writes the new version.
    const CString& TemporaryPath() const { return m_temporaryPath; }

    // Flushes the open file to the disk, closes it and renames it over the
    // target. FALSE when any step fails: the temporary file is then removed
    // and the target is untouched.
    BOOL Commit(CFile& file);

private:
    CString m_targetPath;
    CString m_temporaryPath;
    bool m_committed = false;
};

// TRUE when path names an existing folder (no file can be written there).
BOOL IsExistingFolder(const char* path);
