#pragma once

#include "RecipeLineList.h"

#include <QObject>
#include <array>
#include <memory>

class RecipeEditing;
class RecipeLineEditor;
class RecipeRequests;
class vbalGrid;

namespace Panels {
class PanelControl;
}
namespace TW3Lib {
class Recipe;
class RecordCollectionBase;
} // namespace TW3Lib

// The recipe's procedure, equipment and technique lists: their rows, and the adding,
// inserting and editing of their lines through the step, equipment and technique dialogs.
class RecipeListEditor : public QObject
{
    Q_OBJECT

public:
    RecipeListEditor(RecipeEditing& editing, RecipeRequests& requests);
    ~RecipeListEditor() override;

    RecipeLineList& list(RecipeLineList::Kind kind) { return *m_lists[kind]; }
    // The Add, Insert and Edit buttons here; Move through the line editor, which moves the
    // rows of every grid alike.
    void connectButtons(RecipeLineEditor& editor);
    // Empties the lists and shows the recipe's lines in them.
    void bindRecipe(TW3Lib::Recipe* recipe);
    void EnableCommands();
    // The collection a grid shows; none for another grid.
    TW3Lib::RecordCollectionBase* linesOfGrid(vbalGrid* grid) const;
    // Runs a procedure, equipment or technique menu key; false for any other key.
    bool run(const QString& key);

    // Without a current line, Edit adds.
    void EditRecipeResource(bool add, bool insert);
    void EditRecipeTechnique(bool add, bool insert);
    void EditRecipeProcedure(bool add, bool header, bool insert);
    // The procedure Edit button: the current step in the dialog of its kind.
    void EditCurrentProcedure();

private:
    void connectList(RecipeLineList& list);
    void showMenu(RecipeLineList& list, int x, int y);
    void showButtonMenu(RecipeLineList& list, QWidget* button, const QString& menu);
    void finishEdit();
    // The technique is already listed in another row.
    bool isListedTechnique(qint32 techniqueId, bool editing) const;

    RecipeEditing& m_editing;
    Panels::PanelControl& m_panel;
    RecipeRequests& m_requests;
    std::array<std::unique_ptr<RecipeLineList>, 3> m_lists;
};
