#pragma once

#include "CookbookDetailsForm.h"
#include "CookbookEditing.h"

#include <DetailsFields.h>
#include <RecordFormEditor.h>

#include <memory>

class CookbookChapterTree;
class CookbookItemList;
class ExplorerBarItem;
namespace TW3Lib {
class Cookbook;
}

// The cookbook editor: the cookbook's chapters as a tree with the items of the chosen chapter
// beside it on one section, its publishing details on the other, the name above both.
// Everything shown is the bound cookbook, kept in memory until Done or Save stores it with
// its chapters and items in one go. The list's Results, handed over with the first cookbook
// shown, go to every cookbook bound later, so that their saves and deletes reach the list.
class CookbookDetails : public Panels::RecordFormEditor<CookbookDetailsForm, CookbookEditing>
{
    Q_OBJECT
    Q_PROPERTY(int DataType READ DataType)

public:
    explicit CookbookDetails(QWidget* parent = nullptr);
    ~CookbookDetails() override;

    int DataType() const { return 4096; }

    // Binds the cookbook of a first parameter named "Cookbook"; anything else starts a new
    // cookbook. Never asks about unsaved changes.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    // Saves first (a failed save prints nothing) and hands back the cookbook to print.
    Q_INVOKABLE QObject* PrintTo(const QVariant& PrintObject = QVariant());
    // Favourites dropped from the favourites pane: recipes, meal plans and wines are taken.
    Q_INVOKABLE void FavoritesAddStarted(int ItemType, bool* Cancel = nullptr);
    Q_INVOKABLE void FavoritesItemAdded(int ItemType, qint32 ItemID);
    Q_INVOKABLE void FavoritesAddEnded(int ItemType);

    // 0 when saved or unchanged, else the status shown. Without `stay` a save raises Done.
    qint32 SaveCookbook(bool stay);
    void CreateCookbookShoppingList();
    // "General" or "Chapters"; another tag does nothing.
    void ShowSection(const QString& tag);
    void EnableCommands() override;

    CookbookChapterTree& chapters() const { return *m_tree; }
    CookbookItemList& items() const { return *m_items; }
    TW3Lib::Cookbook* cookbook() const override;

protected:
    void createContent() override;
    void disposeContent() override;
    qint32 saveRecord(bool stay) override { return SaveCookbook(stay); }
    void sectionChanging(const QString& section) override;
    void declareCommands(Panels::ListCommands& commands) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chapterChosen(TW3Lib::CookbookChapter* chapter) override;

    void declareFields();
    void connectControls();
    void buildTaskPane();
    void taskItemClicked(ExplorerBarItem* item);
    void showTitleMenu();
    void showButtonMenu(kvcmctl1::FlatButton* button, const QString& bar);
    // Leaves for another panel only after unsaved changes were offered for saving.
    void leaveFor(const QString& task, Parameters* bag = nullptr);

    void showCookbook(TW3Lib::Cookbook& book);
    void startNewCookbook();
    void showSaveRefusal(qint32 status);

    void addFavouriteRecipes(bool insert);
    void addFoundRecipes(bool insert);
    void addMealPlans(bool insert);
    void addFavouriteWines(bool insert);
    void addTextLine(bool header, bool insert);
    QList<qint32> returnedIds() const;

    void chooseTemplate();
    void choosePicture();

    CookbookChapterTree* m_tree;
    CookbookItemList* m_items;
    Panels::DetailsFields<TW3Lib::Cookbook> m_fields;
    QString m_pictureFolder;
    QList<qint32> m_droppedIds;
    int m_droppedKind = 0;
};
