// The shopping list's general fields, each declared once: the control, the list's value shown
// in it and how it goes back, in the order the list's setters are called.
#include "ShoppingDetails.h"

#include <Application.h>
#include <Category.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <LibraryContext.h>
#include <ShoppingList.h>
#include <TypeAheadCombo.h>
#include <twEnums.h>

using TW3Lib::ShoppingList;

namespace {

// The print layouts the list offers, the first of them 0.
constexpr int kLastPrintType = 3;

} // namespace

namespace pnlShopping {

void ShoppingDetails::declareFields()
{
    const ShoppingDetailsForm& f = m_form;
    Panels::DetailsFields<ShoppingList>& fields = m_fields;
    // The name is the title too.
    fields.add(
        f.txtName,
        [&f](ShoppingList& list) {
            f.chrome.lnkTitle->setText(list.Name());
            f.txtName->setText(list.Name());
        },
        [box = f.txtName](ShoppingList& list) { list.setName(box->text().trimmed()); });
    fields.flag(f.chkFavorite, &ShoppingList::IsFavorite, &ShoppingList::setIsFavorite);
    fields.flag(f.chkExclude, &ShoppingList::ExcludeCabinet, &ShoppingList::setExcludeCabinet);
    fields.flag(f.chkSeparate, &ShoppingList::IsPerishSeparate, &ShoppingList::setIsPerishSeparate);
    fields.text(f.txtTemplate, &ShoppingList::Template, &ShoppingList::setTemplate);
    fields.notes(f.txtNotes, &ShoppingList::Notes, &ShoppingList::setNotes);
    fields.add(
        f.cboPrinting,
        [list = f.cboPrinting](ShoppingList& shown) {
            list->setCurrentIndex(qBound(-1, shown.PrintType(), kLastPrintType));
        },
        [list = f.cboPrinting](ShoppingList& shown) {
            shown.setPrintType(qMax(0, list->currentIndex()));
        });
    declareCategoryField();
}

// The category box takes typed names: the entry its text names goes back, none without one.
void ShoppingDetails::declareCategoryField()
{
    const ShoppingDetailsForm& f = m_form;
    m_fields.add(
        f.cboCategories,
        [&f](ShoppingList& list) {
            const int found = f.cboCategories->findData(list.CategoryID());
            f.cboCategories->setCurrentIndex(list.CategoryID() > 0 ? found : -1);
            f.cmdRemoveCategory->setEnabledProperty(f.cboCategories->currentIndex() >= 0);
        },
        [this](ShoppingList& list) {
            TypeAheadCombo* box = m_form.cboCategories;
            const int chosen = box->shownIndex();
            const qint32 id = chosen >= 0 ? box->itemData(chosen).toInt() : 0;
            TW3Lib::Application* application = library().application();
            QObject* category = id > 0 && application
                                    ? application->GetItem(TW3Lib::twItemType::Category, id)
                                    : nullptr;
            if (category)
                category->setParent(&list); // the list keeps the category it is given
            list.setCategory(qobject_cast<TW3Lib::Category*>(category));
        });
}

} // namespace pnlShopping
