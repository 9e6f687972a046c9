/*
 * Lets the user pick or create the ingredient of a recipe line, with its preparation, quantity,
 * notes and nutrient link. Leaving the ingredient box runs a validation that turns the typed text
 * into an ingredient object; that object is handed to the unit entry and then decides the weight
 * caption, the link shown, the window title and the buttons. The unit entry is a component created
 * by name and reached through named properties and calls. Dialogs opened from here can outlive the
 * form, so the code checks that it still exists before touching members again.
 */
#include "frmAddIngredient.h"

#include "Application.h"
#include "Component.h"
#include "FlatButton.h"
#include "Ingredient.h"
#include "IngredientWords.h"
#include "KvError.h"
#include "LeaveChecks.h"
#include "LifeGuard.h"
#include "LineDialogLayout.h"
#include "MessageSink.h"
#include "NewIngredientAnswer.h"
#include "Nutrients.h"
#include "Parameters.h"
#include "Preparation.h"
#include "TypeAheadCombo.h"
#include "Variant.h"
#include "twEnums.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <Swallowed.h>

namespace {

constexpr QSize kAddIngredientWindow(576, 310);
constexpr qint32 kNoLinkText = 7178;
constexpr qint32 kOwnValuesText = 7177;
constexpr qint32 kIngredientNotSaved = 2504;
constexpr qint32 kFluidWeightText = 20010;
constexpr qint32 kSolidWeightText = 12062;

// Where an ingredient's nutrients come from, as its NutrientOrigin property tells; applyLinkRule
// chooses the link's caption and code by it.
enum AddIngredientOrigin : qint32 {
    kOriginUSDA = 1,
    kOriginRecipe = 2,
    kOriginCustom = 3,
    kOriginIngredient = 4
};

// Reads the nutrients through a property, so any object with a "Nutrients" property will do;
// without nutrients the caption is empty.
QString usdaCaption(QObject* source)
{
    auto* nutrients = source->property("Nutrients").value<TW3Lib::Nutrients*>();
    return nutrients ? nutrients->USDAIngredient() : QString();
}

} // namespace

frmAddIngredient::frmAddIngredient(QWidget* parent)
    : RecipeLineDialog(kIngredientHelp, RecipeLineCalendarPage::Kind::IngredientLine, parent)
{
    setObjectName(QStringLiteral("frmAddIngredient"));
    VbControls::setTag(this, QStringLiteral("7171"));
    VbControls::setTag(titleLine(), QStringLiteral("11053"));
    // The pages come before the checks below, which need the ingredient box and the unit entry
    // built here.
    buildIngredientPage(LineDialogLayout::page(this, "pbxIngredient"));
    buildNotesPage(LineDialogLayout::page(this, "pbxNotes"));
    layoutFrame(kAddIngredientWindow);
    // No ingredient is held yet; setButtons enables OK once there is one.
    okButton()->setEnabledProperty(false);
    checks().add(m_cboIngredients, [this] { return validateIngredient(); });
    if (auto* quantity = m_untInfo->findChild<QLineEdit*>(QStringLiteral("txtQuantity")))
        checks().add(quantity, [this] { return quantityReadable(); });
}

frmAddIngredient::~frmAddIngredient() = default;

