// The wizard's direction, the format and data type lists, and the multiple-files setting.
#include "frmWizard.h"

#include "DataExport.h"
#include "ExportEnums.h"
#include "ImportConfig.h"
#include "ImportEnums.h"
#include "ImportState.h"
#include "Swallowed.h"
#include "Wizard.h"
#include "vbalGrid.h"
#include "vbalImageList.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStackedWidget>
#include <array>

namespace ImpExp {

namespace {

// Picture indexes of the tick cells.
constexpr int kTickHeader = 0;
constexpr int kTickOff = 1;
constexpr int kTickOn = 2;

// One entry of a list. addRows stores value as the cell's item data, and formatSelected and
// BuildExportOptionPages read the choice back from there, so the rows can be reordered without
// touching either.
struct ListRow
{
    int text; // 0: the literal name
    qint32 value;
    const char* name = nullptr;
};

// The data type rows.
const ListRow kRecipes{4090, twDataRecipes};
const ListRow kIngredients{4087, twDataIngredients};
const ListRow kCabinet{2521, twDataCabinet};
const ListRow kShopping{4092, twDataShopping};
const ListRow kMenus{4093, twDataMenus};
const ListRow kOutlets{5200, twDataOutlets};
const ListRow kSuppliers{4094, twDataSuppliers};
const ListRow kCalendar{17000, twDataCalendar};
const ListRow kMealPlans{4346, twDataMealPlans};
const ListRow kCookbooks{9500, twDataCookbooks};
const ListRow kTechniques{9400, twDataTechniques};
const ListRow kWines{45000, twDataWines};
const ListRow kWineLists{45200, twDataWineLists};
const ListRow kCellars{0, twDataCellars, "Cellars"};
const ListRow kTastingNotes{0, twDataTastingNotes, "Tasting Notes"};

// The formats' rows.
const ListRow kPackage{30150, twExportFileSFX};
const ListRow kText{30153, twExportFileTextCommon};
const ListRow kXml{30140, twExportFileXML};
const ListRow kTask{30159, twExportFileOutlookTask};
const ListRow kContact{30160, twExportFileOutlookContact};
const ListRow kAppointment{30161, twExportFileOutlookCalendar};
const ListRow kExcel{30138, twExportFileExcel};
const ListRow kWebPage{30139, twExportFileWebPage};
const ListRow kWebArchive{30142, twExportFileWebArchive};
const ListRow kCsv{30141, twExportFileCSV};
const ListRow kDif{30157, twExportFileDIF};
const ListRow kSylk{30158, twExportFileSYLK};
const ListRow kDramtide{30245, twExportFileDramtide};

// The text formats read through a layout of the import configuration, by identifier.
const char* textFormatIdentifier(qint32 format)
{
    switch (format) {
    case twImportFileTextCommon:
        return "brindlecef";
    case twImportFileMasterCook4:
        return "mastercook";
    case twImportFileMealMeaster:
        return "mealmaster";
    case twImportFileMicroKitchen:
        return "microkitchen";
    case twImportFileNowYoureCooking:
        return "nowyourecooking";
    case twImportFileAccuChef:
        return "accuchef";
    case twImportFileBigOven:
        return "bigoven";
    default:
        return nullptr;
    }
}

// A text format is offered only when the import configuration has a layout for it.
bool importFormatReadable(qint32 format)
{
    // No identifier means the format isn't read through a layout, so it stays on offer whatever
    // the configuration holds. twImportFileSFX and twImportFileMasterCook5x pass this way, while
    // twImportFileBigOven needs the bigoven node.
    const char* identifier = textFormatIdentifier(format);
    if (!identifier)
        return true;
    if (!ImportConfig::isLoaded() && !ImportConfig::load())
        return false;
    return !ImportConfig::formatNode(QString::fromLatin1(identifier)).isNull();
}

} // namespace

// Needs m_pages with its format and type pages already in place and sized, since each grid becomes
// a child of its page and takes its size from it, less a margin of 8 on each side. The connections
// carry the flow: selecting a format refills the types, and a press in the tick column ticks a
// type and refreshes the Next button.
void frmWizard::buildGrids()
{
    // Both lists: rows without vertical lines, a flat header, the last column stretched.
    auto style = [](vbalGrid* grid) {
        grid->setRowMode(true);
        grid->setGridLines(true);
        grid->setVerticalGridLines(false);
        grid->setHeaderFlat(true);
        grid->setHeaderHeight(18);
        grid->setHeaderButtons(false);
        grid->setDefaultRowHeight(17);
        grid->setStretchLastColumnToFit(true);
        grid->setHighlightBackColor(0xC6F3FF); // FFF3C6 as RGB
        grid->setHighlightForeColor(static_cast<qint32>(0x80000008));
        grid->setAlternateRowBackColor(0xF8F3F1); // F1F3F8 as RGB
        grid->setSelectionOutline(true);
        grid->setDrawFocusRectangle(false);
    };
    QWidget* formats = m_pages->widget(PageFormat);
    m_files = new vbalGrid(formats);
    m_files->setObjectName(QStringLiteral("grdFiles"));
    m_files->setGeometry(8, 8, formats->width() - 16, formats->height() - 16);
    style(m_files);
    m_files->setScaleMode(vbalGrid::Pixels);
    m_files->setMultiSelect(false);
    m_files->AddColumn(QStringLiteral("File"), text(30128));
    connect(m_files, &vbalGrid::SelectionChange, this,
            [this](int row, int) { formatSelected(row); });
    // formatDoubleClicked takes no row: it goes by m_exportFormat or m_importFormat, which
    // formatSelected set from the selection. Row 0 and below are no data rows and are ignored.
    connect(m_files, &vbalGrid::DblClick, this, [this](int row, int) {
        if (row > 0)
            formatDoubleClicked();
    });

    QWidget* types = m_pages->widget(PageTypes);
    m_types = new vbalGrid(types);
    m_types->setObjectName(QStringLiteral("grdTypes"));
    m_types->setGeometry(8, 8, types->width() - 16, types->height() - 16);
    style(m_types);
    m_types->setScaleMode(vbalGrid::Pixels); // the mouse events report pixels
    m_types->setMultiSelect(true);
    // Added first so that the ticks are in column 1, where toggleTick, CountTickedTypes and
    // BuildExportOptionPages look for them. The names follow in column 2.
    m_types->AddColumn(QStringLiteral("Checked"), QString(), 0, -1, 20, true, true);
    m_types->AddColumn(QStringLiteral("Type"), text(30129));
    connect(m_types, &vbalGrid::MouseDown, this, [this](int, int, int x, int y, bool* doDefault) {
        // typesMouseDown does the ticking and the selecting itself, so the grid is told to skip
        // its own handling of the press.
        typesMouseDown(x, y);
        if (doDefault)
            *doDefault = false;
    });
    connect(m_types, &vbalGrid::DblClick, this, [this](int row, int) { typesDoubleClicked(row); });
    connect(m_types, &vbalGrid::SelectionChange, this,
            [this](int, int) { UpdateNextButton(m_currentPage); });
    connect(m_types, &vbalGrid::HeaderDraw, this, [this](QPainter* painter) {
        if (m_images && painter)
            painter->drawPixmap(3, 1, m_images->Pixmap(kTickHeader));
    });
}

namespace {

// Serves both grids by writing the name to the last column. m_files has one column, so name and
// value share cell 1. m_types has two: the name goes to column 2, and column 1 gets the unticked
// picture and the same value, so CellItemData(row, 1) gives the value in either grid.
void addRows(vbalGrid* grid, const QList<ListRow>& rows, const std::function<QString(int)>& text)
{
    for (const ListRow& row : rows) {
        const int index = grid->AddRow();
        const int column = grid->ColumnCount();
        QString name = row.text ? text(row.text) : QString::fromLatin1(row.name);
        name.remove(QLatin1Char('&')); // access-key marks of the same texts on buttons
        grid->CellDetails(index, column, name, -1, -1, -1, -1, nullptr, 0, -1, row.value);
        if (column > 1)
            grid->CellDetails(index, 1, QString(), -1, kTickOff, -1, -1, nullptr, 0, -1, row.value);
    }
}

} // namespace

// Without a preset data type the list is built from what is installed; with one it is cut to the
// formats that suit that kind. For twDataShopping the candidates are the package, XML, task and
// appointment rows, and removeIf then drops those DataExport cannot write.
void frmWizard::FillExportFormats()
{
    QList<ListRow> rows;
    const qint32 preset = state().WizardDataType;
    const bool excel = state().ExcelAvailable;
    const QList<ListRow> spreadsheets{kExcel, kCsv, kDif, kSylk};
    if (preset == 0) {
        rows << kPackage << kText << kXml;
        if (state().OutlookAvailable)
            rows << kTask << kContact << kAppointment;
        if (excel)
            rows << kExcel << kWebPage << kWebArchive << kCsv << kDif << kSylk;
    } else {
        rows << kPackage << kXml;
        switch (preset) {
        case twDataRecipes:
            rows << kText << kDramtide << kWebPage << kWebArchive;
            if (excel)
                rows << spreadsheets;
            break;
        case twDataShopping:
            rows << kTask << kAppointment;
            break;
        case twDataSuppliers:
            rows << kContact;
            break;
        case twDataCalendar:
            rows << kAppointment;
            break;
        case twDataMealPlans:
            if (state().Edition == 4 || state().Edition == 5) {
                rows << kTask << kAppointment << kWebPage << kWebArchive;
                if (excel)
                    rows << spreadsheets;
            }
            break;
        default:
            break;
        }
    }
    // A target without a writer here is left out rather than failing at the end.
    rows.removeIf([](const ListRow& row) { return !DataExport::writesTarget(row.value); });
    m_files->setRedraw(false);
    m_files->Clear();
    addRows(m_files, rows, [this](int id) { return text(id); });
    m_files->setRedraw(true);
}

// Collects the candidates in display order, with one row depending on the edition and one on
// Outlook, and then passes each through importFormatReadable. The value stored per row is an
// import constant, even where the caption number is shared with an export row, such as 30150.
void frmWizard::FillImportFormats()
{
    QList<ListRow> candidates{{30150, twImportFileSFX},
                              {30153, twImportFileTextCommon},
                              {30145, twImportFileMasterCook4},
                              {30146, twImportFileMasterCook5x}};
    if (state().Edition > 1)
        candidates << ListRow{30169, twImportFileMasterCook5xCuisine};
    candidates << ListRow{30147, twImportFileMealMeaster}
               << ListRow{30148, twImportFileMicroKitchen}
               << ListRow{30149, twImportFileNowYoureCooking} << ListRow{30170, twImportFileBigOven}
               << ListRow{30152, twImportFileAccuChef};
    if (state().OutlookAvailable)
        candidates << ListRow{30160, twImportFileOutlookContact};
    // Formats without a layout to read them by are left out rather than failing later.
    QList<ListRow> rows;
    for (const ListRow& row : candidates) {
        if (importFormatReadable(row.value))
            rows << row;
    }
    m_files->setRedraw(false);
    m_files->Clear();
    addRows(m_files, rows, [this](int id) { return text(id); });
    m_files->setRedraw(true);
}

// Lists the kinds of data the chosen format can carry. Refilling sets every row to the unticked
// picture, so ticks made for an earlier format are lost when another is selected. A format with no
// case and outside the spreadsheet range leaves the list empty.
void frmWizard::FillDataTypes(qint32 format)
{
    QList<ListRow> rows;
    const qint32 edition = state().Edition;
    const bool planner = edition == 4 || edition == 5;
    switch (format) {
    case twExportFileSFX:
    case twExportFileXML:
        // The pantry, wine lists and cellars have no panel that presets them, so the user
        // ticks them here.
        rows << kRecipes << kIngredients << kCabinet << kShopping << kMenus << kOutlets
             << kSuppliers << kCalendar;
        // Edition 1 stays at the eight rows above, edition 3 gets four more for 12, and the other
        // editions above 1 get six more for 14.
        if (edition > 1 && edition != 3)
            rows << kMealPlans << kCookbooks << kTechniques << kWines << kWineLists << kCellars;
        if (edition == 3)
            rows << kWines << kWineLists << kCellars << kTastingNotes;
        break;
    case twExportFileTextCommon:
    case twExportFileWebPage:
    case twExportFileOnline:
        rows << kRecipes;
        break;
    case twExportFileOutlookCalendar:
        if (planner)
            rows << kMealPlans;
        rows << kShopping << kCalendar;
        break;
    case twExportFileOutlookContact:
        rows << kSuppliers;
        break;
    case twExportFileOutlookTask:
        if (planner)
            rows << kMealPlans;
        rows << kShopping;
        break;
    default:
        // Relies on the spreadsheet formats being numbered together from twExportFileExcel to
        // twExportFileSYLK; UpdateMultipleFiles uses the same range. A new format numbered inside
        // it would get these rows unless it has its own case.
        if (format >= twExportFileExcel && format <= twExportFileSYLK) {
            rows << kRecipes;
            if (planner)
                rows << kMealPlans;
        }
        break;
    }
    m_types->setRedraw(false);
    m_types->Clear();
    addRows(m_types, rows, [this](int id) { return text(id); });
    m_types->setRedraw(true);
}

void frmWizard::directionClicked(int index)
{
    m_isExport = index == 0;
    Platform::guardCommand("wizard format list", "the list keeps what was added", [this] {
        if (m_isExport)
            FillExportFormats();
        else
            FillImportFormats();
    });
    m_multiple->setVisible(m_isExport);
    m_fileLabel->setVisible(m_isExport);
    m_file->setVisible(m_isExport);
}

void frmWizard::formatSelected(int row)
{
    if (row <= 0)
        return;
    const qint32 value = m_files->CellItemData(row, 1);
    if (m_isExport) {
        m_exportFormat = value;
        FillDataTypes(m_exportFormat);
        UpdateMultipleFiles();
    } else {
        m_importFormat = value;
    }
    // With one type there is nothing to choose, so it is selected right away, though not ticked.
    // twExportFileWebPage, for example, lists recipes alone.
    if (m_types->Rows() == 1) {
        m_types->setSelectedRow(1);
        UpdateNextButton(m_currentPage);
    }
    UpdateNextButton(m_currentPage);
}

// Skips pages that have nothing to ask. For an export, the type page is shown when no data type is
// preset. With a preset, Outlook and online targets go straight to the destination, and other
// formats do so when BuildExportOptionPages returns 0, as it does for twDataRecipes in a CSV file.
void frmWizard::formatDoubleClicked()
{
    if (m_isExport) {
        if (state().WizardDataType == 0)
            ShowPage(PageTypes);
        else if (isOnlineOrOutlook())
            ShowPage(PageDestination);
        else
            ShowPage(BuildExportOptionPages() > 0 ? PageOptions : PageDestination);
        return;
    }
    // The tabs are rebuilt even when the options page is skipped, because importOptionValues looks
    // at them to decide whether duplicates need handling.
    BuildImportOptionPages();
    ShowPage(m_importFormat == twImportFileMasterCook5xCuisine ? PageDestination : PageOptions);
}

void frmWizard::toggleTick(int row)
{
    if (row <= 0 || row > m_types->Rows())
        return;
    const int icon = m_types->CellIcon(row, 1);
    if (icon == kTickOff)
        m_types->setCellIcon(row, 1, kTickOn);
    else if (icon == kTickOn)
        m_types->setCellIcon(row, 1, kTickOff);
}

void frmWizard::typesMouseDown(int x, int y)
{
    int row = 0;
    int column = 0;
    // Redrawing is off so that the tick and the selection appear together. row and column start at
    // 0, which stands for no cell, so a press that yields no cell changes nothing.
    m_types->setRedraw(false);
    m_types->CellFromPoint(x, y, row, column);
    if (row > 0 && column > 0) {
        if (column == 1)
            toggleTick(row);
        m_types->ClearSelection();
        m_types->setSelectedRow(row);
        UpdateNextButton(m_currentPage);
    }
    m_types->setRedraw(true);
}

void frmWizard::typesDoubleClicked(int row)
{
    if (row <= 0)
        return;
    toggleTick(row);
    UpdateNextButton(m_currentPage);
}

int frmWizard::CountTickedTypes() const
{
    int ticked = 0;
    for (int row = 1; row <= m_types->Rows(); ++row) {
        if (m_types->CellIcon(row, 1) == kTickOn)
            ++ticked;
    }
    return ticked;
}

// Sets the box to what the format allows: package, XML and twExportFileDramtide are fixed to one
// file, text and spreadsheets start with several but can be changed, and the web page is fixed to
// several. Other formats return early and leave the box and the file name field as they were.
void frmWizard::UpdateMultipleFiles()
{
    if (!m_isExport)
        return;
    const qint32 format = m_exportFormat;
    if (format == twExportFileSFX || format == twExportFileXML || format == twExportFileDramtide) {
        m_multiple->setChecked(false);
        m_multiple->setEnabled(false);
    } else if (format == twExportFileTextCommon ||
               (format >= twExportFileExcel && format <= twExportFileSYLK)) {
        m_multiple->setChecked(true);
        m_multiple->setEnabled(true);
    } else if (format == twExportFileWebPage) {
        m_multiple->setChecked(true);
        m_multiple->setEnabled(false);
    } else {
        return;
    }
    // setChecked does not emit clicked, so the file name field is brought in line by calling the
    // handler directly.
    multipleClicked();
}

void frmWizard::multipleClicked()
{
    const bool single = !m_multiple->isChecked();
    m_fileLabel->setEnabled(single);
    m_file->setEnabled(single);
    // isVisible is false while the field's page is hidden, so choosing a format on another page
    // doesn't try to move the focus here.
    if (single && m_file->isVisible())
        m_file->setFocus();
    UpdateNextButton(m_currentPage);
}

} // namespace ImpExp
