#pragma once

#include <DetailsChrome.h>

#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class ScrollBox;
namespace kvcmctl1 {
class FlatButton;
class Hyperlink;
} // namespace kvcmctl1

// The controls of the simple and the scanned recipe panels at their design places: the frame,
// the name and Done, and the fields of a recipe kept without lines. The scanned panel holds the
// fields on a details page and adds a picture page at the same place.
struct RecipeSimpleForm
{
    RecipeSimpleForm(QWidget* panel, bool withPicture);

    // Every control follows the panel's size; a step that would make a size negative is left
    // out, so a narrow panel keeps its fixed left column.
    void arrange(int width, int height);
    QList<QComboBox*> lookupCombos() const;

    Panels::DetailsChrome chrome;
    QLabel* lblName;
    QLineEdit* txtName;
    kvcmctl1::FlatButton* cmdOK;

    // The scanned panel's pages; none on the simple panel, whose fields lie on the panel.
    QWidget* pbxGeneral = nullptr;
    QWidget* pbxDetails = nullptr;
    kvcmctl1::Hyperlink* lnkPicture = nullptr;
    ScrollBox* sbxPicture = nullptr;
    QLabel* lblPicture = nullptr;

    QComboBox* cboCategory;
    kvcmctl1::FlatButton* cmdRemoveCategory;
    QLineEdit* txtCategories;
    kvcmctl1::FlatButton* cmdSelectCategories;
    kvcmctl1::FlatButton* cmdRemoveCategories;
    QComboBox* cboGlass;
    kvcmctl1::FlatButton* cmdRemoveGlass;
    QCheckBox* chkFavorite;
    QCheckBox* chkAlcohol;
    QLineEdit* txtTemplate;
    kvcmctl1::FlatButton* cmdTemplate;
    QLabel* lblNotes;
    QLabel* lblComments = nullptr;
    QPlainTextEdit* txtNotes;
    QPlainTextEdit* txtComments;

private:
    void buildPicturePage(QWidget* panel);
    void buildFields(QWidget* parent, bool onPage);
};
