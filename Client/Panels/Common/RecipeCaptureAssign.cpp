// How the capture pane puts its rows into the recipe it captures, and saves that recipe.
#include "RecipeCapture.h"

#include "LibraryContext.h"
#include "LocaleAmounts.h"
#include "basPanels.h"

#include <Application.h>
#include <Component.h>
#include <LifeGuard.h>
#include <Options.h>
#include <Recipe.h>
#include <RecipeItems.h>
#include <RecipeProcedures.h>
#include <ResultRow.h>
#include <Results.h>
#include <Search.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <cmath>
#include <memory>

namespace {

namespace Kind = TW3Lib::twItemType;
// The standard type alone has its ingredients parsed into items. After a save, the standard and
// scan types each have their own task, and every other type goes out as the simple one.
constexpr int kStandardRecipe = 1;
constexpr int kScanRecipe = 3;
constexpr int kMealCategory = 11;
// The id of the supplier record given to every wine that is made here.
constexpr qint32 kCapturedWineSupplier = 661;
constexpr int kRecipeText = 4;
constexpr int kIngredientsIncomplete = 7424;
constexpr int kWineSearch = 47901;
constexpr int kSaved = 7133;
constexpr int kRecordNotSaved = 47902;

// 5 stays 5; any other positive number is rounded (halves to even) and counted modulo 5.
bool ratingFrom(const QString& text, quint8& rating)
{
    double value = 0;
    // Unreadable text, zero and negative numbers leave the caller's rating as it was.
    if (!LocaleAmounts::readNumber(text, value) || value <= 0)
        return false;
    // The comparison with 5 comes before the rounding, so only an exact 5 is kept. For example 7
    // gives 2, 10 gives 0, and 2.5 is rounded to 2 and stays 2.
    rating =
        value == 5 ? 5 : static_cast<quint8>(static_cast<qint64>(Vb::roundHalfEven(value)) % 5);
    return true;
}

// The text for a LIKE pattern that matches it as it stands.
QString likeEscaped(QString text)
{
    // The backslash has to go first; done later, it would double the backslashes put before % and
    // _. So 50%_a becomes 50\%\_a.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    text.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return text;
}

// Ties a target to the application's method that returns the shared list, to the item kind used to
// create or fetch a record, and to the recipe property that takes it.
struct Lookup
{
    TW3Lib::Results* (TW3Lib::Application::*list)();
    int kind;
    const char* recipeProperty;
};

// Null means the target has no shared list, which applyTarget uses as its test. The pointer leads
// into a static table that is never changed, so it stays valid.
const Lookup* lookupFor(int target)
{
    static const QHash<int, Lookup> lookups{
        {RecipeCapture::Category, {&TW3Lib::Application::Categories, Kind::Category, "Category"}},
        {RecipeCapture::Glass, {&TW3Lib::Application::Glasses, Kind::Glass, "Glass"}},
        {RecipeCapture::Cuisine, {&TW3Lib::Application::Cuisines, Kind::Cuisine, "Cuisine"}},
        {RecipeCapture::MealType, {&TW3Lib::Application::MealTypes, Kind::MealType, "MealType"}},
        {RecipeCapture::Course, {&TW3Lib::Application::Courses, Kind::Course, "Course"}}};
    const auto found = lookups.constFind(target);
    return found == lookups.constEnd() ? nullptr : &*found;
}

// The properties that take the text as it stands.
const char* plainProperty(int target)
{
    switch (target) {
    case RecipeCapture::Name:
        return "Name";
    case RecipeCapture::Author:
        return "Author";
    case RecipeCapture::Source:
        return "Source";
    case RecipeCapture::Aka:
        return "Aka";
    case RecipeCapture::Occasion:
        return "Occasion";
    case RecipeCapture::Comments:
        return "Comments";
    case RecipeCapture::Notes:
        return "Notes";
    default:
        return nullptr;
    }
}

// Null for targets of another sort, so that applyTarget goes on to its next branch. Points is
// stored under a property of a different name.
const char* numberProperty(int target)
{
    switch (target) {
    case RecipeCapture::Cost:
        return "Cost";
    case RecipeCapture::Price:
        return "Price";
    case RecipeCapture::Points:
        return "FlexPoints";
    default:
        return nullptr;
    }
}

// Records are held here as plain QObject, so Save is called by its name. The callers take 0 as
// success and any other status as a refusal.
qint32 saveRecord(QObject* record)
{
    return Platform::Component::call(record, QStringLiteral("Save")).toInt();
}

} // namespace

