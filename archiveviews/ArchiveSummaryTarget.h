// The static controls of the FIRMWARE RESTORE page that the archive summary
// writes: the title, the version and date lines and six rows of a caption and
// a value. The page implements this over its own controls; the summary only
// sets texts and alignment styles by control id and never shows or hides one.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

constexpr int IDC_ARCHIVE_TITLE = 1012;
constexpr int IDC_ARCHIVE_VERSION_CAPTION = 1013;
constexpr int IDC_ARCHIVE_VERSION = 1014;
constexpr int IDC_ARCHIVE_DATE_CAPTION = 1015;
constexpr int IDC_ARCHIVE_DATE = 1016;
constexpr int ARCHIVE_SUMMARY_ROW_COUNT = 6;

// Row 1..6: the caption (label) static, right-aligned in the template, and the
// value static, left-aligned: 1017 and 1018 for row 1, 1019 and 1020 for row 2, ...
constexpr int ArchiveLabelControlId(int row)
{
    return 1015 + 2 * row;
}
constexpr int ArchiveValueControlId(int row)
{
    return 1016 + 2 * row;
}

class ArchiveSummaryTarget
{
public:
    virtual ~ArchiveSummaryTarget() = default;

    // Sets the text of the static control controlId.
    virtual void SetText(int controlId, const CString& text) = 0;
    // Removes the style bits remove, then adds the bits add, on the static
    // control controlId (the alignment bits SS_RIGHT and SS_CENTER; no frame change).
    virtual void ModifyStyle(int controlId, DWORD remove, DWORD add) = 0;
};
