// A menu: items with command ids and texts, separators and pop-up sub-menus.
#pragma once

#include "platform/core/CString.h"
#include "platform/ui/WinUser.h"

#include <memory>
#include <vector>

class CMenu
{
public:
    CMenu() = default;
    ~CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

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
