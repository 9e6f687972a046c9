/*
 * Edits the default document template of nine kinds of item in a two-column grid. readInputs
 * builds the rows from kTemplateRows and fills in the stored paths. The buttons and a double-click
 * then change only the grid's cells, and storeValues writes all nine back. The grid therefore
 * holds the pending state. Its rows count from 1 and the table's from 0, a difference bridged in
 * templateOf, setTemplate and selectedRow, so the other methods can pass table rows around.
 */
#include "frmOptionsTemplates.h"

#include "Dialogs.h"
#include "FlatButton.h"
#include "Helper.h"
#include "LibraryContext.h"
#include "Options.h"
#include "SettingsControls.h"
#include "Swallowed.h"
#include "TabControl.h"
#include "VbControls.h"
#include "basPanels.h"
#include "basSettings.h"
#include "vbalGrid.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <exception>

namespace {

const QLatin1String kTemplatesSource("frmOptionsTemplates");
constexpr int kTemplatesCaption = 14077;
constexpr int kTemplatesHelpContext = 1239;
constexpr int kTabText = 14080;
constexpr int kExplanation = 14078;
constexpr int kItemHeading = 9158;
constexpr int kTemplateHeading = 14079;
constexpr int kOpenTitle = 8142;
constexpr int kTemplatesFolder = 7; // twPathTemplates
constexpr int kTemplatesWidth = 452;
constexpr int kTemplatesHeight = 320;

// Pairs the text shown in the item column with the kind under which Options keeps the template.
struct TemplateRow
{
    int textId;
    int kind; // twItemType
};

// Recipe, bar menu, supplier, shopping list, outlet, cookbook, meal plan, technique, wine.
const QString kItemColumn = QStringLiteral("Item");
const QString kTemplateColumn = QStringLiteral("Template");
constexpr int kTemplateTextFormat = 0x8024; // single line, centred vertically, end ellipsis
constexpr qint32 kTemplatesAlternateRows = 0xF8F3F1;
constexpr qint32 kTemplatesSelectedRows = 0xC6F3FF;
// The literal is larger than the greatest qint32, 0x7FFFFFFF, so the cast spells out that the
// value becomes negative.
constexpr qint32 kTemplatesWindowText = static_cast<qint32>(0x80000008);
constexpr qint32 kTemplatesWorkspace = static_cast<qint32>(0x8000000C);

// The order here is the order on screen. Row 0, for example, shows text 4090 and stands for kind
// 3. Since each setting is found by its kind, moving an entry does not mix up stored templates.
constexpr TemplateRow kTemplateRows[frmOptionsTemplates::kRows] = {
    {4090, 3},  {4093, 1},  {4094, 5},  {4092, 4},  {5200, 13},
    {9500, 30}, {4346, 28}, {9400, 38}, {45000, 33}};

kvcmctl1::FlatButton* makeSideButton(QWidget* parent, const char* name, int textId, int top)
{
    auto* button = new kvcmctl1::FlatButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    VbControls::setTag(button, QString::number(textId));
    button->setGeometry(334, top, 90, 21);
    // Nothing is selected at first. updateButtons enables the button once the selection calls for
    // it.
    button->setEnabled(false);
    return button;
}

} // namespace

// The grid is created without a parent and belongs to no widget until layOutPage puts it on the
// page.
frmOptionsTemplates::frmOptionsTemplates(QWidget* parent)
    : CommonDialogFrame(kTemplatesHelpContext, parent), m_tabs(new TabControl(this)),
      m_grid(new vbalGrid)
{
    VbControls::setTag(this, QString::number(kTemplatesCaption));
    m_tabs->setObjectName(QStringLiteral("tabTemplates"));
    m_tabs->setGeometry(8, 8, kTemplatesWidth - 16, kTemplatesHeight - 50);
    m_page = new QWidget(this);
    m_page->setObjectName(QStringLiteral("pbxTemplates"));
    layOutPage(m_page);
    m_page->installEventFilter(this); // the page draws the frame around its grid
    m_page->hide();
    // With a single page, selecting the tab simply leads on to the grid.
    connect(m_tabs, &TabControl::TabSelected, this, [this] { m_grid->setFocus(); });
    SettingsControls::placeFrameButtons(*this, kTemplatesWidth, kTemplatesHeight);
    fixSize(kTemplatesWidth, kTemplatesHeight);
}

