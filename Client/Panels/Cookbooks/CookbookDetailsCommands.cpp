// The cookbook editor's commands: saving, printing, the shopping list, adding items through
// the dialogs and from the favourites pane, the template, the picture and the web site (new,
// delete and save as are the kit's).
#include "CookbookDetails.h"

#include "CookbookItemList.h"

#include <Application.h>
#include <Cookbook.h>
#include <CookbookItem.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Parameters.h>
#include <RecordMode.h>
#include <Swallowed.h>
#include <Variant.h>
#include <basPanels.h>
#include <twEnums.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>

using Platform::MessageAnswer;
using Platform::MessageRequest;
using TW3Lib::Cookbook;

namespace {

// The one save status that showSaveRefusal tells apart from the others.
constexpr qint32 kCookbookNoName = -1030;
// The favourites pane's kinds of item (twObjectClass).
constexpr int kFavouriteRecipe = 14;
constexpr int kFavouriteMealPlan = 61;
constexpr int kFavouriteWine = 81;

// Translates the pane's numbering into the kinds of line a cookbook holds: 81 gives a wine line,
// while a number not listed, such as 20, gives 0. The drop handlers read 0 as a kind that is not
// taken.
int lineKindOfFavourite(int itemType)
{
    switch (itemType) {
    case kFavouriteRecipe:
        return TW3Lib::twCookbookRecipe;
    case kFavouriteMealPlan:
        return TW3Lib::twCookbookMealPlan;
    case kFavouriteWine:
        return TW3Lib::twCookbookWine;
    default:
        return 0;
    }
}

// Gives the text id handed to AddItems along with lines of this kind. Recipes take the default,
// the same 9524 that the recipe commands pass directly.
qint32 presentTextOf(int kind)
{
    switch (kind) {
    case TW3Lib::twCookbookMealPlan:
        return 9557;
    case TW3Lib::twCookbookWine:
        return 9579;
    default:
        return 9524;
    }
}

} // namespace

qint32 CookbookDetails::SaveCookbook(bool stay)
{
    // The shared save does the work and calls back here: to show the cookbook again, to explain a
    // refusal and to bring the commands up to date, as a first save gives the record the ID that
    // deleting needs.
    return saveFields<Cookbook>(stay, {&m_fields, [this](Cookbook& shown) { showCookbook(shown); },
                                       [this](qint32 status) { showSaveRefusal(status); },
                                       m_form.chrome.lnkTitle, [this] { EnableCommands(); }});
}

// A missing name is something the user can put right, so it comes as information with a text of
// its own; every other status gets the general failure text as a warning.
void CookbookDetails::showSaveRefusal(qint32 status)
{
    services().tell(status == kCookbookNoName ? 9527 : 9529, status == kCookbookNoName
                                                                 ? MessageRequest::Icon::Information
                                                                 : MessageRequest::Icon::Warning);
}

QObject* CookbookDetails::PrintTo(const QVariant&)
{
    // The argument is ignored, as it is always the bound cookbook that gets printed. A template
    // chosen on the way is written straight into that record, so the last function relies on a
    // cookbook being bound.
    return printBound(
        "printing the cookbook", m_form.txtTemplate, [this] { chooseTemplate(); },
        [this](const QString& chosen) { cookbook()->setTemplate(chosen); });
}

void CookbookDetails::CreateCookbookShoppingList()
{
    // The casts hold because the record this editor binds is a Cookbook. The first function is the
    // test for a cookbook without items, where TotalItems gives 0.
    createShoppingList(
        {9578, 7296, 9577,
         [](TW3Lib::MainRecord& shown) { return static_cast<Cookbook&>(shown).TotalItems() > 0; },
         [](TW3Lib::MainRecord& shown, const QString& name, const QVariant& date) {
             return static_cast<Cookbook&>(shown).CreateShoppingList(name, date);
         }});
}

// ---- Adding items -----------------------------------------------------------------------------

QList<qint32> CookbookDetails::returnedIds() const
{
    QList<qint32> ids;
    // OwnParameters is not const, hence the cast; the bag is only read here.
    Parameters* bag = const_cast<CookbookDetails*>(this)->OwnParameters();
    // The bag counts from 1. Values that hold no object are skipped, and the ids keep the order of
    // the bag, duplicates included.
    for (int index = 1; index <= bag->Count(); ++index) {
        if (QObject* record = bag->Item(index).Value().value<QObject*>())
            ids << record->property("ID").toInt();
    }
    return ids;
}

void CookbookDetails::addFavouriteRecipes(bool insert)
{
    // Emptied before the dialog opens, or records left by an earlier picker would be read as this
    // one's answer.
    OwnParameters()->Clear();
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormSelectFavorite"));
    // The guard is asked before the answer: the panel may have been destroyed while the dialog was
    // open, and m_items with it.
    if (!guard.yield() || !answered)
        return;
    m_items->AddItems(TW3Lib::twCookbookRecipe, returnedIds(), insert, 9524);
}

