// Saving the recipe details panel's edits, and the recipe-level commands built on it: save
// under a new name, a new recipe, delete and cook.
#include "RecipeDetails.h"

#include "LibraryContext.h"
#include "LocaleAmounts.h"
#include "Parameters.h"
#include "RecipeDetailsSteps.h"
#include "basPanels.h"

#include <Application.h>
#include <Category.h>
#include <Course.h>
#include <Cuisine.h>
#include <Glass.h>
#include <LifeGuard.h>
#include <MealType.h>
#include <MessageSink.h>
#include <Namespace.h>
#include <Recipe.h>
#include <ScrollBox.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>
#include <Wine.h>
#include <twEnums.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using RecipeDetailsSteps::BusyPointer;
using RecipeDetailsSteps::selectedData;
using TW3Lib::Recipe;

namespace {

constexpr qint32 kSavingStatus = 7523;
constexpr qint32 kSavedStatus = 7133;
constexpr qint16 kSavingIcon = 16028;
constexpr qint16 kSavedIcon = 64;
constexpr qint32 kNotSaved = 7134;

bool ticked(const QCheckBox* box)
{
    return box->checkState() == Qt::Checked;
}

QString trimmed(const QLineEdit* box)
{
    return box->text().trimmed();
}

QString trimmed(const QPlainTextEdit* box)
{
    return box->toPlainText().trimmed();
}

// The record of the selected entry, owned by the recipe that holds it; none without a
// selection.
template <class Record>
Record* selectedRecord(TW3Lib::Application& application, int kind, const QComboBox* combo,
                       Recipe& owner)
{
    if (combo->currentIndex() < 0)
        return nullptr;
    auto* record = qobject_cast<Record*>(application.GetItem(kind, combo->currentData().toInt()));
    if (record)
        record->setParent(&owner);
    return record;
}

// A number field that reads 0 at its start stores 0; otherwise the whole text in the user's
// locale, which must read.
double localeNumberUnlessZero(const QLineEdit* box)
{
    if (Vb::Val(box->text()) == 0)
        return 0;
    double value = 0;
    if (!LocaleAmounts::readNumber(box->text(), value))
        throw std::runtime_error("not a number");
    return value;
}

} // namespace

bool RecipeDetails::hasChanged() const
{
    return m_isChanged ||
           Panels::basPanels::IsDataChanged(VbControls::controls(const_cast<RecipeDetails*>(this)));
}

qint32 RecipeDetails::saveRecipe(bool stay)
{
    const BusyPointer busy;
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return TW3Lib::twRecordNotInserted;
    qint32 status = TW3Lib::twRecordSuccess;
    try {
        Recipe* bound = recipe();
        if (hasChanged()) {
            if (!bound)
                throw std::runtime_error("no recipe is bound");
            emit Stat(services().text(kSavingStatus), kSavingIcon);
            if (nameTaken(*bound, trimmed(m_form.txtName))) {
                status = TW3Lib::twErrRecipeDuplicateName;
            } else {
                writeGeneral(*bound);
                writeExtra(*bound);
                writeMeal(*bound);
                status = bound->Save();
            }
            if (!guard.alive())
                return status;
            if (status == TW3Lib::twRecordSuccess) {
                saved();
            } else {
                emit Stat(QString(), -1);
                showSaveRefusal(status);
            }
        }
    } catch (const std::exception&) {
        // An unexpected failure is said too: the user's input stays for another try.
        status = TW3Lib::twRecordNotInserted;
        if (guard.alive())
            tell(kNotSaved, true);
        return status;
    }
    if (!stay && status == TW3Lib::twRecordSuccess)
        emit Done();
    return status;
}

// Another stored recipe of that name: the user would no longer tell the two apart.
bool RecipeDetails::nameTaken(Recipe& recipe, const QString& name) const
{
    if (name.isEmpty() || (recipe.ID() > 0 && name.compare(m_storedName, Qt::CaseInsensitive) == 0))
        return false;
    return recipe.otherRecipesNamed(name) != 0;
}

void RecipeDetails::writeGeneral(Recipe& recipe)
{
    TW3Lib::Application& application = *library().application();
    recipe.setName(trimmed(m_form.txtName));
    recipe.setIsFavorite(ticked(m_form.chkFavorite));
    recipe.setIsAlcoholic(ticked(m_form.chkAlcohol));
    recipe.setIsExplicit(ticked(m_form.chkExplicit));
    recipe.setAka(trimmed(m_form.txtAka));
    recipe.setNotes(trimmed(m_form.txtNotes));
    recipe.setCategory(selectedRecord<TW3Lib::Category>(application, TW3Lib::twItemType::Category,
                                                        m_form.cboCategory, recipe));
    recipe.setCategories(m_form.txtCategories->property("Tag").toString());
    recipe.setGlass(selectedRecord<TW3Lib::Glass>(application, TW3Lib::twItemType::Glass,
                                                  m_form.cboGlass, recipe));
    const bool hasPicture = m_form.sbxPicture->showsPicture();
    recipe.setFilename(hasPicture ? m_form.sbxPicture->Tag() : QString());
    recipe.setLibraryIndex(hasPicture ? m_form.sbxPicture->ItemData() : 0);
}

