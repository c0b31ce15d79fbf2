// The application object: starts the program and runs the main window.
#pragma once

#include "platform/ui/CWinApp.h"

class CUpdaterApp : public CWinApp
{
public:
    BOOL InitInstance() override;
};

extern CUpdaterApp g_app;
