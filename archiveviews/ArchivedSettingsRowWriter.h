// What a row table of the archived settings list works with: the tests on the
// model code, the firmware versions and the device variant, the view-kind
// block, the insertion of a branch's rows and the wording of their values, all
// in the UI language of the fill.
//
// A row table is a function `bool FillArchivedSettingsRows...(ArchivedSettingsRowWriter&)`
// that tests the model codes of its groups in order and returns true when one
// of them listed the model code (which ends its chain). A group then either
// adds a branch of rows for the basic-settings view:
//
//     if (!w.BasicView())
//         return true;
//     w.AddRows({
//         {g_textSidetoneCaption, w.EnabledIf(s.GetSidetone() != 0)},
//         ...
//     });
//
// or, for any other view, has BasicView hide the list.
#pragma once

#include "platform/core/CString.h"

#include <initializer_list>
#include <utility>

class ArchivedSettingsListTarget;
class DeviceSettings;
class TextArray;
struct ArchivedSettingsInputs;

// One row of a branch: a caption array and the value already worded. A row
// made with Unfilled() is inserted but keeps an empty caption and value. A row
// whose value comes from a settings word that not every archive holds names
// that word, and is left out when the archive read did not hold it.
class ArchivedSettingsRow
{
public:
    ArchivedSettingsRow(const TextArray& caption, CString value)
        : m_caption(&caption), m_value(std::move(value))
    {
    }
    ArchivedSettingsRow(const TextArray& caption, CString value, int word)
        : m_caption(&caption), m_value(std::move(value)), m_word(word)
    {
    }
    static ArchivedSettingsRow Unfilled() { return ArchivedSettingsRow(); }

    const TextArray* Caption() const { return m_caption; }
    const CString& Value() const { return m_value; }
    // The settings word the value comes from; -1 for a value every archive holds.
    int Word() const { return m_word; }

private:
    ArchivedSettingsRow() = default;

    const TextArray* m_caption = nullptr;
    CString m_value;
    int m_word = -1;
};

class ArchivedSettingsRowWriter
{
public:
    ArchivedSettingsRowWriter(const ArchivedSettingsInputs& inputs, ArchivedSettingsListTarget& list);

    // Model code and record tests
    bool IsModel(int code) const;
    bool IsModel(std::initializer_list<int> codes) const;
    const DeviceSettings& Archived() const;
    // The archived record's major.minor below major.minor (release type and number play no part).
    bool ArchivedOlderThan(int major, int minor) const;
    // The same test on the connected device's firmware version.
    bool DeviceOlderThan(int major, int minor) const;
    // The connected device's variant A is 4 (the shorter row lists).
    bool DeviceVariantAIs4() const;

    // View-kind block: true for the basic-settings view, where the branch adds
    // its rows; any other view hides the list and gives false.
    bool BasicView();
    // As BasicView, except that the speed-dial view fills the page's
    // speed-dial labels instead of hiding the list.
    bool BasicViewOrSpeedDial();

    // Inserts the branch's rows at indexes 0 upward (rows already in the list
    // move down), each with ":" in column 1, then fills caption and value of
    // each. A row whose word the archive did not hold is left out.
    void AddRows(std::initializer_list<ArchivedSettingsRow> rows);

    // Values, in the fill's UI language.
    CString Enabled() const;
    CString Disabled() const;
    CString Disable() const; // the imperative word, not Disabled
    CString EnabledIf(bool test) const;
    CString DisabledIf(bool test) const;
    // Numbers and indexes are computed from archived words that may hold any
    // int, so callers work them out as long long, which no such sum overflows.
    CString Number(long long value) const;
    // The language's entry of a one-item-per-language array.
    CString Text(const TextArray& array) const;
    // Item index of the language's items; empty when the index is outside them.
    CString Item(const TextArray& array, long long index) const;
    // The level of the three-level options: 0 Disabled; 1 Low; 2 Medium; any other High.
    CString OffOrLevel(int level) const;
    // A voice-prompt language name: codes 0..10 name their language, any other English.
    CString LanguageName(int code) const;
    // The first equalizer preset set: 1..4 Balance, Bass Boost, Mid Boost, Treble Boost; any other Off.
    CString EqualizerPreset(int preset) const;
    // The option for 0 when the value is 0, the other option for any other value.
    CString ZeroOrOther(int value, const TextArray& zeroOption, const TextArray& otherOption) const;

private:
    bool IsArchived(const ArchivedSettingsRow& row) const;

    const ArchivedSettingsInputs& m_inputs;
    ArchivedSettingsListTarget& m_list;
    int m_language;
};
