/*
 * Asks for a chapter's name and its parent node. readInputs fills the window from the bag,
 * okAllowed and readyToConfirm hold back a blank name, and storeValues empties that same bag to
 * write the answer into it. Adding and editing differ only in the texts shown.
 */
#include "frmAddChapter.h"

#include "ChapterNode.h"

#include <DesignedControls.h>
#include <FlatButton.h>
#include <MessageSink.h>
#include <Parameters.h>
#include <RecordMode.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>
#include <basPanels.h>

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kAddChapterHelp = 2063;
constexpr int kChapterNameLimit = 50;

} // namespace

namespace pnlCookbooks {

frmAddChapter::frmAddChapter(QWidget* parent) : ChapterTreeDialog(kAddChapterHelp, parent)
{
    setObjectName(QStringLiteral("frmAddChapter"));
    VbControls::setTag(this, QStringLiteral("9515"));
    place<QLabel>(this, "lblName", QRect(8, 44, 324, 15), 11029);
    m_txtName = place<QLineEdit>(this, "txtName", QRect(8, 62, 324, 21));
    m_txtName->setMaxLength(kChapterNameLimit);
    // OK is judged again on every keystroke, so it goes off as soon as only blanks are left.
    connect(m_txtName, &QLineEdit::textChanged, this, [this] { evaluateOk(); });
    helpButton()->setGeometry(8, 322, 77, 21);
    okButton()->setGeometry(172, 322, 77, 21);
    cancelButton()->setGeometry(255, 322, 77, 21);
    fixSize(340, 352);
}

void frmAddChapter::readInputs()
{
    ::Parameters* bag = parameters();
    if (RecordMode() == Panels::RecordAdd || RecordMode() == Panels::RecordEdit) {
        const bool adding = RecordMode() == Panels::RecordAdd;
        setWindowTitle(services().text(adding ? 9515 : 9517));
        m_lblTitle->setText(services().text(adding ? 9516 : 9518));
        okButton()->setCaption(services().text(adding ? 1029 : 1037));
    }
    // Entries count from 1, so the count is tested before the first one is read.
    if (!bag || bag->Count() == 0 || bag->Item(1).Name() != QLatin1String("Chapter"))
        throw std::runtime_error("the chapter dialog needs \"Chapter\" first");
    copyTree(false);
    // A map is read as a ChapterNode and gives its text; any other value is shown as a string.
    Platform::guardLoadStep("show the chapter's name", "the box stays empty", [&] {
        const QVariant chapter = bag->Item(1).Value();
        m_txtName->setText(chapter.typeId() == QMetaType::QVariantMap
                               ? ChapterNode::fromVariant(chapter).text
                               : Vb::CStr(chapter));
    });
    // Setting an empty name in an empty box emits no textChanged, so OK is judged here as well.
    evaluateOk();
}

void frmAddChapter::activated()
{
    m_txtName->setFocus();
    Panels::basPanels::SelectText(m_txtName);
    evaluateOk();
}

bool frmAddChapter::okAllowed() const
{
    return chosenNode() && !m_txtName->text().trimmed().isEmpty();
}

bool frmAddChapter::readyToConfirm()
{
    if (!m_txtName->text().trimmed().isEmpty())
        return true;
    services().titled(windowTitle()).tell(9575, Platform::MessageRequest::Icon::Information);
    return false;
}

void frmAddChapter::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag to answer in");
    const QString key = ChapterNodes::keyOf(chosenNode());
    bag->Clear();
    // Blanks around the name are dropped: "  Hot soups " goes back as "Hot soups".
    bag->Add(QStringLiteral("Chapter"), m_txtName->text().trimmed());
    bag->Add(QStringLiteral("Parent"), key);
}

} // namespace pnlCookbooks
