#include "RecipeCapture.h"

#include "ClipboardViewer.h"
#include "CustomClipboard.h"
#include "LibraryContext.h"
#include "basCommon.h"
#include "basMenu.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <DrawTextFormat.h>
#include <FlatButton.h>
#include <Helper.h>
#include <LifeGuard.h>
#include <Options.h>
#include <PaneSelector.h>
#include <Recipe.h>
#include <Registry.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>

#include <QDrag>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

PANTRIO_COMPONENT("pnlCommon.RecipeCapture", RecipeCapture);

namespace {

constexpr int kPaneTitle = 7400;
constexpr int kEmptyText = 7405;
constexpr int kListTitle = 7428;
constexpr int kSaveText = 5003;
constexpr int kOptionsText = 4076;
constexpr int kClearText = 7406;
constexpr int kUnsavedQuestion = 7417;
constexpr int kCaptureRowHeight = 64;
constexpr int kDeleteDelay = 100;
constexpr int kTwipsPerPixel = 15;
const QString kItem = QStringLiteral("Item");
const QString kUsed = QStringLiteral("Used");
const QString kCase = QStringLiteral("Case");

// The target of each menu key of the row menu, by its code.
const QHash<QString, int>& targetKeys()
{
    static const QHash<QString, int> keys{
        {QStringLiteral("popRecipeCaptureAsRecipe_Name"), RecipeCapture::Name},
        {QStringLiteral("popRecipeCaptureAsRecipe_Category"), RecipeCapture::Category},
        {QStringLiteral("popRecipeCaptureAsRecipe_Glass"), RecipeCapture::Glass},
        {QStringLiteral("popRecipeCaptureAsRecipe_Ingredients"), RecipeCapture::Ingredients},
        {QStringLiteral("popRecipeCaptureAsRecipe_Directions"), RecipeCapture::Directions},
        {QStringLiteral("popRecipeCaptureAsRecipe_Picture"), RecipeCapture::Picture},
        {QStringLiteral("popRecipeCaptureAsRecipe_Cost"), RecipeCapture::Cost},
        {QStringLiteral("popRecipeCaptureAsRecipe_Price"), RecipeCapture::Price},
        {QStringLiteral("popRecipeCaptureAsMeal_Cuisine"), RecipeCapture::Cuisine},
        {QStringLiteral("popRecipeCaptureAsMeal_MealType"), RecipeCapture::MealType},
        {QStringLiteral("popRecipeCaptureAsMeal_Course"), RecipeCapture::Course},
        {QStringLiteral("popRecipeCaptureAsMeal_Wine"), RecipeCapture::Wine},
        {QStringLiteral("popRecipeCaptureAsMeal_Preparation"), RecipeCapture::Preparation},
        {QStringLiteral("popRecipeCaptureAsMeal_Cooking"), RecipeCapture::Cooking},
        {QStringLiteral("popRecipeCaptureAsMeal_Points"), RecipeCapture::Points},
        {QStringLiteral("popRecipeCaptureAsAuthor_Author"), RecipeCapture::Author},
        {QStringLiteral("popRecipeCaptureAsAuthor_Source"), RecipeCapture::Source},
        {QStringLiteral("popRecipeCaptureAsAuthor_Website"), RecipeCapture::Website},
        {QStringLiteral("popRecipeCaptureAsAuthor_Rating"), RecipeCapture::Rating},
        {QStringLiteral("popRecipeCaptureAsExtra_Aka"), RecipeCapture::Aka},
        {QStringLiteral("popRecipeCaptureAsExtra_Occasion"), RecipeCapture::Occasion},
        {QStringLiteral("popRecipeCaptureAsExtra_Comments"), RecipeCapture::Comments},
        {QStringLiteral("popRecipeCaptureAsExtra_Notes"), RecipeCapture::Notes}};
    return keys;
}

// The menu entries that only keep a setting: the menu has turned their mark already.
const char* const kSettingKeys[] = {
    "popRecipeCaptureOptions_Create",     "popRecipeCaptureOptions_Live",
    "popRecipeCaptureOptions_Background", "popRecipeCaptureOptions_DragDrop",
    "popRecipeCaptureSaveAs_Standard",    "popRecipeCaptureSaveAs_Scan",
    "popRecipeCaptureSaveAs_Simple"};

QString flagText(bool on)
{
    return on ? QStringLiteral("-1") : QStringLiteral("0");
}

// An empty or missing value is true, as is any number but 0.
bool readFlag(const QString& key, const QString& name)
{
    QString value;
    if (!Platform::Registry::read(Platform::Registry::CurrentUser, key, name, value) ||
        value.trimmed().isEmpty())
        return true;
    bool number = false;
    const double reading = value.trimmed().toDouble(&number);
    return !number || reading != 0;
}

TW3Lib::Options* options()
{
    TW3Lib::Application* application = basCommon::Library().application();
    return application ? application->Options() : nullptr;
}

// The row marks drawn beside a row: the kind of row, then how it was used and whether its
// case was converted. They are drawn, not loaded, so that the pane needs no pictures.
void drawKindMark(QPainter& painter, QPoint at, bool picture)
{
    painter.save();
    painter.setPen(QColor(38, 81, 151));
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(at, QSize(12, 14)));
    if (picture) {
        painter.setBrush(QColor(120, 170, 90));
        painter.drawEllipse(QRect(at + QPoint(3, 3), QSize(6, 6)));
    } else {
        for (int line = 0; line < 3; ++line)
            painter.drawLine(at + QPoint(3, 4 + 3 * line), at + QPoint(9, 4 + 3 * line));
    }
    painter.restore();
}

