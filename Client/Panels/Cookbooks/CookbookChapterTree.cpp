/*
 * Keeps the tree widget of the cookbook editor and the cookbook's chapter collection in step.
 * fill() builds the nodes from the chapters; adding, editing, removing and renaming in place then
 * change the chapter and its node together and report to the editor through markChanged() and
 * chapterChosen(). Each chapter node carries its chapter's key as a tag, and chapterOf() uses it
 * to get from node to chapter. Changes made by code run with the tree's signals blocked, so they
 * are not taken for the user's own.
 */
#include "CookbookChapterTree.h"

#include "ChapterNode.h"
#include "CookbookEditing.h"

#include <Cookbook.h>
#include <CookbookChapter.h>
#include <CookbookChapters.h>
#include <CookbookItems.h>
#include <LifeGuard.h>
#include <ListCommands.h>
#include <PanelControl.h>
#include <Parameters.h>
#include <RecordMode.h>
#include <Swallowed.h>
#include <Variant.h>
#include <basMenu.h>

#include <QApplication>
#include <QHash>
#include <QTreeWidget>

using Platform::MessageAnswer;
using Platform::MessageRequest;

namespace {

const QString kAddChapterForm = QStringLiteral("FormAddChapter");
constexpr qint32 kDuplicateChapterText = 9513;
constexpr qint32 kUnnamedCookbookText = 9514;
constexpr qint32 kRemoveAllChaptersQuestion = 9548;
constexpr qint32 kRemoveChapterQuestion = 9546;
constexpr qint32 kRemoveChapterItemsNote = 9547;

// Drops the spaces, so "Main Dishes" becomes "MainDishes" and a new chapter typed as "MainDishes"
// counts as the same one.
QString chapterNodeKey(const QString& name)
{
    return QString(name).remove(QLatin1Char(' '));
}

} // namespace

// The tree is the QObject parent, so this object goes when the tree does. The editor is held by
// reference and must outlive it.
CookbookChapterTree::CookbookChapterTree(CookbookEditing& editing, QTreeWidget* tree)
    : QObject(tree), m_editing(editing), m_tree(tree)
{
    // Without this policy the tree would not emit customContextMenuRequested.
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { nodeChosen(node); });
    // itemChanged comes for every change of an item's data, not just for typed text, so code that
    // alters nodes blocks the tree's signals first.
    connect(m_tree, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* node) { renamed(node); });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] { AddEditChapter(1); });
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { showMenu(at); });
}

// The root shows the cookbook's trimmed name, or a fixed text when there is no cookbook or its
// name is blank.
QString CookbookChapterTree::rootText() const
{
    TW3Lib::Cookbook* book = m_editing.cookbook();
    const QString name = book ? book->Name().trimmed() : QString();
    return name.isEmpty() ? m_editing.panel().services().text(kUnnamedCookbookText) : name;
}

// Key and tag go into the roles that ChapterNodes::keyOf() and tagOf() read. They can differ: a
// loaded chapter has its own key in both, while a newly added one has a key made from its name.
QTreeWidgetItem* CookbookChapterTree::addNode(QTreeWidgetItem* parent, const QString& key,
                                              const QString& text, const QString& tag)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    node->setText(0, text);
    node->setData(0, Qt::UserRole, key);
    node->setData(0, Qt::UserRole + 1, tag);
    // Just nodes with a parent can be renamed in place; the root shows the cookbook's name and
    // stays fixed.
    if (parent)
        node->setFlags(node->flags() | Qt::ItemIsEditable);
    return node;
}

// Loaded chapters come parents first, so each finds its parent's node already there.
void CookbookChapterTree::fill()
{
    // Clearing, filling and choosing the root would otherwise raise nodeChosen() and renamed() for
    // half-built nodes. As the editor hears nothing of the new choice, RemoveChapter() tells it
    // separately after calling this.
    const QSignalBlocker quiet(m_tree);
    m_filling = true;
    m_tree->clear();
    QTreeWidgetItem* root = addNode(nullptr, ChapterNodes::kRootKey, rootText(), QString());
    QFont bold = root->font(0);
    bold.setBold(true);
    root->setFont(0, bold);
    TW3Lib::Cookbook* book = m_editing.cookbook();
    TW3Lib::CookbookChapters* chapters = book ? book->Chapters() : nullptr;
    if (chapters)
        addChapterNodes(*chapters, root);
    m_tree->expandAll();
    m_tree->setCurrentItem(root);
    m_filling = false;
}

