#include "tests/support/TempFolder.h"

#include "platform/core/ProgramFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "dm-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path.str(), ignored);
}

CString TempFolder::File(const char* name) const
{
    return AppendPath(m_path, name);
}

void TempFolder::WriteFile(const char* name, const std::string& bytes) const
{
    std::filesystem::create_directories(std::filesystem::path(File(name).str()).parent_path());
    std::ofstream out(File(name).str(), std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string TempFolder::ReadFile(const char* name) const
{
    std::ifstream in(File(name).str(), std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

bool TempFolder::Exists(const char* name) const
{
    return std::filesystem::exists(File(name).str());
}

std::vector<std::string> TempFolder::FileNames(const char* folder) const
{
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(File(folder).str(), ignored))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TempProgramFolder::TempProgramFolder(bool withImgFolder)
{
    if (withImgFolder)
        std::filesystem::create_directories(ImgFolder().str());
    SetProgramFolderForTesting(Path());
}

TempProgramFolder::~TempProgramFolder()
{
    SetProgramFolderForTesting(CString());
}

CString TempProgramFolder::ImgFile(const char* name) const
{
    return AppendPath(ImgFolder(), name);
}
