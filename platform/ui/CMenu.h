// A menu: items with command ids and texts, separators and pop-up sub-menus.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/ui/WinUser.h"

#include <functional>
#include <memory>
#include <vector>

class CWnd;

// A menu resource: rows in order; level 0 rows make the menu bar (MF_POPUP
// opens a sub-menu), level 1 rows go into the last pop-up above them.
struct MenuTemplateItem
{
    int level;
    UINT flags;
    UINT id;
    const char* text;
};

class CMenu
{
public:
    CMenu() = default;
    ~CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Builds the menu from a registered menu resource.
    BOOL LoadMenu(UINT resourceId);
    BOOL CreatePopupMenu();
    BOOL CreateMenu() { return CreatePopupMenu(); }
    BOOL DestroyMenu();
    // MF_STRING or MF_SEPARATOR, with MF_GRAYED or MF_CHECKED.
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr);
    // Appends a sub-menu that this menu then owns.
    CMenu* AppendPopup(LPCTSTR text);
    BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr);
    BOOL EnableMenuItem(UINT item, UINT enable);
    int GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const; // 0 for a separator, -1 for a sub-menu
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    UINT GetMenuState(UINT item, UINT flags) const;
    CMenu* GetSubMenu(int position) const;
    // Shows the menu at a screen point. The chosen command goes to the owner
    // as WM_COMMAND (posted), or is returned with TPM_RETURNCMD; 0 when none.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner);

private:
    struct Item
    {
        UINT flags = 0;
        UINT_PTR id = 0;
        CString text;
        std::unique_ptr<CMenu> popup;
    };
    Item* Find(UINT item, UINT flags);
    const Item* Find(UINT item, UINT flags) const;

    bool m_created = false;
    std::vector<Item> m_items;
};

void RegisterMenuTemplate(UINT id, const MenuTemplateItem* items, int count);

// Chooses from pop-up menus instead of the user: returns the command id, 0 for
// none. Null removes it.
using PopupMenuHook = std::function<UINT(CMenu& menu, POINT screenPoint)>;
void SetPopupMenuHook(PopupMenuHook hook);