void drawUseMark(QPainter& painter, QPoint at, int mark)
{
    if (mark == RecipeCapture::Untouched)
        return;
    painter.save();
    // On a tile of its own, as the kind mark, so that it reads on a selected row too.
    painter.setPen(QColor(38, 81, 151));
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(at, QSize(13, 14)));
    painter.setRenderHint(QPainter::Antialiasing);
    if (mark > 0) { // pasted: a tick
        painter.setPen(QPen(QColor(40, 140, 40), 2));
        painter.drawPolyline(QPolygon({at + QPoint(1, 7), at + QPoint(5, 11), at + QPoint(12, 2)}));
    } else if (mark == RecipeCapture::Assigned) { // in the recipe: an arrow
        painter.setPen(QPen(QColor(38, 81, 151), 2));
        painter.drawLine(at + QPoint(1, 7), at + QPoint(11, 7));
        painter.drawPolyline(QPolygon({at + QPoint(7, 3), at + QPoint(11, 7), at + QPoint(7, 11)}));
    } else { // left incomplete: an exclamation mark
        painter.setPen(QPen(QColor(200, 40, 40), 2));
        painter.drawLine(at + QPoint(6, 1), at + QPoint(6, 8));
        painter.drawPoint(at + QPoint(6, 12));
    }
    painter.restore();
}

void drawCaseMark(QPainter& painter, QPoint at)
{
    painter.save();
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(38, 81, 151));
    painter.drawText(QRect(at, QSize(16, 12)), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Aa"));
    painter.restore();
}

} // namespace

RecipeCapture::RecipeCapture(QWidget* parent)
    : PanelControl(basCommon::Library(), parent), m_timer(new QTimer(this)),
      m_viewer(new ClipboardViewer(this))
{
    setObjectName(QStringLiteral("RecipeCapture"));
    buildControls();
    declareCommands();
    m_timer->setInterval(kDeleteDelay);
    connect(m_timer, &QTimer::timeout, this, &RecipeCapture::RemoveHiddenRows);
    connect(m_viewer, &ClipboardViewer::ClipboardChanged, this, &RecipeCapture::ClipboardChanged);
    // The pane's own address stands for its window: the clipboard only needs a token.
    m_viewer->InitClipboardChangeNotification(reinterpret_cast<qint64>(this));
}

RecipeCapture::~RecipeCapture()
{
    Dispose();
}

