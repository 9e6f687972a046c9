#pragma once

#include <RecordForm.h>

#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;
class QWidget;
class vbalGrid;
namespace kvcmctl1 {
class DateBox;
class FlatButton;
class Hyperlink;
} // namespace kvcmctl1

// The controls of the cookbook editor at their design places: the frame, the name above both
// sections, the chapters section (the chapter tree, the item grid with its view link and the
// item buttons), the general section (the publishing details) and Done at the bottom.
struct CookbookDetailsForm : Panels::RecordForm
{
    explicit CookbookDetailsForm(QWidget* panel);

    // Every control follows the panel's size.
    void arrange(int width, int height);
    // The text boxes whose whole text is selected when they take the focus.
    QList<QWidget*> selectOnFocus() const;
    // The item buttons in the order they stand.
    QList<kvcmctl1::FlatButton*> itemButtons() const;

    QWidget* pbxChapters;
    QTreeWidget* tvwChapters;
    kvcmctl1::Hyperlink* lnkView;
    vbalGrid* grdItems;
    kvcmctl1::FlatButton* cmdAdd;
    kvcmctl1::FlatButton* cmdInsert;
    kvcmctl1::FlatButton* cmdEdit;
    kvcmctl1::FlatButton* cmdSort;
    kvcmctl1::FlatButton* cmdMoveUp;
    kvcmctl1::FlatButton* cmdMoveDown;
    kvcmctl1::FlatButton* cmdRemove;
    kvcmctl1::FlatButton* cmdRemoveAll;

    QWidget* pbxDetails;
    QCheckBox* chkFavorite;
    QLineEdit* txtPublisher;
    kvcmctl1::DateBox* dbxPublished;
    QLineEdit* txtISBN;
    QLineEdit* txtAuthor;
    QLineEdit* txtSource;
    QLineEdit* txtSite;
    kvcmctl1::FlatButton* cmdSite;
    QLineEdit* txtPicture;
    kvcmctl1::FlatButton* cmdPicture;
    QLineEdit* txtTemplate;
    kvcmctl1::FlatButton* cmdTemplate;
    QComboBox* cboRating;
    QPlainTextEdit* txtNotes;

private:
    void buildChapters(QWidget* panel);
    void buildGeneral(QWidget* panel);
};