// Each chapter below its parent's node, in list order among its siblings, wherever the parent
// comes in the list (a damaged file lists children before their parents).
void CookbookChapterTree::addChapterNodes(TW3Lib::CookbookChapters& chapters, QTreeWidgetItem* root)
{
    // Groups the chapters by parent first, with the top ones under the null key, so that their
    // order in the list does not matter.
    QHash<const TW3Lib::CookbookChapter*, QList<TW3Lib::CookbookChapter*>> children;
    for (TW3Lib::CookbookChapter* chapter : chapters) {
        if (chapter && !chapter->ToDelete())
            children[chapter->ParentChapter()].append(chapter);
    }
    QList<QPair<const TW3Lib::CookbookChapter*, QTreeWidgetItem*>> parents{{nullptr, root}};
    // The list grows while it is walked, level by level. For Cold (below Soups) listed before
    // Soups, the null entry adds Soups, and the Soups entry then adds Cold. A chapter whose parent
    // is marked for deletion is never reached and gets no node.
    for (qsizetype next = 0; next < parents.size(); ++next) {
        // Taken as a copy, because the appends below may move the list's storage.
        const auto [parent, node] = parents.at(next);
        for (TW3Lib::CookbookChapter* chapter : children.value(parent))
            parents.append(
                {chapter, addNode(node, chapter->Key(), chapter->Name(), chapter->Key())});
    }
}

// Searches by tag and not by node key, since the key of a newly added node comes from its name and
// need not be the chapter's.
QTreeWidgetItem* CookbookChapterTree::nodeOfChapter(const TW3Lib::CookbookChapter* chapter) const
{
    if (!chapter)
        return nullptr;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if (ChapterNodes::tagOf(*it) == chapter->Key())
            return *it;
    }
    return nullptr;
}

// Gives null for the root, for no node and without a cookbook; callers read null as "no chapter",
// or as the top level when it stands for a parent.
TW3Lib::CookbookChapter* CookbookChapterTree::chapterOf(const QTreeWidgetItem* node) const
{
    TW3Lib::Cookbook* book = m_editing.cookbook();
    TW3Lib::CookbookChapters* chapters = book ? book->Chapters() : nullptr;
    if (!node || !chapters || ChapterNodes::keyOf(node) == ChapterNodes::kRootKey)
        return nullptr;
    const QString tag = ChapterNodes::tagOf(node);
    // The tag names the chapter; the node key serves only when a node has no tag.
    return chapters->item(tag.isEmpty() ? ChapterNodes::keyOf(node) : tag);
}

TW3Lib::CookbookChapter* CookbookChapterTree::currentChapter() const
{
    return chapterOf(m_tree->currentItem());
}

QString CookbookChapterTree::currentKey() const
{
    return ChapterNodes::keyOf(m_tree->currentItem());
}

bool CookbookChapterTree::hasChapters() const
{
    const QTreeWidgetItem* root =
        m_tree->topLevelItemCount() > 0 ? m_tree->topLevelItem(0) : nullptr;
    return root && root->childCount() > 0;
}

void CookbookChapterTree::nodeChosen(QTreeWidgetItem* node)
{
    // Choosing the root passes null on, which tells the editor that no chapter is chosen.
    if (!m_filling)
        m_editing.chapterChosen(chapterOf(node));
}

// A node counts as within itself, so the check in AddEditChapter() also refuses a chapter as its
// own parent.
bool CookbookChapterTree::within(const QTreeWidgetItem* node, const QTreeWidgetItem* ancestor) const
{
    for (const QTreeWidgetItem* up = node; up; up = up->parent()) {
        if (up == ancestor)
            return true;
    }
    return false;
}

