// What one drawing of the archive summary reads: from the main window the
// product id and the UI language, from the restore page the archived record,
// the kind of the selected sub-page, the number of revisions in its combo box
// and its title.
#pragma once

#include "model/DeviceSettings.h"
#include "model/ProductId.h"
#include "platform/core/CString.h"

struct ArchiveSummaryInputs
{
    // CUpdaterDlg::m_productId: chooses the product group (the archived
    // record's own product id is not consulted).
    ProductId productId;
    // CUpdaterDlg::m_uiLanguage, 0..12: the language of every text.
    int uiLanguage;
    // CDialogFirmwareRestore::m_archivedSettings: the settings read from the archive.
    const DeviceSettings& archivedSettings;
    // m_subPageKinds[m_subPageIndex]: a SettingSubPageKind, 0 when the page
    // knows no sub-page for the archived product.
    int subPageKind;
    // Item count of the revision combo box (CB_ERR, -1, counts as none).
    int revisionCount;
    // CDialogFirmwareRestore::GetTitleText.
    CString titleText;
};
