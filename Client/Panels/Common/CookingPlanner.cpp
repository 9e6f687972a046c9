/*
 * Shows help for a recipe line or a technique in stacked groups, each a clickable title over a
 * read-only box or a grid. The constructor builds the widgets, CreatePanel translates them and
 * gives the grid its columns, and Refresh then fills the groups from the object it is handed. The
 * state of the groups lives in m_groups: setGroup and clicks on the titles change it, and layOut
 * turns it into positions and visibility. Clicks arrive through eventFilter, and a click on a link
 * ends in the Task signal with the record in m_parameters.
 */
#include "CookingPlanner.h"

#include "LibraryContext.h"
#include "Parameters.h"
#include "VbControls.h"
#include "basCommon.h"

#include <Application.h>
#include <Component.h>
#include <Helper.h>
#include <LifeGuard.h>
#include <Preparation.h>
#include <RecipeItem.h>
#include <Technique.h>
#include <TechniqueItem.h>
#include <TechniqueItems.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

PANTRIO_COMPONENT("pnlCommon.CookingPlanner", CookingPlanner);

namespace {

constexpr int kPlannerTitleText = 7623;
constexpr int kIngredientTitle = 11040;
constexpr int kPreparationTitle = 9121;
constexpr int kTechniqueTitle = 9406;
constexpr int kPlannerWordBreak = 16;
constexpr int kPlannerTitleHeight = 22;
const QString kRowBreaks = QStringLiteral("\r\n\r\n");

// "finely chopped & rinsed" as a title: "Finely Chopped && Rinsed".
QString titleOfPreparation(QString name)
{
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // A letter is raised at the start and after white space, and lowered elsewhere, so "BBQ rub"
    // becomes "Bbq Rub" and "pre-cooked" becomes "Pre-cooked".
    bool wordStart = true;
    for (QChar& letter : name) {
        letter = wordStart ? letter.toUpper() : letter.toLower();
        wordStart = letter.isSpace();
    }
    return name;
}

} // namespace

