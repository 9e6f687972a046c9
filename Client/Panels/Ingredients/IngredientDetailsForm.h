#pragma once

#include <QList>
#include <QStringList>

class Neobar;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class vbalExplorerBarCtl;
class vbalGrid;
namespace kvcmctl1 {
class FlatButton;
class Hyperlink;
} // namespace kvcmctl1

// The controls of the ingredient details panel at their design places (the panel is 741 by
// 595 pixels at design time), each named and tagged with its text id. Five section boxes
// share one place right of the task pane; the general box shows first.
class IngredientDetailsForm
{
public:
    explicit IngredientDetailsForm(QWidget* panel);

    // The section boxes: general, measures, alternatives, diet, extra.
    QList<QWidget*> sectionBoxes() const;
    // The combos that take the flat look, in the order they are decorated.
    QList<QComboBox*> flatCombos() const;
    // The boxes whose whole text is selected when they get the focus.
    QList<QLineEdit*> selectOnFocus() const;
    // The food exchange boxes, starch (1) to other carbohydrates (7).
    QList<QLineEdit*> exchangeBoxes() const;

    // Frame.
    Neobar* neoTitle;
    QLabel* lblNeoTitle;
    vbalExplorerBarCtl* expTasks;
    QFrame* linTask;
    kvcmctl1::Hyperlink* lnkTitle;
    QLabel* lblName;
    QLineEdit* txtName;
    kvcmctl1::FlatButton* cmdOK;

    // General section.
    QWidget* pbxDetails;
    QComboBox* cboAisles;
    kvcmctl1::FlatButton* cmdRemoveAisle;
    QComboBox* cboLocations;
    kvcmctl1::FlatButton* cmdRemoveLocation;
    QComboBox* cboCategories;
    kvcmctl1::FlatButton* cmdRemoveCategory;
    QLineEdit* txtCategories;
    kvcmctl1::FlatButton* cmdSelectCategories;
    kvcmctl1::FlatButton* cmdRemoveCategories;
    QLineEdit* txtPlural;
    QLineEdit* txtPurchaseAs;
    QLineEdit* txtUPC;
    QCheckBox* chkAlcohol;
    QCheckBox* chkFluid;
    QCheckBox* chkFavorite;
    QCheckBox* chkPerishable;
    QLabel* lblLife;
    QLineEdit* txtLife;
    QFrame* line1;
    QFrame* line2;
    kvcmctl1::Hyperlink* lnkCabinet;
    kvcmctl1::Hyperlink* lnkShopList;
    kvcmctl1::Hyperlink* lnkSupplier;
    kvcmctl1::Hyperlink* lnkGlossary;
    QLabel* lblCost;
    QLabel* lblQuantity;
    QLabel* lblTotals;
    QLabel* label3;
    QLabel* label9;
    QLabel* label4;
    QLabel* lblSuppliers;
    QLabel* lblLists;
    QLabel* lblRecipes;
    kvcmctl1::Hyperlink* lnkSuppliers;
    kvcmctl1::Hyperlink* lnkLists;
    kvcmctl1::Hyperlink* lnkRecipes;

    // Measures section.
    QWidget* pbxMeasures;
    vbalGrid* grdMeasures;
    kvcmctl1::FlatButton* cmdMeasureAdd;
    kvcmctl1::FlatButton* cmdMeasureEdit;
    kvcmctl1::FlatButton* cmdMeasureRemove;
    kvcmctl1::FlatButton* cmdMeasureRemoveAll;

    // Alternatives section.
    QWidget* pbxAlternatives;
    vbalGrid* grdAlternatives;
    kvcmctl1::FlatButton* cmdAlternativeAdd;
    kvcmctl1::FlatButton* cmdAlternativeEdit;
    kvcmctl1::FlatButton* cmdAlternativeMoveUp;
    kvcmctl1::FlatButton* cmdAlternativeMoveDown;
    kvcmctl1::FlatButton* cmdAlternativeRemove;
    kvcmctl1::FlatButton* cmdAlternativeRemoveAll;

    // Diet section.
    QWidget* pbxDiet;
    QFrame* line3;
    QFrame* line4;
    QLineEdit* txtFXStarch;
    QLineEdit* txtFXMeat;
    QLineEdit* txtFXVeg;
    QLineEdit* txtFXFruit;
    QLineEdit* txtFXMilk;
    QLineEdit* txtFXFat;
    QLineEdit* txtFXCarbs;
    QLineEdit* txtGIndex;
    QLineEdit* txtGLoad;

    // Extra section.
    QWidget* pbxExtra;
    QPlainTextEdit* txtNotes;
    QComboBox* cboAllergy;
    QCheckBox* chkHealthy;

private:
    void buildFrame(QWidget* panel);
    void buildGeneral(QWidget* panel);
    void buildPantryAndTotals();
    void buildMeasures(QWidget* panel);
    void buildAlternatives(QWidget* panel);
    void buildDiet(QWidget* panel);
    void buildExtra(QWidget* panel);
};
