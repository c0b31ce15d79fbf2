// Every row the settings grid builder lays out, for every product, firmware
// band and device variant it knows: a click on a check box or a pick of a list
// line changes the working record so that the grid built afresh from it shows
// every row as the click left it. A row whose click stores another field than
// the one the builder shows flips back on the next build and saves a value the
// user never saw. And every such edit is noticed by the page (SAVE lights, the
// leave question asks), changes what the save sends to the simulated headset,
// and, where the recognition reads the settings back, is shown again from what
// the headset then holds. A side effect of the click on another row must not
// stand in for the row itself: every bit the clicked row reads to show its
// value, put back alone, is noticed by the change test and changes what the
// save sends. DEFAULT then SAVE leaves the headset holding every value the
// page then shows, and a click on a greyed row changes nothing. After every
// click of every value, from records whose words the save does not send hold
// values of their own, the rows built from the program's record and from what
// the headset holds once SAVE has run are the same.
#include "device/HidSettingsRead.h"
#include "grid/CCellCheckBox.h"
#include "grid/CCellComboBox.h"
#include "grid/CConfigListCtrl.h"
#include "grid/GridTypes.h"
#include "gridrows/SettingsGridBuilder.h"
#include "gridrules/GridClickRules.h"
#include "gridrules/GridPickRules.h"
#include "settings/MainPageWriter.h"
#include "settings/SettingDefaultsAdjustment.h"
#include "tests/gridrows/GridBuilderTestRig.h"
#include "tests/settings/SettingsWriterRig.h"

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The firmware versions at and just past every bound the builder and the rules
// test, and one before the first.
const FirmwareVersion kVersions[] = {
    {0, 0, 0, 0}, {1, 0, 0, 4}, {1, 0, 0, 5}, {1, 1, 0, 0}, {1, 2, 0, 0}, {1, 3, 0, 0},
    {1, 4, 0, 0}, {1, 4, 0, 3}, {1, 5, 0, 0}, {2, 0, 0, 0}, {2, 0, 2, 3}, {2, 1, 0, 0},
    {2, 1, 0, 2}, {2, 2, 0, 0}, {2, 3, 0, 0}, {2, 5, 0, 0}, {2, 6, 0, 0}, {3, 0, 0, 0},
    {3, 1, 0, 0}, {3, 3, 0, 0}, {3, 4, 0, 0}, {4, 1, 0, 0}, {4, 3, 0, 0},
};

// The device variants the builder and the rules tell apart, variant A 4 with
// a high level among them.
struct Variant
{
    int mode, variantA, variantB, level, languageSet;
};
const Variant kVariants[] = {
    {0, 0, 0, 0, 0}, {0, 4, 0, 0, 0}, {0, 0, 0, 8, 0}, {0, 4, 0, 8, 0}, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0},
    {7, 0, 0, 0, 0}, {0, 0, 5, 0, 0}, {0, 0, 6, 0, 0}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 2},
};

bool SameVersion(const FirmwareVersion& a, const FirmwareVersion& b)
{
    return a.m_major == b.m_major && a.m_minor == b.m_minor && a.m_releaseType == b.m_releaseType &&
           a.m_number == b.m_number;
}

std::string Describe(const GridBuildInputs& in)
{
    char text[128];
    std::snprintf(
        text, sizeof text, "0x%04X firmware %d.%d type %d number %d, mode %d, A %d, B %d, level %d, set %d",
        in.productId, in.firmware.m_major, in.firmware.m_minor, in.firmware.m_releaseType,
        in.firmware.m_number, in.deviceMode, in.variantA, in.variantB, in.variantLevel, in.languageSet);
    return text;
}

// The legacy on/off fields a row may read in place of a settings word.
const std::pair<const char*, int DeviceSettings::*> kLegacyFields[] = {
    {"m_voxPhone", &DeviceSettings::m_voxPhone},
    {"m_voxIntercom", &DeviceSettings::m_voxIntercom},
    {"m_edrOff", &DeviceSettings::m_edrOff},
    {"m_voicePrompt", &DeviceSettings::m_voicePrompt},
    {"m_plc", &DeviceSettings::m_plc},
    {"m_highQualityA2dp", &DeviceSettings::m_highQualityA2dp},
    {"m_micBoost", &DeviceSettings::m_micBoost},
    {"m_sidetone", &DeviceSettings::m_sidetone},
    {"m_zarerozoOff", &DeviceSettings::m_zarerozoOff},
    {"m_autoGainControlOff", &DeviceSettings::m_autoGainControlOff},
    {"m_radioTransmitGain", &DeviceSettings::m_radioTransmitGain},
    {"m_audioChannelTimeout", &DeviceSettings::m_audioChannelTimeout},
};

