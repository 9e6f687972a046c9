#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;
class CookbookEditing;
namespace Panels {
class ListCommands;
}
namespace TW3Lib {
class CookbookChapter;
class CookbookChapters;
} // namespace TW3Lib

// The cookbook editor's chapter tree: the cookbook as the root ("ROOT"), its chapters below
// keyed "C<id>" when loaded and by their name without spaces when new; every node's tag is
// its chapter's key among the cookbook's chapters. Chapters are added and edited through
// "FormAddChapter", renamed in place (F2) and removed with their sub-chapters and items.
class CookbookChapterTree : public QObject
{
    Q_OBJECT

public:
    CookbookChapterTree(CookbookEditing& editing, QTreeWidget* tree);

    // The cookbook's chapters as the tree, the root chosen.
    void fill();
    // The chapter of the chosen node; none for the root or without a choice.
    TW3Lib::CookbookChapter* currentChapter() const;
    // The chapter of a node, by its tag (else its key).
    TW3Lib::CookbookChapter* chapterOf(const QTreeWidgetItem* node) const;
    QTreeWidgetItem* nodeOfChapter(const TW3Lib::CookbookChapter* chapter) const;
    bool hasChapters() const;
    QString currentKey() const;
    QTreeWidget* tree() const { return m_tree; }

    // Mode 0 adds a chapter below the chosen node, mode 1 edits the chosen chapter.
    void AddEditChapter(int mode);
    // The chosen chapter, or with `all` every chapter, with sub-chapters and items.
    void RemoveChapter(bool all);
    void declareCommands(Panels::ListCommands& commands);

private:
    void addChapterNodes(TW3Lib::CookbookChapters& chapters, QTreeWidgetItem* root);
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& key, const QString& text,
                             const QString& tag);
    void nodeChosen(QTreeWidgetItem* node);
    void renamed(QTreeWidgetItem* node);
    void showMenu(const QPoint& at);
    bool within(const QTreeWidgetItem* node, const QTreeWidgetItem* ancestor) const;
    QString rootText() const;

    CookbookEditing& m_editing;
    QTreeWidget* m_tree;
    bool m_filling = false;
};