void frmOptionsTemplates::layOutPage(QWidget* page)
{
    auto* title = new QLabel(page);
    title->setObjectName(QStringLiteral("lblTitle"));
    VbControls::setTag(title, QString::number(kExplanation));
    title->setWordWrap(true);
    title->setGeometry(8, 6, 410, 30);
    m_grid->setParent(page);
    m_grid->setObjectName(QStringLiteral("grdTemplates"));
    m_grid->setGeometry(8, 40, 319, 192);
    m_grid->setRowMode(true);
    m_grid->setMultiSelect(true);
    m_grid->setGridLines(false);
    m_grid->setVerticalGridLines(false);
    m_grid->setHeaderFlat(true);
    m_grid->setHeaderHeight(18);
    m_grid->setHeaderButtons(false);
    m_grid->setDefaultRowHeight(17);
    m_grid->setAlternateRowBackColor(kTemplatesAlternateRows);
    m_grid->setHighlightBackColor(kTemplatesSelectedRows);
    m_grid->setHighlightForeColor(kTemplatesWindowText);
    m_grid->setSelectionOutline(true);
    m_grid->setSelectionOutlineColor(kTemplatesWorkspace);
    m_grid->setDrawFocusRectangle(false);
    m_grid->setDisableIcons(true);
    // The grid's own border is off, as eventFilter paints a frame around it on the page.
    m_grid->setBorderStyle(0);
    connect(m_grid, &vbalGrid::SelectionChange, this, &frmOptionsTemplates::updateButtons);
    // Grid rows count from 1, so anything lower is no row. The clicked row is selected before
    // addTemplate runs, because that method works on the selection and takes no row.
    connect(m_grid, &vbalGrid::DblClick, this, [this](int row, int) {
        if (row < 1)
            return;
        m_grid->setSelectedRow(row);
        addTemplate();
    });
    m_add = makeSideButton(page, "cmdTemplateAdd", 4035, 40);
    m_remove = makeSideButton(page, "cmdTemplateRemove", 1032, 68);
    m_removeAll = makeSideButton(page, "cmdTemplateRemoveAll", 1033, 96);
    connect(m_add, &kvcmctl1::FlatButton::Click, this, &frmOptionsTemplates::addTemplate);
    connect(m_remove, &kvcmctl1::FlatButton::Click, this, &frmOptionsTemplates::removeTemplate);
    connect(m_removeAll, &kvcmctl1::FlatButton::Click, this,
            &frmOptionsTemplates::removeAllTemplates);
}

// The two columns and the nine rows, once the texts can be read.
void frmOptionsTemplates::fillRows(Resource::Helper* helper)
{
    // Without a helper every text is empty, yet the rows are still made, so the row numbers stay
    // valid.
    const auto text = [helper](int id) { return helper ? helper->Translate(id) : QString(); };
    // Keeps the grid from repainting for each added row. It has to be switched on again at the
    // end, or the new contents would not show.
    m_grid->setRedraw(false);
    // readInputs can run more than once, so the grid is emptied first; otherwise the columns and
    // the nine rows would be added again.
    m_grid->Clear(true);
    m_grid->AddColumn(kItemColumn, text(kItemHeading), 0, -1, 100, true, true);
    m_grid->AddColumn(kTemplateColumn, text(kTemplateHeading), 0, -1, 215);
    // Rows are added in table order, which makes table row r the grid row r + 1. All later
    // conversions rest on this.
    for (const TemplateRow& row : kTemplateRows)
        m_grid->setCellText(m_grid->AddRow(), kItemColumn, text(row.textId));
    m_grid->setRedraw(true);
}

// Takes a table row from 0 to kRows - 1 and does not check it.
int frmOptionsTemplates::kindOf(int row)
{
    return kTemplateRows[row].kind;
}