// Parts of the record an edit changed, each a bit of a settings word or a
// legacy field whole, named for the report.
struct RecordPart
{
    std::string name;
    int word = -1; // the settings word, or -1 for a legacy field
    unsigned mask = 0;
    int DeviceSettings::*field = nullptr;
};

std::vector<RecordPart> ChangedParts(const DeviceSettings& from, const DeviceSettings& to)
{
    std::vector<RecordPart> parts;
    for (int word = 0; word < SETTINGS_WORD_COUNT; ++word)
    {
        const unsigned changed = static_cast<unsigned>(from.m_settings[word] ^ to.m_settings[word]);
        for (int bit = 0; bit < 32; ++bit)
            if ((changed >> bit & 1u) != 0)
                parts.push_back(
                    {"word " + std::to_string(word) + " bit " + std::to_string(bit), word, 1u << bit});
    }
    for (const auto& [name, field] : kLegacyFields)
        if (from.*field != to.*field)
            parts.push_back({name, -1, 0, field});
    return parts;
}

// record with the parts as source holds them.
DeviceSettings PutBack(const DeviceSettings& record, const std::vector<RecordPart>& parts,
                       const DeviceSettings& source)
{
    DeviceSettings back = record;
    for (const RecordPart& part : parts)
    {
        if (part.field)
            back.*part.field = source.*part.field;
        else
        {
            const unsigned kept = static_cast<unsigned>(back.m_settings[part.word]) & ~part.mask;
            const unsigned put = static_cast<unsigned>(source.m_settings[part.word]) & part.mask;
            back.m_settings[part.word] = static_cast<int>(kept | put);
        }
    }
    return back;
}

std::string Names(const std::vector<RecordPart>& parts)
{
    std::string names;
    for (const RecordPart& part : parts)
        names += (names.empty() ? "" : " and ") + part.name;
    return names;
}

// The product ids for which the builder lays out rows at some firmware version.
std::vector<int> ProductsWithRows(const std::function<int(const GridBuildInputs&)>& rowCount)
{
    std::vector<int> ids;
    for (int id = 1; id <= 0xFFFF; ++id)
        for (const FirmwareVersion& version : {kVersions[0], kVersions[std::size(kVersions) - 1]})
        {
            GridBuildInputs inputs;
            inputs.productId = id;
            inputs.firmware = version;
            if (rowCount(inputs) > 0)
            {
                ids.push_back(id);
                break;
            }
        }
    return ids;
}

class GridRowsReadBackTest : public GridBuilderTest
{
protected:
    void SetUp() override
    {
        GridBuilderTest::SetUp();
        // Nothing needs painting: the rows are read from the cells.
        dialog.ShowWindow(SW_HIDE);
    }

    // A fresh record for the inputs, built into the grid.
    void Start(const GridBuildInputs& device) { StartFrom(device, FreshRecord(device)); }
    // The record as the page's device copy and working record, built into the grid.
    void StartFrom(const GridBuildInputs& device, const DeviceSettings& record)
    {
        inputs = device;
        working = record;
        unedited = record;
        BuildSettingsGrid(grid, working, inputs);
    }
    static DeviceSettings FreshRecord(const GridBuildInputs& device)
    {
        DeviceSettings record;
        record.m_productId = device.productId;
        record.m_firmwareVersion = device.firmware;
        record.m_versionExtra[VERSION_EXTRA_LANGUAGE_LIST] = device.languageSet;
        return record;
    }
    // The record with DEFAULT pressed as the page runs it, on a page entered
    // with the record from a headset that holds it.
    static DeviceSettings WithDefaults(const DeviceSettings& record)
    {
        DeviceSettings defaults, pressed = record;
        MakePageDefaults(defaults, record, record, record.m_productId);
        ApplyPageDefaults(pressed, defaults, record, record.m_productId);
        return pressed;
    }
    // What the headset holds as a page starts: nothing set, the page's
    // defaults, or the defaults with every check box the page offers clicked
    // once, top to bottom.
    enum Headset
    {
        FRESH,
        RESET,
        SWITCHED,
    };
    static constexpr const char* kHeadsetNames[] = {"fresh headset", "headset reset", "every switch clicked"};
    DeviceSettings HeadsetRecord(const GridBuildInputs& device, Headset headset)
    {
        const DeviceSettings fresh = FreshRecord(device);
        if (headset == FRESH)
            return fresh;
        if (headset == RESET)
            return WithDefaults(fresh);
        StartFrom(device, WithDefaults(fresh));
        for (int row = 0; row < grid.GetItemCount(); ++row)
            if (Enabled(row) && dynamic_cast<CCellCheckBox*>(grid.GetCell(row, 2)))
                Toggle(row);
        return working;
    }

