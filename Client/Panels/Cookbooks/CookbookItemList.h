#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <CookbookChapter.h>

class CookbookEditing;
class vbalGrid;
namespace kvcmctl1 {
class Hyperlink;
}
namespace Panels {
class ListCommands;
}
namespace Resource {
class Helper;
}
namespace TW3Lib {
class CookbookItem;
}

// The items of the chosen chapter in the cookbook editor's grid, in their order: every row
// is tied to its item by the hidden "Key" cell, and the rows and the items' Order are
// numbered 1 to n after every move, sort, insertion and removal. The view shows every item or
// only the recipes, meal plans or wines.
class CookbookItemList : public QObject
{
    Q_OBJECT

public:
    // The grid's views, by the kind of item they show.
    enum View { AllItems = -1, Recipes = 1, MealPlans = 2, Wines = 5 };

    CookbookItemList(CookbookEditing& editing, vbalGrid* grid, kvcmctl1::Hyperlink* viewLink);

    void addColumns(Resource::Helper* helper);
    // The chapter's items as rows, none for no chapter.
    void fill(TW3Lib::CookbookChapter* chapter);
    void clear();
    TW3Lib::CookbookChapter* chapter() const { return m_chapter.data(); }
    TW3Lib::CookbookItem* currentItem() const;
    int visibleRows(int kind = AllItems) const;
    int view() const { return m_view; }

    void ApplyItemView(int kind);
    // Moves the chosen item past the nearest row the view shows, above (-1) or below (1).
    void MoveGridRow(int direction);
    // 1 ascending, 2 descending by title.
    void SortItems(int order);
    // The chosen items, or every item of a kind (-1 all) with `all`, after a question.
    void RemoveItems(bool all, int kind);
    // Adds one line per id of a kind at the end or below the chosen row; the names of those
    // the chapter holds already are told at the end under `presentText`.
    void AddItems(int kind, const QList<qint32>& ids, bool insert, qint32 presentText);
    // A header (3) or text (4) line of that text.
    void AddTextLine(int kind, const QString& text, bool insert);
    // Opens the chosen item in its editor, or its text in the header dialog.
    void OpenItem();
    void MoveItemToChapter();
    void declareCommands(Panels::ListCommands& commands);

private:
    int column(const char* key) const;
    void writeRow(int row, TW3Lib::CookbookItem& item);
    TW3Lib::CookbookItem* itemOfRow(int row) const;
    void renumber();
    bool rowShown(int row) const;
    void selectRow(int row);
    void selectionChanged();
    void mouseDown(int button, int x, int y);
    void editText();

    CookbookEditing& m_editing;
    vbalGrid* m_grid;
    kvcmctl1::Hyperlink* m_viewLink;
    QPointer<TW3Lib::CookbookChapter> m_chapter;
    int m_view = AllItems;
};