void frmAddIngredient::buildIngredientPage(QWidget* page)
{
    LineDialogLayout::place<QLabel>(page, "lblIngredient", QRect(8, 8, 208, 16), 1040);
    m_cboIngredients =
        LineDialogLayout::place<TypeAheadCombo>(page, "cboIngredients", QRect(8, 26, 208, 22));
    m_cboIngredients->setProperty("tipTitle", 9288);
    m_cboIngredients->setProperty("tipText", 9289);
    // The application is asked for each time the list is fetched, not captured now, so the box
    // gets no entries while there is none.
    m_cboIngredients->setListSource([this]() -> TW3Lib::Results* {
        TW3Lib::Application* app = application();
        return app ? app->Ingredients() : nullptr;
    });
    m_cmdLink =
        LineDialogLayout::place<kvcmctl1::FlatButton>(page, "cmdLink", QRect(8, 56, 100, 22), 7176);
    m_cmdLink->setEnabledProperty(false);
    m_cmdUnlink = LineDialogLayout::place<kvcmctl1::FlatButton>(page, "cmdUnlink",
                                                                QRect(116, 56, 100, 22), 7179);
    m_cmdUnlink->setEnabledProperty(false);
    LineDialogLayout::place<QLabel>(page, "Label1", QRect(8, 88, 208, 16), 2522);
    m_lblLink = LineDialogLayout::place<QLabel>(page, "lblLink", QRect(8, 106, 208, 60));
    m_lblLink->setWordWrap(true);
    m_lblLink->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LineDialogLayout::place<QLabel>(page, "lblPreparation", QRect(224, 8, 200, 16), 7022);
    placePreparationBox(page, QRect(224, 26, 320, 22));
    // The smart pointer keeps the new component until it has proved to be a widget; if it is not,
    // the throw below still deletes it.
    std::unique_ptr<QObject> created(
        Platform::Component::create(QStringLiteral("pnlCommon.UnitsForm")));
    m_untInfo = qobject_cast<QWidget*>(created.get());
    if (!m_untInfo)
        throw KvError(429, QStringLiteral("frmAddIngredient"),
                      QStringLiteral("The unit entry cannot be created"));
    // From here the page is to own the widget. Keeping the smart pointer as well would delete it
    // at the end of this method and leave m_untInfo dangling.
    created.release();
    m_untInfo->setParent(page);
    m_untInfo->setObjectName(QStringLiteral("untInfo"));
    m_untInfo->setGeometry(220, 56, 328, 112);
    LineDialogLayout::pageTitle(page, "lblFormTitle", 1016);

    // The link on show belongs to the ingredient chosen before, so it goes as soon as another name
    // is being typed, not only when the box is validated.
    connect(m_cboIngredients, &TypeAheadCombo::typingStarted, this,
            [this] { showLink(services().text(kNoLinkText), QString()); });
    connect(m_cboIngredients, &TypeAheadCombo::textTyped, this, &frmAddIngredient::setButtons);
    connect(m_cboIngredients, &QComboBox::activated, this, &frmAddIngredient::setButtons);
    connect(preparationBox(), &QComboBox::activated, this, &frmAddIngredient::setButtons);
    // The unit entry is known here only as a QWidget, so its signal is connected by name. A
    // renamed signal or slot would compile and fail only at run time.
    connect(m_untInfo, SIGNAL(SetButtons()), this, SLOT(setButtons()));
    connect(m_cmdLink, &kvcmctl1::FlatButton::Click, this, &frmAddIngredient::linkClicked);
    connect(m_cmdUnlink, &kvcmctl1::FlatButton::Click, this,
            [this] { showLink(services().text(kNoLinkText), QString()); });
}

void frmAddIngredient::buildNotesPage(QWidget* page)
{
    m_txtNotes = LineDialogLayout::place<QPlainTextEdit>(page, "txtNotes", QRect(8, 8, 536, 160));
    m_txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LineDialogLayout::pageTitle(page, "Label6", 11040);
}

// Null when no ingredient is held, or when the held object has gone.
TW3Lib::Ingredient* frmAddIngredient::chosenIngredient() const
{
    return qobject_cast<TW3Lib::Ingredient*>(m_ingredient.data());
}

bool frmAddIngredient::reselectIngredientPending() const
{
    return m_ingredientTimer && m_ingredientTimer->isActive();
}

// Gives the first focus once; later activations leave it where the user put it. A new line (mode
// 0) starts at the ingredient, an existing one at the preparation or, if that box is hidden, at
// the unit entry.
void frmAddIngredient::activated()
{
    if (m_focusGiven)
        return;
    m_focusGiven = true;
    if (RecordMode() == 0)
        m_cboIngredients->setFocus();
    else if (preparationBox()->isVisible())
        preparationBox()->setFocus();
    else
        m_untInfo->setFocus();
}

