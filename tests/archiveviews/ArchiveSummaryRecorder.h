// A stand-in for the restore page's statics: keeps the last text and the
// style bits of every control the archive summary writes, starting from the
// page template's alignment and a placeholder text, so a test can tell a row
// that a drawing left alone from one it wrote.
#pragma once

#include "archiveviews/ArchiveSummary.h"
#include "model/SettingSubPageKind.h"
#include "platform/ui/WinUser.h"
#include "text/UiLanguage.h"

#include <map>

class ArchiveSummaryRecorder : public ArchiveSummaryTarget
{
public:
    static constexpr const char* kUntouched = "(template)";

    ArchiveSummaryRecorder()
    {
        for (int id = IDC_ARCHIVE_TITLE; id <= ArchiveValueControlId(ARCHIVE_SUMMARY_ROW_COUNT); ++id)
            m_texts[id] = kUntouched;
        m_styles[IDC_ARCHIVE_TITLE] = SS_CENTER;
        m_styles[IDC_ARCHIVE_VERSION_CAPTION] = SS_RIGHT;
        m_styles[IDC_ARCHIVE_DATE_CAPTION] = SS_RIGHT;
        for (int row = 1; row <= ARCHIVE_SUMMARY_ROW_COUNT; ++row)
            m_styles[ArchiveLabelControlId(row)] = SS_RIGHT;
    }

    void SetText(int controlId, const CString& text) override { m_texts[controlId] = text; }
    void ModifyStyle(int controlId, DWORD remove, DWORD add) override
    {
        m_styles[controlId] = (m_styles[controlId] & ~remove) | add;
    }

    CString Text(int controlId) const { return m_texts.at(controlId); }
    DWORD Style(int controlId) const { return m_styles.count(controlId) ? m_styles.at(controlId) : 0; }
    CString Label(int row) const { return Text(ArchiveLabelControlId(row)); }
    CString Value(int row) const { return Text(ArchiveValueControlId(row)); }
    // "caption: value" of a row, or kUntouched when neither static was written.
    CString Row(int row) const
    {
        if (Label(row) == kUntouched && Value(row) == kUntouched)
            return kUntouched;
        return Label(row) + " " + Value(row);
    }
    DWORD LabelAlignment(int row) const { return Style(ArchiveLabelControlId(row)) & (SS_RIGHT | SS_CENTER); }

    // One drawing as the restore page makes it.
    void Draw(ProductId product, const DeviceSettings& settings, int subPageKind = SUBPAGE_BASIC,
              int language = 0, int revisionCount = 0)
    {
        ShowArchiveSummary(
            *this, {product, language, settings, subPageKind, revisionCount, "Backup Firmware Information"});
    }

private:
    std::map<int, CString> m_texts;
    std::map<int, DWORD> m_styles;
};
