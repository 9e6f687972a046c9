/*
 * Fills a help pane list from one source object, whose type name decides between copying a grid,
 * listing a recipe line's unit conversions and showing nothing. Refresh compares the new source
 * with the previous one, and the columns are rebuilt only when the type has changed or one of the
 * two is missing. A copy is made at once, while conversions arrive through the events of a search
 * that the pane owns. Choosing a conversion writes the row's hidden values back to the recipe
 * line. The source is held by a guarded pointer, so the code that uses it later checks it again.
 */
#include "GenericList.h"

#include "LibraryContext.h"
#include "VbControls.h"
#include "basCommon.h"

#include <Application.h>
#include <Component.h>
#include <Conversion.h>
#include <Helper.h>
#include <LifeGuard.h>
#include <ListStatements.h>
#include <Options.h>
#include <RecipeItem.h>
#include <ResultRow.h>
#include <Results.h>
#include <Search.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <cmath>

// HelpView creates the pane by this name from its pane table, so the two have to stay the same.
PANTRIO_COMPONENT("pnlCommon.GenericList", GenericList);

namespace {

constexpr int kLineTitleTextInList = 7521;
constexpr int kGridTitleTextInList = 7522;
constexpr int kImperialRemarkInList = 12072;
constexpr int kUSRemarkInList = 12073;
constexpr int kWordBreakInList = 16;
constexpr int kSingleLineCentredEllipsisInList = 0x8024;
constexpr int kSingleLineWordEllipsisInList = 0x40020;
constexpr int kDefaultRowHeightInList = 17;
// The lowest byte is red: FF is 255, F3 is 243 and C6 is 198.
constexpr qint32 kChosenBackInList = 0xC6F3FF;   // RGB(255, 243, 198)
constexpr qint32 kWindowBackInList = 0x80000005; // the system window colour
constexpr int kHeaderHorizontalCentreInList = 2;
constexpr int kHeaderTextInList = 3; // a header line's text is in its notes
constexpr int kTextLineInList = 4;
constexpr int kImperialSystemInList = 2;
constexpr int kUSSystemInList = 3;

} // namespace

GenericList::GenericList(QWidget* parent)
    : SidePane(basCommon::Library(), "GenericList", parent), m_grdList(new vbalGrid(this)),
      m_lblTitle(new QLabel(this))
{
    m_grdList->setObjectName(QStringLiteral("grdList"));
    m_grdList->setRowMode(true);
    m_grdList->setVerticalGridLines(false);
    // The header starts hidden, and conversionsStarted shows it, since a copied grid has a single
    // column that needs no heading.
    m_grdList->setHeader(false);
    m_grdList->setHeaderFlat(true);
    m_grdList->setHeaderHeight(18);
    m_grdList->setHeaderButtons(false);
    // The grid has no border of its own because paintEvent draws a frame around it.
    m_grdList->setBorderStyle(0);
    m_grdList->setDisableIcons(true);
    m_grdList->setDrawFocusRectangle(false);
    m_grdList->setDefaultRowHeight(kDefaultRowHeightInList);
    m_grdList->setStretchLastColumnToFit(true);
    m_grdList->setHighlightBackColor(kChosenBackInList);
    m_grdList->setHighlightForeColor(static_cast<qint32>(0x80000008));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    m_grdList->setFont(font);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    VbControls::setTag(m_lblTitle, QStringLiteral("12074"));
    m_lblTitle->setGeometry(8, 4, 217, 13);
    m_lblTitle->setVisible(false);
    // The signal also comes when the list holds a copied grid. conversionChosen then finds no
    // recipe line as the source and does nothing.
    connect(m_grdList, &vbalGrid::SelectionChange, this,
            [this](int row, int) { conversionChosen(row); });
}

GenericList::~GenericList() = default;

void GenericList::createContent()
{
    if (Resource::Helper* helper = library().ensureHelper())
        helper->TranslateForm(this);
}

QString GenericList::sourceType() const
{
    return basCommon::TypeName(m_source.data());
}

void GenericList::Refresh(QObject* Source)
{
    if (!Platform::LifeGuard(this).yield())
        return; // the pane went while the window settled
    // This must be worked out before m_source is replaced, because sourceType reads the old
    // source. Going from one recipe line to another gives false and keeps the columns; going from
    // a grid to a recipe line, or from nothing to anything, gives true.
    m_sourceChanged = !m_source || !Source || basCommon::TypeName(Source) != sourceType();
    m_source = Source;
    const bool line = sourceType() == QLatin1String("RecipeItem");
    setPaneTitle(line ? kLineTitleTextInList : kGridTitleTextInList);
    if (!m_source)
        m_grdList->Clear();
    else if (auto* grid = qobject_cast<vbalGrid*>(m_source.data()))
        copyGrid(grid);
    else if (line)
        startConversions();
    // The source type also decides the place of the grid and whether the title label shows, so the
    // layout follows each change of source.
    layOut();
    update();
}