// Tries the cheapest match first: the entry the box already shows, then the same text regardless
// of case, then a plural or alias, and only then offers to create a new ingredient. The result is
// false when no ingredient was created for the name, or when the form has gone.
bool frmAddIngredient::validateIngredient()
{
    // Reset first, so that an empty name or a refused one leaves -1 and no entry is selected again
    // at the end.
    setValidatedIndex(-1);
    const QString name = m_cboIngredients->currentText().trimmed();
    bool passed = true;
    if (name.isEmpty()) {
        // An empty box is allowed to pass; without an ingredient, setButtons then disables OK.
        setIngredient(nullptr, nullptr);
    } else if (const int shown = m_cboIngredients->shownIndex(); shown >= 0) {
        setValidatedIndex(shown);
        takeIngredient(m_cboIngredients->ItemData(shown));
    } else if (const int found = m_cboIngredients->findText(name, Qt::MatchFixedString);
               found >= 0) {
        m_cboIngredients->setCurrentIndex(found);
        setValidatedIndex(found);
        takeIngredient(m_cboIngredients->ItemData(found));
    } else if (const int written = entryOfWrittenName(name); written >= 0) {
        setValidatedIndex(written);
        takeIngredient(m_cboIngredients->ItemData(written));
    } else {
        // Creating runs a dialog, during which this form may be destroyed. In that case no member
        // may be touched, so the method returns before ingredientTaken.
        const QPointer<frmAddIngredient> alive(this);
        passed = createIngredient(name);
        if (!alive)
            return false;
    }
    ingredientTaken();
    if (validatedIndex() >= 0)
        reselectLater(m_ingredientTimer, m_cboIngredients, {});
    return passed;
}

// The box's entry of the ingredient whose name, plural or confirmed alias was typed, shown in
// the box by its name; -1 when the name is none of these.
int frmAddIngredient::entryOfWrittenName(const QString& name)
{
    TW3Lib::Application* app = application();
    if (!app)
        return -1;
    const TW3Lib::IngredientWords& words = app->ingredientWords();
    // An id of 0 or less means the name is unknown. Otherwise the entry is sought by the
    // ingredient's own name, since the typed plural or alias need not be in the list.
    const qint32 id = words.find(name);
    return id > 0 ? m_cboIngredients->selectRecord(words.nameOf(id), id) : -1;
}

// Reads the ingredient with this id and makes the form its owner. Without an application, or when
// the record is no ingredient, the form ends up holding none.
void frmAddIngredient::takeIngredient(qint32 id)
{
    if (chosenIngredient() && chosenIngredient()->ID() == id)
        return; // the line's own ingredient stays the caller's object
    TW3Lib::Application* app = application();
    std::unique_ptr<QObject> read(app ? app->GetItem(TW3Lib::twItemType::Ingredient, id) : nullptr);
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(read.get());
    // Moving the smart pointer does not move the object, so the plain pointer passed beside it
    // stays valid.
    setIngredient(ingredient, std::move(read));
}

// Sets the ingredient in use, and apart from it the object the form must delete, if any. Null for
// both clears the ingredient here and in the unit entry.
void frmAddIngredient::setIngredient(TW3Lib::Ingredient* ingredient, std::unique_ptr<QObject> owned)
{
    m_ingredient = ingredient;
    setUnitValue("Ingredient", QVariant::fromValue<QObject*>(ingredient));
    m_ownIngredient = std::move(owned); // the one held before goes after the unit entry let go
}

// What follows every validation of the ingredient box, with the ingredient it holds now.
void frmAddIngredient::ingredientTaken()
{
    TW3Lib::Ingredient* ingredient = chosenIngredient();
    if (ingredient) {
        // Fluids and solids differ in the weight caption and in the units offered, so both are set
        // again whenever the ingredient changes.
        setUnitValue("WeightCaption",
                     services().text(ingredient->IsFluid() ? kFluidWeightText : kSolidWeightText));
        callUnits("FilterActualUnits", {ingredient->IsFluid()});
    }
    // Called for a missing ingredient as well, which clears the link; the window title, in
    // contrast, keeps the last name.
    applyLinkRule(ingredient);
    if (ingredient)
        setWindowTitle(captionWith(ingredient->Name()));
    setButtons();
}

// "Flour" gives "Flour - " followed by the caption for adding in mode 0, or the one for editing in
// any other mode.
QString frmAddIngredient::captionWith(const QString& name) const
{
    return name + QStringLiteral(" - ") +
           services().text(RecordMode() == 0 ? kAddCaption : kEditCaption);
}

