// Every product id and archived version the restore page knows, drawn by
// the real page from a real archive: on every archived sub-page the summary
// shows exactly the rows the product's table writes and the product rules
// leave visible, each with the archive's value; the list shows exactly the
// rows of the product's row table; no row shows a text that no drawing of the
// refresh wrote (the template's or an earlier drawing's).
#include "flashing/SettingsArchiveWriter.h"
#include "model/ProductTables.h"
#include "tests/archiveviews/ArchiveSummaryRecorder.h"
#include "tests/archiveviews/ArchivedSettingsRecordingList.h"
#include "tests/firmware/RestorePageFixture.h"
#include "tests/support/host/HostDeviceEdit.h"

#include <algorithm>
#include <iostream>
#include <set>

namespace
{
// clang-format off
// The product ids that the product rules, the list's chains and the summary's groups name.
const ProductId kProducts[] = {
    0x2010, 0x2011, 0x2020, 0x2030, 0x2110, 0x2120, 0x2210, 0x2310, 0x3020, 0x3030, 0x3032, 0x3040,
    0x3050, 0x3052, 0x3060, 0x3070, 0x3072, 0x3080, 0x3082, 0x3085, 0x3110, 0x3112, 0x3114, 0x3116,
    0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3136, 0x3140, 0x3142, 0x3144,
    0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3156, 0x3162, 0x3170, 0x3210, 0x3211, 0x3212, 0x3213,
    0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321B, 0x321C, 0x3221, 0x3223, 0x3232,
    0x3233, 0x3240, 0x3260, 0x3264, 0x3300, 0x3310, 0x3320, 0x3330, 0x3340, 0x3341, 0x3350, 0x3360,
    0x3370, 0x3380, 0x3400, 0x3410, 0x3420, 0x3430, 0x3500, 0x3540, 0x3560, 0x3570, 0x3701, 0x3800,
    0x3900, 0x4010, 0x4020, 0x4021, 0x4023, 0x4030, 0x4040, 0x4050, 0x4110, 0x4111, 0x4112, 0x4113,
    0x4120, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x4D05, 0x4D06,
    0x4D10, 0x4D15, 0x4D16, 0x4D20, 0x4D21, 0x4D30, 0x4D35, 0x4D40, 0x4D45, 0x4D50, 0x4D55, 0x4D65,
    0x4D75, 0x4D76, 0x4D85, 0x4D86, 0x5010, 0x5011, 0x5020, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061,
    0x5070, 0x5080, 0x5210, 0x5345, 0x5346, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424,
    0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5451,
    0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5538, 0x5550, 0x5552,
    0x5553, 0x5560, 0x5562, 0x5564, 0x5570, 0x5576, 0x5580, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594,
    0x5595, 0x5596, 0x5597, 0x5598, 0x5600, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623,
    0x5624, 0x5630, 0x5632, 0x5710, 0x5720, 0x5910, 0x5920, 0x6000, 0x6010, 0x6012, 0x6014, 0x6016,
    0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6038, 0x6039,
    0x6042, 0x6110, 0x6111, 0x6112, 0x6114, 0x6120, 0x6121, 0x6210, 0x6310, 0x6320, 0x6322, 0x6330,
    0x6335, 0x6340, 0x6400, 0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6461, 0x6470, 0x6480, 0x6481,
    0x6490, 0x6491, 0x6500, 0x6510, 0x6600, 0x6610, 0x6620, 0x6700, 0x6800, 0x6801, 0x6802, 0x6803,
    0x6804, 0x6805, 0x6806, 0x6807, 0x6808, 0x6810, 0x6811, 0x6812, 0x6814, 0x6815, 0x6816, 0x6817,
    0x6821, 0x6822, 0x6824, 0x6825, 0x6828, 0x6829, 0x6830, 0x6831, 0x6838, 0x6839, 0x683A, 0x6840,
    0x6841, 0x6845, 0x6846, 0x6847, 0x6848, 0x6900, 0x6910, 0x6A01, 0x6A02, 0x6A03, 0x6A04,
};
// clang-format on

// The archived versions: 0.0 and every bound at which a product's rows change.
const std::pair<int, int> kVersions[] = {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 0}, {2, 1},
                                         {2, 2}, {2, 6}, {3, 0}, {3, 1}, {4, 0}, {4, 1}, {4, 2}, {5, 0}};

