#pragma once

#include <QString>

// What the favourites pane does for each kind of item it lists: its texts, its list, the
// record and the task that open an entry, and its popup bar.
struct FavoriteKind
{
    int kind;          // the twObjectClass value
    int titleText;     // the help pane's title
    int statementText; // the list's statement; 0 for the cached ingredient list
    int headerText;
    int recordKind; // the twItemType of Application.GetItem
    const char* recordName;
    const char* task;
    const char* popupBar;
    // The only kinds whose entries go to the panel shown beside the pane.
    bool handsOver;
    // The table whose saves change the list; nullptr for the cached ingredient list.
    const char* table;
};

namespace FavoriteKinds {

// The kind's row; nullptr for a kind the pane does not list.
const FavoriteKind* find(int kind);
// The kind whose popup bar starts the key ("popFavoritesWines_Add"); nullptr for none.
const FavoriteKind* ofButton(const QString& key);
// The recipe editor's task for a recipe of that type; empty for an unknown type.
QString recipeTask(int recipeType);

} // namespace FavoriteKinds
