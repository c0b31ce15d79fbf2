// The painted static of the main window's header (the device picture): paints
// the background its owner supplies, then its own bitmap with the colour of
// the bitmap's top-left pixel left transparent.
#pragma once

#include "platform/ui/CBitmap.h"
#include "platform/ui/CStatic.h"

class CMyStatic : public CStatic
{
public:
    CBitmap m_background;

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()
};