CookingPlanner::CookingPlanner(QWidget* parent)
    : PanelBinding(basCommon::Library(), parent), m_txtNotes(new QPlainTextEdit(this)),
      m_txtPreparation(new QPlainTextEdit(this)), m_grdTechnique(new vbalGrid(this)),
      m_parameters(new Parameters(this))
{
    setObjectName(QStringLiteral("CookingPlanner"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(239, 235, 231));
    setPalette(colours);
    for (QPlainTextEdit* box : {m_txtNotes, m_txtPreparation})
        box->setReadOnly(true);
    m_txtNotes->setObjectName(QStringLiteral("txtNotes"));
    // The id of the shown ingredient is kept on the box itself, with "0" for none. ingredientId
    // reads it back, and linkClicked opens an ingredient only for a value above 0.
    m_txtNotes->setProperty("ingredientId", QStringLiteral("0"));
    m_txtPreparation->setObjectName(QStringLiteral("txtPreparation"));
    m_grdTechnique->setObjectName(QStringLiteral("grdTechnique"));
    m_grdTechnique->setRowMode(true);
    m_grdTechnique->setHeader(false);
    m_grdTechnique->setBorderStyle(0);
    m_grdTechnique->setVerticalGridLines(false);
    m_grdTechnique->setDefaultRowHeight(17);
    m_grdTechnique->setStretchLastColumnToFit(true);
    m_grdTechnique->setHotTrack(true);
    m_grdTechnique->setDrawFocusRectangle(false);
    m_grdTechnique->setDisableIcons(true);
    // The last argument is the text number of the link. The 0 for the preparation leaves its link
    // pointer null, which layOut and eventFilter have to allow for.
    m_groups[IngredientGroup] = makeGroup("barIngredient", kIngredientTitle, m_txtNotes, 1012);
    m_groups[PreparationGroup] =
        makeGroup("barPreparation", kPreparationTitle, m_txtPreparation, 0);
    m_groups[TechniqueGroup] = makeGroup("barTechnique", kTechniqueTitle, m_grdTechnique, 9403);
}

CookingPlanner::~CookingPlanner() = default;

// The labels get no text here, only their text number as a tag; the wording of a title comes later
// from setGroup. A QLabel has no click signal, so the pane filters the events of each label to see
// the mouse releases.
CookingPlanner::Group CookingPlanner::makeGroup(const char* key, int titleText, QWidget* content,
                                                int linkText)
{
    Group made;
    made.title = new QLabel(this);
    made.title->setObjectName(QLatin1String(key));
    VbControls::setTag(made.title, QString::number(titleText));
    QFont bold = made.title->font();
    bold.setBold(true);
    made.title->setFont(bold);
    made.title->setStyleSheet(QStringLiteral("color: #B56129; padding-left: 6px;"));
    made.title->setCursor(Qt::PointingHandCursor);
    made.title->installEventFilter(this);
    made.content = content;
    if (linkText != 0) {
        made.link = new QLabel(this);
        made.link->setObjectName(QLatin1String(key) + QStringLiteral("Link"));
        VbControls::setTag(made.link, QString::number(linkText));
        made.link->setStyleSheet(QStringLiteral("color: #265197; padding-left: 8px;"));
        made.link->setCursor(Qt::PointingHandCursor);
        made.link->installEventFilter(this);
    }
    return made;
}

QString CookingPlanner::ingredientId() const
{
    return m_txtNotes->property("ingredientId").toString();
}

// Without a helper it returns with m_created still false, so a later call can try again. Once it
// has succeeded, further calls do nothing, which keeps the columns from being added twice.
void CookingPlanner::CreatePanel()
{
    if (m_created)
        return;
    Resource::Helper* helper = library().ensureHelper();
    if (!helper)
        return;
    helper->TranslateForm(this);
    m_grdTechnique->Clear(true);
    m_grdTechnique->AddColumn(QStringLiteral("Step"));
    m_grdTechnique->AddColumn(QStringLiteral("Key"), QString(), 0, -1, 0, false);
    resetGroups();
    m_created = true;
}

// Only the title changes at once. The open state and the offer of a link are stored and take
// effect at the next layOut.
void CookingPlanner::setGroup(GroupIndex index, const QString& title, bool expanded,
                              bool linkOffered)
{
    // The caption keeps the task bar's doubled "&", which it draws as one.
    Group& shown = m_groups[index];
    shown.title->setProperty("Caption", title);
    shown.title->setText(QString(title).replace(QStringLiteral("&&"), QStringLiteral("&")));
    shown.expanded = expanded;
    shown.linkOffered = linkOffered;
}

void CookingPlanner::resetGroups()
{
    m_txtNotes->clear();
    m_txtNotes->setProperty("ingredientId", QStringLiteral("0"));
    setGroup(IngredientGroup, services().text(kIngredientTitle), false, false);
    m_txtPreparation->clear();
    setGroup(PreparationGroup, services().text(kPreparationTitle), false, false);
    m_grdTechnique->Clear();
    setGroup(TechniqueGroup, services().text(kTechniqueTitle), false, false);
}

void CookingPlanner::Refresh(QObject* Item)
{
    if (!Platform::LifeGuard(this).yield())
        return; // the pane went while the window settled
    // Holds back painting so that half-filled groups are not seen. No return may be put between
    // here and the call that switches updates on again, or the pane would stay frozen.
    setUpdatesEnabled(false);
    const QString kind = basCommon::TypeName(Item);
    if (!Item)
        resetGroups();
    else if (kind == QLatin1String("RecipeItem"))
        showLine(*qobject_cast<TW3Lib::RecipeItem*>(Item));
    else if (kind == QLatin1String("Technique"))
        showTechnique(*qobject_cast<TW3Lib::Technique*>(Item));
    setUpdatesEnabled(true);
    // The title belongs to the widget two levels up, which is reached through its property; a pane
    // without such a grandparent skips this.
    if (QObject* help = parentWidget() ? parentWidget()->parentWidget() : nullptr)
        help->setProperty("Title", services().text(kPlannerTitleText));
    layOut();
}

void CookingPlanner::showLine(TW3Lib::RecipeItem& line)
{
    // The id is stored for every type of line. For a line that is no ingredient it is the hidden
    // link that keeps linkClicked from taking this number for an ingredient's.
    m_txtNotes->setProperty("ingredientId", QString::number(line.ItemID()));
    const bool ingredient = line.ItemType() == TW3Lib::twRecipeIngredient;
    setGroup(IngredientGroup, ingredient ? line.Text() : services().text(kIngredientTitle), true,
             ingredient);
    QString notes = line.Notes();
    // A text line has the standard title, so its own text would appear nowhere; it goes into the
    // notes box when the line has no notes.
    if (notes.isEmpty() && line.ItemType() == TW3Lib::twRecipeText)
        notes = line.Text();
    m_txtNotes->setPlainText(notes);
    TW3Lib::Preparation* preparation = line.Preparation();
    // A missing preparation and one with an id below 1 are treated alike: the box is emptied and
    // the group closed, so nothing remains from the line shown before.
    if (!preparation || preparation->ID() < 1) {
        m_txtPreparation->clear();
        setGroup(PreparationGroup, services().text(kPreparationTitle), false, false);
        return;
    }
    m_txtPreparation->setPlainText(preparation->Notes());
    setGroup(PreparationGroup, titleOfPreparation(preparation->Name()), true, false);
}

void CookingPlanner::showTechnique(TW3Lib::Technique& technique)
{
    setGroup(TechniqueGroup, technique.Name(), true, true);
    m_grdTechnique->setRedraw(false);
    m_grdTechnique->Clear();
    // The first row introduces the technique with its notes, or with its name if there are none.
    // It carries the technique's id as item data, which linkClicked reads from row 1, so no row
    // may be put before it.
    const QString introduction = technique.Notes().isEmpty() ? technique.Name() : technique.Notes();
    addStepRow(introduction + kRowBreaks, -1, technique.ID(), QString());
    if (TW3Lib::TechniqueItems* steps = technique.Items())
        for (int index = 1; index <= steps->Count(); ++index)
            if (auto* step = qobject_cast<TW3Lib::TechniqueItem*>(steps->Item(index)))
                addStepRow(step->Text(), 0, 0, step->Key());
    m_grdTechnique->setRedraw(true);
}

void CookingPlanner::addStepRow(const QString& text, int icon, qint32 itemData, const QString& key)
{
    const int row = m_grdTechnique->AddRow();
    m_grdTechnique->CellDetails(row, QStringLiteral("Step"), text, kPlannerWordBreak, icon, -1, -1,
                                nullptr, 0, -1, itemData);
    m_grdTechnique->setCellText(row, QStringLiteral("Key"), key);
    // The height is fitted last because it depends on the text that has just been put in the row.
    m_grdTechnique->AutoHeightRow(row);
}

// A link that is not offered is hidden, so a click on it cannot happen.
void CookingPlanner::linkClicked(GroupIndex index)
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    application->PlaySound(TW3Lib::twSoundClickTask);
    // Record, parameter name and task name are chosen together. If neither branch applies or no
    // item is found, record stays null and no task is sent, though the click has already sounded.
    QObject* record = nullptr;
    QString name;
    QString task;
    if (index == IngredientGroup && ingredientId().toInt() > 0) {
        record = application->GetItem(TW3Lib::twItemType::Ingredient, ingredientId().toInt());
        name = QStringLiteral("Ingredient");
        task = QStringLiteral("TaskIngredientDetails");
    } else if (index == TechniqueGroup && m_grdTechnique->Rows() > 0) {
        record = application->GetItem(TW3Lib::twItemType::Technique,
                                      m_grdTechnique->CellItemData(1, QStringLiteral("Step")));
        name = QStringLiteral("Technique");
        task = QStringLiteral("TaskTechniqueChange");
    }
    if (!record)
        return;
    // The editor shows the record without owning it: the help pane keeps it.
    record->setParent(parentWidget() ? static_cast<QObject*>(parentWidget()) : this);
    // One Parameters object serves all clicks, so it is emptied first; a receiver that keeps the
    // pointer will see the contents change at the next click.
    m_parameters->Clear();
    m_parameters->Add(name, QVariant::fromValue(record));
    Q_EMIT Task(task, m_parameters);
}

