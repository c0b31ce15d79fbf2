/*
 * Checks FirmwarePackage reading and verification against packages built by BuildPackage. A table
 * of layouts, each a good package or one with a single field or byte changed, records whether
 * VerifyFirmwarePackage accepts it for model 0x3142 with the chosen entry table. The other tests
 * cover a file that cannot be read and reading entry fields and image bytes through both tables.
 */
#include "tests/flashing/FirmwarePackageBuilder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
constexpr int MODEL = 0x3142;
// Table A starts at 36, table B at 36 + 32 N.
size_t EntryA(size_t index)
{
    return FIRMWARE_PACKAGE_HEADER_SIZE + FIRMWARE_PACKAGE_ENTRY_A_SIZE * index;
}
// Table B follows count A entries, so EntryB(2, 2), one past its last entry, is where the first
// image's data begins.
size_t EntryB(size_t count, size_t index)
{
    return EntryA(count) + FIRMWARE_PACKAGE_ENTRY_B_SIZE * index;
}

std::string TwoImages()
{
    // Two images of 100 and 50 bytes, the second last in the file; most layout rows change one
    // field or byte of this package.
    return BuildPackage(MODEL, {{0, 1, PatternBytes(100)}, {1, 2, PatternBytes(50, 9)}});
}

struct LayoutRow
{
    const char* name;
    std::function<std::string()> bytes;
    FirmwarePackageTable table;
    bool verifies;
};

// clang-format off
const LayoutRow LAYOUT_ROWS[] = {
    {"good, table B", [] { return TwoImages(); }, PACKAGE_TABLE_B, true},
    {"good, table A", [] { return TwoImages(); }, PACKAGE_TABLE_A, true},
    {"no images", [] { return BuildPackage(MODEL, {}); }, PACKAGE_TABLE_B, true},
    {"negative image count means none", [] {
         std::string b = BuildPackage(MODEL, {});
         // Read as a signed count, 0xFFFFFFFF is -1, and the package verifies as having no images.
         PutDword(b, FIRMWARE_PACKAGE_IMAGE_COUNT_OFFSET, 0xFFFFFFFF);
         return b; }, PACKAGE_TABLE_B, true},
    {"header truncated to 35 bytes", [] { return BuildPackage(MODEL, {}).substr(0, 35); }, PACKAGE_TABLE_B, false},
    {"empty file", [] { return std::string(); }, PACKAGE_TABLE_B, false},
    {"other model code", [] { return BuildPackage(0x6010, {{0, 0, PatternBytes(10)}}); }, PACKAGE_TABLE_B, false},
    {"image ends one byte past the file", [] {
         std::string b = TwoImages();
         // The second image is last in the file, so claiming 51 of its 50 bytes reaches one byte
         // past the end.
         PutDword(b, EntryB(2, 1) + 12, 51);
         return b; }, PACKAGE_TABLE_B, false},
    {"image offset far past the file", [] {
         std::string b = TwoImages();
         PutDword(b, EntryA(0) + 8, 0xFFFFFF00);
         return b; }, PACKAGE_TABLE_A, false},
    {"offset plus length wraps 32 bits", [] {
         std::string b = TwoImages();
         // The first image's offset plus 0xFFFFFFFF wraps in 32 bits to one below the offset,
         // which must still be caught as past the file.
         PutDword(b, EntryB(2, 0) + 12, 0xFFFFFFFF);
         return b; }, PACKAGE_TABLE_B, false},
    {"digest mismatch in table B", [] {
         std::string b = TwoImages();
         // The last byte belongs to the second image's data, so its digest no longer matches.
         b[b.size() - 1] ^= 0x01;
         return b; }, PACKAGE_TABLE_B, false},
    {"digest mismatch in table A", [] {
         std::string b = TwoImages();
         // This changes the first byte of table A's digest for image 1 and leaves table B's
         // intact, so the row is checked against table A.
         b[EntryA(1) + 16] ^= 0x80;
         return b; }, PACKAGE_TABLE_A, false},
    {"image count larger than the tables", [] {
         std::string b = TwoImages();
         // With a count of 3, table A's third entry would start where table B begins.
         PutDword(b, FIRMWARE_PACKAGE_IMAGE_COUNT_OFFSET, 3);
         return b; }, PACKAGE_TABLE_A, false},
    {"image count near the int limit", [] {
         std::string b = TwoImages();
         PutDword(b, FIRMWARE_PACKAGE_IMAGE_COUNT_OFFSET, 0x7FFFFFFF);
         return b; }, PACKAGE_TABLE_B, false},
    {"tables truncated", [] { return TwoImages().substr(0, EntryB(2, 1) + 100); }, PACKAGE_TABLE_A, false},
    {"changed byte in the header's free part", [] {
         std::string b = TwoImages();
         // Byte 5 is covered by none of the checks, so changing it still verifies.
         b[5] ^= 0x55;
         return b; }, PACKAGE_TABLE_B, true},
};
// clang-format on
} // namespace

