#include "CookbookChapters.h"

#include "Application.h"
#include "KvError.h"
#include "LifeGuard.h"
#include "basServer.h"

namespace TW3Lib {

namespace {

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
    if (!self.alive())
        return false;
    // A second pass, so that a parent listed after its child is found all the same.
    for (CookbookChapter* chapter : *this) {
        if (chapter->ParentChapterID() != 0 && !chapter->ParentChapter())
            chapter->linkParent(item(chapterKey(chapter->ParentChapterID())));
    }
    return loaded;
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
        if (level > 255)
            throw KvError(6, className(), QStringLiteral("Overflow"));
        const QString path =
            ParentChapter ? ParentChapter->Path() + QLatin1Char('\\') + Name : Name;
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

bool CookbookChapters::isWithin(const CookbookChapter* chapter, const CookbookChapter* ancestor)
{
    // The tree is at most 255 levels deep; the bound also ends a parent loop.
    int steps = 0;
    for (const CookbookChapter* step = chapter; step && steps <= 256;
         step = step->ParentChapter(), ++steps) {
        if (step == ancestor)
            return true;
    }
    return false;
}

void CookbookChapters::Remove(const QVariant& Index)
{
    auto* removed = static_cast<CookbookChapter*>(RecordCollectionBase::Item(Index));
    if (!removed)
        throw KvError::invalidProcedureCall(className());
    // Sub-chapters go with their chapter: left behind they would point at a parent that is
    // no longer there.
    QList<int> positions;
    for (int position = 1; position <= Count(); ++position) {
        if (isWithin(item(position), removed))
            positions.prepend(position);
    }
    for (const int position : std::as_const(positions))
        RecordCollectionBase::Remove(position);
}

void CookbookChapters::Clear()
{
    for (int position = Count(); position >= 1; --position)
        takeOut(position);
}

bool CookbookChapters::Save(qint32 CookbookID)
{
    beginSave();
    try {
        if (!Delete(true))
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