    // What each row shows: caption, then a check box's value or a list's line.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> rows;
        for (int row = 0; row < grid.GetItemCount(); ++row)
        {
            std::string value = grid.GetItemText(row, 1).str() + " = ";
            // Each cell paints its own state.
            if (auto* combo = dynamic_cast<CCellComboBox*>(grid.GetCell(row, 2)))
                value += "line " + std::to_string(combo->GetCurSel());
            else if (auto* box = dynamic_cast<CCellCheckBox*>(grid.GetCell(row, 2)))
                value += box->IsChecked() ? "Disable" : "Enable";
            rows.push_back(value);
        }
        return rows;
    }
    // The rows in the form the set of known layouts compares.
    std::string Layout()
    {
        std::string layout;
        for (int row = 0; row < grid.GetItemCount(); ++row)
        {
            layout += grid.GetItemText(row, 1).str();
            if (auto* combo = dynamic_cast<CCellComboBox*>(grid.GetCell(row, 2)))
                for (const CString& item : combo->m_items)
                    layout += "|" + item.str();
            layout += "\n";
        }
        return layout;
    }
    bool Enabled(int row)
    {
        CCellCtrl* cell = grid.GetCell(row, 2);
        return cell && (cell->GetStyle() & CELL_STYLE_DISABLED) == 0;
    }

    // The shown rows right after the action, then after a new build; a
    // difference is added to the report.
    template <typename Action> void Check(const GridBuildInputs& device, const std::string& what, Action act)
    {
        Start(device);
        act();
        const std::vector<std::string> clicked = Shown();
        BuildSettingsGrid(grid, working, inputs);
        const std::vector<std::string> rebuilt = Shown();
        if (clicked == rebuilt)
            return;
        std::ostringstream line;
        line << Describe(device) << ", " << what << ":";
        for (size_t row = 0; row < clicked.size() && row < rebuilt.size(); ++row)
            if (clicked[row] != rebuilt[row])
                line << " row " << row << " showed \"" << clicked[row] << "\", built again \"" << rebuilt[row]
                     << "\";";
        if (clicked.size() != rebuilt.size())
            line << " " << clicked.size() << " rows became " << rebuilt.size() << ";";
        mismatches.push_back(line.str());
    }

    // Hands check the row, the name and the action of every enabled check
    // box's click and of every line of every enabled list.
    template <typename CheckEdit> void ForEveryEdit(const GridBuildInputs& device, CheckEdit check)
    {
        Start(device);
        const int rows = grid.GetItemCount();
        for (int row = 0; row < rows; ++row)
        {
            Start(device);
            if (!Enabled(row))
                continue;
            if (auto* combo = dynamic_cast<CCellComboBox*>(grid.GetCell(row, 2)))
            {
                const int lines = static_cast<int>(combo->m_items.size());
                for (int line = 0; line < lines; ++line)
                    check(row, "row " + std::to_string(row) + " line " + std::to_string(line) + " picked",
                          [&] { Pick(row, line); });
            }
            else if (dynamic_cast<CCellCheckBox*>(grid.GetCell(row, 2)))
                check(row, "row " + std::to_string(row) + " clicked", [&] { Toggle(row); });
        }
    }

    void CheckEveryRow(const GridBuildInputs& device)
    {
        ForEveryEdit(device,
                     [&](int, const std::string& what, const auto& act) { Check(device, what, act); });
        ++checkedLayouts;
    }

    // What the save of record sends from the page of the unedited record, on
    // whichever road the writer takes for the product: each request of both
    // HID interfaces and each key the chip is given. readBack is the device
    // record as the recognition reads the headset's settings back afterwards.
    struct Saved
    {
        BOOL written = FALSE;
        std::vector<std::vector<BYTE>> sent;
        DeviceSettings readBack;
    };
    Saved Save(const DeviceSettings& record)
    {
        SettingsWriterRig rig;
        const WORD id = static_cast<WORD>(inputs.productId);
        const FirmwareVersion version = inputs.firmware;
        SimulatedHidDevice& first = rig.AddHeadset(id, version);
        SimulatedHidDevice& second = rig.AddSecondInterface(id, version);
        SimulatedChip& chip = rig.AddDfuDevice(id, version, ChipVersionKey(version));
        rig.m_device.m_deviceSettings = unedited;
        rig.m_device.m_deviceSettings.m_deviceVersion01 = version;
        rig.m_device.m_deviceSettings.m_deviceVersion02 = version;
        Saved saved;
        saved.written = WriteMainPageSettings(rig.m_device, record);
        for (const SimulatedHidDevice* device : {&first, &second})
            for (const SimulatedTransfer& transfer : device->Received())
                saved.sent.push_back(transfer.bytes);
        for (const SimulatedChip::KeyWrite& write : chip.Writes())
        {
            saved.sent.push_back({static_cast<BYTE>(write.key), static_cast<BYTE>(write.key >> 8)});
            saved.sent.back().insert(saved.sent.back().end(), write.bytes.begin(), write.bytes.end());
        }
        saved.readBack = unedited;
        if (ReadsSettingsBack(id))
        {
            EXPECT_TRUE(ReadSettingsOverHid(rig.m_device.m_hidHandle, saved.readBack));
        }
        return saved;
    }
    // The chip's version key (d0 d1 d2 d3 as two words, low byte first) for
    // version; none for 0.0, which the road's fallback gives.
    static std::vector<WORD> ChipVersionKey(const FirmwareVersion& version)
    {
        const int code = version.m_major * 10 + version.m_minor;
        if (code == 0)
            return {};
        return {static_cast<WORD>(code), static_cast<WORD>(version.m_number | version.m_releaseType << 8)};
    }
    // The headsets whose recognition reads the settings block back.
    static bool ReadsSettingsBack(int productId) { return productId == 0x3142 || productId == 0x3143; }

    // The changed parts the row reads: each that, put back alone, changes what
    // the row shows in a grid built afresh. Where no single part does, the row
    // reads them together.
    std::vector<std::vector<RecordPart>> OwnParts(int row, const std::vector<RecordPart>& changed)
    {
        BuildSettingsGrid(grid, working, inputs);
        const std::string shown = Shown()[row];
        std::vector<std::vector<RecordPart>> own;
        for (const RecordPart& part : changed)
        {
            const DeviceSettings back = PutBack(working, {part}, unedited);
            BuildSettingsGrid(grid, back, inputs);
            const std::vector<std::string> rows = Shown();
            if (static_cast<int>(rows.size()) <= row || rows[row] != shown)
                own.push_back({part});
        }
        if (own.empty())
            own.push_back(changed);
        return own;
    }

    // Each part the clicked row reads, put back alone, must be seen by the
    // change test and change what the save sends.
    std::string OwnPartFaults(int row, const Saved& saved)
    {
        std::string faults;
        for (const std::vector<RecordPart>& parts : OwnParts(row, ChangedParts(unedited, working)))
        {
            const DeviceSettings back = PutBack(working, parts, unedited);
            if (!back.DiffersFrom(working, FALSE))
                faults += " the change test ignores " + Names(parts) + ", which the row shows;";
            const Saved backSave = Save(back);
            if (!backSave.written)
                faults += " the save fails with " + Names(parts) + " put back;";
            else if (backSave.sent == saved.sent)
                faults += " the save sends no " + Names(parts) + ", which the row shows;";
            ++checkedParts;
        }
        return faults;
    }

    // The edit seen by the page, sent by the save and, where the recognition
    // reads it, shown again from the headset; then each part the clicked row
    // reads, put back alone, is seen by the change test and changes what the
    // save sends, so no side effect on another row carries the edit in its
    // place. Each lapse is added to the report.
    template <typename Action>
    void CheckSave(const GridBuildInputs& device, const Saved& uneditedSave, int row, const std::string& what,
                   Action act)
    {
        Start(device);
        const std::vector<std::string> before = Shown();
        act();
        const std::vector<std::string> clicked = Shown();
        if (clicked == before)
            return; // the rules turned the edit down
        ++checkedEdits;
        std::string faults;
        if (!unedited.DiffersFrom(working, FALSE))
            faults += " SAVE stays grey and leaving asks nothing;";
        const Saved saved = Save(working);
        if (!saved.written)
            faults += " the save fails;";
        else if (saved.sent == uneditedSave.sent)
            faults += " the save sends what the unedited page sends;";
        else
        {
            if (clicked[row] != before[row])
                faults += OwnPartFaults(row, saved);
            if (ReadsSettingsBack(device.productId))
            {
                BuildSettingsGrid(grid, saved.readBack, inputs);
                if (Shown() != clicked)
                    faults += " a new recognition shows another value;";
            }
        }
        if (!faults.empty())
            lostEdits.push_back(Describe(device) + ", " + what + ":" + faults);
    }

    void CheckEverySave(const GridBuildInputs& device)
    {
        Start(device);
        const Saved uneditedSave = Save(working);
        ASSERT_TRUE(uneditedSave.written) << Describe(device);
        ForEveryEdit(device, [&](int row, const std::string& what, const auto& act)
                     { CheckSave(device, uneditedSave, row, what, act); });
        ++checkedSaveLayouts;
    }

    // The box turned over as a click on its unmarked half does, then the
    // rules of the click.
    void Toggle(int row)
    {
        auto* box = dynamic_cast<CCellCheckBox*>(grid.GetCell(row, 2));
        box->SetCheck(!box->IsChecked());
        grid.SetCellText(row, 2, box->GetText());
        ClickRules(row);
    }
    // The rules of a click on the row's value cell, as the grid runs them
    // after its own handling (which leaves a disabled cell as it was).
    void ClickRules(int row)
    {
        GridRuleInputs rules;
        rules.device = inputs;
        rules.boxParent = &dialog;
        rules.refresh = [] {};
        rules.rebuild = [this] { BuildSettingsGrid(grid, working, inputs); };
        ApplyGridClickRules(grid, working, rules, row, 2);
    }
    // The line taken as the list reports a pick, then the rules of the pick.
    void Pick(int row, int line)
    {
        auto* combo = dynamic_cast<CCellComboBox*>(grid.GetCell(row, 2));
        combo->SetCurSel(line);
        grid.SetCellText(row, 2, combo->GetText());
        HandleGridPick(grid, working, inputs, row, 2, [] {});
    }

    // Calls check once per distinct layout of every product the builder knows,
    // over every firmware band and device variant; key tells layouts apart
    // (called right after the grid was built for the inputs).
    // Calls visit for every product the builder knows, over every firmware
    // band and device variant, right after the grid was built for them.
    template <typename Visit> void ForEveryDevice(Visit visit)
    {
        const std::vector<int> products = ProductsWithRows(
            [this](const GridBuildInputs& inputs)
            {
                Start(inputs);
                return grid.GetItemCount();
            });
        ASSERT_GT(products.size(), 100u) << "the builder knows some hundred products";
        for (int id : products)
            for (const FirmwareVersion& version : kVersions)
                for (const Variant& v : kVariants)
                {
                    GridBuildInputs inputs;
                    inputs.productId = id;
                    inputs.firmware = version;
                    inputs.deviceMode = v.mode;
                    inputs.variantA = v.variantA;
                    inputs.variantB = v.variantB;
                    inputs.variantLevel = v.level;
                    inputs.languageSet = v.languageSet;
                    Start(inputs);
                    if (grid.GetItemCount() > 0)
                        visit(inputs);
                }
    }

    // Every device ForEveryDevice visits, with the number of its layout (its
    // product and rows) and of its save layout (the layout with what its save
    // sends and which words its change test compares). The walk is made once
    // per test program: building every device costs the most.
    struct WalkedDevice
    {
        GridBuildInputs inputs;
        int layout;
        int saveLayout;
    };
    const std::vector<WalkedDevice>& WalkEveryDevice()
    {
        static std::vector<WalkedDevice> walked;
        if (!walked.empty())
            return walked;
        std::map<std::string, int> layouts, saveLayouts;
        ForEveryDevice(
            [&](const GridBuildInputs& in)
            {
                const std::string layout = std::to_string(in.productId) + "\n" + Layout();
                const std::string saveLayout = layout + SaveSignature(in);
                walked.push_back(
                    {in, layouts.emplace(layout, static_cast<int>(layouts.size())).first->second,
                     saveLayouts.emplace(saveLayout, static_cast<int>(saveLayouts.size())).first->second});
            });
        return walked;
    }

    // What the unedited save sends and which settings words the change test
    // compares, both decided by product and firmware alone.
    std::string SaveSignature(const GridBuildInputs& device)
    {
        if (device.productId != signedInputs.productId ||
            !SameVersion(device.firmware, signedInputs.firmware))
        {
            signedInputs = device;
            signature.clear();
            DeviceSettings everything = working;
            for (int& word : everything.m_settings)
                word = 0xFFFF;
            for (const auto& [name, field] : kLegacyFields)
                everything.*field = 1;
            // What a save sends of the unedited record and of one where every
            // setting changed: a writer that sends only changed keys shows its
            // bands in the second.
            for (const DeviceSettings& record : {working, everything})
                for (const std::vector<BYTE>& request : Save(record).sent)
                    signature += std::string(request.begin(), request.end()) + "|";
            for (int n = 0; n < SETTINGS_WORD_COUNT; ++n)
            {
                DeviceSettings changed = unedited;
                changed.m_settings[n] ^= 1;
                signature += unedited.DiffersFrom(changed, FALSE) ? '1' : '0';
            }
        }
        return signature;
    }

    // What the headset holds once the save of record has run, as the page's
    // device copy (unedited) held it before: read back where the recognition
    // reads it, else each part of record that the save sends, the other parts
    // as the headset kept them. A part is sent when putting it back alone
    // changes what the save sends.
    DeviceSettings HeldAfterSave(const DeviceSettings& record, std::string& faults)
    {
        const Saved saved = Save(record);
        if (!saved.written)
            faults += " the save fails;";
        if (ReadsSettingsBack(inputs.productId))
            return saved.readBack;
        std::vector<RecordPart> kept;
        for (const RecordPart& part : ChangedParts(unedited, record))
            if (Save(PutBack(record, {part}, unedited)).sent == saved.sent)
                kept.push_back(part);
        return PutBack(record, kept, unedited);
    }

    // DEFAULT as the page runs it on a page entered with the headset's record,
    // then SAVE: a grid built from what the headset then holds shows every row
    // as the page showed it.
    void CheckDefaultsAreHeld(const GridBuildInputs& device, Headset headset)
    {
        StartFrom(device, HeadsetRecord(device, headset));
        working = WithDefaults(unedited);
        BuildSettingsGrid(grid, working, inputs);
        const std::vector<std::string> shown = Shown();
        std::string faults;
        const DeviceSettings held = HeldAfterSave(working, faults);
        BuildSettingsGrid(grid, held, inputs);
        const std::vector<std::string> fromHeadset = Shown();
        for (size_t row = 0; row < shown.size() && row < fromHeadset.size(); ++row)
            if (shown[row] != fromHeadset[row])
                faults += " row " + std::to_string(row) + " shows \"" + shown[row] +
                          "\", the headset holds \"" + fromHeadset[row] + "\";";
        if (!faults.empty())
            unheldDefaults.push_back(Describe(device) + ", " + kHeadsetNames[headset] +
                                     ", DEFAULT then SAVE:" + faults);
        ++checkedDefaults;
    }

    // A click on each greyed value cell: the record and the rows stay as they
    // were, so SAVE stays as it was.
    void CheckGreyedRowsTakeNoClick(const GridBuildInputs& device, Headset headset)
    {
        const DeviceSettings record = HeadsetRecord(device, headset);
        StartFrom(device, record);
        std::vector<int> greyed;
        for (int row = 0; row < grid.GetItemCount(); ++row)
            if (grid.GetCell(row, 2) && !Enabled(row))
                greyed.push_back(row);
        for (int row : greyed)
        {
            StartFrom(device, record);
            const std::vector<std::string> shown = Shown();
            ClickRules(row);
            std::string faults;
            if (const std::vector<RecordPart> parts = ChangedParts(record, working); !parts.empty())
                faults += " changes " + Names(parts) + ";";
            if (Shown() != shown)
                faults += " changes the rows shown;";
            if (!faults.empty())
                greyedClicks.push_back(Describe(device) + ", " + kHeadsetNames[headset] + ", greyed row " +
                                       std::to_string(row) + " clicked:" + faults);
            ++checkedGreyedClicks;
        }
    }

    // How a field of the record reaches the headset with the save at the
    // inputs' firmware: not at all, as a switch (zero or not, a feature bit),
    // or whole (its low 16 bits). Told by saves of a fresh record with the
    // field 0, 1 and 2, once per product and firmware.
    enum Carriage
    {
        NOT_SENT,
        SENT_AS_SWITCH,
        SENT_WHOLE,
    };
    Carriage CarriageOf(int field)
    {
        const std::string key =
            std::to_string(inputs.productId) + " " + std::to_string(inputs.firmware.m_major) + "." +
            std::to_string(inputs.firmware.m_minor) + "." + std::to_string(inputs.firmware.m_releaseType) +
            "." + std::to_string(inputs.firmware.m_number) + " " + std::to_string(field);
        if (auto found = carriages.find(key); found != carriages.end())
            return found->second;
        const DeviceSettings kept = unedited;
        unedited = FreshRecord(inputs);
        std::vector<std::vector<BYTE>> sent[3];
        for (int value = 0; value < 3; ++value)
        {
            DeviceSettings record = unedited;
            *FieldOf(record, field) = value;
            const Saved saved = Save(record);
            EXPECT_TRUE(saved.written) << Describe(inputs);
            sent[value] = saved.sent;
        }
        unedited = kept;
        const Carriage carriage = sent[0] == sent[1]   ? NOT_SENT
                                  : sent[1] == sent[2] ? SENT_AS_SWITCH
                                                       : SENT_WHOLE;
        return carriages.emplace(key, carriage).first->second;
    }
    // Field n: settings word n, then the legacy fields in their table's order.
    static int* FieldOf(DeviceSettings& record, int field)
    {
        if (field < SETTINGS_WORD_COUNT)
            return &record.m_settings[field];
        return &(record.*kLegacyFields[field - SETTINGS_WORD_COUNT].second);
    }
    static constexpr int kFieldCount = SETTINGS_WORD_COUNT + static_cast<int>(std::size(kLegacyFields));

    // What the headset holds once the save of after has run over a headset
    // that held before.
    DeviceSettings HeldAfter(const DeviceSettings& before, const DeviceSettings& after)
    {
        DeviceSettings held = after, from = before;
        for (int field = 0; field < kFieldCount; ++field)
        {
            const int was = *FieldOf(from, field);
            int* to = FieldOf(held, field);
            if (was == *to)
                continue;
            switch (CarriageOf(field))
            {
            case NOT_SENT:
                *to = was;
                break;
            case SENT_AS_SWITCH:
                if ((was != 0) == (*to != 0))
                    *to = was;
                break;
            case SENT_WHOLE:
                if (field < SETTINGS_WORD_COUNT && ((was ^ *to) & 0xFFFF) == 0)
                    *to = was;
                break;
            }
        }
        return held;
    }

    // Every click the grid offers, one after the other from the starting
    // record: each check box's unmarked half (toggling it) and marked half
    // (the rule runs on the unchanged value; on a greyed box only this one),
    // and every line of every list that opens. After each, the page's record
    // is what the program keeps once SAVE has run; the grid built from it and
    // the grid built from what the headset then holds must show the same rows.
    void ClickEverythingAndSave(const GridBuildInputs& device, const DeviceSettings& start, const char* name)
    {
        StartFrom(device, start);
        struct Click
        {
            int row;
            int line; // -1: the unmarked half, -2: the marked half
        };
        std::vector<Click> clicks;
        for (int row = 0; row < grid.GetItemCount(); ++row)
        {
            if (auto* combo = dynamic_cast<CCellComboBox*>(grid.GetCell(row, 2)))
            {
                if (Enabled(row))
                    for (int line = 0; line < static_cast<int>(combo->m_items.size()); ++line)
                        clicks.push_back({row, line});
            }
            else if (dynamic_cast<CCellCheckBox*>(grid.GetCell(row, 2)))
            {
                if (Enabled(row))
                    clicks.push_back({row, -1});
                clicks.push_back({row, -2});
            }
        }
        for (const Click& click : clicks)
        {
            // A rebuild may have changed the rows since the list was made.
            CCellCtrl* cell = click.row < grid.GetItemCount() ? grid.GetCell(click.row, 2) : nullptr;
            const bool list = click.line >= 0;
            if (!cell || list != (dynamic_cast<CCellComboBox*>(cell) != nullptr) ||
                (click.line != -2 && !Enabled(click.row)))
                continue;
            const DeviceSettings before = working;
            if (list)
                Pick(click.row, click.line);
            else if (click.line == -1)
                Toggle(click.row);
            else
                ClickRules(click.row);
            ++sweptClicks;
            const DeviceSettings after = working;
            const DeviceSettings held = HeldAfter(before, after);
            if (ChangedParts(held, after).empty())
                continue;
            BuildSettingsGrid(grid, after, inputs);
            const std::vector<std::string> kept = Shown();
            BuildSettingsGrid(grid, held, inputs);
            const std::vector<std::string> onHeadset = Shown();
            std::string faults;
            for (size_t row = 0; row < kept.size() && row < onHeadset.size(); ++row)
                if (kept[row] != onHeadset[row])
                    faults += " row " + std::to_string(row) + " shows \"" + kept[row] +
                              "\", the headset holds \"" + onHeadset[row] + "\";";
            if (!faults.empty())
                unheldClicks.push_back(Describe(device) + ", " + name + ", row " + std::to_string(click.row) +
                                       (list               ? " line " + std::to_string(click.line)
                                        : click.line == -1 ? " toggled"
                                                           : " clicked on its marked half") +
                                       ", then SAVE:" + faults);
            // Go on from the page's record.
            working = after;
            BuildSettingsGrid(grid, working, inputs);
        }
        ++sweptStarts;
    }

    CConfigListCtrl& grid = dialog.m_grid;
    // The record as Start built it, before any edit: the page's device copy.
    DeviceSettings unedited;
    std::vector<std::string> mismatches;
    std::vector<std::string> lostEdits;
    int checkedLayouts = 0;
    int checkedSaveLayouts = 0;
    int checkedEdits = 0;
    int checkedParts = 0;
    std::vector<std::string> unheldDefaults;
    std::vector<std::string> greyedClicks;
    int checkedDefaults = 0;
    int checkedGreyedClicks = 0;
    GridBuildInputs signedInputs;
    std::string signature;
    std::map<std::string, Carriage> carriages;
    std::vector<std::string> unheldClicks;
    int sweptClicks = 0;
    int sweptStarts = 0;
};

