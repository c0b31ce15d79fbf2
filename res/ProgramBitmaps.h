// The program's pictures, drawn at build time and embedded as PNG bytes.
#pragma once

void RegisterProgramBitmaps();
