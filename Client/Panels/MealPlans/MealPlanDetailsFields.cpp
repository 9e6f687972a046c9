// The plan's fields, each declared once: the control, the plan's value shown in it and how it
// goes back. The write order is the plan's: the categories and the rating follow the texts.
#include "MealPlanDetails.h"

#include "LibraryContext.h"

#include <Application.h>
#include <Category.h>
#include <DateBox.h>
#include <Hyperlink.h>
#include <MealPlan.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>
#include <twEnums.h>

#include <TypeAheadCombo.h>
#include <memory>

using TW3Lib::MealPlan;

// The file's own helpers (a named namespace keeps them apart in a unity build).
namespace MealPlanDetailsFieldParts {

using Fields = Panels::DetailsFields<MealPlan>;

// A whole number typed, rounded half to even as the plan stores it.
qint16 roundedNumber(const QString& text)
{
    return static_cast<qint16>(Vb::roundHalfEven(Vb::Val(text)));
}

} // namespace MealPlanDetailsFieldParts

using namespace MealPlanDetailsFieldParts;

qint16 MealPlanDetails::servingsTyped() const
{
    return roundedNumber(m_form.txtServings->text());
}

void MealPlanDetails::declareFields()
{
    const MealPlanDetailsForm& f = m_form;
    Fields& fields = m_fields;
    // The title link shows the name stored.
    fields.add(
        f.txtName,
        [title = f.lnkTitle, box = f.txtName](MealPlan& plan) {
            title->setText(plan.Name());
            box->setText(plan.Name());
        },
        [box = f.txtName](MealPlan& plan) { plan.setName(box->text().trimmed()); });
    fields.add(
        f.dbxDate, [box = f.dbxDate](MealPlan& plan) { box->setValue(plan.DatePlanned()); },
        [box = f.dbxDate](MealPlan& plan) { plan.setDatePlanned(box->Value()); });
    fields.add(
        f.txtServings,
        [box = f.txtServings](MealPlan& plan) { box->setText(QString::number(plan.Servings())); },
        [this](MealPlan& plan) { plan.setServings(servingsTyped()); });
    fields.flag(f.chkFavorite, &MealPlan::IsFavorite, &MealPlan::setIsFavorite);
    fields.flag(f.chkUpdate, &MealPlan::IsCabinetUpdateable, &MealPlan::setIsCabinetUpdateable);
    fields.flag(f.chkHealthy, &MealPlan::IsHealthy, &MealPlan::setIsHealthy);
    fields.add(
        f.txtDays,
        [box = f.txtDays](MealPlan& plan) { box->setText(QString::number(plan.UpdateDays())); },
        [box = f.txtDays](MealPlan& plan) { plan.setUpdateDays(roundedNumber(box->text())); });
    declareExtraFields();
}

// The texts, then the category, the categories and the rating.
void MealPlanDetails::declareExtraFields()
{
    const MealPlanDetailsForm& f = m_form;
    Fields& fields = m_fields;
    fields.text(f.txtAuthor, &MealPlan::Author, &MealPlan::setAuthor);
    fields.text(f.txtSource, &MealPlan::Source, &MealPlan::setSource);
    fields.text(f.txtWebsite, &MealPlan::WebSite, &MealPlan::setWebSite);
    fields.text(f.txtTemplate, &MealPlan::Template, &MealPlan::setTemplate);
    fields.notes(f.txtNotes, &MealPlan::Notes, &MealPlan::setNotes);
    fields.notes(f.txtTips, &MealPlan::Tips, &MealPlan::setTips);
    // The plan keeps a copy of the category chosen.
    fields.add(
        f.cboCategories,
        [list = f.cboCategories](MealPlan& plan) {
            TW3Lib::Category* category = plan.Category();
            list->setCurrentIndex(list->findData(category ? category->ID() : 0));
        },
        [this, list = f.cboCategories](MealPlan& plan) {
            TW3Lib::Application* application = library().application();
            std::unique_ptr<QObject> category;
            if (list->currentIndex() >= 0 && application)
                category.reset(
                    application->GetItem(TW3Lib::twItemType::Category, Fields::chosenId(list)));
            plan.setCategory(qobject_cast<TW3Lib::Category*>(category.get()));
        });
    // The names show; the tag holds the id list that goes back.
    fields.add(
        f.txtCategories,
        [box = f.txtCategories](MealPlan& plan) {
            box->setText(plan.GetCategoryNames());
            VbControls::setTag(box, plan.Categories());
        },
        [box = f.txtCategories](MealPlan& plan) { plan.setCategories(VbControls::tag(box)); });
    // Without a choice the plan is unrated.
    fields.add(
        f.cboRating,
        [list = f.cboRating](MealPlan& plan) {
            list->setCurrentIndex(list->findData(int(plan.Rating())));
        },
        [list = f.cboRating](MealPlan& plan) {
            plan.setRating(static_cast<quint8>(Fields::chosenId(list)));
        });
}