std::string Report(const std::vector<std::string>& lines)
{
    std::ostringstream report;
    for (const std::string& line : lines)
        report << line << "\n";
    return report.str();
}
} // namespace

TEST_F(GridRowsReadBackTest, EveryEditIsShownAgainNoticedAndSentToTheHeadset)
{
    // One walk serves every check of the program. The rules tell the same
    // bands and variants apart as the builder; the writer and the change test
    // have firmware bands of their own, so a layout is checked again where
    // what its save sends or the words its change test compares differ.
    std::set<int> layouts, saveLayouts;
    for (const WalkedDevice& device : WalkEveryDevice())
    {
        if (layouts.insert(device.layout).second)
            CheckEveryRow(device.inputs);
        if (saveLayouts.insert(device.saveLayout).second)
            CheckEverySave(device.inputs);
    }
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " rows of " << checkedLayouts
                                    << " layouts are not shown as clicked:\n"
                                    << Report(mismatches);
    EXPECT_GT(checkedEdits, 5000);
    EXPECT_GT(checkedParts, 5000) << "the bits of the clicked rows were put back one by one";
    EXPECT_TRUE(lostEdits.empty()) << lostEdits.size() << " of " << checkedEdits << " edits in "
                                   << checkedSaveLayouts << " layouts are lost:\n"
                                   << Report(lostEdits);
}

