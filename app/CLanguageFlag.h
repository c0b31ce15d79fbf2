// The main window's language flag: an owner-drawn button showing the flag of
// the UI language. A click opens the language dialog, and so do Return and
// Space once Tab has brought the focus to it; the focus shows as a black
// frame round the flag, in the margin the control keeps for it.
#pragma once

#include "platform/ui/CButton.h"

class CLanguageFlag : public CButton
{
public:
    // Shows the bitmap (the caller keeps it); returns the previous one.
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const { return m_bitmap; }

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

private:
    HBITMAP m_bitmap = nullptr;
};