void RecipeCapture::buildControls()
{
    setFocusPolicy(Qt::StrongFocus);
    m_lblTitle = new QLabel(this);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_lblTitle->setGeometry(8, 3, 200, 16);
    m_back = new QWidget(this);
    m_back->setObjectName(QStringLiteral("pbxBack"));
    m_back->setAutoFillBackground(true);
    QPalette window = m_back->palette();
    window.setColor(QPalette::Window, Qt::white);
    m_back->setPalette(window);
    m_grid = new vbalGrid(m_back);
    m_grid->setObjectName(QStringLiteral("grdList"));
    m_grid->setRowMode(true);
    m_grid->setMultiSelect(true);
    m_grid->setHeader(false);
    m_grid->setVerticalGridLines(false);
    m_grid->setBorderStyle(0);
    m_grid->setDefaultRowHeight(kCaptureRowHeight);
    m_grid->setStretchLastColumnToFit(true);
    m_grid->setHotTrack(true);
    m_grid->setSelectionOutline(true);
    m_grid->setDrawFocusRectangle(false);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    m_grid->setFont(font);
    m_grid->viewport()->installEventFilter(this);
    connect(m_grid, &vbalGrid::HotItemChange, this, &RecipeCapture::PositionSelector);
    connect(m_grid, &vbalGrid::SelectionChange, this, [this] { UpdateMenuState(); });
    connect(m_grid, &vbalGrid::ScrollChange, this,
            [this] { PositionSelector(m_grid->HotRow(), m_grid->HotCol()); });
    m_selector = new PaneSelector(m_back);
    m_selector->setObjectName(QStringLiteral("PaneSelector"));
    m_selector->hide();
    m_grid->setHotOverlay(m_selector);
    connect(m_selector, &PaneSelector::Click, this, &RecipeCapture::ShowRowMenu);
    m_empty = new QWidget(m_back);
    m_empty->setObjectName(QStringLiteral("pbxEmpty"));
    m_lblCapture = new QLabel(m_empty);
    m_lblCapture->setObjectName(QStringLiteral("lblCapture"));
    m_lblCapture->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_lblCapture->setWordWrap(true);
    QFont italic(QStringLiteral("Tahoma"));
    italic.setPointSize(9);
    italic.setItalic(true);
    m_lblCapture->setFont(italic);
    const auto button = [this](const char* name, int arrow) {
        auto* made = new kvcmctl1::FlatButton(this);
        made->setObjectName(QLatin1String(name));
        made->setArrowDirection(arrow);
        made->resize(72, 22);
        return made;
    };
    m_ok = button("cmdOK", kvcmctl1::FlatButton::DirectionUp);
    m_ok->setEnabledProperty(false);
    m_options = button("cmdOptions", kvcmctl1::FlatButton::DirectionUp);
    m_clear = button("cmdClear", kvcmctl1::FlatButton::DirectionNone);
    connect(m_ok, &kvcmctl1::FlatButton::Click, this,
            [this] { showBar(QStringLiteral("popRecipeCaptureAdd"), m_ok); });
    connect(m_options, &kvcmctl1::FlatButton::Click, this,
            [this] { showBar(QStringLiteral("popRecipeCaptureOptions"), m_options); });
    connect(m_clear, &kvcmctl1::FlatButton::Click, this, [this] { ClearPane(); });
}

void RecipeCapture::declareCommands()
{
    const auto add = [this](const char* key, std::function<void()> action) {
        m_commands.insert(QLatin1String(key), std::move(action));
    };
    for (auto target = targetKeys().cbegin(); target != targetKeys().cend(); ++target) {
        const int code = target.value();
        m_commands.insert(target.key(), [this, code] { AssignRow(m_grid->SelectedRow(), code); });
    }
    add("popRecipeCapture_Paste", [this] { PasteRow(m_grid->SelectedRow()); });
    add("popRecipeCapture_Case", [this] { ConvertCase(m_grid->SelectedRow(), true); });
    add("popRecipeCapture_Delete", [this] { DeleteSelectedRow(); });
    add("popRecipeCapture_Clear", [this] { ClearPane(); });
    add("popRecipeCaptureOptions_New", [this] { StartNewRecipe(); });
    add("popRecipeCaptureOptions_Case", [this] { ConvertCase(-1, false); });
    for (const char* key : kSettingKeys)
        add(key, [this] {
            SaveSettings();
            LoadSettings(); // the pairs of choices show the one in force
        });
    add("popRecipeCaptureAdd_SaveGo", [this] { SaveCaptureRecipe(false, true); });
    add("popRecipeCaptureAdd_SaveNew", [this] { SaveCaptureRecipe(true, true); });
    const std::pair<const char*, const char*> emptyRecipes[] = {
        {"popRecipeCaptureNewAs_Standard", "TaskRecipeChange"},
        {"popRecipeCaptureNewAs_Scan", "TaskRecipeScanChange"},
        {"popRecipeCaptureNewAs_Simple", "TaskRecipeSimpleChange"}};
    for (const auto& [key, task] : emptyRecipes) {
        const QString name = QLatin1String(task);
        add(key, [this, name] { Q_EMIT Task(name, nullptr); });
    }
}