// Every summary row's label and value is set to this text before a drawing, so a row the drawing
// did not touch keeps it and fails the comparison with the recorder, instead of passing with
// template text or text from an earlier drawing.
constexpr const char* kNotWritten = "(not written)";

// A record whose archived settings are far from the cleared record's.
DeviceSettings ArchivedValues(ProductId productId, int major, int minor)
{
    // Both Views and CheckProduct call this with the same arguments, so the text key that decides
    // whether a page is drawn and the archive actually written come from the same record.
    DeviceSettings s;
    s.m_managerVersionMajor = 1;
    s.m_managerVersionMinor = 2;
    s.m_productId = productId;
    s.m_modelName = "Archived";
    s.m_firmwareVersion = {major, minor, 0, 0};
    s.m_voxPhone = 1;
    s.m_edrOff = 1;
    s.m_plc = 1;
    s.m_highQualityA2dp = 1;
    s.m_sidetone = 1;
    s.m_zarerozoOff = 1;
    s.m_radioTransmitGain = 17;
    s.m_audioChannelTimeout = 30;
    // Fills setting words 0 to 11 from this table. Words 14 to 22 are set one by one below, and 18
    // and 21 keep their default.
    const int words[] = {0x9B35, 0x3A5C, 0x1247, 0x8A21, 0x0C3B, 2, 3, 1, 4, 2, 0x0AD5, 0x0001};
    for (int i = 0; i < static_cast<int>(std::size(words)); ++i)
        s.m_settings[i] = words[i];
    s.m_settings[14] = 3;
    s.m_settings[15] = 2;
    s.m_settings[16] = 2;
    s.m_settings[17] = 1;
    s.m_settings[19] = 1;
    s.m_settings[20] = 1;
    s.m_settings[22] = 1;
    s.m_settings[WORD_FM_REGION] = 2;
    s.m_settings[WORD_FM_BLOCK_MARKER] = FM_BLOCK_MARKER;
    s.m_settings[WORD_FM_FREQUENCY] = 9010;
    s.m_settings[WORD_FM_CURRENT_PRESET] = 1;
    // Fills ten presets from WORD_FM_FIRST_PRESET. Preset 3 is 0 and the others are 8750 + 130 *
    // preset: preset 0 gives 8750, preset 9 gives 9920.
    for (int preset = 0; preset < 10; ++preset)
        s.m_settings[WORD_FM_FIRST_PRESET + preset] = preset == 3 ? 0 : 8750 + 130 * preset;
    s.m_settings[WORD_RDS_AF] = 1;
    s.m_speedDialNumbers[0] = "5551234";
    s.m_speedDialNumbers[2] = "0401";
    return s;
}

// Archives of firmware too old to restore: the page offers nothing for them.
bool IsTooOld(ProductId productId, int major, int minor)
{
    // Only 0x4D35 below 1.2 and the six ids below 4.2 count as too old. Any other product is never
    // too old. For example, 0x4D30 at 4.1 is too old, but at 4.2 it is not.
    if (productId == 0x4D35)
        return CompareVersion(major, minor, 1, 2) < 0;
    const ProductId fourTwo[] = {0x4D30, 0x4D40, 0x5060, 0x5061, 0x5070, 0x5080};
    return std::find(std::begin(fourTwo), std::end(fourTwo), productId) != std::end(fourTwo) &&
           CompareVersion(major, minor, 4, 2) < 0;
}

// What the views of one archive hold on every kind of sub-page: two archives
// with the same text show the same page, so the page is drawn once for them.
std::string Views(ProductId productId, const DeviceSettings& archived, int variantA)
{
    // The key is built from the same functions CheckSubPage uses for its expectations: the
    // sub-page count, then for each kind from SUBPAGE_BASIC to SUBPAGE_SECOND the list rows, the
    // summary rows and the view's row mask and list flag. It is made without loading the page.
    const FirmwareVersion& v = archived.m_firmwareVersion;
    int count = 0;
    int kinds[MAX_SETTING_SUBPAGES] = {};
    int index = 0;
    // Only count goes into the key. The kinds and index that this call fills are not used here.
    GetSettingSubPages(productId, v.m_major, v.m_minor, &count, kinds, &index, variantA);
    std::string text = std::to_string(count);
    for (int kind = SUBPAGE_BASIC; kind <= SUBPAGE_SECOND; ++kind)
    {
        ArchiveSummaryRecorder summary;
        summary.Draw(productId, archived, kind);
        ArchivedListCase fill{.productId = productId,
                              .major = v.m_major,
                              .minor = v.m_minor,
                              .variantA = variantA,
                              .subPageKind = kind,
                              .deviceVersion = v,
                              .archivedWords = GetWrittenArchiveWords()};
        for (const std::string& row : RowsAsText(FillArchivedList(fill, archived)))
            text += "|" + row;
        for (int row = 1; row <= ARCHIVE_SUMMARY_ROW_COUNT; ++row)
            text += "|" + std::string(summary.Row(row).GetString());
        const RestoreArchiveView view = GetRestoreArchiveView(productId, archived, kind);
        text += "|" + std::to_string(view.rowMask) + std::to_string(view.showList);
    }
    return text;
}