TEST(FirmwarePackageTest, LayoutRows)
{
    TempFolder folder;
    for (const LayoutRow& row : LAYOUT_ROWS)
    {
        SCOPED_TRACE(row.name);
        folder.WriteFile("package.img", row.bytes());
        FirmwarePackage package;
        // The BOOL result is compared with FALSE so that any nonzero value counts as accepted.
        EXPECT_EQ(VerifyFirmwarePackage(package, folder.File("package.img"), MODEL, row.table) != FALSE,
                  row.verifies);
    }
}

TEST(FirmwarePackageTest, MissingFileFailsToRead)
{
    TempFolder folder;
    FirmwarePackage package;
    EXPECT_FALSE(package.Read(folder.File("absent.img")));
    // Reading a directory path fails like a missing file, and after a failed read there are no
    // bytes to verify.
    EXPECT_FALSE(package.Read(folder.Path()));
    EXPECT_TRUE(package.GetBytes().empty());
    EXPECT_FALSE(package.Verify(0, PACKAGE_TABLE_B));
}

TEST(FirmwarePackageTest, EntriesGiveFieldsAndImageBytes)
{
    TempFolder folder;
    // The first image gets distinct type, target and version values so each field can be told
    // apart when read back.
    PackageImageSpec first{2, 0x1A5, PatternBytes(100), {1, 2, 0, 3, 4}};
    PackageImageSpec second{1, 7, PatternBytes(50, 9), {}};
    folder.WriteFile("package.img", BuildPackage(MODEL, {first, second}));
    FirmwarePackage package;
    ASSERT_TRUE(VerifyFirmwarePackage(package, folder.File("package.img"), MODEL, PACKAGE_TABLE_B));
    EXPECT_EQ(package.GetImageCount(), 2);

    FirmwarePackageImage image;
    ASSERT_TRUE(package.GetImage(0, PACKAGE_TABLE_B, image));
    EXPECT_EQ(image.type, 2);
    EXPECT_EQ(image.target, 0x1A5u);
    EXPECT_EQ(image.length, 100u);
    // The offset read back is where BuildPackage appended the data, right after table B.
    EXPECT_EQ(image.offset, EntryB(2, 2));
    EXPECT_EQ(image.name, "image0");
    EXPECT_EQ(image.version[3], 3u);
    const BYTE* data = package.GetImageData(image);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(std::equal(first.data.begin(), first.data.end(), data));

    ASSERT_TRUE(package.GetImage(1, PACKAGE_TABLE_A, image));
    EXPECT_EQ(image.type, 1);
    // Table A gives the second image the offset 100 bytes on, right after the first image's data.
    EXPECT_EQ(image.offset, EntryB(2, 2) + 100);
    // Index 2 is past the two images and -1 is negative; both are refused.
    EXPECT_FALSE(package.GetImage(2, PACKAGE_TABLE_A, image));
    EXPECT_FALSE(package.GetImage(-1, PACKAGE_TABLE_B, image));

    // The second image ends at the file's end, so a length of 51 makes GetImageData refuse it.
    image.length = 51;
    EXPECT_EQ(package.GetImageData(image), nullptr);
}
