/*
 * Reads and checks a menu, and leaves its lines unread until Items is first called; later calls
 * return the same collection.
 */
#include "BarMenu.h"

#include "BarMenuItems.h"
#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::BarMenu, TW3Lib::BarMenu);

namespace TW3Lib {

BarMenu::BarMenu(QObject* parent) : MainRecord(parent) {}

bool BarMenu::Load(qint32 ID)
{
    return MainRecord::Load(ID) == twRecordSuccess;
}

TW3Lib::BarMenuItems* BarMenu::Items()
{
    if (!m_items) {
        auto* lines = new BarMenuItems();
        lines->Init(m_application);
        adoptChildren(lines);
        m_items = lines;
        // A menu that was never stored has no lines to read and starts with an empty collection.
        if (ID() > 0)
            m_items->Load(ID());
    }
    return m_items;
}

bool BarMenu::validate()
{
    return validateName(twErrBarMenuNoName);
}

} // namespace TW3Lib