// Adds a chapter or edits the current one, depending on the mode. The bag goes out with name, tree
// and parent and comes back with the answer in "Chapter" and "Parent". Nothing in the tree or the
// cookbook changes before the form is confirmed and the answer has passed the checks.
void CookbookChapterTree::AddEditChapter(int mode)
{
    TW3Lib::Cookbook* book = m_editing.cookbook();
    TW3Lib::CookbookChapters* chapters = book ? book->Chapters() : nullptr;
    if (!chapters)
        return;
    QTreeWidgetItem* selected = m_tree->currentItem();
    const bool editing = mode == Panels::RecordEdit;
    // The root has no parent and is no chapter, so it cannot be edited.
    if (editing && (!selected || !selected->parent()))
        return;
    Panels::PanelControl& panel = m_editing.panel();
    Parameters* bag = panel.OwnParameters();
    const QString oldKey = editing ? ChapterNodes::keyOf(selected) : QString();
    bag->Clear();
    // Editing sends the chapter as a node with key and text, adding sends an empty string; what
    // comes back is read as the plain name in both cases.
    bag->Add(QStringLiteral("Chapter"),
             editing ? ChapterNode{oldKey, selected->text(0), {}, {}}.toVariant()
                     : QVariant(QString()));
    bag->Add(QStringLiteral("Parents"), ChapterNodes::collect(*m_tree));
    // Editing proposes the present parent. Adding proposes the selected node, so the new chapter
    // becomes its sub-chapter, or the root when nothing is selected.
    bag->Add(QStringLiteral("Parent"), editing    ? ChapterNodes::keyOf(selected->parent())
                                       : selected ? ChapterNodes::keyOf(selected)
                                                  : ChapterNodes::kRootKey);
    // The panel may be gone by the time the form returns. The guard is asked before the bag, the
    // tree or the editor is used again.
    const Platform::LifeGuard guard(&panel);
    const bool answered = panel.raiseForm(kAddChapterForm, mode);
    if (!guard.alive())
        return;
    if (!answered) {
        m_editing.EnableCommands();
        return;
    }
    const QString name = Vb::CStr(bag->valueOr(QStringLiteral("Chapter"))).trimmed();
    const QString parentKey = Vb::CStr(bag->valueOr(QStringLiteral("Parent")));
    if (name.isEmpty())
        return;
    if (editing && parentKey == oldKey) {
        m_editing.markChanged();
        m_editing.EnableCommands();
        return;
    }
    QTreeWidgetItem* parentNode = ChapterNodes::find(*m_tree, parentKey);
    // A parent key that no node carries falls back to the root, which makes the chapter a top one.
    if (!parentNode)
        parentNode = m_tree->topLevelItem(0);
    if (!parentNode)
        return;
    QTreeWidgetItem* node = nullptr;
    if (editing) {
        // A chapter never goes below one of its own sub-chapters, nor deeper than the tree
        // may go (a chapter of a damaged file can be that deep).
        TW3Lib::CookbookChapter* chapter = chapterOf(selected);
        TW3Lib::CookbookChapter* newParent = chapterOf(parentNode);
        if (within(parentNode, selected) ||
            (chapter && newParent && !chapter->mayTakeParent(newParent)))
            return;
        {
            // Changing the text would call renamed(), and taking out the current node would move
            // the choice and call nodeChosen(), both before the chapter itself is updated.
            const QSignalBlocker quiet(m_tree);
            selected->setText(0, name);
            if (selected->parent() != parentNode) {
                // The node must leave its old parent first, because Qt does not insert an item
                // that still belongs to another one. Its sub-chapters move along with it.
                QTreeWidgetItem* taken =
                    selected->parent()->takeChild(selected->parent()->indexOfChild(selected));
                parentNode->addChild(taken);
            }
        }
        if (chapter) {
            chapter->setName(name);
            // Under the root newParent is null, which puts the chapter at the top level. The node
            // keeps its key and tag, so chapterOf() still finds the chapter under its new name.
            chapter->setParentChapter(newParent);
        }
        node = selected;
    } else {
        const QString key = chapterNodeKey(name);
        // The root's key is reserved in any case: "Ro ot" becomes "Root" and is refused, just like
        // a key that another node already has.
        if (key.compare(ChapterNodes::kRootKey, Qt::CaseInsensitive) == 0 ||
            ChapterNodes::find(*m_tree, key)) {
            panel.services().tell(kDuplicateChapterText, MessageRequest::Icon::Information);
            return;
        }
        QString recordKey;
        TW3Lib::CookbookChapter* chapter = chapters->Add(name, chapterOf(parentNode), &recordKey);
        if (!chapter)
            return;
        const QSignalBlocker quiet(m_tree);
        // The tag takes the key the collection gave the chapter, because the node key comes from
        // the name and may not find it.
        node = addNode(parentNode, key, name, chapter->Key());
    }
    parentNode->setExpanded(true);
    m_tree->scrollToItem(node);
    // Signals are live again here. Choosing the node also matters after a move, as taking it out
    // of the tree changed the current item.
    m_tree->setCurrentItem(node);
    m_editing.markChanged();
    // Told directly as well: when the edited node stayed current, no signal comes, and the editor
    // would go on showing the old name or parent.
    m_editing.chapterChosen(chapterOf(node));
}

