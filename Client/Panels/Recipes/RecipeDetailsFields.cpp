// The recipe's fields, each declared once: the control, the record's value shown in it and
// how it goes back. The write order is the record's: the general fields, then the extra and
// the meal section's.
#include "RecipeDetails.h"
#include "RecipeTemplateField.h"

#include "LibraryContext.h"
#include "LocaleAmounts.h"

#include <Application.h>
#include <Category.h>
#include <Course.h>
#include <Cuisine.h>
#include <Glass.h>
#include <Hyperlink.h>
#include <MealType.h>
#include <Recipe.h>
#include <ScrollBox.h>
#include <Variant.h>
#include <Wine.h>
#include <twEnums.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <stdexcept>

using TW3Lib::Recipe;

namespace {

using RecipeFieldTable = Panels::DetailsFields<Recipe>;

// The record of the chosen entry, made for the recipe to keep; none without a choice.
template <class Record>
Record* chosenLookupRecord(TW3Lib::Application* application, int kind, const QComboBox* list,
                           Recipe& owner)
{
    if (list->currentIndex() < 0 || !application)
        return nullptr;
    auto* record =
        qobject_cast<Record*>(application->GetItem(kind, RecipeFieldTable::chosenId(list)));
    if (record)
        record->setParent(&owner);
    return record;
}

// A number field that reads 0 at its start stores 0; otherwise the whole text in the user's
// locale, which must read: other text ends the save.
template <class Get, class Set>
void pointsField(RecipeFieldTable& fields, QLineEdit* box, Get get, Set set)
{
    fields.add(
        box, [box, get](Recipe& recipe) { box->setText(Vb::numberText(std::invoke(get, recipe))); },
        [box, set](Recipe& recipe) {
            double value = 0;
            if (Vb::Val(box->text()) != 0 && !LocaleAmounts::readNumber(box->text(), value))
                throw std::runtime_error("not a number");
            std::invoke(set, recipe, value);
        });
}

// Money shows in the user's currency; text that does not read as an amount leaves the value.
template <class Get, class Set>
void moneyField(RecipeFieldTable& fields, QLineEdit* box, Get get, Set set)
{
    fields.add(
        box,
        [box, get](Recipe& recipe) {
            box->setText(LocaleAmounts::currency(std::invoke(get, recipe)));
        },
        [box, set](Recipe& recipe) {
            double amount = 0;
            if (LocaleAmounts::readNumber(box->text(), amount))
                std::invoke(set, recipe, amount);
        });
}

// A picture file puts its name into the box's info; a picture of a picture library does not.
void showRecipePicture(ScrollBox* box, QLabel* hint, Recipe& recipe)
{
    const QImage picture = recipe.Picture();
    if (picture.isNull()) {
        box->setPicture(QVariant());
        box->setTag(QString());
        box->setItemData(0);
        box->setInfo(QString());
    } else {
        box->setPicture(QVariant::fromValue(picture));
        box->setTag(recipe.Filename());
        box->setItemData(recipe.LibraryIndex());
        box->setInfo(recipe.LibraryIndex() != 0 ? QString() : recipe.Filename());
    }
    hint->setVisible(picture.isNull());
}

} // namespace

void RecipeDetails::declareFields()
{
    const RecipeDetailsForm& f = m_form;
    RecipeFieldTable& fields = m_fields;
    fields.add(
        f.txtName,
        [name = f.txtName, title = f.lnkTitle](Recipe& recipe) {
            name->setText(recipe.Name());
            title->setText(recipe.Name());
        },
        [name = f.txtName](Recipe& recipe) { recipe.setName(name->text().trimmed()); });
    fields.flag(f.chkFavorite, &Recipe::IsFavorite, &Recipe::setIsFavorite);
    fields.flag(f.chkAlcohol, &Recipe::IsAlcoholic, &Recipe::setIsAlcoholic);
    fields.flag(f.chkExplicit, &Recipe::IsExplicit, &Recipe::setIsExplicit);
    fields.text(f.txtAka, &Recipe::Aka, &Recipe::setAka);
    fields.notes(f.txtNotes, &Recipe::Notes, &Recipe::setNotes);
    declareLookupFields();
    fields.add(
        f.sbxPicture,
        [box = f.sbxPicture, hint = f.lblPicture](Recipe& recipe) {
            showRecipePicture(box, hint, recipe);
        },
        [box = f.sbxPicture](Recipe& recipe) {
            const bool hasPicture = box->showsPicture();
            recipe.setFilename(hasPicture ? box->Tag() : QString());
            recipe.setLibraryIndex(hasPicture ? box->ItemData() : 0);
        });
    declareExtraFields();
    declareMealFields();
}

// The category with the category list and the glass with its picture; the chosen entry's
// record goes to the recipe.
void RecipeDetails::declareLookupFields()
{
    const RecipeDetailsForm& f = m_form;
    const auto application = [this] { return library().application(); };
    m_fields.choice(f.cboCategory, &Recipe::CategoryID,
                    [application, list = f.cboCategory](Recipe& recipe, qint32) {
                        recipe.setCategory(chosenLookupRecord<TW3Lib::Category>(
                            application(), TW3Lib::twItemType::Category, list, recipe));
                    });
    // The id list the save writes back rides on the box's tag.
    m_fields.add(
        f.txtCategories,
        [box = f.txtCategories](Recipe& recipe) {
            box->setText(recipe.GetCategoryNames());
            box->setProperty("Tag", recipe.Categories());
        },
        [box = f.txtCategories](Recipe& recipe) {
            recipe.setCategories(box->property("Tag").toString());
        });
    m_fields.add(
        f.cboGlass,
        [list = f.cboGlass, picture = f.imgGlass](Recipe& recipe) {
            list->setCurrentIndex(list->findData(recipe.GlassID()));
            const QImage glass =
                recipe.GlassID() > 0 && recipe.Glass() ? recipe.Glass()->Picture() : QImage();
            picture->setPixmap(QPixmap::fromImage(glass));
        },
        [application, list = f.cboGlass](Recipe& recipe) {
            recipe.setGlass(chosenLookupRecord<TW3Lib::Glass>(
                application(), TW3Lib::twItemType::Glass, list, recipe));
        });
}