QString frmOptionsTemplates::templateOf(int row) const
{
    return m_grid->CellText(row + 1, kTemplateColumn).toString();
}

void frmOptionsTemplates::setTemplate(int row, const QString& path)
{
    // One line, vertically centred, shortened with an ellipsis at the end.
    m_grid->CellDetails(row + 1, kTemplateColumn, path, kTemplateTextFormat);
}

// Gives a table row. When the grid reports 0, the result is -1, which the callers treat as no
// selection.
int frmOptionsTemplates::selectedRow() const
{
    return m_grid->SelectedRow() - 1;
}

void frmOptionsTemplates::readInputs()
{
    Resource::Helper* helper = library().helper();
    SettingsControls::addTabs(*m_tabs, helper, {{"itmTemplates", kTabText, m_page}});
    // The rows must exist before setTemplate can write into them.
    fillRows(helper);
    TW3Lib::Options& options = basSettings::ProgramOptions(library(), kTemplatesSource);
    for (int row = 0; row < kRows; ++row)
        setTemplate(row, options.DefaultTemplate(kindOf(row)));
}

void frmOptionsTemplates::addTemplate()
{
    const auto add = [&] {
        // The row is noted before the file dialog opens, so the chosen file goes to the row that
        // was selected when the command began.
        const int row = selectedRow();
        kvcmnfnc::Dialogs dialogs;
        dialogs.setInitialDir(
            basSettings::ProgramOptions(library(), kTemplatesSource).Path(kTemplatesFolder));
        if (Resource::Helper* helper = library().helper())
            dialogs.setTitle(helper->Translate(kOpenTitle));
        // The filter is a description and a pattern, each ended by a null character. It is added
        // as a QChar so that it becomes part of the string instead of ending a literal.
        const QChar nul(0);
        dialogs.setFilter(QStringLiteral("Document templates (*.dot)") + nul +
                          QStringLiteral("*.dot") + nul);
        const QString chosen = dialogs.ShowOpen(QVariant::fromValue<QObject*>(this));
        // Cancelling gives an empty name and leaves the cell as it was.
        if (chosen.isEmpty() || row < 0)
            return;
        // A file gone since it was chosen empties the row instead.
        setTemplate(row, QFileInfo(chosen).isFile() ? chosen : QString());
    };
    Platform::guardCommand("add a document template", "the grid stays as it was", add);
}

// Only the path is emptied. The row itself stays, since storeValues expects all nine.
void frmOptionsTemplates::removeTemplate()
{
    const int row = selectedRow();
    if (row >= 0)
        setTemplate(row, QString());
}

// Needs no selection. The stored templates are untouched until storeValues writes the empty paths.
void frmOptionsTemplates::removeAllTemplates()
{
    for (int row = 0; row < kRows; ++row)
        setTemplate(row, QString());
}

// Add and Remove work on one row and need a selection, while Remove All only needs the grid to
// have rows.
void frmOptionsTemplates::updateButtons()
{
    const bool selected = selectedRow() >= 0;
    m_add->setEnabled(selected);
    m_remove->setEnabled(selected);
    m_removeAll->setEnabled(m_grid->Rows() > 0);
}

bool frmOptionsTemplates::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_page && event->type() == QEvent::Paint) {
        // The painter lives only inside this block, so it has finished with the page before the
        // event goes on to the base class and the page's own painting.
        QPainter painter(m_page);
        Panels::basPanels::DrawControlFrame(&painter, kTemplatesWorkspace, m_grid, false, 0, 0, 0,
                                            0);
    }
    return CommonDialogFrame::eventFilter(watched, event);
}

// Every row is written under its kind, emptied ones included, so removing a template replaces the
// stored path with an empty text.
void frmOptionsTemplates::storeValues()
{
    TW3Lib::Options& options = basSettings::ProgramOptions(library(), kTemplatesSource);
    for (int row = 0; row < kRows; ++row)
        options.setDefaultTemplate(kindOf(row), templateOf(row));
}