// Counters printed at the end of the test. Of these and the product count, only the product count
// is asserted.
struct Tally
{
    // One count for each version and variant pair tried, whether or not its key was new.
    int versions = 0;
    // Counts page loads, including those for archives that are too old.
    int loads = 0;
    int drawings = 0;
    int rowsShown = 0;
    int listsShown = 0;
    int listRows = 0;
    int emptyLists = 0;
};

class RestorePageArchiveViewsTest : public RestorePageFixture
{
protected:
    // Returns the window text of a label, value or other control, for comparison with the
    // recorder's text.
    CString Text(const CWnd& wnd) const
    {
        CString text;
        wnd.GetWindowText(text);
        return text;
    }

    // Draws sub-page index of the loaded archive and checks what the page shows.
    void CheckSubPage(ProductId productId, const DeviceSettings& archived, int index, Tally& tally)
    {
        // Picks the sub-page, marks every row, redraws the page, then rebuilds what that sub-page
        // should show and compares it row by row.
        CDialogFirmwareRestore& page = Page();
        page.m_subPageIndex = index;
        for (int row = 0; row < ARCHIVE_SUMMARY_ROW_COUNT; ++row)
        {
            page.m_rowLabels[row].SetWindowText(kNotWritten);
            page.m_rowValues[row].SetWindowText(kNotWritten);
        }
        page.UpdateControls();
        ++tally.drawings;

        // A zero entry is expected to be drawn as SUBPAGE_BASIC.
        const int kind = page.m_subPageKinds[index] == 0 ? SUBPAGE_BASIC : page.m_subPageKinds[index];
        SCOPED_TRACE(testing::Message() << "sub-page kind " << kind);
        // The expected summary is drawn with the page's own number of revision entries, so it
        // matches what UpdateControls drew from the combo.
        const int revisions = page.m_revisionCombo.GetCount();
        ArchiveSummaryRecorder summary;
        summary.Draw(productId, archived, kind, 0, revisions);
        ArchivedListCase fill{.productId = productId,
                              .major = archived.m_firmwareVersion.m_major,
                              .minor = archived.m_firmwareVersion.m_minor,
                              .variantA = m_main.Device().m_deviceVariantA,
                              .subPageKind = kind,
                              .deviceVersion = archived.m_firmwareVersion,
                              .archivedWords = GetWrittenArchiveWords()};
        const RecordingArchivedList list = FillArchivedList(fill, archived);
        // If filling the list touched the speed-dial numbers, the expected summary also gets the
        // speed-dial rows under the backup title.
        if (list.speedDialCalls > 0)
            ShowSpeedDialRows(summary,
                              {productId, 0, archived, kind, revisions, "Backup Firmware Information"});
        const RestoreArchiveView view = GetRestoreArchiveView(productId, archived, kind);

        for (int row = 1; row <= ARCHIVE_SUMMARY_ROW_COUNT; ++row)
        {
            // A row counts as written when the recorder changed it from its untouched value.
            const bool written = summary.Row(row) != ArchiveSummaryRecorder::kUntouched;
            const bool shown = page.m_rowLabels[row - 1].IsWindowVisible();
            // A row must be visible exactly when it was written and bit row-1 of rowMask is set.
            // For example, row 3 needs the bit of value 4.
            EXPECT_EQ(shown, written && (view.rowMask & (1 << (row - 1))) != 0) << "row " << row;
            // Label and value visibility must agree, so a hidden label with a visible value fails.
            EXPECT_EQ(page.m_rowValues[row - 1].IsWindowVisible(), shown) << "row " << row;
            if (!shown)
                continue;
            ++tally.rowsShown;
            EXPECT_EQ(Text(page.m_rowLabels[row - 1]), summary.Label(row)) << "row " << row;
            EXPECT_EQ(Text(page.m_rowValues[row - 1]), summary.Value(row)) << "row " << row;
        }

        // The list's visibility must match showList. Its rows are then compared as "column0
        // column1 column2" strings, in order, with the expected list.
        EXPECT_EQ(page.m_settingsList.IsWindowVisible(), view.showList);
        if (!view.showList)
            return;
        ++tally.listsShown;
        std::vector<std::string> rows;
        for (int row = 0; row < page.m_settingsList.GetItemCount(); ++row)
            rows.push_back((page.m_settingsList.GetItemText(row, 0) + " " +
                            page.m_settingsList.GetItemText(row, 1) + " " +
                            page.m_settingsList.GetItemText(row, 2))
                               .str());
        EXPECT_EQ(rows, RowsAsText(list));
        tally.listRows += static_cast<int>(rows.size());
        // Counts lists that are shown but hold no rows.
        tally.emptyLists += rows.empty();
    }

