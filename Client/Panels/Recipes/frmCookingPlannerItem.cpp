/*
 * Retimes one planner line: readInputs fills a RecipeLineCalendarPage from the caller's bag, and
 * storeValues replaces the bag's content with that page's answer. OK starts disabled and is
 * enabled by a changed list, a click on the reminder box or a colour, or a box left with an
 * accepted value. The typed boxes are checked one by one as the focus leaves them, and together
 * when OK is reached.
 */
#include "frmCookingPlannerItem.h"

#include "FlatButton.h"
#include "LeaveChecks.h"
#include "OwnerDrawComboList.h"
#include "Parameters.h"
#include "RecipeLineCalendarPage.h"
#include "Variant.h"
#include "VbControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

namespace {
constexpr qint32 kItemHelpContext = 2345;
constexpr qint32 kItemWindowText = 7171;
constexpr qint32 kItemCaptionText = 11052;
constexpr qint32 kItemHeadingText = 7566;
constexpr qint32 kCalendarBack = 0xF7F7EF; // &H00EFF7F7 as red, green, blue
} // namespace

frmCookingPlannerItem::frmCookingPlannerItem(QWidget* parent)
    : RecipeItemDialog(kItemHelpContext, parent),
      m_lblTitle(makeLabel("lblTitle", 11053, QRect(8, 4, 553, 17))), m_page(nullptr),
      m_checks(new Panels::LeaveChecks(this))
{
    setObjectName(QStringLiteral("frmCookingPlannerItem"));
    VbControls::setTag(this, QString::number(kItemWindowText));
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("pbxCalendar"));
    box->setGeometry(8, 28, 557, 173);
    box->setAutoFillBackground(true);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(kCalendarBack));
    box->setPalette(colours);
    m_page = new RecipeLineCalendarPage(RecipeLineCalendarPage::Kind::PlannerItem, box);
    m_page->setGeometry(0, 0, 557, 173);
    helpButton()->setGeometry(8, 212, 77, 21);
    okButton()->setGeometry(404, 212, 77, 21);
    cancelButton()->setGeometry(488, 212, 77, 21);
    okButton()->setEnabledProperty(false);
    m_checks->skipFor(helpButton());
    m_checks->skipFor(cancelButton());
    for (QLineEdit* entry :
         {m_page->daysBox(), m_page->timeBox(), m_page->readyBox(), m_page->startBox()})
        m_checks->add(entry, [this, entry] { return boxAccepted(entry); });
    fixSize(573, 241);
}

bool frmCookingPlannerItem::boxAccepted(QLineEdit* box)
{
    // The result drives OK in both directions: a refused value also disables an OK that an earlier
    // change had enabled. Only the start box adds a beep here.
    const bool accepted = m_page->accepts(box);
    okButton()->setEnabledProperty(accepted);
    if (!accepted && box == m_page->startBox())
        QApplication::beep();
    return accepted;
}

void frmCookingPlannerItem::readInputs()
{
    ::Parameters* bag = parameters();
    // No bag, no "Item" and an "Item" that is no QObject all end as a null pointer, and the load
    // stops before the page is touched.
    QObject* item = bag ? bag->valueOr(QStringLiteral("Item")).value<QObject*>() : nullptr;
    if (!item)
        throw std::runtime_error("no line to time");
    m_page->load();
    setWindowTitle(services().text(kItemCaptionText) + QStringLiteral(" - ") +
                   Vb::CStr(item->property("Text")));
    m_lblTitle->setText(services().text(kItemHeadingText));
    okButton()->setCaption(services().text(kEditOkText));
    m_page->fill(*bag);
    attachFlatLook(m_page->startList());
    attachFlatLook(m_page->timeList());
    attachFlatLook(m_page->reminderList());
    // Filling the lists counts as no change.
    okButton()->setEnabledProperty(false);
    watchChanges();
}

void frmCookingPlannerItem::watchChanges()
{
    // currentIndexChanged also fires when code changes a list, so these connections must come
    // after the page is filled, or opening the window would already enable OK.
    const auto enableOk = [this] { okButton()->setEnabledProperty(true); };
    connect(m_page->startList(), &QComboBox::currentIndexChanged, this, enableOk);
    connect(m_page->timeList(), &QComboBox::currentIndexChanged, this, enableOk);
    connect(m_page->reminderList(), &QComboBox::currentIndexChanged, this, enableOk);
    connect(m_page->reminderBox(), &QCheckBox::clicked, this, enableOk);
    connect(m_page->colourList(), &OwnerDrawComboList::Click, this, enableOk);
}

void frmCookingPlannerItem::focusFirstControl()
{
    m_page->daysBox()->setFocus();
}

// Enter reaches OK without leaving the box, so every box is checked again here.
bool frmCookingPlannerItem::readyToConfirm()
{
    if (QLineEdit* refused = m_page->firstOutOfRange()) {
        QApplication::beep();
        refused->setFocus();
        // OK stays disabled until a box is left with an accepted value or one of the watched
        // controls changes.
        okButton()->setEnabledProperty(false);
        return false;
    }
    return true;
}

void frmCookingPlannerItem::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag");
    // Clearing drops "Item" and the old values too, so the caller finds only what the page adds
    // next.
    bag->Clear();
    m_page->addAnswer(*bag);
}