// Under the control's own name, whatever the help pane calls its instance.
QString RecipeCapture::captureKey() const
{
    return appKey() + QStringLiteral("\\Panels\\Common\\RecipeCapture");
}

int RecipeCapture::Items() const
{
    return m_grid->Rows();
}

void RecipeCapture::createContent()
{
    TW3Lib::Application* application = library().application();
    if (Resource::Helper* helper = library().helper()) {
        setWindowTitle(helper->Translate(kPaneTitle));
        m_lblTitle->setText(helper->Translate(kListTitle));
        m_lblCapture->setText(helper->Translate(kEmptyText));
        m_ok->setCaption(helper->Translate(kSaveText));
        m_options->setCaption(helper->Translate(kOptionsText));
        m_clear->setCaption(helper->Translate(kClearText));
    }
    if (application && application->HasWizard(TW3Lib::twWizardImportExport)) {
        m_import = Platform::Component::create(QStringLiteral("kvtwwiex.Import"));
        if (m_import) {
            m_import->setParent(this);
            Platform::Component::setProperty(m_import, QStringLiteral("Application"),
                                             QVariant::fromValue<QObject*>(application));
            Platform::Component::setProperty(m_import, QStringLiteral("Language"),
                                             QVariant::fromValue<QObject*>(library().helper()));
        }
    }
    Redraw();
    m_grid->Clear(true);
    m_grid->AddColumn(kItem, kItem);
    m_grid->AddColumn(kUsed, QString(), 0, -1, -1, false);
    m_grid->AddColumn(kCase, QString(), 0, -1, -1, false);
    m_grid->setOwnerDrawImpl(this);
    Panels::basMenu::LoadMenuFile(library(), QStringLiteral("RecipeCapture"), services().hostMenu(),
                                  services().hostIcons(), true);
    LoadSettings();
    if (TW3Lib::Options* settings = options(); settings && settings->CaptureNew())
        NewCaptureRecipe();
    m_clipboard = new CustomClipboard(this);
}

void RecipeCapture::disposeContent()
{
    SaveSettings();
    ResetPane();
    delete m_import.data();
    delete m_recipe.data();
    m_timer->stop();
    m_viewer->StopClipboardChangeNotification();
    delete m_clipboard;
    m_clipboard = nullptr;
}

void RecipeCapture::Refresh(Parameters*)
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    LoadSettings();
    // The help pane that holds the pane shows its title.
    QObject* help = parentWidget() ? parentWidget()->parentWidget() : nullptr;
    if (help && help->metaObject()->indexOfProperty("Title") >= 0)
        help->setProperty("Title", services().text(kPaneTitle));
    Resize();
}

void RecipeCapture::Resize()
{
    const int bottom = height() - m_ok->height() - 10;
    // The three buttons stand in one row; on a help pane too narrow for that, Clear stands
    // above the other two instead of over them.
    const bool oneRow = width() >= 3 * m_clear->width() + 2 * 6 + 16;
    const int gap = oneRow ? 6 : 4;
    m_ok->move(8, bottom);
    m_options->move(m_ok->x() + m_ok->width() + gap, bottom);
    const int clearTop = oneRow ? bottom : bottom - m_clear->height() - 4;
    m_clear->move(width() - 8 - m_clear->width(), clearTop);
    const int top = clearTop;
    m_back->setGeometry(8, 20, qMax(0, width() - 16), qMax(0, top - 26));
    const int inset = 60 / kTwipsPerPixel;
    m_grid->setGeometry(inset, 30 / kTwipsPerPixel, qMax(0, m_back->width() - inset),
                        qMax(0, m_back->height() - 30 / kTwipsPerPixel));
    // The rows' one shown column takes the whole width.
    m_grid->setColumnWidth(1, qMax(0, m_grid->viewport()->width()));
    m_empty->setGeometry(0, 0, m_back->width(), m_back->height());
    m_lblCapture->setGeometry(3, 24, qMax(0, m_empty->width() - 90 / kTwipsPerPixel),
                              m_empty->height() - 24);
    m_menuOpen = false;
    m_selector->hide();
}