    // Sets up the device and its variant, writes the archive, which must report 1, and serves a
    // one-line revision list naming the product. It then loads the page. An archive that is too
    // old must offer no backup; any other archive must offer one, and each of its sub-pages is
    // checked.
    void CheckProduct(ProductId productId, int major, int minor, int variantA, Tally& tally)
    {
        CString keyName;
        GetProductName(keyName, productId, TRUE);
        SCOPED_TRACE(testing::Message() << std::hex << "product 0x" << productId << std::dec << " v" << major
                                        << "." << minor << " variant " << variantA);
        SetDevice(productId, major, minor);
        DeviceEdit(m_main)->m_deviceVariantA = variantA;
        DeviceSettings archived = ArchivedValues(productId, major, minor);
        ASSERT_EQ(WriteSettingsArchive(productId, archived), 1);
        // The four-part product lists its versions as release type, number, major and minor.
        const std::string version =
            (productId == 0x3020 ? "0.0." : "") + std::to_string(major) + "." + std::to_string(minor);
        m_server.Serve(REVISIONS_LIST, std::string(keyName.GetString()) + ":v" + version +
                                           ":English:" + keyName.GetString() + "_v" + version + ".img\n");
        EnterAndLoad(FALSE);
        ++tally.loads;
        if (IsTooOld(productId, major, minor))
        {
            EXPECT_FALSE(Job().m_backupAvailable);
            return;
        }
        ASSERT_TRUE(Job().m_backupAvailable);
        // Sub-page 0 is checked even when the page reports no sub-pages.
        for (int index = 0; index < std::max(1, Page().m_subPageCount); ++index)
            CheckSubPage(productId, archived, index, tally);
    }
};

// For each named product, each archived version is tried with variants 3 and 4. Pairs whose views
// text matches one already seen for that product are skipped, so equal pages are loaded once.
TEST_F(RestorePageArchiveViewsTest, EveryProductAndArchivedVersionShowsItsRowsWithTheArchivesValues)
{
    Tally tally;
    int products = 0;
    for (ProductId productId : kProducts)
    {
        CString keyName;
        // GetProductName gives an empty name for such ids, and they do not count toward the
        // product total.
        if (GetProductName(keyName, productId, TRUE).IsEmpty())
            continue; // an id with no product: no archive can be made for it
        ++products;
        // The set is per product, so equal texts of different products are all drawn.
        std::set<std::string> seen;
        for (const auto& [major, minor] : kVersions)
        {
            for (int variantA : {3, 4})
            {
                ++tally.versions;
                // insert(...).second is true only the first time a text appears, and only then is
                // the page loaded and checked.
                if (seen.insert(Views(productId, ArchivedValues(productId, major, minor), variantA)).second)
                    CheckProduct(productId, major, minor, variantA, tally);
            }
        }
    }
    std::cout << products << " products, " << tally.versions << " archived versions and variants, "
              << tally.loads << " page loads, " << tally.drawings << " drawings, " << tally.rowsShown
              << " summary rows, " << tally.listsShown << " lists with " << tally.listRows << " rows, "
              << tally.emptyLists << " empty lists\n";
    // Requiring more than 250 named products means a table that lost product names fails, instead
    // of passing with fewer checks.
    EXPECT_GT(products, 250);
}
} // namespace