void RecipeDetails::declareExtraFields()
{
    const RecipeDetailsForm& f = m_form;
    RecipeFieldTable& fields = m_fields;
    // A rating chosen past the first entry means the recipe was tried.
    fields.add(
        f.cboRating,
        [list = f.cboRating](Recipe& recipe) {
            list->setCurrentIndex(list->findData(int(recipe.Rating())));
        },
        [list = f.cboRating](Recipe& recipe) {
            const int rating = list->currentIndex();
            recipe.setRating(rating < 0 ? 0 : quint8(list->currentData().toInt()));
            recipe.setTried(rating > 0);
        });
    fields.text(f.txtAuthor, &Recipe::Author, &Recipe::setAuthor);
    fields.text(f.txtSource, &Recipe::Source, &Recipe::setSource);
    fields.text(f.txtWebsite, &Recipe::WebSite, &Recipe::setWebSite);
    // The template shows by its file's name; the recipe keeps the whole path, and a name
    // typed over it is kept as typed.
    fields.add(
        f.txtTemplate,
        [box = f.txtTemplate](Recipe& recipe) {
            RecipeTemplateField::show(box, recipe.Template());
        },
        [box = f.txtTemplate](Recipe& recipe) {
            recipe.setTemplate(RecipeTemplateField::chosen(box));
        });
    // A recipe serves one at least.
    fields.add(
        f.txtServes,
        [box = f.txtServes](Recipe& recipe) { box->setText(Vb::numberText(recipe.Serves())); },
        [box = f.txtServes](Recipe& recipe) {
            const double serves = Vb::Val(box->text());
            recipe.setServes(serves != 0 ? serves : 1);
        });
    fields.entry(f.cboSeason, &Recipe::Season, &Recipe::setSeason);
    fields.entry(f.cboTemperature, &Recipe::Temperature, &Recipe::setTemperature);
    fields.text(f.txtOccasion, &Recipe::Occasion, &Recipe::setOccasion);
    moneyField(fields, f.txtPrice, &Recipe::Price, &Recipe::setPrice);
    moneyField(fields, f.txtCost, &Recipe::Cost, &Recipe::setCost);
    fields.notes(f.txtComments, &Recipe::Comments, &Recipe::setComments);
    // Accompaniments are the recipe's own column too, so they load and save with the rest.
    fields.notes(f.txtAccompaniments, &Recipe::Accompaniments, &Recipe::setAccompaniments);
    fields.flag(f.chkCalendar, &Recipe::IsInCalendar, &Recipe::setIsInCalendar);
    fields.text(f.txtYield, &Recipe::Yield, &Recipe::setYield);
}

// The cuisine, meal type, course and wine, the effort and times, the health figures and the
// five tastes.
void RecipeDetails::declareMealFields()
{
    const RecipeDetailsForm& f = m_form;
    RecipeFieldTable& fields = m_fields;
    const auto application = [this] { return library().application(); };
    fields.choice(f.cboCuisine, &Recipe::CuisineID,
                  [application, list = f.cboCuisine](Recipe& recipe, qint32) {
                      recipe.setCuisine(chosenLookupRecord<TW3Lib::Cuisine>(
                          application(), TW3Lib::twItemType::Cuisine, list, recipe));
                  });
    fields.choice(f.cboMealType, &Recipe::MealTypeID,
                  [application, list = f.cboMealType](Recipe& recipe, qint32) {
                      recipe.setMealType(chosenLookupRecord<TW3Lib::MealType>(
                          application(), TW3Lib::twItemType::MealType, list, recipe));
                  });
    fields.choice(f.cboCourse, &Recipe::CourseID,
                  [application, list = f.cboCourse](Recipe& recipe, qint32) {
                      recipe.setCourse(chosenLookupRecord<TW3Lib::Course>(
                          application(), TW3Lib::twItemType::Course, list, recipe));
                  });
    fields.choice(f.cboWine, &Recipe::WineID,
                  [application, list = f.cboWine](Recipe& recipe, qint32) {
                      recipe.setWine(chosenLookupRecord<TW3Lib::Wine>(
                          application(), TW3Lib::twItemType::Wine, list, recipe));
                  });
    fields.entry(f.cboEffort, &Recipe::Effort, &Recipe::setEffort);
    fields.text(f.txtPrepTime, &Recipe::PreparationTime, &Recipe::setPreparationTime);
    fields.text(f.txtCookTime, &Recipe::CookingTime, &Recipe::setCookingTime);
    pointsField(fields, f.txtPoints, &Recipe::FlexPoints, &Recipe::setFlexPoints);
    pointsField(fields, f.txtGIndex, &Recipe::GlycemicIndex, &Recipe::setGlycemicIndex);
    pointsField(fields, f.txtGLoad, &Recipe::GlycemicLoad, &Recipe::setGlycemicLoad);
    fields.flag(f.chkHealthy, &Recipe::IsHealthy, &Recipe::setIsHealthy);
    for (int taste = 1; taste <= int(f.cboTaste.size()); ++taste)
        fields.entry(
            f.cboTaste[taste - 1], [taste](Recipe& recipe) { return recipe.Taste(taste); },
            [taste](Recipe& recipe, int value) { recipe.setTaste(taste, value); });
}
