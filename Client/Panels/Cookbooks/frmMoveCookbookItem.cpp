/*
 * Lets the user pick the chapter an item goes to. readInputs sets the texts, copies the tree and
 * judges OK, and storeValues replaces the bag's content with the chosen key. okAllowed holds the
 * one rule, that a node other than the root is chosen.
 */
#include "frmMoveCookbookItem.h"

#include "ChapterNode.h"

#include <FlatButton.h>
#include <MessageSink.h>
#include <Parameters.h>
#include <VbControls.h>

#include <QLabel>
#include <QTreeWidget>
#include <stdexcept>

namespace {

constexpr qint32 kMoveItemHelp = 2064;

} // namespace

namespace pnlCookbooks {

frmMoveCookbookItem::frmMoveCookbookItem(QWidget* parent) : ChapterTreeDialog(kMoveItemHelp, parent)
{
    setObjectName(QStringLiteral("frmMoveCookbookItem"));
    VbControls::setTag(this, QStringLiteral("9544"));
    VbControls::setTag(m_lblTitle, QStringLiteral("9545"));
    m_lblChapters->move(8, 44);
    chapterTree()->setGeometry(8, 62, 324, 248);
    helpButton()->setGeometry(8, 322, 77, 21);
    okButton()->setGeometry(172, 322, 77, 21);
    cancelButton()->setGeometry(255, 322, 77, 21);
    fixSize(340, 352);
}

void frmMoveCookbookItem::readInputs()
{
    setWindowTitle(services().text(9544));
    m_lblTitle->setText(services().text(9545));
    copyTree(true);
    evaluateOk();
}

bool frmMoveCookbookItem::okAllowed() const
{
    const QTreeWidgetItem* chosen = chosenNode();
    return chosen && ChapterNodes::keyOf(chosen) != ChapterNodes::kRootKey;
}

bool frmMoveCookbookItem::readyToConfirm()
{
    // The rule behind the OK button is asked again at the confirmation, and a refusal tells the
    // user why.
    if (okAllowed())
        return true;
    services().titled(windowTitle()).tell(9576, Platform::MessageRequest::Icon::Information);
    return false;
}

void frmMoveCookbookItem::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag to answer in");
    const QString key = ChapterNodes::keyOf(chosenNode());
    // The entries the dialog was opened with go too, so the caller finds nothing but the answer.
    bag->Clear();
    bag->Add(QStringLiteral("Parent"), key);
}

} // namespace pnlCookbooks
