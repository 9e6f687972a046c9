#pragma once

#include <ListPanel.h>

#include <memory>

namespace kvcmctl1 {
class FlatButton;
}
namespace TW3Lib {
class Ingredient;
}

// The ingredient catalogue: one list of ingredients at a time (all, favourites, the latest,
// the healthy ones, a saved search or what the find dialog found), narrowed to drinks, meals
// or both, in a details or a nutrition view. The rows, their order, the quick find, the
// navigation, the frame, the views and the view line come from the list kit; this class adds
// the list types and the commands that open, add, change and delete an ingredient.
class IngredientList : public Panels::ListPanel
{
    Q_OBJECT
    Q_PROPERTY(int DataType READ DataType)
    Q_PROPERTY(QObject* ActiveListItem READ ActiveListItem)
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)

public:
    // twIngredientType as a set of bits: drinks 1, meals 2, both 3.
    enum ListType { Drinks = 1, Meals = 2, AllTypes = 3 };

    explicit IngredientList(QWidget* parent = nullptr);
    ~IngredientList() override;

    int DataType() const { return 4; }
    QObject* ActiveListItem() const;
    bool IsExportable() const { return true; }
    bool IsPrintable() const { return results() != nullptr; }
    bool IsSendable() const { return results() != nullptr; }
    Q_INVOKABLE void PrintTo(QObject** printObject);

    Q_INVOKABLE void Resize() override;
    Q_INVOKABLE void ShowQuickFind(bool showHelp = false) override;
    // The column widths of a view ("Details", "Nutrition"), kept.
    Q_INVOKABLE void ShowView(const QString& view) { SetView(view); }
    // Shows the rows of the chosen types (ListType) and hides the others.
    Q_INVOKABLE void ShowListType(int listType);
    // The title for a list type (other values leave it) and the view line.
    void UpdateCaptions(int listType);

    // The commands of the buttons and menus.
    void GoTo();
    void NewIngredient();
    void EditIngredient();
    void DeleteIngredient();

    int listType() const { return m_listType; }
    TW3Lib::Ingredient* selectedIngredient() const { return m_ingredient.get(); }
    kvcmctl1::FlatButton* goToButton() const { return m_cmdGoTo; }
    kvcmctl1::FlatButton* newButton() const { return m_cmdNew; }
    kvcmctl1::FlatButton* editButton() const { return m_cmdEdit; }
    kvcmctl1::FlatButton* deleteButton() const { return m_cmdDelete; }

protected:
    void loadSettings() override;
    void saveSettings() override;
    void searchStarting() override;
    void createContent() override;
    void contentCreating() override;
    std::vector<Panels::ListTaskBar> taskBars() override;
    void disposeContent() override;
    QString rowFilter() const override;
    void listEnded() override;
    void selectionChanged(int row) override;
    void rowActivated(int row) override;
    void enableCommands() override;
    std::array<qint32, 3> defaultScheme() const override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void declareCommands();
    void placeButtons();
    // The buttons hang from the bottom edge; the list fills the room above them.
    void layOutList();
    void loadIngredient(qint32 id);
    // An ingredient deleted anywhere leaves the shared list; it leaves this one too.
    void followDeletions();
    void ingredientDeleted(qint32 id);
    // Raises the add-ingredient dialog with the panel's bag; true when it answered.
    bool askForValues(int recordMode);
    // Writes the dialog's answer into the ingredient and saves it; false when the save failed.
    bool storeAnswer(TW3Lib::Ingredient& ingredient);

    kvcmctl1::FlatButton* m_cmdGoTo = nullptr;
    kvcmctl1::FlatButton* m_cmdNew = nullptr;
    kvcmctl1::FlatButton* m_cmdEdit = nullptr;
    kvcmctl1::FlatButton* m_cmdDelete = nullptr;
    int m_listType = AllTypes;
    std::unique_ptr<TW3Lib::Ingredient> m_ingredient;
};
