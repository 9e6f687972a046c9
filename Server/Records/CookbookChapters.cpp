/*
 * Turns the flat chapter rows of one cookbook into a tree held by parent pointers, and writes
 * changes back. Loading links chapters to their parents by key and then cuts loops. Save first
 * deletes the flagged chapters with what is stored below them, then writes the changed ones in
 * list order, so that a chapter can pick up the id its parent was given just before. Positions
 * count from 1, with 0 for not found.
 */
#include "CookbookChapters.h"

#include "Application.h"
#include "Database.h"
#include "KvError.h"
#include "LifeGuard.h"
#include "Namespace.h"
#include "basServer.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace TW3Lib {

namespace {

// Loading files a chapter under this text and looks up parents by the same text, so id 12 gives
// C12 on both sides.
QString chapterKey(qint32 id)
{
    return QStringLiteral("C") + QString::number(id);
}

} // namespace

CookbookChapters::CookbookChapters(QObject* parent) : RecordCollection<CookbookChapter>(parent) {}

QString CookbookChapters::loadStatement() const
{
    // Parents before their children.
    return QStringLiteral("SELECT * FROM cookbooks_chapters WHERE cookbook_id = ? ORDER BY "
                          "level, id");
}

QString CookbookChapters::keyOfLoaded(ChildRecord* item) const
{
    return chapterKey(item->ID());
}

bool CookbookChapters::Load(qint32 CookbookID)
{
    const Platform::LifeGuard self(this);
    const bool loaded = RecordCollectionBase::Load(CookbookID);
    // Reading the rows can serve the event loop, and the list may be deleted meanwhile; no member
    // may be touched after that.
    if (!self.alive())
        return false;
    // A second pass, so that a parent listed after its child is found all the same.
    for (CookbookChapter* chapter : *this) {
        if (chapter->ParentChapterID() != 0 && !chapter->ParentChapter())
            chapter->linkParent(item(chapterKey(chapter->ParentChapterID())));
    }
    breakLoops();
    return loaded;
}

// A damaged file may file chapters below themselves: each loop loses the link that closes it,
// so that its chapter shows at the top, where it can be moved again, and is stored there by
// the next save. Every chapter is walked over once, however deep the tree.
void CookbookChapters::breakLoops()
{
    enum Walk { Unseen, OnThisWalk, Done };
    QHash<const CookbookChapter*, Walk> seen;
    for (CookbookChapter* chapter : *this) {
        QList<CookbookChapter*> walked;
        CookbookChapter* step = chapter;
        for (; step && seen.value(step, Unseen) == Unseen; step = step->ParentChapter()) {
            seen.insert(step, OnThisWalk);
            walked.append(step);
        }
        // Meeting a chapter of the same walk means a loop. With A below B, B below C and C below
        // A, the walk from A lists A, B, C and arrives at A again, so C, the last one listed,
        // loses its parent.
        if (step && seen.value(step) == OnThisWalk) {
            walked.last()->linkParent(nullptr);
            // linkParent leaves the id column alone, so the column is cleared separately;
            // otherwise the stored id would close the loop again at the next load.
            walked.last()->setParentChapterID(0);
        }
        // A later walk that runs into one of these stops there without taking it for a loop.
        for (const CookbookChapter* done : std::as_const(walked))
            seen.insert(done, Done);
    }
}

int CookbookChapters::IndexOfPath(const QString& path)
{
    for (int position = 1; position <= Count(); ++position) {
        if (item(position)->Path() == path)
            return position;
    }
    return 0;
}

CookbookChapter* CookbookChapters::ItemByPath(const QString& Path)
{
    return item(IndexOfPath(Path));
}

CookbookChapter* CookbookChapters::Add(const QString& Name, CookbookChapter* ParentChapter,
                                       QString* Key)
{
    CookbookChapter* chapter = nullptr;
    bool reused = false;
    try {
        const int level = ParentChapter ? ParentChapter->Level() + 1 : 1;
        // A parent at level 254 still gets a sub-chapter at 255, but one at 255 gets none; nothing
        // has been created or changed by then.
        if (level > 255)
            throw KvError(6, className(), QStringLiteral("Overflow"));
        const QString path =
            ParentChapter ? ParentChapter->Path() + QLatin1Char('\\') + Name : Name;
        // A chapter flagged for deletion is still listed and matches here too, so adding its path
        // again brings it back instead of making a second one.
        if (const int listed = IndexOfPath(path); listed > 0) {
            chapter = item(listed);
            reused = true;
        } else {
            chapter = new CookbookChapter();
            chapter->Init(m_application);
            chapter->setParentObject(m_owner);
        }
        chapter->setName(Name);
        chapter->setParentChapter(ParentChapter);
        chapter->setLevel(level);
        chapter->setToDelete(false);
    } catch (const std::exception& error) {
        // Only a chapter made in this call is freed; a reused one still belongs to the list.
        if (chapter && !reused)
            delete chapter;
        traceError(QStringLiteral("Add"), error);
        return nullptr;
    }
    if (reused)
        return chapter;
    QString given = Key ? *Key : QString();
    if (given.isEmpty()) {
        given = QStringLiteral("C") + basServer::NewGuidText();
        if (Key)
            *Key = given;
    }
    return static_cast<CookbookChapter*>(appendNew(chapter, &given));
}