// Asks for the details of an unknown ingredient, saves it and takes it into the box. False means
// that the name is refused; true means that validation may go on, which includes a failed save.
bool frmAddIngredient::createIngredient(const QString& name)
{
    // Carries the typed name into the dialog and the user's answers back out, so it must live
    // until fill has read them.
    Parameters bag;
    bag.Add(QStringLiteral("Ingredient"), name);
    const QPointer<frmAddIngredient> alive(this);
    const FormAnswer answer =
        raiseForm(QStringLiteral("FormAddIngredient"), bag, QVariant::fromValue<qint32>(0));
    // Without the add dialog nothing is created, and the typed name is not taken either.
    if (!alive || answer != FormAnswer::Confirmed)
        return false;
    TW3Lib::Application* app = application();
    std::unique_ptr<QObject> made(app ? app->CreateItem(TW3Lib::twItemType::Ingredient) : nullptr);
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(made.get());
    if (!ingredient)
        return false;
    // An id below 1 names no record.
    const auto placeId = [&bag](int, const char* entry) {
        return qMax(0, Vb::CLng(bag.valueOr(QString::fromLatin1(entry), 0)));
    };
    // When the answers cannot be used nothing has been saved, and the unsaved object is deleted on
    // return.
    if (!Panels::NewIngredientAnswer::fill(*ingredient, bag, name, placeId))
        return false;
    // The user is told and the ingredient is cleared, but the box passes, so the focus is not
    // held; OK stays disabled because no ingredient is held.
    if (ingredient->Save() != TW3Lib::twRecordSuccess) {
        services()
            .titled(windowTitle())
            .tell(kIngredientNotSaved, Panels::PanelServices::Icon::Warning);
        setIngredient(nullptr, nullptr);
        return true;
    }
    // Added only after the save succeeded, so the list gets no entry without a record behind it.
    // The index makes validateIngredient select the entry again.
    setValidatedIndex(m_cboIngredients->addAndSelect(ingredient->Name(), ingredient->ID()));
    setIngredient(ingredient, std::move(made));
    return true;
}

void frmAddIngredient::preparationValidated()
{
    setButtons();
    copyPreparationTime();
}

void frmAddIngredient::preparationReselected()
{
    copyPreparationTime();
}

// Fills in the preparation's usual time without overwriting one already entered: a box with 15
// keeps it, while an empty one or 0 takes the preparation's time. It runs after both validation
// and reselection, and a second run does no harm.
void frmAddIngredient::copyPreparationTime()
{
    QLineEdit* time = calendarPage()->timeBox();
    const int shown = preparationBox()->shownIndex();
    TW3Lib::Application* app = application();
    // A negative index means that the text matches no listed preparation, so there is no record to
    // read a time from.
    if (Vb::Val(time->text()) != 0 || shown < 0 || !app)
        return;
    std::unique_ptr<QObject> read(
        app->GetItem(TW3Lib::twItemType::Preparation, preparationBox()->ItemData(shown)));
    if (auto* preparation = qobject_cast<TW3Lib::Preparation*>(read.get()))
        time->setText(QString::number(preparation->Time()));
}

// Turns the origin and number of the source's nutrients into a caption for the label and a code
// for the link. Origin 1 with number "1001" gives "USDA:1001"; a missing source, number or record
// gives the no-link text and an empty code.
void frmAddIngredient::applyLinkRule(QObject* source)
{
    const QString noLink = services().text(kNoLinkText);
    if (!source) {
        showLink(noLink, QString());
        return;
    }
    const qint32 origin = source->property("NutrientOrigin").toInt();
    const QString number = source->property("NutrientNo").toString();
    TW3Lib::Application* app = application();
    switch (origin) {
    case kOriginUSDA:
        if (number.isEmpty())
            showLink(noLink, QString());
        else
            showLink(usdaCaption(source), QStringLiteral("USDA:") + number);
        return;
    // Follows the link one step only. If number "57" names an ingredient with USDA nutrients, the
    // caption is that ingredient's USDA name and the code "Ingredient:57"; if that ingredient
    // itself links to a recipe or to another ingredient, no link is shown.
    case kOriginIngredient: {
        std::unique_ptr<QObject> linked(
            app ? app->GetItem(TW3Lib::twItemType::Ingredient, number.toInt()) : nullptr);
        auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(linked.get());
        const QString code =
            ingredient ? QStringLiteral("Ingredient:%1").arg(ingredient->ID()) : QString();
        if (ingredient && ingredient->NutrientOrigin() == kOriginUSDA)
            showLink(usdaCaption(ingredient), code);
        else if (ingredient && ingredient->NutrientOrigin() == kOriginCustom)
            showLink(services().text(kOwnValuesText), code);
        else
            showLink(noLink, QString());
        return;
    }
    case kOriginRecipe: {
        std::unique_ptr<QObject> recipe(
            app ? app->GetItem(TW3Lib::twItemType::Recipe, number.toInt()) : nullptr);
        // Name and ID are read as properties, so no cast to a recipe type is needed; a recipe that
        // cannot be read shows no link.
        if (recipe)
            showLink(recipe->property("Name").toString(),
                     QStringLiteral("Recipe:%1").arg(recipe->property("ID").toInt()));
        else
            showLink(noLink, QString());
        return;
    }
    case kOriginCustom: {
        // The source may be something other than an ingredient. Only an ingredient can be named by
        // its id as the holder of its own values; anything else gets the plain code "CUSTOM".
        const bool isIngredient = source->property("Class").toInt() == TW3Lib::twIngredient;
        showLink(services().text(kOwnValuesText),
                 isIngredient ? QStringLiteral("Ingredient:%1").arg(source->property("ID").toInt())
                              : QStringLiteral("CUSTOM"));
        return;
    }
    default:
        showLink(noLink, QString());
    }
}

