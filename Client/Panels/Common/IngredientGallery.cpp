/*
 * Turns a recipe into a list of ingredient pictures and opens the page of the ingredient picked
 * from it. Refresh takes the recipe from the request's bag, and buildGallery adds the rows, which
 * Draw paints from m_thumbs by the index stored in each row. hotCellChanged keeps the selector
 * over the row under the mouse; a click on it opens a menu, whose answer reaches ButtonClick and
 * leaves as a Task signal. CreatePanel has to run before Refresh, because it makes the columns the
 * rows are written to and hands the grid its drawing object.
 */
#include "IngredientGallery.h"

#include "LibraryContext.h"
#include "Parameters.h"
#include "VbControls.h"
#include "basCommon.h"
#include "basMenu.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <Component.h>
#include <Glossary.h>
#include <Helper.h>
#include <Ingredient.h>
#include <LifeGuard.h>
#include <Nutrients.h>
#include <PaneSelector.h>
#include <Recipe.h>
#include <RecipeItem.h>
#include <RecipeItems.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPainter>

PANTRIO_COMPONENT("pnlCommon.IngredientGallery", IngredientGallery);

namespace {

constexpr int kGalleryTitleText = 7613;
constexpr int kThumbSize = 128;
// The strip adds to the thumbnail to give the row height, 18 + 128 + 2 = 148 pixels, and Draw
// starts the picture this far below the top of the row. Changing it moves both.
constexpr int kNameStrip = 18;
// A name strip above the thumbnail and a pixel of room below it.
constexpr int kGalleryRowHeight = kNameStrip + kThumbSize + 2;
constexpr int kGalleryCellFormat = 0x40020;
constexpr int kProgressClip = 601;
constexpr qint32 kWorkspaceColour = 0x8000000C;
const QString kIngredientColumn = QStringLiteral("Ingredient");

// Whatever way a build ends, the grid draws again, the clip stops and the pointer is the
// arrow again.
class BuildGuard
{
public:
    BuildGuard(vbalGrid* grid, std::function<void()> stopClip)
        : m_grid(grid), m_stopClip(std::move(stopClip))
    {
        // Qt keeps override cursors on a stack, so this push needs exactly one matching
        // restoreOverrideCursor, the one in the destructor. A copied guard would pop a second
        // time, which is why copying is deleted.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_grid->setRedraw(false);
    }
    ~BuildGuard()
    {
        m_stopClip();
        // The QPointer turns null when the grid is destroyed, and drawing is then not switched on
        // again.
        if (m_grid)
            m_grid->setRedraw(true);
        QApplication::restoreOverrideCursor();
    }
    BuildGuard(const BuildGuard&) = delete;
    BuildGuard& operator=(const BuildGuard&) = delete;

private:
    QPointer<vbalGrid> m_grid;
    std::function<void()> m_stopClip;
};

} // namespace