void RecipeCapture::NewCaptureRecipe()
{
    // The pointer is a QPointer and clears itself on the delete, so without an application the
    // pane is left with no recipe rather than a dangling one. Callers have to test m_recipe
    // afterwards.
    delete m_recipe.data();
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    m_recipe = qobject_cast<TW3Lib::Recipe*>(application->CreateItem(Kind::Recipe));
    if (m_recipe) {
        m_recipe->setParent(this);
        m_recipe->setRecipeType(application->Options()->CaptureNewAs());
    }
}

// A record of the kind found by name in the shared list, else a new one of that name. A new
// record that cannot be saved is told and left unassigned, so the recipe never points at a
// record that is not stored.
QObject* RecipeCapture::findOrAdd(int target, const QString& text)
{
    TW3Lib::Application* application = library().application();
    const Lookup* lookup = lookupFor(target);
    TW3Lib::Results* list = (application->*(lookup->list))();
    // Rows count from 1, so the -1 used for a missing list and any result below 1 both mean that
    // the name was not found.
    const qint32 at = list ? list->Find(QStringLiteral("name"), text) : -1;
    if (at >= 1) {
        const qint32 id = Vb::CLng(TW3Lib::ResultRow::at(list, at).value(QStringLiteral("Id")));
        return application->GetItem(lookup->kind, id);
    }
    // The new record is freed on every early return. Only after a successful save is it released
    // to the caller, which must give it a parent.
    std::unique_ptr<QObject> made(application->CreateItem(lookup->kind));
    if (!made)
        return nullptr;
    made->setProperty("Name", text);
    if (target == Category)
        made->setProperty("CategoryType", kMealCategory);
    if (saveRecord(made.get()) != 0) {
        tellRecordRefused(text);
        return nullptr;
    }
    return made.release();
}

// Wines are found by a search instead of a shared list, and the first row wins if several match.
// As with findOrAdd, the caller has to take ownership of the result.
QObject* RecipeCapture::findOrAddWine(const QString& text)
{
    TW3Lib::Application* application = library().application();
    std::unique_ptr<TW3Lib::Search> search(
        application->NewSearch(TW3Lib::twSearchCustom, services().text(kWineSearch), false));
    if (!search)
        return nullptr;
    // The name is escaped so that a % or _ in the copied text matches only itself and not other
    // wines.
    search->setParameters({likeEscaped(text)});
    search->StartSearch(true, false);
    TW3Lib::Results* found = search->Results();
    if (found && found->Count() > 0) {
        const qint32 id = Vb::CLng(TW3Lib::ResultRow::at(found, 1).value(QStringLiteral("Id")));
        return application->GetItem(Kind::Wine, id);
    }
    std::unique_ptr<QObject> wine(application->CreateItem(Kind::Wine));
    if (!wine)
        return nullptr;
    wine->setProperty("Name", text);
    QObject* supplier = application->GetItem(Kind::Supplier, kCapturedWineSupplier);
    // The wine owns the supplier object, so a refused save frees both together.
    if (supplier)
        supplier->setParent(wine.get());
    wine->setProperty("Supplier", QVariant::fromValue(supplier));
    if (saveRecord(wine.get()) != 0) {
        tellRecordRefused(text);
        return nullptr;
    }
    return wine.release();
}

void RecipeCapture::tellRecordRefused(const QString& name)
{
    services().tell(kRecordNotSaved, Panels::PanelServices::Icon::Warning, name);
}