void CookbookChapterTree::RemoveChapter(bool all)
{
    TW3Lib::Cookbook* book = m_editing.cookbook();
    TW3Lib::CookbookChapters* chapters = book ? book->Chapters() : nullptr;
    if (!chapters)
        return;
    const Panels::PanelServices services = m_editing.panel().services();
    if (all) {
        if (services.ask(kRemoveAllChaptersQuestion, MessageRequest::Buttons::YesNo) !=
            MessageAnswer::Yes)
            return;
        // Removing a chapter takes its sub-chapters along: the top ones are enough, in any order.
        QStringList keys;
        // The keys are gathered before anything is removed, so that the collection does not change
        // while it is being walked.
        for (TW3Lib::CookbookChapter* chapter : *chapters) {
            if (chapter && !chapter->ParentChapter())
                keys.append(chapter->Key());
        }
        for (const QString& key : keys)
            chapters->Remove(key);
        // Rebuilds the tree from what is left and makes the root current.
        fill();
    } else {
        TW3Lib::CookbookChapter* chapter = currentChapter();
        if (!chapter)
            return;
        // The note about the chapter's items is added to the question only when it holds at least
        // one.
        TW3Lib::CookbookItems* items = chapter->Items();
        const QString question = items && items->Count() > 0
                                     ? services.text(kRemoveChapterQuestion) +
                                           QStringLiteral("\n\n") +
                                           services.text(kRemoveChapterItemsNote)
                                     : services.text(kRemoveChapterQuestion);
        if (services.askText(question, MessageRequest::Buttons::YesNo) != MessageAnswer::Yes)
            return;
        // The node is looked up before the removal and deleted after it, so the chapter's key is
        // read while the chapter is still there.
        QTreeWidgetItem* node = m_tree->currentItem();
        chapters->Remove(chapter->Key());
        // Deleting the current node makes the tree choose a neighbour; unblocked, the editor would
        // briefly be sent to that chapter before the root is chosen.
        const QSignalBlocker quiet(m_tree);
        // Deleting an item deletes its child items too, which matches the collection, where the
        // sub-chapters go along.
        delete node;
        m_tree->setCurrentItem(m_tree->topLevelItem(0));
    }
    m_editing.markChanged();
    // Both branches end on the root with the signals blocked, so the editor learns here that no
    // chapter is chosen.
    m_editing.chapterChosen(nullptr);
}

// A rename in place that leaves the name blank or as it was is refused.
void CookbookChapterTree::renamed(QTreeWidgetItem* node)
{
    if (m_filling || !node)
        return;
    TW3Lib::CookbookChapter* chapter = chapterOf(node);
    const QString typed = node->text(0);
    if (!chapter || typed.trimmed().isEmpty() || typed == chapter->Name()) {
        // Putting the old name back changes the item again and would call this method a second
        // time. A node without a chapter keeps its text.
        const QSignalBlocker quiet(m_tree);
        node->setText(0, chapter ? chapter->Name() : typed);
        return;
    }
    chapter->setName(typed);
    m_editing.markChanged();
}

void CookbookChapterTree::showMenu(const QPoint& at)
{
    // The menu commands act on the current node, so the one under the mouse becomes current first.
    // A click on empty space leaves the choice alone.
    if (QTreeWidgetItem* node = m_tree->itemAt(at))
        m_tree->setCurrentItem(node);
    Panels::basMenu::ShowPopupAt(m_tree, m_editing.panel().services().hostMenu(), at.x(), at.y(),
                                 QStringLiteral("popCookbookChapter"));
}

// Adding and removing are each reachable under two command names that run the same code; the
// command for all chapters is the one that passes true to RemoveChapter().
void CookbookChapterTree::declareCommands(Panels::ListCommands& commands)
{
    commands.add(QStringLiteral("popCookbookChapter_Add"), [this] { AddEditChapter(0); });
    commands.add(QStringLiteral("popCookbookAdd_Chapter"), [this] { AddEditChapter(0); });
    commands.add(QStringLiteral("popCookbookChapter_Edit"), [this] { AddEditChapter(1); });
    commands.add(QStringLiteral("popCookbookChapter_Remove"), [this] { RemoveChapter(false); });
    commands.add(QStringLiteral("popCookbookRemove_Chapter"), [this] { RemoveChapter(false); });
    commands.add(QStringLiteral("popCookbookRemoveAll_Chapter"), [this] { RemoveChapter(true); });
}
