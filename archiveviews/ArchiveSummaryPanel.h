// One drawing of the archive summary: the header every drawing writes, the
// catalogue of rows, and the speed-dial and FM radio layouts that many
// product groups share. The product groups' row tables (ArchiveSummaryRows.h)
// choose what to draw through it.
#pragma once

#include "archiveviews/ArchiveSummaryInputs.h"
#include "archiveviews/ArchiveSummaryTarget.h"

#include <array>
#include <initializer_list>

// The rows of the catalogue. ROW_NONE leaves a row unwritten, so it keeps the
// text of an earlier drawing.
enum ArchiveSummaryRow : int
{
    ROW_NONE = 0,
    ROW_VOX_PHONE,
    ROW_VOX_INTERCOM,
    ROW_EDR,                   // m_edrOff set shows Disabled
    ROW_EDR_SET_MEANS_ENABLED, // older firmware: m_edrOff set shows Enabled
    ROW_PLC,
    ROW_HQ_A2DP,
    ROW_MICROPHONE_BOOSTING,
    ROW_SIDETONE,
    ROW_ZAREROZO,
    ROW_AUDIO_BOOST,
    ROW_AUTO_GAIN_CONTROL,
    ROW_RADIO_TRANSMIT_GAIN,
    ROW_AUDIO_CHANNEL_TIMEOUT,
    ROW_RDS_AF,
};

// Rows 1..6 in order; entries left out are ROW_NONE.
using ArchiveSummaryRows = std::array<ArchiveSummaryRow, ARCHIVE_SUMMARY_ROW_COUNT>;

class ArchiveSummaryPanel
{
public:
    ArchiveSummaryPanel(ArchiveSummaryTarget& target, const ArchiveSummaryInputs& inputs);

    // Whether the main window's product id is one of ids.
    bool IsProduct(std::initializer_list<ProductId> ids) const;
    // Whether the archived firmware is older than major.minor; the release
    // type and number take no part, so 4.0rc1 counts as 4.0.
    bool IsFirmwareBelow(int major, int minor) const;
    bool IsBasicSubPage() const;
    bool IsSpeedDialSubPage() const;

    // Title, version lines and date lines; right-aligns labels 1 to 5.
    void ShowHeader();
    // Writes row k from entry k - 1 of rows; ROW_NONE entries are skipped.
    void ShowRows(const ArchiveSummaryRows& rows);
    // Rows 1 to 3: the three speed-dial numbers.
    void ShowSpeedDialRows();
    // Region in the date lines, the ten presets in rows 1 to 5 (labels
    // left-aligned), RDS AF in row 6.
    void ShowFmRadioRows();

    // The layouts most groups share: basicRows on the basic sub-page, the
    // speed-dial rows on the Speed Dial sub-page, and on every other kind the
    // FM radio rows, or nothing.
    void ShowBasicSpeedDialFmRadio(const ArchiveSummaryRows& basicRows);
    void ShowBasicSpeedDial(const ArchiveSummaryRows& basicRows);
    // Nothing on the basic sub-page, the speed-dial rows on the Speed Dial
    // sub-page and the FM radio rows on every other kind.
    void ShowSpeedDialFmRadio();

private:
    void WriteRow(int row, ArchiveSummaryRow kind);
    CString GetRowCaption(ArchiveSummaryRow kind) const;
    CString GetRowValue(ArchiveSummaryRow kind) const;
    CString GetOnOffText(bool on) const;
    CString GetVersionCaption() const;
    CString GetVersionText() const;
    CString GetArchiveDateText() const;
    CString GetRadioRegionText() const;
    CString GetPresetCellText(int preset) const;

    ArchiveSummaryTarget& m_target;
    const ArchiveSummaryInputs& m_inputs;
    const DeviceSettings& m_archived;
    const int m_language;
};