// ---- A copy of another grid ----------------------------------------------------------------

void GenericList::showGridColumn()
{
    // Passing true is used where new columns follow; the plain Clear elsewhere keeps the columns
    // and drops the rows.
    m_grdList->Clear(true);
    m_grdList->setHeader(false);
    // Highlighting in the window colour keeps a selected line of the copy from standing out, as
    // choosing it has no effect.
    m_grdList->setHighlightBackColor(static_cast<qint32>(kWindowBackInList));
    m_grdList->AddColumn(QStringLiteral("Item"), QStringLiteral("Item"));
}

void GenericList::copyGrid(vbalGrid* source)
{
    m_grdList->setRedraw(false);
    if (m_sourceChanged)
        showGridColumn();
    else
        m_grdList->Clear();
    for (int row = 1; row <= source->Rows(); ++row) {
        // Each line is guarded by itself, so one that fails does not stop the loop, and drawing is
        // switched on again after it.
        Platform::guardLoadStep("copy a line of the grid", "the other lines are copied", [&] {
            const int added = m_grdList->AddRow();
            const int type = source->CellItemData(row, QStringLiteral("Type"));
            const QString column = type == kHeaderTextInList || type == kTextLineInList
                                       ? QStringLiteral("Notes")
                                       : QStringLiteral("Item");
            const QFont font = source->CellFont(row, column);
            m_grdList->CellDetails(added, 1, source->CellText(row, column), kWordBreakInList, -1,
                                   -1, -1, &font);
            // The text has to be in the cell before it is measured, as it wraps. A height of 17 or
            // less gives the default row of 17, while 30 gives 32, two more than the text needs.
            const int height = m_grdList->EvaluateTextHeight(added, 1);
            m_grdList->setRowHeight(
                added, height > kDefaultRowHeightInList ? height + 2 : kDefaultRowHeightInList);
        });
    }
    m_grdList->setRedraw(true);
}

// ---- A recipe line's conversions -----------------------------------------------------------

void GenericList::startConversions()
{
    auto* line = qobject_cast<TW3Lib::RecipeItem*>(m_source.data());
    TW3Lib::Application* application = library().application();
    if (!line || !application)
        return;
    TW3Lib::Conversion* unit = line->Unit();
    const qint32 measureSystem = application->Options()->MeasureSystem();
    // Replacing the search destroys the one before it, so a second recipe line does not receive
    // rows from the first one's search. A line without a unit asks for the conversions of id 0.
    m_units.reset(application->NewSearch(
        TW3Lib::twSearchCustom,
        TW3Lib::ListStatements::unitConversions(unit ? unit->ID() : 0, measureSystem), true));
    if (!m_units)
        return;
    // The three handlers are connected before the search starts, since the first of them prepares
    // the grid for the rows.
    connect(m_units.get(), &TW3Lib::Search::StartSearchEvent, this,
            &GenericList::conversionsStarted);
    connect(m_units.get(), &TW3Lib::Search::SearchProgress, this,
            [this](const QVariant&, bool*, qint32 position) { conversionFound(position); });
    connect(m_units.get(), &TW3Lib::Search::EndSearch, this,
            [this] { m_grdList->setRedraw(true); });
    m_units->StartSearch(true, true);
}

void GenericList::conversionsStarted()
{
    m_grdList->setRedraw(false);
    // After another recipe line the three columns are already there, so clearing the rows is
    // enough.
    if (!m_sourceChanged) {
        m_grdList->Clear();
        return;
    }
    m_grdList->Clear(true);
    m_grdList->setHeader(true);
    m_grdList->setHighlightBackColor(kChosenBackInList);
    // The quantity column takes a quarter of the grid as wide as it is now, so 200 gives 50.
    m_grdList->AddColumn(QStringLiteral("Quantity"), QStringLiteral("Quantity"),
                         kHeaderHorizontalCentreInList, -1, qRound(m_grdList->width() / 4.0));
    m_grdList->AddColumn(QStringLiteral("Item"), QStringLiteral("Item"));
    // This column is not shown. It carries the unrounded quantity as its text and the target
    // unit's id as its item data, and conversionChosen needs both.
    m_grdList->AddColumn(QStringLiteral("Unit"), QStringLiteral("Unit"), 0, -1, -1, false);
    m_grdList->LayoutColumns();
}

