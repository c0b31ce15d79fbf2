// A fresh temporary folder, removed with everything in it on destruction.
// TempProgramFolder also makes it the program folder, with or without IMG.
#pragma once

#include "platform/core/CString.h"

#include <string>
#include <vector>

class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const CString& Path() const { return m_path; }
    CString File(const char* name) const;
    void WriteFile(const char* name, const std::string& bytes) const;
    std::string ReadFile(const char* name) const;
    bool Exists(const char* name) const;
    // The sorted names in a folder inside this one ("" for this one itself).
    std::vector<std::string> FileNames(const char* folder = "") const;

private:
    CString m_path;
};

class TempProgramFolder : public TempFolder
{
public:
    explicit TempProgramFolder(bool withImgFolder = true);
    ~TempProgramFolder();

    CString ImgFolder() const { return File("IMG"); }
    CString ImgFile(const char* name) const;
};