void RecipeCapture::resizeEvent(QResizeEvent* event)
{
    PanelControl::resizeEvent(event);
    Resize();
}

// The rows stay while the help pane shows another page: the cook told that they are kept
// finds them again when the pane comes back. Only the first show starts afresh.
void RecipeCapture::showEvent(QShowEvent* event)
{
    PanelControl::showEvent(event);
    if (!m_shownBefore)
        ResetPane();
    m_shownBefore = true;
}

void RecipeCapture::hideEvent(QHideEvent* event)
{
    PanelControl::hideEvent(event);
    m_menuOpen = false;
    m_selector->hide();
}

void RecipeCapture::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        Q_EMIT Done();
    else
        PanelControl::keyPressEvent(event);
}

void RecipeCapture::EventRaise(const QString& FormName, ::Parameters* Parameters, bool* Cancel,
                               QVariant* RecordMode)
{
    Q_EMIT Form(FormName, Parameters, Cancel, RecordMode);
}

// No rows, no pictures, a new recipe. The clipboard keeps what the cook copied: the next copy,
// of that text too, is a new row.
void RecipeCapture::ResetPane()
{
    m_selector->hide();
    m_grid->setRedraw(false);
    m_grid->setRows(0);
    m_grid->setRedraw(true);
    m_pictures.clear();
    m_thumbnails.clear();
    if (PanelCreated() || m_clipboard)
        NewCaptureRecipe();
    showEmptyState();
}

void RecipeCapture::showEmptyState()
{
    bool anyShown = false;
    for (int row = 1; row <= m_grid->Rows() && !anyShown; ++row)
        anyShown = m_grid->RowVisible(row);
    m_empty->setVisible(!anyShown);
    m_ok->setEnabledProperty(anyShown);
}

// ---- Menus and settings ----------------------------------------------------------------------

void RecipeCapture::ButtonClick(CommandBarButton* button)
{
    if (!button)
        return;
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(TW3Lib::twSoundClickMenu);
    m_grid->setHotTrack(false);
    m_menuOpen = false;
    m_selector->hide();
    const auto command = m_commands.constFind(button->Key());
    if (command != m_commands.constEnd())
        (*command)();
    m_grid->setHotTrack(true);
}

bool RecipeCapture::checked(const QString& key) const
{
    vbalCommandBar* menu = services().hostMenu();
    CommandBarButton* button = menu ? menu->Buttons()->Item(key) : nullptr;
    return button && button->isChecked();
}

void RecipeCapture::setChecked(const QString& key, bool on)
{
    vbalCommandBar* menu = services().hostMenu();
    if (CommandBarButton* button = menu ? menu->Buttons()->Item(key) : nullptr)
        button->setChecked(on);
}

void RecipeCapture::enableItem(const QString& key, bool on)
{
    vbalCommandBar* menu = services().hostMenu();
    if (CommandBarButton* button = menu ? menu->Buttons()->Item(key) : nullptr)
        button->setEnabled(on);
}

void RecipeCapture::LoadSettings()
{
    if (TW3Lib::Options* settings = options()) {
        setChecked(QStringLiteral("popRecipeCaptureOptions_Create"), settings->CaptureNew());
        setChecked(QStringLiteral("popRecipeCaptureOptions_Case"), settings->CaptureCase());
        setChecked(QStringLiteral("popRecipeCaptureOptions_Live"), settings->CaptureLive());
        const bool dragDrop = settings->CapturePasteType() == 1;
        setChecked(QStringLiteral("popRecipeCaptureOptions_DragDrop"), dragDrop);
        setChecked(QStringLiteral("popRecipeCaptureOptions_Background"), !dragDrop);
        const qint32 newAs = settings->CaptureNewAs();
        setChecked(QStringLiteral("popRecipeCaptureSaveAs_Standard"), newAs == 1);
        setChecked(QStringLiteral("popRecipeCaptureSaveAs_Scan"), newAs == 3);
        setChecked(QStringLiteral("popRecipeCaptureSaveAs_Simple"), newAs != 1 && newAs != 3);
    }
    if (appKey().isEmpty())
        return;
    m_liveWarning = readFlag(captureKey(), QStringLiteral("LiveCaptureWarning"));
    m_failWarning = readFlag(captureKey(), QStringLiteral("FailCaptureWarning"));
}