TEST_F(GridRowsReadBackTest, DefaultThenSaveShowsWhatTheHeadsetHoldsAndGreyedRowsTakeNoClick)
{
    // DEFAULT depends on the product and firmware beyond what the rows and the
    // save tell apart (the model defaults have bands of their own), so a
    // layout is checked again where the defaults it gives differ.
    std::set<std::string> layouts;
    for (const WalkedDevice& device : WalkEveryDevice())
    {
        std::string key = std::to_string(device.saveLayout) + ":";
        for (const DeviceSettings& start :
             {FreshRecord(device.inputs), WithDefaults(FreshRecord(device.inputs))})
        {
            const DeviceSettings pressed = WithDefaults(start);
            for (int word : pressed.m_settings)
                key += std::to_string(word) + ",";
            for (const auto& [name, field] : kLegacyFields)
                key += std::to_string(pressed.*field) + ",";
        }
        if (!layouts.insert(key).second)
            continue;
        for (Headset headset : {FRESH, RESET, SWITCHED})
        {
            CheckDefaultsAreHeld(device.inputs, headset);
            CheckGreyedRowsTakeNoClick(device.inputs, headset);
        }
    }
    EXPECT_GT(checkedDefaults, 1200);
    EXPECT_GT(checkedGreyedClicks, 400);
    EXPECT_TRUE(unheldDefaults.empty())
        << unheldDefaults.size() << " of " << checkedDefaults
        << " pages show after DEFAULT and SAVE what the headset does not hold:\n"
        << Report(unheldDefaults);
    EXPECT_TRUE(greyedClicks.empty())
        << greyedClicks.size() << " of " << checkedGreyedClicks << " clicks on greyed rows change the page:\n"
        << Report(greyedClicks);
}

