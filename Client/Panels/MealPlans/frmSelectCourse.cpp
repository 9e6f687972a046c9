/*
 * Runs a stored search over the lines of the meal plans and builds a tree from its rows while they
 * arrive. readInputs wires the search's events and starts it; searchStarted empties the tree, and
 * lineFound adds the nodes a row still lacks. Each node has a key made of its ids, used both to
 * find it again in m_nodes and to give the answer: storeValues splits the key of the current node.
 * A node with children cannot be confirmed.
 */
#include "frmSelectCourse.h"

#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "Variant.h"
#include "VbControls.h"
#include "basMealPlans.h"

#include <Application.h>
#include <ResultRow.h>
#include <Results.h>
#include <Search.h>
#include <twEnums.h>

#include <QTreeWidget>
#include <stdexcept>

namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr qint32 kPlanLinesStatement = 40808;

// Passing the value through a number gives equal ids the same text, which the keys rely on.
QString idText(const TW3Lib::ResultRow& row, const char* column)
{
    return QString::number(Vb::CLng(row.valueOrNull(QLatin1String(column))));
}

} // namespace

namespace pnlMealPlans {

frmSelectCourse::frmSelectCourse(QWidget* parent)
    : Panels::DialogFrame(basMealPlans::Library(), 0, parent), m_tvwPlans(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("frmSelectCourse"));
    VbControls::setTag(this, QStringLiteral("9276"));
    m_tvwPlans->setObjectName(QStringLiteral("tvwPlans"));
    m_tvwPlans->setGeometry(8, 8, 284, 310);
    m_tvwPlans->setHeaderHidden(true);
    m_tvwPlans->setColumnCount(1);
    VbControls::setTag(okButton(), QStringLiteral("5045"));
    okButton()->setGeometry(132, 326, 77, 21);
    cancelButton()->setGeometry(216, 326, 77, 21);
    okButton()->setEnabledProperty(false);
    connect(m_tvwPlans, &QTreeWidget::itemClicked, this, &frmSelectCourse::nodeClicked);
    // Covers moves with the keyboard, which send no click; the slot takes the new current item and
    // ignores the previous one.
    connect(m_tvwPlans, &QTreeWidget::currentItemChanged, this, &frmSelectCourse::nodeClicked);
    connect(m_tvwPlans, &QTreeWidget::itemDoubleClicked, this, &frmSelectCourse::nodeDoubleClicked);
    fixSize(300, 356);
}

// Defined here, where Search is a complete type: the header just declares it, and unique_ptr needs
// the full type to delete it.
frmSelectCourse::~frmSelectCourse() = default;

// Without a search the tree stays empty and only Cancel helps.
void frmSelectCourse::readInputs()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    m_search.reset(
        application->NewSearch(TW3Lib::twSearchCustom, services().text(kPlanLinesStatement), true));
    if (!m_search)
        return;
    // The signals are connected before StartSearch so that no event of the run is missed.
    connect(m_search.get(), &TW3Lib::Search::StartSearchEvent, this,
            &frmSelectCourse::searchStarted);
    connect(m_search.get(), &TW3Lib::Search::SearchProgress, this,
            [this](const QVariant&, bool*, qint32 position) { lineFound(position); });
    // Counterpart of searchStarted, which turns repainting off while rows come in.
    connect(m_search.get(), &TW3Lib::Search::EndSearch, this,
            [this] { m_tvwPlans->setUpdatesEnabled(true); });
    m_search->StartSearch(true, true);
}

void frmSelectCourse::searchStarted()
{
    m_tvwPlans->setUpdatesEnabled(false);
    m_tvwPlans->clear();
    // clear() deletes the items, so the pointers kept here must go with them.
    m_nodes.clear();
}

// A plan, meal type or course is shown once however many lines it holds; a line without a
// course adds none.
void frmSelectCourse::lineFound(qint32 position)
{
    const auto row = TW3Lib::ResultRow::at(m_search ? m_search->Results() : nullptr, position);
    if (!row)
        return;
    // A row with plan 12, meal type 3 and course 5 uses the keys "12;", "12;3;" and "12;3;5". If
    // the next row is 12, 3, 6, the first two are found and just "12;3;6" is added. The semicolons
    // keep plan 1 with meal type 23 apart from plan 12 with meal type 3.
    const QString planKey = idText(row, "mealplan_id") + QLatin1Char(';');
    QTreeWidgetItem* plan = m_nodes.value(planKey);
    if (!plan) {
        plan =
            addNode(nullptr, planKey, Vb::CStr(row.valueOrNull(QStringLiteral("mealplan_name"))));
        QFont bold = plan->font(0);
        bold.setBold(true);
        plan->setFont(0, bold);
    }
    const QString mealTypeKey = planKey + idText(row, "mealtype_id") + QLatin1Char(';');
    QTreeWidgetItem* last = m_nodes.value(mealTypeKey);
    if (!last)
        last =
            addNode(plan, mealTypeKey, Vb::CStr(row.valueOrNull(QStringLiteral("mealtype_name"))));
    const qint32 course = Vb::CLng(row.valueOrNull(QStringLiteral("course_id")));
    // Course id 0 means the line has no course; "last" then stays on the meal type.
    if (course != 0) {
        const QString courseKey = mealTypeKey + QString::number(course);
        QTreeWidgetItem* found = m_nodes.value(courseKey);
        last = found ? found
                     : addNode(last, courseKey,
                               Vb::CStr(row.valueOrNull(QStringLiteral("course_name"))));
    }
    // Positions count from 1, so the view is brought to the node of the first row and later rows
    // do not move it.
    if (position == 1)
        m_tvwPlans->scrollToItem(last); // opens its plan and meal type
}

QTreeWidgetItem* frmSelectCourse::addNode(QTreeWidgetItem* parent, const QString& key,
                                          const QString& text)
{
    // The constructor puts the item into the tree, which owns it; m_nodes merely points to it.
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tvwPlans);
    item->setText(0, text);
    item->setData(0, kKeyRole, key);
    m_nodes.insert(key, item);
    return item;
}

// Only a course (a node without children) can be chosen.
void frmSelectCourse::nodeClicked(QTreeWidgetItem* item)
{
    okButton()->setEnabledProperty(item && item->childCount() == 0);
}

void frmSelectCourse::nodeDoubleClicked(QTreeWidgetItem* item)
{
    // A double click on a node without children counts as OK. On one with children it just turns
    // OK off, while the tree opens or closes the node.
    if (item && item->childCount() == 0) {
        confirm();
        return;
    }
    okButton()->setEnabledProperty(false);
}

// A node with children, or none, clears the bag and ends as cancelled.
void frmSelectCourse::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag for the answer");
    bag->Clear();
    QTreeWidgetItem* chosen = m_tvwPlans->currentItem();
    if (!chosen || chosen->childCount() > 0)
        throw std::runtime_error("no course chosen");
    // "12;3;5" gives "12", "3" and "5". value() yields an empty text for a part that is not there
    // instead of failing.
    const QStringList ids = chosen->data(0, kKeyRole).toString().split(QLatin1Char(';'));
    bag->Add(QStringLiteral("MealPlanID"), ids.value(0));
    bag->Add(QStringLiteral("MealTypeID"), ids.value(1));
    bag->Add(QStringLiteral("CourseID"), ids.value(2));
}

} // namespace pnlMealPlans
