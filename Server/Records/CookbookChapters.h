#pragma once

#include "CookbookChapter.h"
#include "RecordCollection.h"

namespace TW3Lib {

// The chapters of one cookbook, parents before their children. A path (the names from the
// top down) is listed once.
class CookbookChapters : public RecordCollection<CookbookChapter>
{
    Q_OBJECT

public:
    explicit CookbookChapters(QObject* parent = nullptr);

    int Class() const override { return twCookbookChapters; }

    // The listed chapter of the same path (compared exactly) is used again, with its deletion
    // flag cleared; otherwise a new chapter is filed under Key ("C" + a new GUID text when
    // empty, handed back). Either way it gets the name, the parent and the level below the
    // parent's. None after an error (a tree deeper than 255 levels included).
    Q_INVOKABLE TW3Lib::CookbookChapter*
    Add(const QString& Name, TW3Lib::CookbookChapter* ParentChapter, QString* Key = nullptr);
    // The first chapter whose path is exactly Path; none when there is none.
    Q_INVOKABLE TW3Lib::CookbookChapter* ItemByPath(const QString& Path);
    // Takes a chapter out of use together with all its sub-chapters, however deep: a chapter
    // never stored leaves at once, a stored one is flagged until the next save. Raises
    // KvError 5 for an index that is not listed.
    Q_INVOKABLE void Remove(const QVariant& Index);
    // Empties the list without flagging anything: the stored chapters stay in the database.
    Q_INVOKABLE void Clear();

    // Library-internal: the 1-based position of the first chapter of that path, 0 when none.
    int IndexOfPath(const QString& path);
    // Reads the chapters, then links every chapter to its parent, wherever the parent came.
    bool Load(qint32 CookbookID) override;
    // Deletes the flagged chapters with their lines and every stored chapter below them,
    // then saves in order every chapter that changed itself or in its lines.
    bool Save(qint32 CookbookID) override;

protected:
    QString loadStatement() const override;
    bool readsWholeRows() const override { return true; }
    QString keyOfLoaded(TW3Lib::ChildRecord* item) const override;
    bool yieldsWhileLoading() const override { return true; }
    QString className() const override { return QStringLiteral("CookbookChapter"); }

private:
    // The positions of `top` and of every chapter below it, found through the parent links
    // in one pass over the list.
    QList<int> positionsWithin(const CookbookChapter* top) const;
    void breakLoops();
    // The delete pass of Save: set-wise, never a statement per chapter.
    bool deleteFlagged(qint32 cookbookId);
    // The ids as a JSON array, for json_each.
    static QString idList(const QVariantList& ids);
};

} // namespace TW3Lib