IngredientGallery::IngredientGallery(QWidget* parent)
    : PanelBinding(basCommon::Library(), parent), m_pbxBack(new QWidget(this)),
      m_grdList(new vbalGrid(m_pbxBack)), m_selector(new PaneSelector(m_pbxBack)),
      m_pbxEmpty(new QWidget(m_pbxBack)), m_lblEmpty(new QLabel(m_pbxEmpty)),
      m_anmProgress(new QLabel(m_pbxBack)), m_parameters(new Parameters(this))
{
    setObjectName(QStringLiteral("IngredientGallery"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(239, 235, 231));
    setPalette(colours);
    QPalette white = palette();
    // The two boxes take the palette's Base colour as their window colour, so they stand out from
    // the panel's own tinted background.
    white.setColor(QPalette::Window, palette().color(QPalette::Base));
    for (QWidget* box : {m_pbxBack, m_pbxEmpty}) {
        box->setAutoFillBackground(true);
        box->setPalette(white);
    }
    m_pbxBack->setObjectName(QStringLiteral("pbxBack"));
    m_grdList->setObjectName(QStringLiteral("grdList"));
    m_grdList->setRowMode(true);
    m_grdList->setMultiSelect(true);
    m_grdList->setHeader(false);
    m_grdList->setBorderStyle(0);
    m_grdList->setVerticalGridLines(false);
    m_grdList->setDefaultRowHeight(kGalleryRowHeight);
    m_grdList->setStretchLastColumnToFit(true);
    m_grdList->setHotTrack(true);
    m_grdList->setDrawFocusRectangle(false);
    m_grdList->setDisableIcons(true);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    m_grdList->setFont(font);
    m_selector->setObjectName(QStringLiteral("PaneSelector"));
    m_selector->setVisible(false);
    m_grdList->setHotOverlay(m_selector);
    m_pbxEmpty->setObjectName(QStringLiteral("pbxEmpty"));
    m_lblEmpty->setObjectName(QStringLiteral("lblEmpty"));
    VbControls::setTag(m_lblEmpty, QStringLiteral("7615"));
    QFont italic(QStringLiteral("Tahoma"));
    italic.setPointSize(9);
    italic.setItalic(true);
    m_lblEmpty->setFont(italic);
    m_lblEmpty->setAlignment(Qt::AlignCenter);
    m_lblEmpty->setWordWrap(true);
    m_anmProgress->setObjectName(QStringLiteral("anmProgress"));
    m_anmProgress->setAlignment(Qt::AlignCenter);
    m_anmProgress->setVisible(false);
    connect(m_grdList, &vbalGrid::HotItemChange, this, &IngredientGallery::hotCellChanged);
    // A press selects the row under the pointer. Row 0 means that no row was hit, and the
    // selection then stays as it was.
    connect(m_grdList, &vbalGrid::MouseDown, this, [this](int, int, int x, int y, bool*) {
        int row = 0;
        int column = 0;
        m_grdList->CellFromPoint(x, y, row, column);
        if (row > 0)
            m_grdList->setSelectedRow(row);
    });
    connect(m_selector, &PaneSelector::Click, this, &IngredientGallery::selectorClicked);
}

IngredientGallery::~IngredientGallery() = default;

int IngredientGallery::Items() const
{
    return m_grdList->Rows();
}

// Walks two levels up, to the parent of the parent, and gives null when either is absent, so
// callers test the result. The title, the focus and the ownership of opened records all depend on
// this nesting; another widget put in between would redirect all three.
QWidget* IngredientGallery::helpPane() const
{
    return parentWidget() ? parentWidget()->parentWidget() : nullptr;
}

// Runs its setup once. m_created is set only at the end, so a call that found no helper can be
// made again later.
void IngredientGallery::CreatePanel()
{
    if (m_created)
        return;
    Resource::Helper* helper = library().ensureHelper();
    if (!helper)
        return;
    helper->TranslateForm(this);
    m_grdList->Clear(true);
    // Item has to stay the first column: Draw, hotCellChanged and the selector's width address it
    // by the number 1. The columns added after it only carry data, and Draw paints nothing for
    // them.
    m_grdList->AddColumn(QStringLiteral("Item"));
    for (const char* hidden : {"Ingredient", "Calories", "Fat", "Carbs", "Proteins"})
        m_grdList->AddColumn(QLatin1String(hidden), QString(), 0, -1, -1, false);
    m_grdList->setOwnerDrawImpl(this);
    if (vbalCommandBar* bar = services().hostMenu())
        Panels::basMenu::LoadMenuFile(library(), QStringLiteral("IngredientGallery"), bar,
                                      services().hostIcons(), false);
    m_created = true;
}

// ---- Building the gallery ------------------------------------------------------------------

void IngredientGallery::Refresh(QObject* Parameters)
{
    // Yielding can let the pane be destroyed, so no member may be touched before the result is
    // known.
    if (!Platform::LifeGuard(this).yield())
        return; // the pane went while the window settled
    if (QWidget* help = helpPane())
        help->setProperty("Title", services().text(kGalleryTitleText));
    auto* bag = qobject_cast<::Parameters*>(Parameters);
    if (!bag || bag->Count() == 0)
        return;
    // The bag counts from 1 and its first entry must be the recipe. An object of another type
    // leaves m_recipe null; the old rows are then cleared but no new ones are built.
    QObject* first = bag->Item(1).Value().value<QObject*>();
    m_recipe = basCommon::TypeName(first) == QLatin1String("Recipe") ? first : nullptr;
    if (!bag->contains(QStringLiteral("Previous")))
        return;
    m_previousPanel = bag->valueOr(QStringLiteral("Previous")).toString();
    // The old rows go even when the request has no recipe, so a former recipe's pictures do not
    // stay on show.
    m_grdList->setRedraw(false);
    m_grdList->Clear();
    m_grdList->setRedraw(true);
    if (m_recipe)
        buildGallery();
}

// Rebuilds the rows from m_recipe. The clip is started before the yield, so that it is already in
// place when pending events are handled, and the lines are read only after it.
void IngredientGallery::buildGallery()
{
    const BuildGuard guard(m_grdList, [this] { stopClip(); });
    m_grdList->Clear();
    startClip();
    const Platform::LifeGuard alive(this);
    if (!alive.yield())
        return;
    // Cuts the list back to the unused slot 0, or creates that slot when the list is empty. The
    // first picture appended therefore gets index 1, which Draw needs because it treats 0 as no
    // picture.
    m_thumbs.resize(1);
    auto* recipe = qobject_cast<TW3Lib::Recipe*>(m_recipe.data());
    TW3Lib::RecipeItems* lines = recipe ? recipe->Items() : nullptr;
    // Lines are numbered from 1 to Count. If the recipe is gone or is not a TW3Lib::Recipe, lines
    // is null, the loop does not run and the empty notice appears.
    for (int index = 1; lines && index <= lines->Count(); ++index) {
        auto* line = qobject_cast<TW3Lib::RecipeItem*>(lines->Item(index));
        // A recipe can hold lines of other kinds; these are passed over, as are ingredients
        // without a glossary entry or with a null picture. The gallery can thus have fewer rows
        // than the recipe has lines.
        if (!line || line->ItemType() != TW3Lib::twRecipeIngredient)
            continue;
        auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(line->Item());
        TW3Lib::Glossary* glossary = ingredient ? ingredient->Glossary() : nullptr;
        const QImage picture = glossary ? glossary->Picture() : QImage();
        if (!picture.isNull())
            addRow(*ingredient, picture);
    }
    showEmptyNotice();
}

// The thumbnail is scaled once, to a square whatever the picture's proportions.
void IngredientGallery::addRow(TW3Lib::Ingredient& ingredient, const QImage& picture)
{
    // The picture is appended before the row is made, so that its index is size - 1. With slot 0
    // and two pictures present the size becomes 4 and the new row stores 3.
    m_thumbs.append(
        picture.scaled(kThumbSize, kThumbSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const int row = m_grdList->AddRow();
    m_grdList->CellDetails(row, QStringLiteral("Item"), QString(), kGalleryCellFormat, -1, -1, -1,
                           nullptr, 0, -1, m_thumbs.size() - 1);
    // The last argument is the cell's item data, and it means different things in the two cells:
    // in Item it is the thumbnail's index, here it is the ingredient's ID, which chosenIngredient
    // passes to GetItem. Mixing them up would open the wrong record.
    m_grdList->CellDetails(row, kIngredientColumn, ingredient.Name(), kGalleryCellFormat, -1, -1,
                           -1, nullptr, 0, -1, ingredient.ID());
    // Without nutrients the four value cells stay unset, but the row is kept.
    if (TW3Lib::Nutrients* nutrients = ingredient.Nutrients()) {
        m_grdList->setCellText(row, QStringLiteral("Calories"), nutrients->Calories());
        m_grdList->setCellText(row, QStringLiteral("Fat"),
                               nutrients->Fat(TW3Lib::twAmountPercentage));
        m_grdList->setCellText(row, QStringLiteral("Carbs"),
                               nutrients->Carbs(TW3Lib::twAmountPercentage));
        m_grdList->setCellText(row, QStringLiteral("Proteins"),
                               nutrients->Proteins(TW3Lib::twAmountPercentage));
    }
}

// Makes the notice agree with the row count, so it has to run after rows were added or cleared.
// The selector is hidden with an empty grid because it would have no row to stand on; with rows
// present it is left alone.
void IngredientGallery::showEmptyNotice()
{
    const bool empty = m_grdList->Rows() == 0;
    m_pbxEmpty->setVisible(empty);
    if (empty)
        m_selector->setVisible(false);
}

// Clears the rows before the pictures, so that no row is left naming an index that has gone. Slot
// 0 is kept for the next build.
void IngredientGallery::emptyGallery()
{
    m_selector->setVisible(false);
    m_grdList->setRedraw(false);
    m_grdList->Clear();
    m_grdList->setRedraw(true);
    m_thumbs.resize(1);
    showEmptyNotice();
}

// The clip is optional: without a helper or an existing file the method returns early and the
// gallery is built without it.
void IngredientGallery::startClip()
{
    Resource::Helper* helper = library().helper();
    const QString file =
        helper ? helper->LoadCustomFromDLL(QString::number(kProgressClip), 1) : QString();
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    // The movie of the previous build is kept after stopClip and deleted only here, so at most one
    // exists at a time. The new one is a child of the panel and goes with it at the latest.
    delete m_clip;
    m_clip = new QMovie(file, QByteArray(), this);
    m_anmProgress->setMovie(m_clip);
    m_anmProgress->setVisible(true);
    m_anmProgress->raise();
    m_clip->start();
}

void IngredientGallery::stopClip()
{
    m_anmProgress->setVisible(false);
    // m_clip is null when no build has found a clip file yet.
    if (m_clip)
        m_clip->stop();
}

// ---- Drawing -------------------------------------------------------------------------------

void IngredientGallery::Draw(const GridCell& cell, QPainter* painter, int stage, int left, int top,
                             int right, int bottom, bool& skipDefault)
{
    if (stage != StageContent)
        return;
    // Set before the column test, so the grid's own content drawing is suppressed in each cell,
    // including those for which nothing is painted here.
    skipDefault = true;
    // The upper bound matters as well as the lower: emptyGallery shortens the list to one entry,
    // and an index from before that must not reach at().
    if (cell.Column != 1 || cell.ItemData <= 0 || cell.ItemData >= m_thumbs.size())
        return;
    // Centres the square in the cell. With left 0 and right 200 it starts at (200 - 128) / 2 = 36;
    // in a cell narrower than 128 the offset is negative and the picture sticks out on both sides.
    const QRect thumb(left + qRound((right - left - kThumbSize) / 2.0), top + kNameStrip,
                      kThumbSize, kThumbSize);
    painter->drawImage(thumb, m_thumbs.at(cell.ItemData));
    painter->setPen(m_grdList->translateColour(static_cast<qint32>(kWorkspaceColour)));
    // drawRect's outline reaches one pixel past the rectangle's width and height, so moving only
    // the top left corner by one gives a frame just outside the picture on all four sides. For a
    // thumbnail covering x 36 to 163 the frame runs at 35 and 164.
    painter->drawRect(thumb.adjusted(-1, -1, 0, 0));
    const QRect name(left + 2, top + 2, right - left - 2, bottom - top - 2);
    const QString text = m_grdList->CellText(cell.Row, kIngredientColumn).toString();
    painter->setPen(palette().color(QPalette::WindowText));
    painter->drawText(name, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      painter->fontMetrics().elidedText(text, Qt::ElideRight, name.width()));
}

// ---- The selector and its menu -------------------------------------------------------------

void IngredientGallery::hotCellChanged(int row, int column)
{
    // While the menu is open the selector stays on the row it was opened for, whatever the mouse
    // passes over.
    if (m_menuOpen)
        return;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // The boundary asked for is that of column 1 whichever column is hot, so the selector covers
    // the picture cell. A negative left or top means the cell starts outside the grid's view, and
    // the selector is hidden instead of being shown cut off.
    if (row <= 0 || column <= 0 || !m_grdList->RowVisible(row) ||
        !m_grdList->CellBoundary(row, 1, left, top, width, height) || left < 0 || top < 0) {
        m_selector->setVisible(false);
        return;
    }
    // The selector and the grid are both children of m_pbxBack while the cell's position is
    // relative to the grid, so the grid's own position is added. With the grid at (4, 2) and a
    // cell at (0, 148) the selector is placed at (2, 150).
    m_selector->setGeometry(m_grdList->x() + left - 2, m_grdList->y() + top,
                            m_grdList->ColumnWidth(1) - 1, height);
    if (!m_selector->isVisible()) {
        m_selector->setVisible(true);
        m_selector->raise();
    }
}

// The main window sends the menu's click to the help pane, which hands it to ButtonClick.
void IngredientGallery::selectorClicked()
{
    if (QWidget* help = helpPane())
        help->setFocus();
    if (!m_selector->isVisible())
        return;
    const int hot = m_grdList->HotRow();
    if (hot > 0 && hot <= m_grdList->Rows() && m_grdList->RowVisible(hot)) {
        // The grid allows several selected rows, so the old selection is dropped first;
        // chosenIngredient then reads the row the menu was opened for.
        m_grdList->ClearSelection();
        m_grdList->setSelectedRow(hot);
    }
    vbalCommandBar* menu = services().hostMenu();
    if (m_grdList->SelectedRow() <= 0 || !menu)
        return;
    // Set before the popup is shown, so that mouse movement during it cannot shift the selector.
    m_menuOpen = true;
    const QPoint below = m_selector->mapTo(this, QPoint(0, m_selector->height()));
    Panels::basMenu::ShowPopupAt(this, menu, width() - 146, below.y() + 9,
                                 QStringLiteral("popIngredientGallery"));
}

void IngredientGallery::ButtonClick(QObject* button)
{
    auto* clicked = qobject_cast<CommandBarButton*>(button);
    if (!clicked)
        return;
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(TW3Lib::twSoundClickMenu);
    // The state is reset before the key is looked at, because the commands below emit signals that
    // may lead away from this panel.
    m_menuOpen = false;
    m_selector->setVisible(false);
    const QString key = clicked->Key();
    if (key == QLatin1String("popIngredientGallery_GotoIngredient"))
        gotoIngredient();
    else if (key == QLatin1String("popIngredientGallery_GotoGlossary"))
        gotoGlossary();
}

// The editor shows the record without owning it: the help pane keeps it.
TW3Lib::Ingredient* IngredientGallery::chosenIngredient()
{
    const int row = m_grdList->SelectedRow();
    TW3Lib::Application* application = library().application();
    if (row <= 0 || !application)
        return nullptr;
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(application->GetItem(
        TW3Lib::twItemType::Ingredient, m_grdList->CellItemData(row, kIngredientColumn)));
    // The record is reparented to the help pane so that it outlives this panel; without a help
    // pane the panel itself becomes the parent.
    if (ingredient)
        ingredient->setParent(helpPane() ? static_cast<QObject*>(helpPane()) : this);
    return ingredient;
}

void IngredientGallery::gotoIngredient()
{
    TW3Lib::Ingredient* ingredient = chosenIngredient();
    if (!ingredient)
        return;
    // One bag serves the requests of both commands, so each clears it first; otherwise entries of
    // the previous request would travel along.
    m_parameters->Clear();
    m_parameters->Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(ingredient));
    Q_EMIT Task(QStringLiteral("TaskIngredientDetails"), m_parameters);
}

void IngredientGallery::gotoGlossary()
{
    TW3Lib::Ingredient* ingredient = chosenIngredient();
    if (!ingredient)
        return;
    TW3Lib::Glossary* glossary = ingredient->Glossary();
    m_parameters->Clear();
    // An ID of 0 counts as having no glossary entry. The request then goes to a general glossary
    // page and carries no ingredient.
    if (!glossary || glossary->ID() == 0) {
        m_parameters->Add(QStringLiteral("Link"), QStringLiteral("panels_glossary.htm"));
        m_parameters->Add(QStringLiteral("Previous"), m_previousPanel);
        Q_EMIT Task(QStringLiteral("TaskIntranet"), m_parameters);
        return;
    }
    m_parameters->Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(ingredient));
    m_parameters->Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(this));
    m_parameters->Add(QStringLiteral("Previous"), m_previousPanel);
    // A receiver of Help may destroy this panel, so Task, which needs the panel and its bag, is
    // emitted only if it is still there.
    const Platform::LifeGuard alive(this);
    Q_EMIT Help(QStringLiteral("NutritionInfo"), -1, ingredient->Nutrients(),
                QStringLiteral("pnlCommon"));
    if (alive.alive())
        Q_EMIT Task(QStringLiteral("TaskGlossaryDetails"), m_parameters);
}