// Recipes found with the recipe find dialog; only its one "SearchResultsSubset" is an answer.
void CookbookDetails::addFoundRecipes(bool insert)
{
    OwnParameters()->Clear();
    const Platform::LifeGuard guard(this);
    const bool answered =
        raiseForm(QStringLiteral("FormFindRecipes"), int(Panels::ListFindReturnSubset));
    if (!guard.yield() || !answered)
        return;
    m_items->AddItems(TW3Lib::twCookbookRecipe, Panels::basPanels::ChosenSearchIds(OwnParameters()),
                      insert, 9524);
}

void CookbookDetails::addMealPlans(bool insert)
{
    OwnParameters()->Clear();
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormSelectMealPlan"));
    if (!guard.yield() || !answered)
        return;
    m_items->AddItems(TW3Lib::twCookbookMealPlan, returnedIds(), insert, 9557);
}

// The wines chosen in the wine picker; like the other pickers it answers with records.
void CookbookDetails::addFavouriteWines(bool insert)
{
    OwnParameters()->Clear();
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormSelectFavoriteWine"));
    if (!guard.yield() || !answered)
        return;
    m_items->AddItems(TW3Lib::twCookbookWine, returnedIds(), insert,
                      presentTextOf(TW3Lib::twCookbookWine));
}

void CookbookDetails::addTextLine(bool header, bool insert)
{
    Parameters* bag = OwnParameters();
    // The dialog gets the flag in this bag and leaves its "Text" there too, so the bag is cleared
    // before the call and read after it.
    bag->ClearAndAdd(QStringLiteral("Header"), header);
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormHeaderText"), int(Panels::RecordAdd));
    if (!guard.yield() || !answered)
        return;
    // The same flag that went to the dialog decides the kind of line, so the two cannot disagree.
    m_items->AddTextLine(header ? TW3Lib::twCookbookHeader : TW3Lib::twCookbookText,
                         Vb::CStr(bag->valueOr(QStringLiteral("Text"))), insert);
}

// A drop comes as three calls: this one fixes the kind and empties the list, FavoritesItemAdded
// collects ids, and FavoritesAddEnded adds them all at once. It is refused for kinds a cookbook
// cannot hold and when no chapter is chosen to receive the items.
void CookbookDetails::FavoritesAddStarted(int ItemType, bool* Cancel)
{
    m_droppedIds.clear();
    m_droppedKind = lineKindOfFavourite(ItemType);
    const bool refused = m_droppedKind == 0 || !m_items->chapter();
    // Cancel is optional and may be null.
    if (Cancel)
        *Cancel = refused;
    if (!refused)
        emit Stat(services().text(m_droppedKind == TW3Lib::twCookbookWine ? 9568 : 8155), 0);
}

void CookbookDetails::FavoritesItemAdded(int ItemType, qint32 ItemID)
{
    // The test for 0 is needed because an unknown item type also maps to 0 and would otherwise
    // match a drop whose kind is 0.
    if (lineKindOfFavourite(ItemType) == m_droppedKind && m_droppedKind != 0)
        m_droppedIds << ItemID;
}

void CookbookDetails::FavoritesAddEnded(int ItemType)
{
    if (lineKindOfFavourite(ItemType) != m_droppedKind || m_droppedKind == 0)
        return;
    // The ids are copied and the list emptied before AddItems runs, so they cannot be added twice.
    // Dropped items are added with insert off.
    const QList<qint32> ids = m_droppedIds;
    m_droppedIds.clear();
    m_items->AddItems(m_droppedKind, ids, false, presentTextOf(m_droppedKind));
    emit Stat(services().text(m_droppedKind == TW3Lib::twCookbookWine ? 9569 : 8156), 0);
}

// ---- The template, the picture and the web site ------------------------------------------------

void CookbookDetails::chooseTemplate()
{
    // A dialog left without a choice does not mark the cookbook as changed.
    if (chooseWordTemplate("choosing a cookbook template", m_form.txtTemplate))
        setIsChanged(true);
}

void CookbookDetails::choosePicture()
{
    Platform::guardCommand("choosing a cookbook picture", "the picture stays as it was", [&] {
        // The dialog starts with the first filter, which covers all the picture types together;
        // the last one shows every file.
        const QStringList filters{
            services().text(9535) +
                QStringLiteral(" (*.bmp *.dib *.gif *.jpg *.wmf *.emf *.ico *.cur)"),
            services().text(9536) + QStringLiteral(" (*.bmp *.dib)"),
            services().text(9537) + QStringLiteral(" (*.gif)"),
            services().text(9538) + QStringLiteral(" (*.jpg)"),
            services().text(9539) + QStringLiteral(" (*.wmf *.emf)"),
            services().text(9540) + QStringLiteral(" (*.ico *.cur)"),
            services().text(9541) + QStringLiteral(" (*)")};
        // The file dialog runs its own event loop, in which the panel can be destroyed, so self is
        // checked before any member is used. An empty name means the dialog was cancelled.
        const QPointer<CookbookDetails> self(this);
        const QString chosen = QFileDialog::getOpenFileName(
            this, services().text(9534), m_pictureFolder, filters.join(QStringLiteral(";;")));
        if (!self || chosen.isEmpty())
            return;
        m_form.txtPicture->setText(QDir::fromNativeSeparators(chosen));
        // The next choice starts in this folder, and disposeContent keeps it for later sessions.
        m_pictureFolder = QFileInfo(chosen).absolutePath();
        setIsChanged(true);
    });
}