void RecipeDetails::writeExtra(Recipe& recipe)
{
    const int rating = m_form.cboRating->currentIndex();
    recipe.setRating(rating < 0 ? 0 : quint8(m_form.cboRating->currentData().toInt()));
    recipe.setTried(rating > 0);
    recipe.setAuthor(trimmed(m_form.txtAuthor));
    recipe.setSource(trimmed(m_form.txtSource));
    recipe.setWebSite(trimmed(m_form.txtWebsite));
    recipe.setTemplate(trimmed(m_form.txtTemplate));
    const double serves = Vb::Val(m_form.txtServes->text());
    recipe.setServes(serves != 0 ? serves : 1);
    if (m_form.cboSeason->currentIndex() >= 0)
        recipe.setSeason(m_form.cboSeason->currentData().toInt());
    if (m_form.cboTemperature->currentIndex() >= 0)
        recipe.setTemperature(m_form.cboTemperature->currentData().toInt());
    recipe.setOccasion(trimmed(m_form.txtOccasion));
    double amount = 0;
    if (LocaleAmounts::readNumber(m_form.txtPrice->text(), amount))
        recipe.setPrice(amount);
    if (LocaleAmounts::readNumber(m_form.txtCost->text(), amount))
        recipe.setCost(amount);
    recipe.setComments(trimmed(m_form.txtComments));
    recipe.setAccompaniments(trimmed(m_form.txtAccompaniments));
    recipe.setIsInCalendar(ticked(m_form.chkCalendar));
    recipe.setYield(trimmed(m_form.txtYield));
}

void RecipeDetails::writeMeal(Recipe& recipe)
{
    TW3Lib::Application& application = *library().application();
    recipe.setCuisine(selectedRecord<TW3Lib::Cuisine>(application, TW3Lib::twItemType::Cuisine,
                                                      m_form.cboCuisine, recipe));
    recipe.setMealType(selectedRecord<TW3Lib::MealType>(application, TW3Lib::twItemType::MealType,
                                                        m_form.cboMealType, recipe));
    recipe.setCourse(selectedRecord<TW3Lib::Course>(application, TW3Lib::twItemType::Course,
                                                    m_form.cboCourse, recipe));
    recipe.setWine(selectedRecord<TW3Lib::Wine>(application, TW3Lib::twItemType::Wine,
                                                m_form.cboWine, recipe));
    if (m_form.cboEffort->currentIndex() >= 0)
        recipe.setEffort(m_form.cboEffort->currentData().toInt());
    recipe.setPreparationTime(trimmed(m_form.txtPrepTime));
    recipe.setCookingTime(trimmed(m_form.txtCookTime));
    recipe.setFlexPoints(localeNumberUnlessZero(m_form.txtPoints));
    recipe.setGlycemicIndex(localeNumberUnlessZero(m_form.txtGIndex));
    recipe.setGlycemicLoad(localeNumberUnlessZero(m_form.txtGLoad));
    recipe.setIsHealthy(ticked(m_form.chkHealthy));
    for (int taste = 0; taste < 5; ++taste)
        if (m_form.cboTaste[taste]->currentIndex() >= 0)
            recipe.setTaste(taste + 1, selectedData(m_form.cboTaste[taste]));
}

void RecipeDetails::showSaveRefusal(qint32 status)
{
    switch (status) {
    case TW3Lib::twErrRecipeNoIngredients:
        tell(7145, false);
        break;
    case TW3Lib::twErrRecipeNoCategory:
        tell(7160, false);
        break;
    case TW3Lib::twErrRecipeNoGlass:
        tell(7161, false);
        break;
    case TW3Lib::twErrRecipeNoName:
        tell(7159, false);
        break;
    default:
        tell(kNotSaved, true);
    }
}

void RecipeDetails::saved()
{
    if (Recipe* bound = recipe()) {
        m_storedName = bound->Name();
        // A new recipe is new no more: its title is its name, and it can be deleted.
        m_form.lnkTitle->setText(bound->Name());
    }
    if (QObject* host = Parent();
        host && host->metaObject()->indexOfMethod("GetTop10Items(int)") >= 0)
        QMetaObject::invokeMethod(host, "GetTop10Items", Qt::DirectConnection,
                                  Q_ARG(int, TW3Lib::twRecipe));
    emit Info(0); // saved
    emit Stat(services().text(kSavedStatus), kSavedIcon);
    Panels::basPanels::ResetDataChanged(VbControls::controls(this));
    m_isChanged = false;
    enableCommands();
}

