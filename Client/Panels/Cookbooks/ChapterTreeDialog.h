#pragma once

#include "DialogFrame.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace pnlCookbooks {

// What the chapter dialogs share: a copy of the cookbook editor's chapter tree (from the bag's
// "Parents"), the node of "Parent" chosen, and the chosen node's key handed back as "Parent".
// Nothing of the editor's tree changes while the dialog is open.
class ChapterTreeDialog : public Panels::DialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    ChapterTreeDialog(qint32 helpContext, QWidget* parent);

    bool IsCacheable() const { return false; }
    QTreeWidget* chapterTree() const { return m_tree; }
    QLabel* titleLabel() const { return m_lblTitle; }

protected:
    // Copies the tree and chooses the node named by "Parent".
    void copyTree(bool boldRoot);
    QTreeWidgetItem* chosenNode() const;
    // Whether OK may run now; the dialogs evaluate it on every change.
    virtual bool okAllowed() const = 0;
    void evaluateOk();

    QLabel* m_lblTitle;
    QLabel* m_lblChapters;
    QTreeWidget* m_tree;
};

} // namespace pnlCookbooks
