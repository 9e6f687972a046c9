#include "NameListPage.h"

#include "FlatButton.h"
#include "VbControls.h"
#include "basPanels.h"
#include "vbalGrid.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

constexpr int kNameLength = 100;
constexpr int kRowHeight = 17;
constexpr qint32 kAlternateRows = 0xF8F3F1;
constexpr qint32 kSelectedRows = 0xC6F3FF;
constexpr qint32 kWindowText = static_cast<qint32>(0x80000008);
constexpr qint32 kApplicationWorkspace = static_cast<qint32>(0x8000000C);
// One line cut at a word when loading; one line vertically centred, cut at the end, when added.
constexpr int kLoadedCell = 0x40020;
constexpr int kAddedCell = 0x8024;
const QString kColumn = QStringLiteral("Name");
const char* const kRowProperty = "tag";

} // namespace

NameListPage::NameListPage(const QString& pageName, const QString& item, const QString& items,
                           int titleText, QWidget* parent)
    : QWidget(parent), m_name(new QLineEdit(this)), m_grid(new vbalGrid(this)),
      m_add(makeButton(QStringLiteral("cmd%1Add").arg(item), 1029, 80)),
      m_remove(makeButton(QStringLiteral("cmd%1Remove").arg(item), 1032, 108)),
      m_removeAll(makeButton(QStringLiteral("cmd%1RemoveAll").arg(item), 1033, 136))
{
    setObjectName(pageName);
    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("lbl%1Title").arg(item));
    VbControls::setTag(title, QString::number(titleText));
    title->setWordWrap(true);
    title->setGeometry(8, 8, 480, 30);
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("lbl%1Name").arg(item));
    VbControls::setTag(label, QStringLiteral("11029"));
    label->setGeometry(8, 40, 380, 16);
    m_name->setObjectName(QStringLiteral("txt%1Name").arg(item));
    m_name->setMaxLength(kNameLength);
    m_name->setGeometry(8, 58, 380, 21);
    m_name->installEventFilter(this);
    m_grid->setObjectName(QStringLiteral("grd%1").arg(items));
    m_grid->setGeometry(8, 86, 380, 190);
    setupGrid();
    connect(m_name, &QLineEdit::textChanged, this, &NameListPage::EnableListButtons);
    connect(m_grid, &vbalGrid::SelectionChange, this, [this](int row, int) { rowSelected(row); });
    connect(m_add, &kvcmctl1::FlatButton::Click, this, &NameListPage::add);
    connect(m_remove, &kvcmctl1::FlatButton::Click, this, &NameListPage::RemoveSelectedEntries);
    connect(m_removeAll, &kvcmctl1::FlatButton::Click, this, &NameListPage::removeAll);
}

kvcmctl1::FlatButton* NameListPage::makeButton(const QString& name, int textId, int top)
{
    auto* button = new kvcmctl1::FlatButton(this);
    button->setObjectName(name);
    VbControls::setTag(button, QString::number(textId));
    button->setGeometry(396, top, 92, 23);
    button->setEnabledProperty(false);
    return button;
}

void NameListPage::setupGrid()
{
    m_grid->setHeader(false);
    m_grid->setRowMode(true);
    m_grid->setMultiSelect(true);
    m_grid->setGridLines(false);
    m_grid->setVerticalGridLines(false);
    m_grid->setDefaultRowHeight(kRowHeight);
    m_grid->setAlternateRowBackColor(kAlternateRows);
    m_grid->setHighlightBackColor(kSelectedRows);
    m_grid->setHighlightForeColor(kWindowText);
    m_grid->setSelectionOutline(true);
    m_grid->setSelectionOutlineColor(kApplicationWorkspace);
    m_grid->setDrawFocusRectangle(false);
    m_grid->setStretchLastColumnToFit(true);
    m_grid->setBorderStyle(0);
    m_grid->setDisableIcons(true);
}

void NameListPage::load(const QString& joinedNames, const QString& header)
{
    const QStringList names =
        joinedNames.isEmpty() ? QStringList() : joinedNames.split(QLatin1Char(';'));
    m_grid->setRedraw(false);
    m_grid->Clear(true);
    m_grid->AddColumn(kColumn, header);
    for (const QString& name : names)
        fillCell(m_grid->AddRow(), name, kLoadedCell);
    m_grid->setRedraw(true);
}

QStringList NameListPage::names() const
{
    QStringList names;
    for (int row = 1; row <= m_grid->Rows(); ++row)
        names.append(m_grid->CellText(row, kColumn).toString());
    return names;
}

int NameListPage::rowCount() const
{
    return m_grid->Rows();
}

void NameListPage::fillCell(int row, const QString& name, int textFormat)
{
    m_grid->CellDetails(row, kColumn, name, textFormat, -1, -1, -1, nullptr, 0, -1, row);
}

QString NameListPage::rememberedRow() const
{
    return m_name->property(kRowProperty).toString();
}

void NameListPage::forgetRow()
{
    m_name->setProperty(kRowProperty, QString());
}

void NameListPage::SaveListEntry(const QString& rememberedRow, const QString& name)
{
    bool isNumber = false;
    int target = rememberedRow.toInt(&isNumber);
    // A row that was removed since it was remembered names no row: the name is matched anew.
    if (!isNumber || target < 1 || target > m_grid->Rows())
        target = 0;
    for (int row = 1; target == 0 && row <= m_grid->Rows(); ++row) {
        if (m_grid->CellText(row, kColumn).toString() == name)
            target = row;
    }
    if (target == 0)
        target = m_grid->AddRow();
    fillCell(target, name, kAddedCell);
    m_name->clear();
    forgetRow();
    m_name->setFocus();
    EnableListButtons();
}

void NameListPage::enterPressed()
{
    if (m_add->Enabled())
        add();
    EnableListButtons();
}

void NameListPage::add()
{
    SaveListEntry(rememberedRow(), m_name->text());
}

void NameListPage::RemoveSelectedEntries()
{
    for (int row = m_grid->Rows(); row >= 1; --row) {
        if (m_grid->CellSelected(row, kColumn))
            m_grid->RemoveRow(row);
    }
    // The rows below moved up: each row's number is written again, so a later selection
    // remembers the row it shows.
    renumberRows();
    m_name->clear();
    forgetRow();
    EnableListButtons();
}

void NameListPage::renumberRows()
{
    for (int row = 1; row <= m_grid->Rows(); ++row)
        m_grid->setCellItemData(row, kColumn, row);
}

void NameListPage::removeAll()
{
    m_grid->setRedraw(false);
    m_grid->Clear();
    m_grid->setRedraw(true);
    EnableListButtons();
}

void NameListPage::EnableListButtons()
{
    m_add->setEnabledProperty(!m_name->text().trimmed().isEmpty());
    m_remove->setEnabledProperty(m_grid->SelectionCount() > 0);
    m_removeAll->setEnabledProperty(m_grid->Rows() > 0);
}

void NameListPage::rowSelected(int row)
{
    if (row > 0) {
        m_name->setText(m_grid->CellText(row, kColumn).toString());
        m_name->setProperty(kRowProperty, QString::number(m_grid->CellItemData(row, kColumn)));
        m_name->setFocus();
    }
    EnableListButtons();
}

void NameListPage::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    Panels::basPanels::DrawControlFrame(&painter, kApplicationWorkspace, m_grid, false, 0, 0, 0, 0);
}

bool NameListPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_name && event->type() == QEvent::FocusIn)
        Panels::basPanels::SelectText(m_name);
    return QWidget::eventFilter(watched, event);
}