void RecipeCapture::SaveSettings()
{
    if (TW3Lib::Options* settings = options(); settings && services().hostMenu()) {
        settings->setCaptureNew(checked(QStringLiteral("popRecipeCaptureOptions_Create")));
        settings->setCaptureCase(checked(QStringLiteral("popRecipeCaptureOptions_Case")));
        settings->setCaptureLive(checked(QStringLiteral("popRecipeCaptureOptions_Live")));
        settings->setCapturePasteType(
            checked(QStringLiteral("popRecipeCaptureOptions_DragDrop")) ? 1 : 0);
        settings->setCaptureNewAs(checked(QStringLiteral("popRecipeCaptureSaveAs_Standard")) ? 1
                                  : checked(QStringLiteral("popRecipeCaptureSaveAs_Scan"))   ? 3
                                                                                             : 2);
    }
    if (appKey().isEmpty())
        return;
    Platform::Registry::write(Platform::Registry::CurrentUser, captureKey(),
                              QStringLiteral("LiveCaptureWarning"), flagText(m_liveWarning));
    Platform::Registry::write(Platform::Registry::CurrentUser, captureKey(),
                              QStringLiteral("FailCaptureWarning"), flagText(m_failWarning));
}

void RecipeCapture::UpdateMenuState()
{
    int row = m_grid->SelectedRow();
    if (row < 1)
        row = m_grid->HotRow();
    const int kind =
        row >= 1 && row <= m_grid->Rows() && m_grid->RowVisible(row) ? pictureIndex(row) : -1;
    enableItem(QStringLiteral("popRecipeCapture_Case"), kind == 0);
    for (auto target = targetKeys().cbegin(); target != targetKeys().cend(); ++target)
        enableItem(target.key(), target.value() == Picture ? kind >= 1 : kind == 0);
}

void RecipeCapture::showBar(const QString& key, QWidget* below)
{
    UpdateMenuState();
    // The help pane takes the menu's click while the focus is inside it.
    setFocus();
    Panels::basMenu::ShowPopupAt(this, services().hostMenu(), below->x(),
                                 below->y() + below->height(), key);
}

// ---- The row selector ------------------------------------------------------------------------

void RecipeCapture::PositionSelector(int row, int column)
{
    if (m_menuOpen || m_deleting)
        return;
    if (row < 1 || column < 1 || row > m_grid->Rows() || !m_grid->RowVisible(row)) {
        m_selector->hide();
        return;
    }
    int left = 0, top = 0, cellWidth = 0, cellHeight = 0;
    if (!m_grid->CellBoundary(row, 1, left, top, cellWidth, cellHeight) || left < 0 || top < 0 ||
        cellWidth < 0 || cellHeight < 0) {
        m_selector->hide();
        return;
    }
    // The grid answers in its own scale: pixels here.
    m_selector->setGeometry(m_grid->x() + left - 2, m_grid->y() + top,
                            m_grid->ColumnWidth(1) - 1 + 2, cellHeight);
    m_selector->show();
    m_selector->raise();
}

void RecipeCapture::ShowRowMenu()
{
    setFocus();
    if (!m_selector->isVisible() || m_deleting)
        return;
    const int hot = m_grid->HotRow();
    if (hot > 0) {
        // The menu acts on the row it was opened over, and on that row alone.
        m_grid->ClearSelection();
        m_grid->setSelectedRow(hot > m_grid->Rows() || !m_grid->RowVisible(hot) ? 0 : hot);
    }
    UpdateMenuState();
    const int selected = m_grid->SelectedRow();
    if (selected < 1 || !m_selector->isVisible() || !m_grid->RowVisible(selected))
        return;
    m_menuOpen = true;
    Panels::basMenu::ShowPopupAt(this, services().hostMenu(), width() - 158,
                                 m_back->y() + m_selector->y() + m_selector->height() + 9,
                                 QStringLiteral("popRecipeCapture"));
}

// ---- Mouse, drawing and rows -----------------------------------------------------------------

bool RecipeCapture::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonPress && !m_deleting) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            // The grid selects the row first; the paste or drag follows on that row.
            QTimer::singleShot(
                0, this, [this, at = press->position().toPoint()] { gridPressed(at.x(), at.y()); });
        }
    }
    return PanelControl::eventFilter(watched, event);
}

