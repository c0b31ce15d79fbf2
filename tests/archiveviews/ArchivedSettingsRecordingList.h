// A list target that keeps the rows the archived settings list writes, the
// way the restore page's list control would, and counts the other calls.
#pragma once

#include "archiveviews/ArchivedSettingsInputs.h"
#include "archiveviews/ArchivedSettingsList.h"
#include "archiveviews/ArchivedSettingsListTarget.h"
#include "model/DeviceSettings.h"
#include "model/SettingSubPageKind.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

class RecordingArchivedList : public ArchivedSettingsListTarget
{
public:
    using Row = std::array<std::string, 3>;

    int GetItemCount() override { return static_cast<int>(rows.size()); }
    void DeleteAllItems() override
    {
        ++deleteAllCalls;
        rows.clear();
    }
    void InsertItem(int row, const CString& text) override
    {
        if (row < 0 || row > static_cast<int>(rows.size()))
            return;
        rows.insert(rows.begin() + row, Row{text.GetString(), "", ""});
    }
    void SetItem(int row, int column, const CString& text) override
    {
        if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0 || column > 2)
            return;
        rows[row][column] = text.GetString();
    }
    void Hide() override { ++hideCalls; }
    void ShowSpeedDialRows() override { ++speedDialCalls; }

    std::vector<std::string> Captions() const
    {
        std::vector<std::string> captions;
        for (const Row& row : rows)
            captions.push_back(row[0]);
        return captions;
    }

    std::vector<Row> rows;
    int deleteAllCalls = 0;
    int hideCalls = 0;
    int speedDialCalls = 0;
};

// One fill of the list: the model code, the archived record and the page's view.
struct ArchivedListCase
{
    int productId = 0;
    int major = 1;
    int minor = 0;
    int variantA = 3;
    int subPageKind = SUBPAGE_BASIC;
    int language = 0;
    FirmwareVersion deviceVersion{};
    // The words the archive held: by default every word, as in an archive
    // that carried a key for each, so that every row of a table shows.
    std::bitset<SETTINGS_WORD_COUNT> archivedWords = std::bitset<SETTINGS_WORD_COUNT>().set();
};

inline RecordingArchivedList FillArchivedList(const ArchivedListCase& c, const DeviceSettings& archived)
{
    RecordingArchivedList list;
    ArchivedSettingsInputs inputs{archived,        c.productId,   c.language,     c.variantA,
                                  c.deviceVersion, c.subPageKind, c.archivedWords};
    FillArchivedSettingsList(inputs, list);
    return list;
}

// An archived record of the case's model and version with all settings clear.
inline DeviceSettings ArchivedRecord(const ArchivedListCase& c)
{
    DeviceSettings s;
    s.m_productId = c.productId;
    s.m_firmwareVersion.m_major = c.major;
    s.m_firmwareVersion.m_minor = c.minor;
    return s;
}

// Expected (caption, value) pairs; every row's column 1 must hold ":".
using ExpectedArchivedRows = std::vector<std::pair<std::string, std::string>>;

inline std::vector<std::string> RowsAsText(const RecordingArchivedList& list)
{
    std::vector<std::string> text;
    for (const RecordingArchivedList::Row& row : list.rows)
        text.push_back(row[0] + " " + row[1] + " " + row[2]);
    return text;
}

inline std::vector<std::string> RowsAsText(const ExpectedArchivedRows& expected)
{
    std::vector<std::string> text;
    for (const auto& [caption, value] : expected)
        text.push_back(caption + " : " + value);
    return text;
}