// A conversion whose quantity shows as nothing with the target's decimal places is left out.
void GenericList::conversionFound(qint32 position)
{
    auto* line = qobject_cast<TW3Lib::RecipeItem*>(m_source.data());
    TW3Lib::Application* application = library().application();
    if (!line || !application || !m_units)
        return;
    Platform::guardLoadStep("list a conversion", "the other conversions are listed", [&] {
        // The search reports only a position, and the row's values are fetched from its results. A
        // position without a row is passed over.
        const TW3Lib::ResultRow row = TW3Lib::ResultRow::at(m_units->Results(), position);
        if (!row)
            return;
        const double quantity = application->ConvertToDecimal(line->Quantity(), 2);
        // The factor turns a quantity in the line's unit into one in the target unit: 3 with a
        // factor of 0.5 gives 1.5. The plural name is taken only above 1, so exactly 1 and all
        // fractions below it use the singular.
        const double value = Vb::CDbl(row.value(QStringLiteral("factor"))) * quantity;
        QString name = Vb::CStr(
            row.valueOrNull(value > 1 ? QStringLiteral("To_Plural") : QStringLiteral("To_Name")));
        const int system = row.number(QStringLiteral("To_Measure"));
        if (system == kImperialSystemInList)
            name += QLatin1Char(' ') + services().text(kImperialRemarkInList);
        else if (system == kUSSystemInList)
            name += QLatin1Char(' ') + services().text(kUSRemarkInList);
        const QString shown = Vb::CStr(
            application->ConvertToDefault(value, row.number(QStringLiteral("To_Decimal"))));
        // The test is on the text as shown and not on the value, so a small quantity that is
        // rounded to 0 is dropped although the value itself is above zero.
        if (!(Vb::Val(shown) > 0))
            return;
        const int added = m_grdList->AddRow();
        m_grdList->CellDetails(added, QStringLiteral("Quantity"), shown,
                               kSingleLineCentredEllipsisInList);
        m_grdList->CellDetails(added, QStringLiteral("Item"), name,
                               kSingleLineCentredEllipsisInList);
        m_grdList->CellDetails(added, QStringLiteral("Unit"), value, kSingleLineWordEllipsisInList,
                               -1, -1, -1, nullptr, 0, -1, row.number(QStringLiteral("to_id")));
    });
}

// The line takes the unrounded quantity of the hidden column and the target unit.
void GenericList::conversionChosen(int row)
{
    auto* line = qobject_cast<TW3Lib::RecipeItem*>(m_source.data());
    TW3Lib::Application* application = library().application();
    // Rows count from 1, so a selection of none or of anything before the first row changes
    // nothing.
    if (!line || !application || row < 1)
        return;
    Platform::guardCommand("convert the line", "what was changed before stays", [&] {
        // The unit fetched here belongs to this block and is deleted when the block ends, after
        // the line has been given it.
        const std::unique_ptr<QObject> unit(application->GetItem(
            TW3Lib::twItemType::Conversion, m_grdList->CellItemData(row, QStringLiteral("Unit"))));
        // The quantity and the unit are set between the two StartChange calls, as they belong
        // together: 1.5 is only right with the new unit.
        line->setStartChange(true);
        line->setQuantity(m_grdList->CellText(row, QStringLiteral("Unit")));
        line->setUnit(qobject_cast<TW3Lib::Conversion*>(unit.get()));
        line->setStartChange(false);
    });
}

// ---- Layout --------------------------------------------------------------------------------

void GenericList::layOut()
{
    const QString type = sourceType();
    if (type == QLatin1String("vbalGrid") || type == QLatin1String("Nothing")) {
        m_lblTitle->setVisible(false);
        // Both layouts end 7 pixels above the bottom of the pane. At a height of 300 the grid runs
        // from 9 for 284, or from 21 for 272 when the title needs room, and both end at 293. The
        // lower limit of 0 keeps a very small pane from giving negative sizes.
        m_grdList->setGeometry(9, 9, std::max(0, width() - 18), std::max(0, height() - 16));
    } else if (type == QLatin1String("RecipeItem")) {
        m_lblTitle->setVisible(true);
        m_grdList->setGeometry(9, 21, std::max(0, width() - 18), std::max(0, height() - 28));
    }
}

void GenericList::resizeEvent(QResizeEvent* event)
{
    SidePane::resizeEvent(event);
    layOut();
}

void GenericList::paintEvent(QPaintEvent* event)
{
    SidePane::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    // An outline drawn with a one pixel pen reaches one pixel beyond the rectangle's width and
    // height, so moving only the top left corner outwards puts the frame just outside the grid on
    // all four sides.
    painter.drawRect(m_grdList->geometry().adjusted(-1, -1, 0, 0));
}
