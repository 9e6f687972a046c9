/*
 * Lists the records found by a search and hands the chosen ones back as objects in the caller's
 * bag. A Twin supplies what differs between pickers: the texts, the statement, the record kind and
 * the icon. readInputs builds the column and starts the search, whose signals size the list, fill
 * it row by row and turn drawing on again. Each filled row carries its record's Id as item data,
 * and storeValues later uses that Id to fetch the record. Failures in storeValues are thrown, not
 * returned.
 */
#include "RecordPicker.h"

#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "VbControls.h"

#include <Application.h>
#include <Helper.h>
#include <ResultRow.h>
#include <Results.h>
#include <Search.h>
#include <twEnums.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QLabel>
#include <QPainter>
#include <stdexcept>

namespace {

constexpr int kPickerRowFormat = 0x40020;
constexpr qint32 kPickerChosenBack = 0xC6F3FF;   // RGB(255, 243, 198)
constexpr qint32 kPickerWindowText = 0x80000008; // the system window-text colour
constexpr qint32 kPickerWorkspace = 0x8000000C;  // the system application-workspace colour

} // namespace

// Only a reference to `twin` is kept, and it is read again in readInputs, rowFound and
// storeValues, so the Twin must outlive the picker.
RecordPicker::RecordPicker(const Twin& twin, QWidget* parent)
    : CommonDialogFrame(0, parent), m_twin(twin), m_grid(new vbalGrid(this)),
      m_hint(new QLabel(this)), m_images(new vbalImageList(this))
{
    setObjectName(QLatin1String(twin.objectName));
    // Texts are set as tags holding the text id, not as captions; translation fills them in.
    VbControls::setTag(this, QString::number(twin.captionText));
    m_grid->setObjectName(QLatin1String(twin.gridName));
    m_grid->setGeometry(4, 4, 237, 285);
    m_grid->setRowMode(true);
    m_grid->setMultiSelect(true);
    m_grid->setVerticalGridLines(false);
    m_grid->setHighlightBackColor(kPickerChosenBack);
    m_grid->setHighlightForeColor(static_cast<qint32>(kPickerWindowText));
    m_grid->setSelectionOutline(true);
    m_grid->setSelectionOutlineColor(static_cast<qint32>(kPickerWorkspace));
    m_grid->setHeaderFlat(true);
    m_grid->setHeaderHeight(18);
    m_grid->setHeaderButtons(false);
    m_grid->setBorderStyle(0);
    m_grid->setDisableIcons(twin.rowIcon == 0);
    m_grid->setDrawFocusRectangle(false);
    m_grid->setDefaultRowHeight(17);
    m_grid->setStretchLastColumnToFit(true);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    m_grid->setFont(font);
    m_hint->setObjectName(QStringLiteral("Label1"));
    VbControls::setTag(m_hint, QString::number(twin.hintText));
    m_hint->setWordWrap(true);
    m_hint->setGeometry(5, 295, 236, 36);
    VbControls::setTag(okButton(), QStringLiteral("5045"));
    okButton()->setGeometry(80, 340, 77, 21);
    cancelButton()->setGeometry(164, 340, 77, 21);
    // A double click anywhere on the list, its header and the room below the rows included,
    // selects what is chosen.
    connect(m_grid, &vbalGrid::DblClick, this, [this](int, int) { confirm(); });
    // Refuses each attempt to drag the column, which keeps the width it got by stretching to fit
    // the list.
    connect(m_grid, &vbalGrid::ColumnWidthChanging, this,
            [](int, int*, bool* cancel) { *cancel = true; });
    fixSize(246, 367);
}

RecordPicker::~RecordPicker() = default;

