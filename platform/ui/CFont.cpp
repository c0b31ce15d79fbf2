/*
 * Fonts are registered as GDI objects that hold a copy of the LOGFONT. CreatePointFont builds one
 * through CreateFontIndirect, and GetLogFont reads the copy back.
 */
#include "platform/ui/CFont.h"

#include "platform/ui/GdiHandles.h"

#include <cstdio>

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont)
{
    if (!logFont)
        return FALSE;
    GdiObjectData data;
    data.kind = GdiKind::Font;
    data.font = *logFont;
    return Attach(GdiRegister(std::move(data)));
}

BOOL CFont::CreatePointFont(int pointSizeTenths, LPCTSTR faceName)
{
    LOGFONT logFont;
    // Points to pixels at 96 dots per inch, rounded, as a character height.
    logFont.lfHeight = -((pointSizeTenths * 96 / 72 + 5) / 10);
    logFont.lfWeight = FW_NORMAL;
    std::snprintf(logFont.lfFaceName, LF_FACESIZE, "%s", faceName ? faceName : "Arial");
    return CreateFontIndirect(&logFont);
}

int CFont::GetLogFont(LOGFONT* logFont) const
{
    GdiObjectData data = GdiLookup(m_hObject);
    // The result is 0 for a handle that is no font or a null pointer, and the LOGFONT size
    // otherwise.
    if (data.kind != GdiKind::Font || !logFont)
        return 0;
    *logFont = data.font;
    return static_cast<int>(sizeof(LOGFONT));
}

CFont* CFont::FromHandle(HFONT font)
{
    return static_cast<CFont*>(GdiWrapper(reinterpret_cast<HGDIOBJ>(font)));
}
