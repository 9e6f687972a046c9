#pragma once

#include <RecordForm.h>

#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class TypeAheadCombo;
class vbalGrid;
namespace kvcmctl1 {
class FlatButton;
}

// The controls of the supplier editor at their design places: the frame, the name above the
// pages, the four pages stacked in one place (ingredients, aisles, wine producer, general
// details) and Done at the bottom.
struct SupplierDetailsForm : Panels::RecordForm
{
    explicit SupplierDetailsForm(QWidget* panel);

    // Every control follows the panel's size.
    void arrange(int width, int height);
    // The text boxes whose whole text is selected when they take the focus.
    QList<QWidget*> selectOnFocus() const;

    QWidget* pbxIngredients;
    vbalGrid* grdIngredients;
    kvcmctl1::FlatButton* cmdAdd;
    kvcmctl1::FlatButton* cmdEdit;
    kvcmctl1::FlatButton* cmdRemove;
    kvcmctl1::FlatButton* cmdRemoveAll;

    QWidget* pbxAisles;
    vbalGrid* grdAisles;
    kvcmctl1::FlatButton* cmdAisleAdd;
    kvcmctl1::FlatButton* cmdAisleInsert;
    kvcmctl1::FlatButton* cmdAisleMoveUp;
    kvcmctl1::FlatButton* cmdAisleMoveDown;
    kvcmctl1::FlatButton* cmdAisleRemove;
    kvcmctl1::FlatButton* cmdAisleRemoveAll;

    QWidget* pbxVintner;
    QCheckBox* chkTours;
    QCheckBox* chkFees;
    QLineEdit* txtHours;
    QLineEdit* txtOwners;
    QLineEdit* txtWinemakers;
    QLineEdit* txtDirections;
    QLineEdit* txtFeatures;
    QLineEdit* txtEvents;
    QLineEdit* txtDistribution;
    QLineEdit* txtYear;
    QLineEdit* txtCases;
    QLineEdit* txtAcres;
    QLineEdit* txtEmployees;

    QWidget* pbxDetails;
    QCheckBox* chkDistributor;
    QCheckBox* chkManufacturer;
    QCheckBox* chkFavorite;
    TypeAheadCombo* cboCategories;
    kvcmctl1::FlatButton* cmdRemoveCategory;
    QLineEdit* txtAddress1;
    QLineEdit* txtAddress2;
    QLineEdit* txtAddress3;
    QLabel* lblPostCode;
    QLineEdit* txtPostCode;
    QLineEdit* txtCountry;
    QLineEdit* txtContact;
    QLineEdit* txtTel;
    QLineEdit* txtFax;
    QLineEdit* txtEmail;
    QLineEdit* txtSite;
    kvcmctl1::FlatButton* cmdSite;
    QLineEdit* txtTemplate;
    kvcmctl1::FlatButton* cmdTemplate;
    QPlainTextEdit* txtNotes;

private:
    void buildIngredients(QWidget* panel);
    void buildAisles(QWidget* panel);
    void buildVintner(QWidget* panel);
    void buildGeneral(QWidget* panel);
};
