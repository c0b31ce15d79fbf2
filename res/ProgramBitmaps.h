// The program's pictures, drawn at build time and embedded as byte tables.
#pragma once

void RegisterProgramBitmaps();
