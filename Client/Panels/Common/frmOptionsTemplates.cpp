#include "frmOptionsTemplates.h"

#include "Dialogs.h"
#include "FlatButton.h"
#include "Helper.h"
#include "LibraryContext.h"
#include "Options.h"
#include "SettingsControls.h"
#include "TabControl.h"
#include "VbControls.h"
#include "basSettings.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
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

struct TemplateRow
{
    int textId;
    int kind; // twItemType
};

// Recipe, bar menu, supplier, shopping list, outlet, cookbook, meal plan, technique, wine.
constexpr TemplateRow kTemplateRows[frmOptionsTemplates::kRows] = {
    {4090, 3},  {4093, 1},  {4094, 5},  {4092, 4},  {5200, 13},
    {9500, 30}, {4346, 28}, {9400, 38}, {45000, 33}};

kvcmctl1::FlatButton* makeSideButton(QWidget* parent, const char* name, int textId, int top)
{
    auto* button = new kvcmctl1::FlatButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    VbControls::setTag(button, QString::number(textId));
    button->setGeometry(334, top, 90, 21);
    button->setEnabled(false);
    return button;
}

} // namespace

frmOptionsTemplates::frmOptionsTemplates(QWidget* parent)
    : CommonDialogFrame(kTemplatesHelpContext, parent), m_tabs(new TabControl(this)),
      m_grid(new QTableWidget(kRows, 2))
{
    VbControls::setTag(this, QString::number(kTemplatesCaption));
    m_tabs->setObjectName(QStringLiteral("tabTemplates"));
    m_tabs->setGeometry(8, 8, kTemplatesWidth - 16, kTemplatesHeight - 50);
    m_page = new QWidget(this);
    m_page->setObjectName(QStringLiteral("pbxTemplates"));
    layOutPage(m_page);
    m_page->hide();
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
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setShowGrid(false);
    m_grid->setAlternatingRowColors(true);
    m_grid->setWordWrap(false);
    m_grid->setTextElideMode(Qt::ElideRight);
    m_grid->setStyleSheet(QStringLiteral(
        "QTableWidget { alternate-background-color: #F1F3F8; selection-background-color: #FFF3C6;"
        " selection-color: palette(window-text); }"));
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(17);
    QHeaderView* header = m_grid->horizontalHeader();
    header->setFixedHeight(18);
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    m_grid->setColumnWidth(0, 100);
    m_grid->setColumnWidth(1, 215);
    fillRows();
    connect(m_grid, &QTableWidget::itemSelectionChanged, this, &frmOptionsTemplates::updateButtons);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        m_grid->selectRow(row);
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

void frmOptionsTemplates::fillRows()
{
    for (int row = 0; row < kRows; ++row) {
        auto* kind = new QTableWidgetItem;
        kind->setData(Qt::UserRole, kTemplateRows[row].textId);
        m_grid->setItem(row, 0, kind);
        m_grid->setItem(row, 1, new QTableWidgetItem);
    }
}

int frmOptionsTemplates::kindOf(int row)
{
    return kTemplateRows[row].kind;
}

QString frmOptionsTemplates::templateOf(int row) const
{
    return m_grid->item(row, 1)->text();
}

void frmOptionsTemplates::setTemplate(int row, const QString& path)
{
    m_grid->item(row, 1)->setText(path);
    m_grid->item(row, 1)->setToolTip(path);
}

int frmOptionsTemplates::selectedRow() const
{
    const int current = m_grid->currentRow();
    if (current >= 0 && m_grid->item(current, 0)->isSelected())
        return current;
    const QList<QTableWidgetItem*> chosen = m_grid->selectedItems();
    return chosen.isEmpty() ? -1 : chosen.first()->row();
}

void frmOptionsTemplates::readInputs()
{
    Resource::Helper* helper = library().helper();
    SettingsControls::addTabs(*m_tabs, helper, {{"itmTemplates", kTabText, m_page}});
    const QStringList headings = {helper ? helper->Translate(kItemHeading) : QString(),
                                  helper ? helper->Translate(kTemplateHeading) : QString()};
    m_grid->setHorizontalHeaderLabels(headings);
    TW3Lib::Options& options = basSettings::ProgramOptions(library(), kTemplatesSource);
    for (int row = 0; row < kRows; ++row) {
        QTableWidgetItem* kind = m_grid->item(row, 0);
        if (helper)
            kind->setText(helper->Translate(kind->data(Qt::UserRole).toInt()));
        setTemplate(row, options.DefaultTemplate(kindOf(row)));
    }
}

void frmOptionsTemplates::addTemplate()
{
    try {
        const int row = selectedRow();
        kvcmnfnc::Dialogs dialogs;
        dialogs.setInitialDir(
            basSettings::ProgramOptions(library(), kTemplatesSource).Path(kTemplatesFolder));
        if (Resource::Helper* helper = library().helper())
            dialogs.setTitle(helper->Translate(kOpenTitle));
        const QChar nul(0);
        dialogs.setFilter(QStringLiteral("Document templates (*.dot)") + nul +
                          QStringLiteral("*.dot") + nul);
        const QString chosen = dialogs.ShowOpen(QVariant::fromValue<QObject*>(this));
        if (chosen.isEmpty() || row < 0)
            return;
        // A file gone since it was chosen empties the row instead.
        setTemplate(row, QFileInfo(chosen).isFile() ? chosen : QString());
    } catch (const std::exception&) {
        // the grid stays as it was
    }
}

void frmOptionsTemplates::removeTemplate()
{
    const int row = selectedRow();
    if (row >= 0)
        setTemplate(row, QString());
}

void frmOptionsTemplates::removeAllTemplates()
{
    for (int row = 0; row < kRows; ++row)
        setTemplate(row, QString());
}

void frmOptionsTemplates::updateButtons()
{
    const bool selected = selectedRow() >= 0;
    m_add->setEnabled(selected);
    m_remove->setEnabled(selected);
    m_removeAll->setEnabled(m_grid->rowCount() > 0);
}

void frmOptionsTemplates::storeValues()
{
    TW3Lib::Options& options = basSettings::ProgramOptions(library(), kTemplatesSource);
    for (int row = 0; row < kRows; ++row)
        options.setDefaultTemplate(kindOf(row), templateOf(row));
}