void RecipeCapture::AssignRow(int row, int target)
{
    // Applying a target can open a form or a message, and the pane may be gone when that returns.
    // The guard is therefore asked before any member is touched again.
    const Platform::LifeGuard guard(this);
    if (!guard.yield() || row <= 0 || row > m_grid->Rows())
        return;
    const QString text = rowText(row).trimmed();
    if (!m_recipe)
        NewCaptureRecipe();
    if (!m_recipe || !applyTarget(row, target, text) || !guard.alive())
        return;
    // The ingredients branch has already set its own mark, which may be Incomplete or the row's
    // earlier one; marking here would overwrite it.
    if (target != Ingredients)
        setMark(row, Assigned);
    m_changed = true;
    (void)guard.yield();
}

// The target's rule; false when the assignment ends without marking the row.
bool RecipeCapture::applyTarget(int row, int target, const QString& text)
{
    // Needs an existing recipe, which AssignRow makes sure of. The branches are tried in turn, the
    // property tables first, and each new record is parented to the recipe before it is set there.
    TW3Lib::Recipe& recipe = *m_recipe;
    if (const char* property = plainProperty(target)) {
        recipe.setProperty(property, text);
    } else if (const char* number = numberProperty(target)) {
        double value = 0;
        if (LocaleAmounts::readNumber(text, value))
            recipe.setProperty(number, value);
    } else if (target == Preparation || target == Cooking) {
        double value = 0;
        // Unlike the number properties above, an unreadable time ends the assignment, so the row
        // is not marked.
        if (!LocaleAmounts::readNumber(text, value))
            return false;
        // The times are handed over as text in the user's locale, in whole numbers with halves
        // going to even: 12.5 becomes "12" and 13.5 becomes "14".
        const QString minutes = QLocale().toString(static_cast<qint64>(Vb::roundHalfEven(value)));
        if (target == Preparation)
            recipe.setPreparationTime(minutes);
        else
            recipe.setCookingTime(minutes);
    } else if (target == Rating) {
        quint8 rating = 0;
        if (ratingFrom(text, rating))
            recipe.setRating(rating);
    } else if (target == Website) {
        // Text that is not a web address goes to the notes, and the row still counts as assigned.
        if (Panels::basPanels::IsURL(text))
            recipe.setWebSite(text);
        else
            recipe.setNotes(text);
    } else if (target == Picture) {
        // A picture number without an entry yields a null image.
        recipe.SetPicture(m_pictures.value(pictureIndex(row)));
    } else if (target == Directions) {
        assignDirections(text);
    } else if (target == Ingredients) {
        int mark = Assigned;
        if (!assignIngredients(row, text, mark))
            return false;
        setMark(row, mark);
    } else if (lookupFor(target)) {
        QObject* record = findOrAdd(target, text);
        if (!record)
            return false;
        record->setParent(&recipe);
        recipe.setProperty(lookupFor(target)->recipeProperty, QVariant::fromValue(record));
    } else if (target == Wine) {
        QObject* wine = findOrAddWine(text);
        if (!wine)
            return false;
        wine->setParent(&recipe);
        recipe.setProperty("Wine", QVariant::fromValue(wine));
    }
    return true;
}

// Cut at every full stop, each step as it stands: "Mix. Bake." is three steps, the last one
// empty. A text without a full stop is a note.
void RecipeCapture::assignDirections(const QString& text)
{
    if (!text.contains(QLatin1Char('.'))) {
        m_recipe->setNotes(text);
        return;
    }
    // The parts are not trimmed, so "Mix. Bake." gives "Mix", " Bake" and an empty step. A decimal
    // point cuts as well: "Rest 1.5 hours" becomes "Rest 1" and "5 hours".
    for (const QString& step : text.split(QLatin1Char('.')))
        m_recipe->Procedures()->Add(kRecipeText, step);
}