// Label, code and Unlink button change together here, so the button is enabled exactly when there
// is a code to remove.
void frmAddIngredient::showLink(const QString& caption, const QString& code)
{
    m_lblLink->setText(caption);
    m_linkCode = code;
    m_cmdUnlink->setEnabledProperty(!code.isEmpty());
}

void frmAddIngredient::linkClicked()
{
    // The search starts from the ingredient's name, as the nutrient page's starts from its own.
    TW3Lib::Ingredient* ingredient = chosenIngredient();
    Parameters bag;
    bag.Add(QStringLiteral("Criteria"), ingredient ? ingredient->Name() : QString());
    bag.Add(QStringLiteral("Caller"), QStringLiteral("Ingredient"));
    // The search dialog may still be open when this form goes; the guard is asked before anything
    // of the form is used again.
    const Platform::LifeGuard guard(this);
    const FormAnswer answer =
        raiseForm(QStringLiteral("FormSelectUSDAIngredient"), bag, Vb::empty());
    if (!guard.yield() || answer != FormAnswer::Confirmed)
        return;
    Platform::guardCommand("linkClicked", "the command ends where it failed", [&] {
        // Type "USDA" and Link "1001" join to "USDA:1001", the form applyLinkRule builds too. The
        // entries are converted before showLink starts, so a failing one leaves the former link in
        // place.
        showLink(Vb::CStr(bag.valueOr(QStringLiteral("Name"))),
                 Vb::CStr(bag.valueOr(QStringLiteral("Type"))) + QLatin1Char(':') +
                     Vb::CStr(bag.valueOr(QStringLiteral("Link"))));
    });
}

// This and the next two methods are the way to the unit entry's members. The names are plain
// strings, so the compiler does not notice a misspelt one.
QVariant frmAddIngredient::unitValue(const char* name) const
{
    return Platform::Component::property(m_untInfo, QString::fromLatin1(name));
}

void frmAddIngredient::setUnitValue(const char* name, const QVariant& value)
{
    Platform::Component::setProperty(m_untInfo, QString::fromLatin1(name), value);
}

QVariant frmAddIngredient::callUnits(const char* member, const QVariantList& arguments)
{
    return Platform::Component::call(m_untInfo, QString::fromLatin1(member), arguments);
}

// An empty quantity is no amount at all; one that cannot be read says so and keeps the focus.
bool frmAddIngredient::quantityReadable()
{
    // Emptiness is tested first, so an empty box passes without the unit entry being asked.
    if (unitValue("Quantity").toString().trimmed().isEmpty() ||
        callUnits("IsQuantityValid").toBool())
        return true;
    services().titled(windowTitle()).tell(kQuantityUnreadable);
    return false;
}

// Works out the buttons from the present state alone, so any signal may call it, as often as it
// likes. An ingredient without a quantity is enough for OK; with a quantity, the unit entry must
// also find it valid.
void frmAddIngredient::setButtons()
{
    const bool hasIngredient = chosenIngredient() != nullptr;
    bool ok = hasIngredient;
    // A quantity needs a readable amount; without a unit it is a count ("2" eggs), as recipe
    // files write it. The line still needs its ingredient.
    if (!unitValue("Quantity").toString().isEmpty())
        ok = hasIngredient && callUnits("IsQuantityValid").toBool();
    okButton()->setEnabledProperty(ok);
    m_cmdLink->setEnabledProperty(hasIngredient);
    // Unlink depends on the code and not on the ingredient, as in showLink, so both places agree.
    m_cmdUnlink->setEnabledProperty(!m_linkCode.isEmpty());
}