TEST_F(GridRowsReadBackTest, NoClickLeavesARowThatDiffersFromWhatTheHeadsetHoldsAfterSave)
{
    // Every layout the save tells apart, from a fresh record, from the page's
    // defaults, from a record with every word and switch set, and from the
    // defaults with every word the save leaves out set: after every click the
    // program's record and the headset agree on every row.
    std::set<int> layouts;
    std::set<int> products;
    for (const WalkedDevice& device : WalkEveryDevice())
    {
        if (!layouts.insert(device.saveLayout).second)
            continue;
        products.insert(device.inputs.productId);
        const DeviceSettings fresh = FreshRecord(device.inputs);
        DeviceSettings everything = fresh;
        for (int field = 0; field < kFieldCount; ++field)
            *FieldOf(everything, field) = field < SETTINGS_WORD_COUNT ? 0xFFFF : 1;
        ClickEverythingAndSave(device.inputs, fresh, "fresh headset");
        ClickEverythingAndSave(device.inputs, WithDefaults(fresh), "headset reset");
        ClickEverythingAndSave(device.inputs, everything, "every word set");
        const std::vector<int> notSent = GetSettingsWordsNotWritten(device.inputs.productId, fresh);
        if (notSent.empty())
            continue;
        DeviceSettings withheld = WithDefaults(fresh);
        for (int word : notSent)
            withheld.m_settings[word] = 0xFFFF;
        ClickEverythingAndSave(device.inputs, withheld, "words not sent set");
    }
    std::printf("%zu products, %zu layouts, %d starts, %d clicks\n", products.size(), layouts.size(),
                sweptStarts, sweptClicks);
    EXPECT_GT(products.size(), 200u);
    EXPECT_GT(sweptClicks, 30000);
    EXPECT_TRUE(unheldClicks.empty()) << unheldClicks.size() << " of " << sweptClicks << " clicks in "
                                      << layouts.size() << " layouts leave rows the headset does not hold:\n"
                                      << Report(unheldClicks);
}
