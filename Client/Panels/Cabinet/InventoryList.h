#pragma once

#include <ListPanel.h>

#include <memory>

class QCheckBox;
namespace kvcmctl1 {
class FlatButton;
}
namespace pnlCabinet {
class InventoryEntryStrip;
}
namespace TW3Lib {
class Ingredient;
}

// The inventory levels: one row per ingredient with a minimum or a reorder level, with its
// aisle and both levels. Levels are kept on the ingredient; New, Edit and Delete set and clear
// them through the inventory dialog, or, with "Show the entry form" ticked, in the entry strip
// under the list; the task pane narrows the rows to an aisle or to the drinks or meal
// ingredients.
class InventoryList : public Panels::ListPanel
{
    Q_OBJECT
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)

public:
    enum ListType { Drinks = 1, Meals = 2, AllTypes = 3 };

    explicit InventoryList(QWidget* parent = nullptr);
    ~InventoryList() override;

    bool IsExportable() const { return false; }
    bool IsPrintable() const { return results() != nullptr; }
    bool IsSendable() const { return IsPrintable(); }
    // The list's search, which prints its rows.
    Q_INVOKABLE void PrintTo(QObject** printObject);

    void ApplyListType(int listType);
    // Only the rows of an aisle (by its name); an empty name shows every row again.
    void ShowAisle(const QString& name);

    void GoTo();
    void NewLevels();
    void EditLevels();
    void DeleteLevels();
    void RemoveAllLevels();

    kvcmctl1::FlatButton* goToButton() const { return m_cmdGoTo; }
    kvcmctl1::FlatButton* newButton() const { return m_cmdNew; }
    kvcmctl1::FlatButton* editButton() const { return m_cmdEdit; }
    kvcmctl1::FlatButton* deleteButton() const { return m_cmdDelete; }
    QCheckBox* formCheck() const { return m_chkForm; }
    pnlCabinet::InventoryEntryStrip* entryStrip() const { return m_strip; }

protected:
    void loadSettings() override;
    void saveSettings() override;
    std::vector<Panels::ListTaskBar> taskBars() override;
    QString rowFilter() const override;
    void listEnded() override;
    void selectionChanged(int row) override;
    void rowActivated(int row) override;
    void enableCommands() override;
    std::array<qint32, 3> defaultScheme() const override;
    void listLaidOut() override;
    void hideEvent(QHideEvent* event) override;

private:
    void declareCommands();
    void placeButtons();
    void placeStrip();
    void layOutList();
    void showForm(bool shown);
    bool entersInStrip() const;
    bool stripBusy() const;
    // The selected row as the strip's display shows it.
    void showSelectedLevels();
    // Levels typed in the strip: a new entry gives them to the ingredient chosen (over levels
    // it has), a change to the ingredient it started with.
    void stripAnswered();
    std::unique_ptr<TW3Lib::Ingredient> selectedIngredient() const;
    // Writes the dialog's levels into the ingredient and saves it; the list reads its rows
    // again. False (told) when the save failed.
    bool storeLevels(TW3Lib::Ingredient& ingredient);
    void reread();

    kvcmctl1::FlatButton* m_cmdGoTo = nullptr;
    kvcmctl1::FlatButton* m_cmdNew = nullptr;
    kvcmctl1::FlatButton* m_cmdEdit = nullptr;
    kvcmctl1::FlatButton* m_cmdDelete = nullptr;
    QCheckBox* m_chkForm = nullptr;
    pnlCabinet::InventoryEntryStrip* m_strip = nullptr;
    // The ingredient whose levels the strip changes; none while it adds.
    std::unique_ptr<TW3Lib::Ingredient> m_stripIngredient;
    // The row selected when the entry began; choosing another drops the entry.
    int m_stripRow = -1;
    bool m_showForm = false;
    int m_listType = AllTypes;
};
