/*
 * Shows a copy of the chapter tree and keeps the OK button in step with the chosen node. A derived
 * dialog calls copyTree() to fill the tree from the bag and supplies okAllowed(), which
 * evaluateOk() asks whenever the current node changes.
 */
#include "ChapterTreeDialog.h"

#include "ChapterNode.h"
#include "basCookbooks.h"

#include <DesignedControls.h>
#include <FlatButton.h>
#include <Parameters.h>
#include <Swallowed.h>
#include <Variant.h>

#include <QLabel>
#include <QTreeWidget>

using Panels::DesignedControls::place;

namespace pnlCookbooks {

ChapterTreeDialog::ChapterTreeDialog(qint32 helpContext, QWidget* parent)
    : Panels::DialogFrame(basCookbooks::Library(), helpContext, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 324, 32))),
      m_lblChapters(place<QLabel>(this, "lblChapters", QRect(8, 92, 324, 15), 9519)),
      m_tree(place<QTreeWidget>(this, "tvwChapters", QRect(8, 110, 324, 200)))
{
    m_lblTitle->setWordWrap(true);
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    // OK is switched off directly, since okAllowed() is pure virtual in this class and cannot be
    // asked from its constructor.
    okButton()->setEnabledProperty(false);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { evaluateOk(); });
    // A double click confirms like OK, but only when OK is allowed for the node, so it cannot get
    // round the rule of the derived dialog.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        evaluateOk();
        if (okButton()->Enabled())
            confirm();
    });
}

void ChapterTreeDialog::copyTree(bool boldRoot)
{
    ::Parameters* bag = parameters();
    if (!bag)
        return;
    ChapterNodes::rebuild(*m_tree, bag->valueOr(QStringLiteral("Parents")).toList());
    if (QTreeWidgetItem* root = ChapterNodes::find(*m_tree, ChapterNodes::kRootKey);
        root && boldRoot) {
        QFont bold = root->font(0);
        bold.setBold(true);
        root->setFont(0, bold);
    }
    Platform::guardLoadStep("choose the parent node", "no node is chosen", [&] {
        const QString parentKey = Vb::CStr(bag->valueOr(QStringLiteral("Parent")));
        // A key that no node carries leaves the choice as it is.
        if (QTreeWidgetItem* chosen = ChapterNodes::find(*m_tree, parentKey)) {
            // This raises currentItemChanged and so runs okAllowed() while the tree is still being
            // set up; whatever a derived dialog reads there must exist before it calls copyTree().
            m_tree->setCurrentItem(chosen);
            chosen->setExpanded(true);
            m_tree->scrollToItem(chosen);
        }
    });
}

QTreeWidgetItem* ChapterTreeDialog::chosenNode() const
{
    return m_tree->currentItem();
}

void ChapterTreeDialog::evaluateOk()
{
    okButton()->setEnabledProperty(okAllowed());
}

} // namespace pnlCookbooks
