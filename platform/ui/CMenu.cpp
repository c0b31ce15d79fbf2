/*
 * Keeps menus as trees of items in memory and shows them through Qt only while a pop-up is
 * tracked. LoadMenu builds a tree from a template given earlier to RegisterMenuTemplate;
 * TrackPopupMenu either asks the hook set by SetPopupMenuHook or copies the tree into a QMenu,
 * where each action carries its command id. The chosen id is returned or posted to the owner as
 * WM_COMMAND. Lookups by position stay within one menu; lookups by command id search sub-menus
 * too.
 */
#include "platform/ui/CMenu.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/WindowCore.h"

#include <QAction>
#include <QMenu>

#include <map>

namespace
{
// Holds the caller's pointer to the template rows, not a copy, so the rows must outlive every
// LoadMenu that reads them.
struct MenuResource
{
    const MenuTemplateItem* items;
    int count;
};

// Allocated once and never freed, so the map is still usable while statics are being destroyed.
std::map<UINT, MenuResource>& MenuResources()
{
    static auto* resources = new std::map<UINT, MenuResource>();
    return *resources;
}

PopupMenuHook& TheHook()
{
    static auto* hook = new PopupMenuHook();
    return *hook;
}

// Copies the menu into target item by item; sub-menus recurse into nested QMenus.
void FillQtMenu(QMenu& target, const CMenu& menu)
{
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
    {
        CString text;
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        UINT state = menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
        QString label = QString::fromUtf8(text.GetString());
        if (state & MF_SEPARATOR)
            target.addSeparator();
        else if (CMenu* sub = menu.GetSubMenu(i))
            FillQtMenu(*target.addMenu(label), *sub);
        else
        {
            QAction* action = target.addAction(label);
            // The command id travels in the action's data and is read back when the action is
            // chosen.
            action->setData(menu.GetMenuItemID(i));
            action->setEnabled(!(state & (MF_GRAYED | MF_DISABLED)));
            // Only checked items become checkable, so unchecked items show no check box.
            action->setCheckable(state & MF_CHECKED);
            action->setChecked(state & MF_CHECKED);
        }
    }
}
} // namespace

void RegisterMenuTemplate(UINT id, const MenuTemplateItem* items, int count)
{
    // Registering the same id again replaces the earlier template.
    MenuResources()[id] = {items, count};
}

void SetPopupMenuHook(PopupMenuHook hook)
{
    TheHook() = std::move(hook);
}

// Starts from an empty menu, because CreatePopupMenu clears any items already held. Rows below
// level 0 that come before any pop-up land in the top menu.
BOOL CMenu::LoadMenu(UINT resourceId)
{
    auto it = MenuResources().find(resourceId);
    if (it == MenuResources().end())
        return FALSE;
    CreatePopupMenu();
    CMenu* popup = nullptr;
    for (int i = 0; i < it->second.count; ++i)
    {
        const MenuTemplateItem& item = it->second.items[i];
        if (item.level == 0 && (item.flags & MF_POPUP))
            popup = AppendPopup(item.text);
        else if (item.level == 0 || !popup)
            AppendMenu(item.flags, item.id, item.text);
        else
            popup->AppendMenu(item.flags, item.id, item.text);
    }
    return TRUE;
}

// The hook, when set, stands in for the user and no Qt menu is shown.
BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner)
{
    UINT chosen = 0;
    if (TheHook())
        chosen = TheHook()(*this, POINT{x, y});
    else
    {
        EnsureUiApplication();
        QMenu menu;
        // The menu speaks in its owner's font, as the rest of the program does.
        if (WindowState* state = owner ? FindWindowState(owner->m_hWnd) : nullptr)
            menu.setFont(FontFromHandle(state->font));
        FillQtMenu(menu, *this);
        QAction* action = menu.exec(QPoint(x, y));
        chosen = action ? action->data().toUInt() : 0;
    }
    // With TPM_RETURNCMD nothing is posted, and 0 means no choice was made.
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    // Posted, not sent, so the command is handled after this call returns.
    if (chosen && owner)
        owner->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<int>(chosen), 0), 0);
    return TRUE;
}