// Groups the positions by parent, then works through the result as a queue: each chapter taken
// from it appends its children at the end. The queue is read by index because it grows inside the
// loop.
QList<int> CookbookChapters::positionsWithin(const CookbookChapter* top) const
{
    QHash<const CookbookChapter*, QList<int>> children;
    for (int position = 1; position <= Count(); ++position)
        children[item(position)->ParentChapter()].append(position);
    QList<int> positions{indexOfItem(top)};
    QSet<const CookbookChapter*> reached{top};
    for (qsizetype next = 0; next < positions.size(); ++next) {
        for (const int child : children.value(item(positions.at(next)))) {
            if (!reached.contains(item(child))) {
                reached.insert(item(child));
                positions.append(child);
            }
        }
    }
    return positions;
}

void CookbookChapters::Remove(const QVariant& Index)
{
    auto* removed = static_cast<CookbookChapter*>(RecordCollectionBase::Item(Index));
    if (!removed)
        throw KvError::invalidProcedureCall(className());
    // Sub-chapters go with their chapter, however deep: left behind they would point at a
    // parent that is no longer there.
    QList<int> positions = positionsWithin(removed);
    // From the highest position down, because a chapter that leaves at once moves the later ones
    // up: taking out 2 before 5 would turn 5 into 4.
    std::sort(positions.begin(), positions.end(), std::greater<int>());
    for (const int position : std::as_const(positions))
        RecordCollectionBase::Remove(position);
}

void CookbookChapters::Clear()
{
    for (int position = Count(); position >= 1; --position)
        takeOut(position);
}

bool CookbookChapters::deleteFlagged(qint32 cookbookId)
{
    QVariantList doomed;
    QVariantList kept;
    for (CookbookChapter* chapter : *this) {
        if (chapter->ID() > 0)
            (chapter->ToDelete() ? doomed : kept).append(chapter->ID());
    }
    if (!doomed.isEmpty()) {
        // The flagged rows and every row stored below them, however deep, in one recursive
        // statement each for the lines and the chapters; chapters listed here and kept are
        // never reached, wherever the file still files them.
        const QString within = QStringLiteral(
            "WITH RECURSIVE doomed(id) AS (SELECT value FROM json_each(?) UNION SELECT "
            "c.id FROM cookbooks_chapters AS c JOIN doomed ON c.parent_chapter = doomed.id "
            "WHERE c.cookbook_id = ? AND c.id NOT IN (SELECT value FROM json_each(?))) ");
        const QVariantList values{idList(doomed), cookbookId, idList(kept)};
        if (!m_application || !m_application->Session() || !m_application->Session()->Database())
            throw KvError(91, className(),
                          QStringLiteral("Object variable or With block variable not set"));
        KvADO::Database* db = m_application->Session()->Database();
        // The lines must go first: their statement finds the sub-chapters through rows of
        // cookbooks_chapters, which the second statement deletes.
        if (!db->ExecuteSQL(within + QStringLiteral("DELETE FROM cookbooks_items WHERE chapter_id "
                                                    "IN (SELECT id FROM doomed)"),
                            values) ||
            !db->ExecuteSQL(within + QStringLiteral("DELETE FROM cookbooks_chapters WHERE id IN "
                                                    "(SELECT id FROM doomed)"),
                            values))
            return false;
    }
    // Reached only when the statements succeeded or none was needed, so after a failure the
    // flagged chapters stay listed for another save.
    for (int position = Count(); position >= 1; --position) {
        if (item(position)->ToDelete())
            takeOut(position);
    }
    return true;
}

// Ids 4 and 9 give [4,9]. An empty list gives [], from which json_each yields no rows, so an empty
// kept list excludes nothing.
QString CookbookChapters::idList(const QVariantList& ids)
{
    QStringList texts;
    texts.reserve(ids.size());
    for (const QVariant& id : ids)
        texts.append(QString::number(id.toInt()));
    return QLatin1Char('[') + texts.join(QLatin1Char(',')) + QLatin1Char(']');
}

bool CookbookChapters::Save(qint32 CookbookID)
{
    beginSave();
    try {
        if (!deleteFlagged(CookbookID))
            return false;
        for (CookbookChapter* chapter : *this) {
            if (!chapter->IsChangedWithLines())
                continue;
            chapter->setCookbookID(CookbookID);
            if (!chapter->Save())
                return false;
        }
        return true;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return false;
    }
}

} // namespace TW3Lib