bool CookingPlanner::eventFilter(QObject* watched, QEvent* event)
{
    // A release on a title flips its group, one on a link follows it, and returning true keeps the
    // event from the label. A null link matches nothing, since watched is a real object.
    if (event->type() == QEvent::MouseButtonRelease)
        for (int index = IngredientGroup; index <= TechniqueGroup; ++index) {
            Group& each = m_groups[index];
            if (watched == each.title) {
                each.expanded = !each.expanded;
                layOut();
                return true;
            }
            if (watched == each.link) {
                linkClicked(static_cast<GroupIndex>(index));
                return true;
            }
        }
    return PanelBinding::eventFilter(watched, event);
}

// Stacks the groups from the top down. With the ingredient group open and its link offered, the
// title is at 4, the box at 26, the link at 77 and the next title at 101; with the group closed,
// the next title is at 32.
void CookingPlanner::layOut()
{
    const int inner = std::max(0, width() - 16);
    // One height for each group, in the order of GroupIndex, at 15 twips to the pixel: 735 / 15 =
    // 49.
    const int contentHeights[] = {49, 85, 229}; // 735, 1275 and 3435 twips
    int top = 4;
    for (int index = IngredientGroup; index <= TechniqueGroup; ++index) {
        Group& each = m_groups[index];
        each.title->setGeometry(4, top, width() - 8, kPlannerTitleHeight);
        top += kPlannerTitleHeight;
        each.content->setVisible(each.expanded);
        if (each.expanded) {
            each.content->setGeometry(8, top, inner, contentHeights[index]);
            top += contentHeights[index] + 2;
        }
        if (each.link) {
            each.link->setVisible(each.expanded && each.linkOffered);
            // isVisibleTo answers for the link within the pane. isVisible would be false while the
            // pane itself is hidden, and the link would then get no place.
            if (each.link->isVisibleTo(this)) {
                each.link->setGeometry(8, top, inner, 18);
                top += 18;
            }
        }
        top += 6;
    }
}

void CookingPlanner::resizeEvent(QResizeEvent* event)
{
    PanelBinding::resizeEvent(event);
    layOut();
}

void CookingPlanner::keyPressEvent(QKeyEvent* event)
{
    // Escape is reported through Done and not passed on; other keys go to the base class.
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT Done();
        return;
    }
    PanelBinding::keyPressEvent(event);
}