BOOL CMenu::CreatePopupMenu()
{
    // Calling this again on a built menu empties it.
    m_created = true;
    m_items.clear();
    return TRUE;
}

BOOL CMenu::DestroyMenu()
{
    BOOL was = m_created;
    m_created = false;
    m_items.clear();
    return was;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, LPCTSTR text)
{
    if (!m_created)
        return FALSE;
    Item item;
    item.flags = flags;
    // Separators always get id 0, so Find by command never matches them.
    item.id = (flags & MF_SEPARATOR) ? 0 : id;
    item.text = text ? text : "";
    m_items.push_back(std::move(item));
    return TRUE;
}

// The sub-menu lives on the heap behind a unique_ptr, so the returned pointer stays valid when
// m_items grows and moves its items.
CMenu* CMenu::AppendPopup(LPCTSTR text)
{
    if (!m_created)
        return nullptr;
    Item item;
    item.flags = MF_POPUP;
    item.text = text ? text : "";
    item.popup = std::make_unique<CMenu>();
    item.popup->CreatePopupMenu();
    m_items.push_back(std::move(item));
    return m_items.back().popup.get();
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR id, LPCTSTR text)
{
    Item* item = Find(position, flags);
    if (!item)
        return FALSE;
    // MF_BYPOSITION only selects how the item is found, so it is not kept in the item's flags.
    item->flags = flags & ~MF_BYPOSITION;
    item->id = id;
    item->text = text ? text : "";
    return TRUE;
}

BOOL CMenu::EnableMenuItem(UINT position, UINT enable)
{
    Item* item = Find(position, enable);
    if (!item)
        return -1;
    UINT previous = item->flags & (MF_GRAYED | MF_DISABLED);
    item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return static_cast<BOOL>(previous);
}

int CMenu::GetMenuItemCount() const
{
    // -1 tells a menu that was never created (or was destroyed) apart from an empty one.
    return m_created ? static_cast<int>(m_items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_items.size()))
        return static_cast<UINT>(-1);
    const Item& item = m_items[static_cast<size_t>(position)];
    // Sub-menu entries report -1, since they carry no command of their own.
    return item.popup ? static_cast<UINT>(-1) : static_cast<UINT>(item.id);
}

int CMenu::GetMenuString(UINT position, CString& text, UINT flags) const
{
    const Item* item = Find(position, flags);
    text = item ? item->text : CString();
    return text.GetLength();
}

UINT CMenu::GetMenuState(UINT position, UINT flags) const
{
    const Item* item = Find(position, flags);
    return item ? item->flags : static_cast<UINT>(-1);
}

CMenu* CMenu::GetSubMenu(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_items.size()))
        return nullptr;
    return m_items[static_cast<size_t>(position)].popup.get();
}

CMenu::Item* CMenu::Find(UINT position, UINT flags)
{
    // Shares the const lookup; the result points into this menu's own items, so dropping const is
    // allowed.
    return const_cast<Item*>(static_cast<const CMenu*>(this)->Find(position, flags));
}

const CMenu::Item* CMenu::Find(UINT position, UINT flags) const
{
    // By position, only this menu's own items are counted, with no descent into sub-menus.
    if (flags & MF_BYPOSITION)
        return position < m_items.size() ? &m_items[position] : nullptr;
    // By command id, the search is depth-first in item order and the first match wins, so a
    // duplicate id deeper in the tree is never reached.
    for (const Item& item : m_items)
    {
        if (!item.popup && !(item.flags & MF_SEPARATOR) && item.id == position)
            return &item;
        if (item.popup)
            if (const Item* found = item.popup->Find(position, flags))
                return found;
    }
    return nullptr;
}
