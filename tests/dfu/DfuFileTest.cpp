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
    EXPECT_EQ(bytes.size(), DfuFile::HEADER_SIZE + Image().size() + DfuFile::SUFFIX_SIZE);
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
    const size_t suffix = good.size() - DfuFile::SUFFIX_SIZE;
    std::string badSuffixSignature = good;
    badSuffixSignature[suffix + 9] = 'X';
    std::string badSuffixLength = good;
    badSuffixLength[suffix + 11] = 17;
    std::string badCrc = good;
    badCrc[good.size() - 1] ^= 0x40;
    std::string headerChanged = good;
    headerChanged[200] = 1; // inside the zero part of the header: only the CRC sees it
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
        {"no suffix",            good.substr(0, suffix)},
        {"suffix signature",     badSuffixSignature},
        {"suffix length",        badSuffixLength},
        {"suffix CRC",           badCrc},
        {"header changed",       headerChanged},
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

// The suffix's CRC is the CRC-32 of the USB DFU class without the final
// inversion: the standard check value 0xCBF43926 of "123456789", inverted.
TEST(DfuFile, SuffixCrcIsTheDfuClassCrc32)
{
    EXPECT_EQ(DfuFile::SuffixCrc("123456789", 9), ~0xCBF43926u);
    EXPECT_EQ(DfuFile::SuffixCrc("", 0), 0xFFFFFFFFu);
}

TEST(DfuFile, ThePayloadIsTheFileWithoutItsSuffix)
{
    TempFolder folder;
    const std::string bytes = ValidFile();
    folder.WriteFile("fw.img", bytes);
    std::string payload;
    ASSERT_TRUE(DfuFile::ReadPayload(folder.File("fw.img"), payload));
    EXPECT_EQ(payload, bytes.substr(0, bytes.size() - DfuFile::SUFFIX_SIZE));
    EXPECT_EQ(payload.substr(DfuFile::HEADER_SIZE), Image());
    folder.WriteFile("cut.img", bytes.substr(0, bytes.size() - 1));
    EXPECT_FALSE(DfuFile::ReadPayload(folder.File("cut.img"), payload));
}
