#include "platform/dfu/DfuFile.h"
#include "platform/dfu/DFUEngine.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string Image()
{
    return std::string(3000, '\x5A') + "end";
}

std::string ValidFile()
{
    return DfuFile::Compose("YORSKE100#4D10", Image());
}
} // namespace

TEST(DfuFile, AComposedFileIsValidAndCarriesItsIdentificationAtOffset16)
{
    TempFolder folder;
    const std::string bytes = ValidFile();
    folder.WriteFile("fw.img", bytes);

    std::string identification;
    EXPECT_TRUE(DfuFile::Load(folder.File("fw.img"), &identification));
    EXPECT_TRUE(DFUEngine::IsDFUFileValid(folder.File("fw.img")));
    EXPECT_EQ(identification, "YORSKE100#4D10");
    EXPECT_EQ(bytes.size(), DfuFile::HEADER_SIZE + Image().size());
    EXPECT_EQ(bytes.substr(16, 14), "YORSKE100#4D10");
    EXPECT_EQ(bytes[30], '\0');
}

TEST(DfuFile, AnIdentificationLongerThanItsFieldIsCut)
{
    TempFolder folder;
    folder.WriteFile("fw.img", DfuFile::Compose(std::string(80, 'K'), "x"));
    std::string identification;
    ASSERT_TRUE(DfuFile::Load(folder.File("fw.img"), &identification));
    EXPECT_EQ(identification, std::string(DfuFile::IDENTIFICATION_SIZE, 'K'));
}

TEST(DfuFile, DamagedOrForeignFilesAreRefused)
{
    struct Row
    {
        const char* what;
        std::string bytes;
    };
    const std::string good = ValidFile();
    std::string badSignature = good;
    badSignature[0] = 'X';
    std::string badDigest = good;
    badDigest[DfuFile::HEADER_SIZE + 10] ^= 1;
    std::string badLength = good;
    badLength[8] = static_cast<char>(badLength[8] + 1);
    // clang-format off
    const Row rows[] = {
        {"empty file",           ""},
        {"header only",          DfuFile::Compose("YORSKE100#4D10", "x").substr(0, DfuFile::HEADER_SIZE)},
        {"truncated image",      good.substr(0, good.size() - 1)},
        {"extra bytes",          good + "!"},
        {"wrong signature",      badSignature},
        {"image changed",        badDigest},
        {"length field wrong",   badLength},
        {"plain text",           std::string(2000, 'a')},
    };
    // clang-format on
    TempFolder folder;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        folder.WriteFile("fw.img", row.bytes);
        EXPECT_FALSE(DFUEngine::IsDFUFileValid(folder.File("fw.img")));
    }
    EXPECT_FALSE(DFUEngine::IsDFUFileValid(folder.File("missing.img")));
    EXPECT_FALSE(DFUEngine::IsDFUFileValid(folder.Path()));
}