bool RecipeCapture::assignIngredients(int row, const QString& text, int& mark)
{
    // Other recipe types keep the whole text as comments. Handing back the row's present mark
    // makes the caller's setMark change nothing.
    if (m_recipe->RecipeType() != kStandardRecipe) {
        m_recipe->setComments(text);
        mark = rowMark(row);
        return true;
    }
    // Text copied on this system breaks its lines with LF alone.
    QString lines = text;
    // Line breaks are first brought down to LF and then raised to CRLF, the separator passed
    // below. Without the first step an existing CRLF would end up as CR CR LF.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QStringList unknown;
    m_recipe->Items()->SetIngredients(lines, QStringLiteral("\r\n"), &unknown);
    mark = Assigned;
    // No unknown entries, or an empty first one, means that there is nothing to ask the cook.
    if (unknown.isEmpty() || unknown.first().isEmpty())
        return true;
    ::Parameters* bag = OwnParameters();
    // The parameter bag is used again for the task after a save, so old entries are cleared before
    // it is filled.
    bag->Clear();
    bag->Add(QStringLiteral("Items"), QVariant::fromValue<QObject*>(m_recipe->Items()));
    bag->Add(QStringLiteral("Unknown"), unknown);
    bag->Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(this));
    bag->Add(QStringLiteral("System"), library().application()->Options()->MeasureSystem());
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormCaptureIngredients"));
    // False makes AssignRow return at once, without touching the deleted pane.
    if (!guard.alive())
        return false;
    // An unanswered form still counts as an assignment, since SetIngredients has already run; only
    // the mark and the status text tell that it is incomplete.
    if (!answered) {
        Q_EMIT Stat(services().text(kIngredientsIncomplete), -1);
        mark = Incomplete;
    }
    return true;
}

void RecipeCapture::StartNewRecipe()
{
    // A cancelled question leaves the recipe and its changed flag alone. Otherwise only the recipe
    // is replaced here, not the rows of the list.
    if (!askAboutUnsaved())
        return;
    NewCaptureRecipe();
    m_changed = false;
}

void RecipeCapture::SaveCaptureRecipe(bool startNew, bool applyType)
{
    if (!m_recipe)
        return;
    TW3Lib::Application* application = library().application();
    // The type was set when the recipe was created; this applies the option as it stands now,
    // before the record is written.
    if (applyType && application)
        m_recipe->setRecipeType(application->Options()->CaptureNewAs());
    const qint32 status = m_recipe->Save();
    // After a refusal the recipe and the rows stay, so the cook can correct something and save
    // again.
    if (status != 0) {
        tellSaveStatus(status);
        return;
    }
    Q_EMIT Stat(services().text(kSaved), 64);
    // Starting afresh resets the pane and raises no task; the saved recipe is passed on only when
    // capture does not start over.
    if (startNew) {
        ResetPane();
        return;
    }
    ::Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(m_recipe.data()));
    bag->Add(QStringLiteral("Force"), true);
    const qint32 type = m_recipe->RecipeType();
    // The type picks the task: 1 raises TaskRecipeChange, 3 raises TaskRecipeScanChange, and any
    // other value TaskRecipeSimpleChange. The recipe in the bag is still the pane's own object.
    Q_EMIT Task(type == kStandardRecipe ? QStringLiteral("TaskRecipeChange")
                : type == kScanRecipe   ? QStringLiteral("TaskRecipeScanChange")
                                        : QStringLiteral("TaskRecipeSimpleChange"),
                bag);
}

void RecipeCapture::tellSaveStatus(qint32 status)
{
    using Icon = Panels::PanelServices::Icon;
    // Maps the known refusals to their message texts, so -11 shows text 7161 as information. A
    // status not listed gets the general text 7134 as a warning.
    static const QHash<qint32, qint32> refusals{{-10, 7159}, {-11, 7161}, {-12, 7160}, {-13, 7107}};
    const auto refusal = refusals.constFind(status);
    if (refusal != refusals.constEnd())
        services().tell(*refusal, Icon::Information);
    else
        services().tell(7134, Icon::Warning);
}
