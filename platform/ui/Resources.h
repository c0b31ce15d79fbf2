// The program's resources by id: dialog templates, bitmaps (PNG bytes or runs
// of colours, see PictureRuns.h), icons (PNG bytes) and string-table texts. The resource library registers
// them at start-up; tests may register their own.
#pragma once

#include "platform/core/CString.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinGdi.h"
#include "platform/ui/WinUser.h"

#include <cstddef>

// The registries keep the pointers; the data must outlive the program's use.
void RegisterDialogTemplate(const DialogTemplate* dialogTemplate);
void RegisterBitmapResource(UINT id, const unsigned char* bytes, size_t size);
void RegisterIconResource(UINT id, const unsigned char* png, size_t size);
void RegisterStringResource(UINT id, const char* text);

const DialogTemplate* FindDialogTemplate(UINT id);
// A new bitmap handle with the resource's pixels, or null. Every handle of an
// id shows the same pixels, decoded once when first drawn or read; deleting one
// handle leaves the others as they are, and drawing on one changes only it.
HBITMAP LoadBitmapResource(UINT id);
// How many times the id's pixels were decoded so far.
int BitmapResourceDecodeCount(UINT id);
// The icon of the id, or null. Icons live as long as the program.
HICON LoadIcon(UINT id);
// FALSE and an empty text when the string table has no such id.
BOOL LoadStringResource(CString& text, UINT id);
