// The web-browser control of a page. No document is ever loaded into it, so
// it shows what an empty browser shows: a blank white page.
#pragma once

#include "platform/ui/CWnd.h"

class CWebBrowser : public CWnd
{
protected:
    void PreSubclassWindow() override;
};
