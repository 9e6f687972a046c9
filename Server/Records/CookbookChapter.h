#pragma once

#include "ChildRecord.h"

#include <QPointer>

namespace TW3Lib {

class CookbookItems;

namespace CookbookChapterColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"name", "Name", Variant, Silent},
    {"level", "Level", Long, Silent},
    {"parent_chapter", "ParentChapterID", Long, Silent},
};
} // namespace CookbookChapterColumns

// A chapter of a cookbook (a row of "cookbooks_chapters"): a node of the chapter tree with its
// name, its parent chapter, its level (1 at the top) and its ordered lines.
class CookbookChapter : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::CookbookItems* Items READ Items STORED false)
    Q_PROPERTY(TW3Lib::CookbookChapter* ParentChapter READ ParentChapter WRITE setParentChapter
                   STORED false)
    Q_PROPERTY(QString Name READ Name WRITE setName STORED false)
    Q_PROPERTY(int Level READ Level STORED false)
    Q_PROPERTY(QString Path READ Path STORED false)
    Q_PROPERTY(bool ToDelete READ ToDelete STORED false)
    Q_MOC_INCLUDE("CookbookItems.h")

public:
    RECORD_COLUMNS(CookbookChapterColumns::table)

    // How deep the chapter tree goes: every walk up the parents stops there.
    static constexpr int MostLevels = 255;

    explicit CookbookChapter(QObject* parent = nullptr);
    ~CookbookChapter() override;

    int Class() const override { return twCookbookChapter; }

    // The chapter's lines, made on first read and loaded while the chapter is stored and has
    // not loaded them yet; a chapter never stored has none to load. None after an error, and
    // when the chapter was deleted while they were read (a read serves the event loop).
    TW3Lib::CookbookItems* Items();
    // The parent chapter, held without ownership: none for a top chapter and once the parent
    // is gone.
    TW3Lib::CookbookChapter* ParentChapter() const { return m_parentChapter; }
    // Stores the parent's id (0 for none) and forgets the cached path; the level stays.
    // Raises KvError 5 for the chapter itself, one of its sub-chapters or a parent more than
    // MostLevels deep: the tree would have a loop or no top.
    void setParentChapter(TW3Lib::CookbookChapter* parent);
    // Marks the chapter changed and forgets the cached path.
    void setName(const QString& name) override;
    int Level() const;
    // The names from the top chapter down, joined by "\". Computed once and kept: a change
    // of an ancestor does not reach the kept text. At most MostLevels names: a chapter deeper
    // than that (only in a damaged file) begins a path of its own.
    QString Path();

    // Library-internal.
    void setLevel(int level);
    qint32 CookbookID() const { return ParentID(); }
    void setCookbookID(qint32 id) { setParentID(id); }
    // The parent's id column; a write forgets the cached path.
    qint32 ParentChapterID() const;
    void setParentChapterID(qint32 id);
    // Links a loaded chapter to its listed parent without marking it changed.
    void linkParent(TW3Lib::CookbookChapter* parent) { m_parentChapter = parent; }
    // False when `parent` is this chapter or below it, or lies deeper than MostLevels.
    bool mayTakeParent(const TW3Lib::CookbookChapter* parent) const;
    // Changed itself, or one of its lines is.
    bool IsChangedWithLines() const;
    // The parent's id as it is now goes into the row first.
    bool Save() override;
    // The chapter's lines go with its row.
    bool Delete() override;

protected:
    QString tableName() const override { return QStringLiteral("cookbooks_chapters"); }
    QString parentColumn() const override { return QStringLiteral("cookbook_id"); }

private:
    TW3Lib::CookbookItems* m_items = nullptr;
    bool m_itemsLoaded = false;
    QPointer<TW3Lib::CookbookChapter> m_parentChapter;
    QString m_path;
    int m_pathLevels = 0; // the names in m_path
};

} // namespace TW3Lib
