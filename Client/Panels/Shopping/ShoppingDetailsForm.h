#pragma once

#include <RecordForm.h>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class TypeAheadCombo;
class vbalGrid;
namespace kvcmctl1 {
class FlatButton;
class Hyperlink;
} // namespace kvcmctl1

// The controls of the shopping list editor at their design places: the frame, the name above
// the pages, the ingredients page (view line, lines grid, totals strip and line commands), the
// recipes page and the general page, and Done at the bottom.
struct ShoppingDetailsForm : Panels::RecordForm
{
    explicit ShoppingDetailsForm(QWidget* panel);

    // Every control follows the panel's size.
    void arrange(int width, int height);

    QWidget* pbxIngredients;
    kvcmctl1::Hyperlink* lnkView;
    vbalGrid* grdIngredients;
    QWidget* pbxTotals;
    QLabel* lblTotal;
    kvcmctl1::FlatButton* cmdAdd;
    kvcmctl1::FlatButton* cmdEdit;
    kvcmctl1::FlatButton* cmdRemove;
    kvcmctl1::FlatButton* cmdRemoveAll;

    QWidget* pbxRecipes;
    vbalGrid* grdRecipes;
    kvcmctl1::FlatButton* cmdRecipeAdd;
    kvcmctl1::FlatButton* cmdRecipeRemove;
    kvcmctl1::FlatButton* cmdRecipeRemoveAll;

    QWidget* pbxDetails;
    TypeAheadCombo* cboCategories;
    kvcmctl1::FlatButton* cmdRemoveCategory;
    QCheckBox* chkExclude;
    kvcmctl1::Hyperlink* lnkExclude;
    QCheckBox* chkSeparate;
    QCheckBox* chkFavorite;
    QComboBox* cboPrinting;
    QLineEdit* txtTemplate;
    kvcmctl1::FlatButton* cmdTemplate;
    QPlainTextEdit* txtNotes;

private:
    void buildIngredients(QWidget* panel);
    void buildRecipes(QWidget* panel);
    void buildGeneral(QWidget* panel);
};
