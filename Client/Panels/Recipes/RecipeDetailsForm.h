#pragma once

#include <QList>
#include <array>

class Neobar;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class ScrollBox;
class vbalExplorerBarCtl;
class vbalGrid;
namespace Panels {
class PaneScroller;
}
namespace kvcmctl1 {
class FlatButton;
class Hyperlink;
} // namespace kvcmctl1

// The controls of the recipe details panel at their design places (the panel is 741 by 595
// pixels at design time), each named and tagged with its text id. Only one section pane is
// visible at a time; the general section shows first.
class RecipeDetailsForm
{
public:
    // One of the four list sections: its grid and the seven buttons beside it.
    struct ListPane
    {
        QWidget* pane = nullptr;
        vbalGrid* grid = nullptr;
        kvcmctl1::FlatButton* add = nullptr;
        kvcmctl1::FlatButton* insert = nullptr;
        kvcmctl1::FlatButton* edit = nullptr;
        kvcmctl1::FlatButton* moveUp = nullptr;
        kvcmctl1::FlatButton* moveDown = nullptr;
        kvcmctl1::FlatButton* remove = nullptr;
        kvcmctl1::FlatButton* removeAll = nullptr;
        QList<kvcmctl1::FlatButton*> buttons() const;
    };

    explicit RecipeDetailsForm(QWidget* panel);

    // The seven section panes, general first.
    QList<QWidget*> sectionPanes() const;
    // The combos that take the flat look, in the order they are decorated.
    QList<QComboBox*> flatCombos() const;
    QList<QComboBox*> tasteCombos() const;

    // Frame.
    Neobar* neoTitle;
    QLabel* lblNeoTitle;
    vbalExplorerBarCtl* expTasks;
    QFrame* linTask;
    kvcmctl1::Hyperlink* lnkTitle;
    QLabel* lblName;
    QLineEdit* txtName;
    kvcmctl1::FlatButton* cmdOK;
    kvcmctl1::FlatButton* cmdCalculate;

    // General section.
    QWidget* pbxGeneral;
    // Scrolls the section when the panel gives it less room than its controls take.
    Panels::PaneScroller* generalScroll;
    QComboBox* cboCategory;
    kvcmctl1::FlatButton* cmdRemoveCategory;
    QLineEdit* txtCategories;
    kvcmctl1::FlatButton* cmdSelectCategories;
    kvcmctl1::FlatButton* cmdRemoveCategories;
    QComboBox* cboGlass;
    kvcmctl1::FlatButton* cmdRemoveGlass;
    QCheckBox* chkFavorite;
    QCheckBox* chkAlcohol;
    QCheckBox* chkExplicit;
    QLineEdit* txtAka;
    QPlainTextEdit* txtNotes;
    kvcmctl1::Hyperlink* lnkPicture;
    ScrollBox* sbxPicture;
    QLabel* lblPicture;
    QLabel* imgGlass;

    // Extra section.
    QWidget* pbxExtra;
    QLineEdit* txtAuthor;
    QLineEdit* txtSource;
    QLineEdit* txtWebsite;
    kvcmctl1::FlatButton* cmdSite;
    QLineEdit* txtTemplate;
    kvcmctl1::FlatButton* cmdTemplate;
    QLineEdit* txtServes;
    QLabel* lblYield;
    QLineEdit* txtYield;
    QComboBox* cboRating;
    QComboBox* cboSeason;
    QComboBox* cboTemperature;
    QLineEdit* txtOccasion;
    QLineEdit* txtPrice;
    QLineEdit* txtCost;
    QPlainTextEdit* txtComments;
    QCheckBox* chkCalendar;

    // Meal section.
    QWidget* pbxMeal;
    QComboBox* cboCuisine;
    kvcmctl1::FlatButton* cmdRemoveCuisine;
    QComboBox* cboMealType;
    kvcmctl1::FlatButton* cmdRemoveMealType;
    QComboBox* cboCourse;
    kvcmctl1::FlatButton* cmdRemoveCourse;
    QComboBox* cboWine;
    kvcmctl1::FlatButton* cmdSuggestWine;
    kvcmctl1::FlatButton* cmdRemoveWine;
    QComboBox* cboEffort;
    QLineEdit* txtPrepTime;
    QLineEdit* txtCookTime;
    QPlainTextEdit* txtAccompaniments;
    QFrame* line1;
    QFrame* line2;
    QLineEdit* txtPoints;
    QLineEdit* txtGIndex;
    QLineEdit* txtGLoad;
    QCheckBox* chkHealthy;
    std::array<QComboBox*, 5> cboTaste;

    // List sections.
    ListPane items;
    ListPane procedures;
    ListPane equipment;
    ListPane techniques;

private:
    void buildFrame(QWidget* panel);
    void buildGeneral(QWidget* panel);
    void buildExtra(QWidget* panel);
    void buildMeal(QWidget* panel);
    void buildMealHealth();
    ListPane buildListPane(QWidget* panel, const char* paneName, const char* gridName,
                           const char* buttonWord);
};
