// The summary panel of the FIRMWARE RESTORE page: the page title, the archived
// firmware version, the archive date and up to six caption and value rows of
// archived settings, chosen by the main window's product id, the archived
// firmware version and the selected sub-page. Read-only: it only writes texts
// and alignment styles into the page's statics. Runs on the UI thread.
#pragma once

#include "archiveviews/ArchiveSummaryInputs.h"
#include "archiveviews/ArchiveSummaryTarget.h"

// Writes the header, then the rows of the product group that holds
// inputs.productId. Rows a drawing does not write keep their earlier texts;
// the caller decides which rows are visible.
void ShowArchiveSummary(ArchiveSummaryTarget& target, const ArchiveSummaryInputs& inputs);

// Writes rows 1 to 3 with the archived speed-dial numbers ("Speed Dial 1:"
// and the number, or "Empty"); changes no style and no other control.
void ShowSpeedDialRows(ArchiveSummaryTarget& target, const ArchiveSummaryInputs& inputs);