void RecordPicker::readInputs()
{
    // The image list is attached before the search starts, so rows can refer to image 0 as soon as
    // they are filled.
    if (m_twin.rowIcon != 0) {
        loadRowIcon();
        m_grid->setImageList(m_images);
    }
    Resource::Helper* helper = library().helper();
    m_grid->AddColumn(QLatin1String(m_twin.columnKey),
                      helper ? helper->Translate(m_twin.headerText) : QString());
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    // The search is held in a member because rowFound reads its results while it runs. Without a
    // search the list stays empty, and Select then ends in "nothing chosen".
    m_search.reset(application->NewSearch(TW3Lib::twSearchCustom, m_twin.statement(), true));
    if (!m_search)
        return;
    // Connected before StartSearch, so that no signal raised during that call is missed.
    connect(m_search.get(), &TW3Lib::Search::StartSearchEvent, this, &RecordPicker::searchStarted);
    connect(m_search.get(), &TW3Lib::Search::SearchProgress, this,
            [this](const QVariant&, bool*, qint32 position) { rowFound(position); });
    // Balances the setRedraw(false) in searchStarted; without it the filled list would not be
    // drawn.
    connect(m_search.get(), &TW3Lib::Search::EndSearch, this, [this] { m_grid->setRedraw(true); });
    m_search->StartSearch(true, true);
}

// Without a helper or a resource file the image list stays empty and the names are listed all the
// same.
void RecordPicker::loadRowIcon()
{
    Resource::Helper* helper = library().helper();
    if (!helper || library().resourceFile.isEmpty())
        return;
    constexpr int kIconPicture = 1;
    m_images->AddFromHandle(helper->LoadPictureFromDLL(m_twin.rowIcon, kIconPicture), kIconPicture,
                            QStringLiteral("favorites"));
}

// Makes room for the announced number of rows at once, and rowFound then fills them by position.
// With 12 announced, positions 1 to 12 are accepted and 13 is ignored.
void RecordPicker::searchStarted(qint32 rows)
{
    m_grid->setRedraw(false);
    m_grid->Clear();
    if (rows > 0)
        m_grid->setRows(rows);
}

void RecordPicker::rowFound(qint32 position)
{
    if (position < 1 || position > m_grid->Rows())
        return;
    const TW3Lib::ResultRow row =
        TW3Lib::ResultRow::at(m_search ? m_search->Results() : nullptr, position);
    if (!row)
        return;
    // The icon argument is image 0 when the Twin has an icon and -1 for none. The last argument is
    // the Id that storeValues reads back with CellItemData.
    m_grid->CellDetails(position, QLatin1String(m_twin.columnKey),
                        row.valueOrNull(QStringLiteral("Name")), kPickerRowFormat,
                        m_twin.rowIcon != 0 ? 0 : -1, -1, -1, nullptr, 0, -1,
                        row.number(QStringLiteral("Id")));
}

// The bag is emptied first; a record that cannot be read ends the choice as cancelled with the
// entries added before it.
void RecordPicker::storeValues()
{
    ::Parameters* bag = parameters();
    // There is nowhere to put an answer without a bag, so this fails before any record is fetched.
    if (!bag)
        throw std::runtime_error("no bag for the answer");
    bag->Clear();
    TW3Lib::Application* application = library().application();
    const QString column = QLatin1String(m_twin.columnKey);
    // Walking the rows from the top gives the entries list order, whatever order the cook clicked
    // them in.
    for (int row = 1; row <= m_grid->Rows(); ++row) {
        if (!m_grid->CellSelected(row, column))
            continue;
        QObject* record =
            application ? application->GetItem(m_twin.recordKind, m_grid->CellItemData(row, column))
                        : nullptr;
        if (!record)
            throw std::runtime_error("a chosen record cannot be read");
        // The caller keeps the record with its bag.
        record->setParent(bag);
        // The same name is added for each chosen record, so the caller has to go through the
        // entries and not look up a single one.
        bag->Add(QLatin1String(m_twin.answer), QVariant::fromValue(record));
    }
    if (bag->Count() == 0)
        throw std::runtime_error("nothing chosen");
}

void RecordPicker::paintEvent(QPaintEvent* event)
{
    CommonDialogFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    // The list has no border of its own, so its outline is drawn here. The list covers x 4 to 240
    // and y 4 to 288, and the lines fall on 3 and 241, and on 3 and 289, just outside it.
    painter.drawRect(m_grid->geometry().adjusted(-1, -1, 0, 0));
}
