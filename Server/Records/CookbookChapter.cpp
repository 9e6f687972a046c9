/*
 * Keeps a chapter's link to its parent in two forms, a pointer and a stored id, and builds a
 * cached path text by walking the pointers. The lines are read on demand and count towards the
 * chapter's changed state only once they are in memory. Saving refreshes the stored id from the
 * pointer, and deleting removes the lines before the row.
 */
#include "CookbookChapter.h"

#include "Application.h"
#include "CookbookItems.h"
#include "Database.h"
#include "KvError.h"

namespace TW3Lib {

CookbookChapter::CookbookChapter(QObject* parent) : ChildRecord(parent) {}

CookbookChapter::~CookbookChapter() = default;

CookbookItems* CookbookChapter::Items()
{
    try {
        if (!m_items) {
            auto* items = new CookbookItems();
            items->Init(m_application);
            items->setParentObject(this);
            adoptChildren(items);
            m_items = items;
            // Lines added before the first save are the only ones: a later read must not
            // load their stored rows beside them.
            m_itemsLoaded = ID() <= 0;
        }
        if (!m_itemsLoaded && ID() > 0 && !loadRows(m_items, m_itemsLoaded))
            return nullptr;
        return m_items;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Items_Get"), error);
        return nullptr;
    }
}

void CookbookChapter::setParentChapter(CookbookChapter* parent)
{
    // Checked before anything is written, so a refused parent leaves the link, the column and the
    // cached path as they were.
    if (parent && !mayTakeParent(parent))
        throw KvError::invalidProcedureCall(QStringLiteral("CookbookChapter"));
    m_parentChapter = parent;
    writeColumn(column("ParentChapterID").columnName(), parent ? parent->ID() : 0);
    m_path.clear();
}

void CookbookChapter::setName(const QString& name)
{
    write(column("Name"), name);
    m_path.clear();
}

int CookbookChapter::Level() const
{
    return longValue(column("Level").columnName());
}

void CookbookChapter::setLevel(int level)
{
    store(column("Level"), level);
}

bool CookbookChapter::mayTakeParent(const CookbookChapter* parent) const
{
    int levels = 0;
    // The walk starts at the new parent itself, so a chapter offered as its own parent fails at
    // the first step. A line of 255 chapters passes; the 256th ends it.
    for (const CookbookChapter* step = parent; step; step = step->m_parentChapter) {
        if (step == this || ++levels > MostLevels)
            return false;
    }
    return true;
}

QString CookbookChapter::Path()
{
    if (!m_path.isEmpty())
        return m_path;
    // The chapters up to the first whose path is kept, walked without recursion and never
    // further than the tree is deep.
    QList<CookbookChapter*> chain;
    const CookbookChapter* known = nullptr;
    for (CookbookChapter* step = this; step && chain.size() < MostLevels;
         step = step->m_parentChapter) {
        if (!step->m_path.isEmpty()) {
            known = step;
            break;
        }
        chain.append(step);
    }
    QString path = known ? known->m_path : QString();
    int levels = known ? known->m_pathLevels : 0;
    for (auto step = chain.rbegin(); step != chain.rend(); ++step) {
        // Names are added from the top down: Soups below Starters becomes Starters\Soups with 2
        // levels. A kept path that already holds 255 names is not lengthened; the next chapter
        // starts again with its own name and a count of 1.
        if (levels == 0 || levels >= MostLevels) {
            path = (*step)->Name();
            levels = 1;
        } else {
            path += QLatin1Char('\\') + (*step)->Name();
            ++levels;
        }
        (*step)->m_path = path;
        (*step)->m_pathLevels = levels;
    }
    return m_path;
}

qint32 CookbookChapter::ParentChapterID() const
{
    return longValue(column("ParentChapterID").columnName());
}

void CookbookChapter::setParentChapterID(qint32 id)
{
    // Only the column changes here: a parent still linked by pointer puts its own id back at the
    // next Save.
    writeColumn(column("ParentChapterID").columnName(), id);
    m_path.clear();
}

bool CookbookChapter::IsChangedWithLines() const
{
    // Looks at m_items directly, since going through Items could read the lines from the database
    // just to ask whether they changed.
    return IsChanged() || (m_items && m_items->IsChanged());
}

bool CookbookChapter::Save()
{
    try {
        // A parent saved earlier in this save has its id only now.
        if (m_parentChapter)
            store(column("ParentChapterID"), m_parentChapter->ID());
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return false;
    }
    return ChildRecord::Save();
}

bool CookbookChapter::Delete()
{
    // The lines are deleted first, and when that statement fails the chapter's row is left in
    // place.
    try {
        // Lines left behind would keep counting as uses of their recipes.
        if (ID() > 0 && !database()->ExecuteSQL(
                            QStringLiteral("DELETE FROM cookbooks_items WHERE chapter_id = ?"),
                            QVariantList{ID()}))
            return false;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Delete"), error);
        return false;
    }
    return ChildRecord::Delete();
}

} // namespace TW3Lib
