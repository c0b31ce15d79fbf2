// Registers the program's resources (templates, bitmaps, icons, strings) with
// the window layer. The program calls it once at start-up; tests of windows
// that use them call it too.
#pragma once

void RegisterProgramResources();