void RecipeCapture::gridPressed(int x, int y)
{
    int row = 0, column = 0;
    m_grid->CellFromPoint(x, y, row, column);
    if (row >= 1 && row <= m_grid->Rows()) {
        m_grid->ClearSelection();
        m_grid->setSelectedRow(row);
        TW3Lib::Options* settings = options();
        if (settings && settings->CapturePasteType() == 1)
            startDrag(row);
        else
            PasteRow(row);
    }
    UpdateMenuState();
}

void RecipeCapture::startDrag(int row)
{
    auto* data = new QMimeData;
    if (const int n = pictureIndex(row); n >= 1)
        data->setImageData(m_pictures.value(n));
    else
        data->setText(rowText(row));
    auto* drag = new QDrag(m_grid);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

void RecipeCapture::Draw(const GridCell& cell, QPainter* painter, int stage, int left, int top,
                         int right, int bottom, bool& skipDefault)
{
    if (stage != StageContent || cell.Column != 1)
        return;
    const int n = pictureIndex(cell.Row);
    if (n <= 0) {
        painter->setFont(cell.Font);
        DrawTextFormat::draw(*painter, QRect(QPoint(left + 20, top + 2), QPoint(right, bottom)),
                             cell.Text, cell.TextFormat);
        drawKindMark(*painter, QPoint(left + 1, top + 2), false);
    } else {
        const int x = left + qRound((right - left - 61) / 2.0);
        const QRect place(x, top + 8, 61, 46);
        painter->drawPixmap(place, m_thumbnails.value(n));
        painter->setPen(QColor(128, 128, 128));
        painter->drawRect(place.adjusted(-1, -1, 0, 0));
        drawKindMark(*painter, QPoint(left + 1, top + 2), true);
    }
    drawUseMark(*painter, QPoint(left + 1, top + 20), rowMark(cell.Row));
    if (m_grid->CellItemData(cell.Row, kCase) > 0)
        drawCaseMark(*painter, QPoint(left + 1, top + 39));
    skipDefault = true;
}

QString RecipeCapture::rowText(int row) const
{
    return m_grid->CellText(row, kItem).toString();
}

int RecipeCapture::pictureIndex(int row) const
{
    return m_grid->CellItemData(row, kItem);
}

int RecipeCapture::rowMark(int row) const
{
    return m_grid->CellItemData(row, kUsed);
}

void RecipeCapture::setMark(int row, int mark)
{
    m_grid->setCellItemData(row, kUsed, mark);
    m_grid->update();
}

void RecipeCapture::DeleteSelectedRow()
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    const int row = m_grid->SelectedRow();
    if (row > 0) {
        m_deleting = true;
        const int n = pictureIndex(row);
        m_pictures.remove(n);
        m_thumbnails.remove(n);
        m_grid->setRedraw(false);
        m_grid->setRowVisible(row, false);
        m_grid->setRedraw(true);
        m_timer->start();
    }
    showEmptyState();
    m_selector->hide();
}

void RecipeCapture::RemoveHiddenRows()
{
    m_deleting = true;
    m_grid->setRedraw(false);
    for (int row = m_grid->Rows(); row >= 1; --row)
        if (!m_grid->RowVisible(row))
            m_grid->RemoveRow(row);
    m_grid->setRedraw(true);
    m_timer->stop();
    m_deleting = false;
}

bool RecipeCapture::ClearPane()
{
    if (!askAboutUnsaved())
        return false;
    m_changed = false;
    ResetPane();
    return true;
}

// A changed recipe that was never saved: Yes saves it, No lets it go, Cancel keeps it.
bool RecipeCapture::askAboutUnsaved()
{
    if (!m_recipe || !m_changed || m_recipe->ID() != 0)
        return true;
    using Buttons = Panels::PanelServices::Buttons;
    const Platform::MessageAnswer answer = services().ask(kUnsavedQuestion, Buttons::YesNoCancel,
                                                          Panels::PanelServices::Icon::Question);
    if (answer == Platform::MessageAnswer::Cancel)
        return false;
    if (answer == Platform::MessageAnswer::Yes && m_recipe)
        m_recipe->Save();
    return true;
}

TW3Lib::Recipe* RecipeCapture::captureRecipe() const
{
    return m_recipe.data();
}