// ---- Layout, showing and keys --------------------------------------------------------------

void IngredientGallery::resizeEvent(QResizeEvent* event)
{
    PanelBinding::resizeEvent(event);
    // Margins are 8 pixels left, right and top and 7 below; a 200 pixel wide panel gives a 184
    // pixel box and a 180 pixel grid. The max calls keep sizes from going negative in a very small
    // panel.
    m_pbxBack->setGeometry(8, 8, std::max(0, width() - 16), std::max(0, height() - 15));
    const int inner = m_pbxBack->width();
    m_pbxEmpty->setGeometry(0, 28, inner, 81);
    m_lblEmpty->setGeometry(4, 12, std::max(0, inner - 6), 57);
    m_anmProgress->setGeometry(0, 84, inner, 61);
    m_grdList->setGeometry(4, 2, std::max(0, inner - 4), std::max(0, m_pbxBack->height() - 2));
    // The selector's place was worked out for the old layout, so it is hidden until the next hot
    // row places it anew.
    m_menuOpen = false;
    m_selector->setVisible(false);
}

// Thumbnails live only while the pane shows: it is emptied each time it is shown or hidden.
void IngredientGallery::showEvent(QShowEvent* event)
{
    PanelBinding::showEvent(event);
    // Spontaneous events come from the window system, as when the window is minimised or restored;
    // the gallery keeps its contents then. The same test stands in hideEvent.
    if (!event->spontaneous())
        emptyGallery();
}

void IngredientGallery::hideEvent(QHideEvent* event)
{
    PanelBinding::hideEvent(event);
    if (!event->spontaneous())
        emptyGallery();
}

void IngredientGallery::Dispose()
{
    emptyGallery();
    m_recipe = nullptr;
}

void IngredientGallery::keyPressEvent(QKeyEvent* event)
{
    // Escape ends the panel and is not passed on to the base class.
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT Done();
        return;
    }
    PanelBinding::keyPressEvent(event);
}