void RecipeDetails::saveRecipeAs()
{
    Platform::guardCommand("saveRecipeAs", "the command ends where it failed", [&] {
        const Platform::LifeGuard guard(this);
        Recipe* bound = recipe();
        if (!bound)
            return;
        if (hasChanged()) {
            if (services().ask(7293, Platform::MessageRequest::Buttons::YesNoCancel) !=
                    Platform::MessageAnswer::Yes ||
                !guard.alive() || saveRecipe(true) != TW3Lib::twRecordSuccess || !guard.alive())
                return;
        }
        Parameters* bag = OwnParameters();
        bag->Clear();
        bag->Add(QStringLiteral("Name"), recipe()->Name());
        if (!raiseForm(QStringLiteral("FormSaveAsItem")) || !guard.alive() || !recipe())
            return;
        const QString newName = Vb::CStr(bag->valueOr(QStringLiteral("SaveAs"), QString()));
        const bool go = Vb::CBool(bag->valueOr(QStringLiteral("Goto"), false));
        std::unique_ptr<Recipe> copy(qobject_cast<Recipe*>(
            library().application()->GetItem(TW3Lib::twItemType::Recipe, recipe()->ID())));
        if (!copy || copy->SaveAs(newName) != TW3Lib::twRecordSuccess) {
            tell(kNotSaved, true);
            return;
        }
        if (!go)
            return;
        bag->Clear();
        bag->Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(copy.get()));
        bag->Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(m_results.data()));
        Refresh(bag);
        if (recipe() == copy.get())
            m_ownRecipe = std::move(copy);
    });
}

bool RecipeDetails::QueryLeave()
{
    constexpr qint32 kSaveChangesText = 7103;
    try {
        if (!isVisible() || !hasChanged())
            return true;
        const Platform::LifeGuard guard(this);
        const Platform::MessageAnswer answer =
            services().ask(kSaveChangesText, Platform::MessageRequest::Buttons::YesNoCancel);
        if (!guard.alive())
            return true;
        if (answer == Platform::MessageAnswer::Yes)
            return saveRecipe(true) == TW3Lib::twRecordSuccess;
        return answer == Platform::MessageAnswer::No;
    } catch (const std::exception&) {
        return true;
    }
}

void RecipeDetails::newRecipe()
{
    try {
        const Platform::LifeGuard guard(this);
        if (!guard.yield())
            return;
        if (hasChanged()) {
            const Platform::MessageAnswer answer =
                services().ask(7116, Platform::MessageRequest::Buttons::YesNoCancel);
            if (!guard.alive() || answer == Platform::MessageAnswer::Cancel)
                return;
            if (answer == Platform::MessageAnswer::Yes &&
                (saveRecipe(true) != TW3Lib::twRecordSuccess || !guard.alive()))
                return;
        }
        setUpdatesEnabled(false);
        Refresh(nullptr);
        setUpdatesEnabled(true);
    } catch (const std::exception&) {
        setUpdatesEnabled(true);
    }
}

void RecipeDetails::deleteRecipe()
{
    Platform::guardCommand("deleteRecipe", "the command ends where it failed", [&] {
        const Platform::LifeGuard guard(this);
        if (services().ask(7110, Platform::MessageRequest::Buttons::YesNo) !=
                Platform::MessageAnswer::Yes ||
            !guard.alive())
            return;
        Recipe* bound = recipe();
        const qint32 status = bound ? bound->Delete() : TW3Lib::twRecordSuccess;
        if (!guard.alive())
            return;
        if (status == TW3Lib::twRecordSuccess) {
            emit Info(1); // deleted
            Refresh(nullptr);
        } else if (status == TW3Lib::twRecordInUse) {
            tell(0, false,
                 services().text(7108) + QStringLiteral("\r\n\r\n") + services().text(7109));
        } else {
            tell(7121, true);
        }
    });
}

void RecipeDetails::cookRecipe()
{
    Platform::guardCommand("cookRecipe", "the command ends where it failed", [&] {
        if (!recipe())
            return;
        const BusyPointer busy;
        const Platform::LifeGuard guard(this);
        if (saveRecipe(true) != TW3Lib::twRecordSuccess || !guard.alive() || !recipe())
            return;
        Parameters* bag = OwnParameters();
        bag->Clear();
        bag->Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(recipe()));
        emit Task(QStringLiteral("TaskRecipeCook"), bag);
    });
}
