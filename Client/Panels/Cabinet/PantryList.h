#pragma once

#include <ListPanel.h>

#include <functional>

class QCheckBox;
namespace kvcmctl1 {
class FlatButton;
}
namespace pnlCabinet {
class EntryStrip;
}

// What the pantry and the inventory levels share: Go To, New, Edit and Delete under the list,
// or the entry strip in their place with "Show the entry form" ticked; the list types of the
// task pane and the places in use (locations or aisles) that narrow the rows; the list type and
// the form's box kept as settings. Each list declares its variant and keeps its own commands.
class PantryList : public Panels::ListPanel
{
    Q_OBJECT
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)

public:
    // twIngredientType as a set of bits: drinks 1, meals 2, both 3.
    enum ListType { Drinks = 1, Meals = 2, AllTypes = 3 };

    // The places in use that the first task bar lists, read by one statement of the texts.
    struct Places
    {
        QString bar;
        qint32 barTitleId;
        qint32 statementId;
        QString nameField;
        QString idField;
        // The column the rows are narrowed by, and the prefix of a place's task key.
        QString column;
        QString keyPrefix;
        // The task that shows every row again, offered only once a place is in use when asked.
        QString allKey;
        qint32 allTitleId;
        bool allOnlyWhenInUse;
        // At most this many places (0: all), then a task that shows every row again.
        int shownAtMost;
        QString moreKey;
        qint32 moreTitleId;
    };

    struct Variant
    {
        qint32 formCheckTextId;
        std::function<pnlCabinet::EntryStrip*(Panels::LibraryContext&, QWidget*)> makeStrip;
        Places places;
        // The other pantry list, reached from the common tasks: its task key, text and task.
        QString siblingKey;
        qint32 siblingTitleId;
        QString siblingTask;
        // The list's own share of the columns' widths.
        std::function<std::vector<std::pair<QString, int>>(int gridWidth)> widths;
    };

    PantryList(Panels::LibraryContext& library, Panels::ListPanel::Declaration declaration,
               Variant variant, QWidget* parent);
    ~PantryList() override;

    bool IsExportable() const { return false; }
    bool IsPrintable() const { return results() != nullptr; }
    bool IsSendable() const { return IsPrintable(); }

    // The rows of the chosen ingredient types (ListType).
    void ApplyListType(int listType);
    // Only the rows of a place (by its name); an empty name shows every row again.
    void ShowPlace(const QString& name);

    virtual void GoTo() = 0;

    int listType() const { return m_listType; }
    kvcmctl1::FlatButton* goToButton() const { return m_cmdGoTo; }
    kvcmctl1::FlatButton* newButton() const { return m_cmdNew; }
    kvcmctl1::FlatButton* editButton() const { return m_cmdEdit; }
    kvcmctl1::FlatButton* deleteButton() const { return m_cmdDelete; }
    QCheckBox* formCheck() const { return m_chkForm; }

protected:
    // The commands of the buttons and of the strip's own buttons.
    virtual void newEntry() = 0;
    virtual void editEntry() = 0;
    virtual void deleteEntry() = 0;
    // The strip took an entry; the bag holds its answer.
    virtual void stripAnswered() = 0;
    // The strip's display shows the selected row, or none.
    virtual void showSelectedInStrip() = 0;
    // After the selection moved to `row` (-1 for none), before the commands follow it.
    virtual void rowSelected(int) {}
    // After the rows shown changed by a narrowing or a new list.
    virtual void rowsNarrowed() {}
    // Whether a row is selected that the commands work on.
    virtual bool rowChosen() const;
    // The row menu's commands enabled by the selection.
    virtual std::vector<std::pair<const char*, bool>> menuStates(bool selected) const = 0;
    // The list's task bars after the common ones.
    virtual std::vector<Panels::ListTaskBar> ownTaskBars() { return {}; }

    pnlCabinet::EntryStrip* strip() const { return m_strip; }
    // A bar of this height under the list, laid out with it.
    void setFooter(QWidget* footer, int footerHeight);
    bool entersInStrip() const { return m_showForm && m_strip; }
    // A double click or a menu command while the strip takes an entry would drop what is typed.
    bool stripBusy() const;
    // The row selected when an entry in the strip began; choosing another drops the entry.
    void beginStripEntry();
    void refreshTasks();
    void layOutList();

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
    void placeButtons();
    void placeStrip();
    void showForm(bool shown);
    Panels::ListTaskBar placesBar();

    Variant m_variant;
    kvcmctl1::FlatButton* m_cmdGoTo = nullptr;
    kvcmctl1::FlatButton* m_cmdNew = nullptr;
    kvcmctl1::FlatButton* m_cmdEdit = nullptr;
    kvcmctl1::FlatButton* m_cmdDelete = nullptr;
    QCheckBox* m_chkForm = nullptr;
    pnlCabinet::EntryStrip* m_strip = nullptr;
    QWidget* m_footer = nullptr;
    int m_footerHeight = 0;
    int m_stripRow = -1;
    bool m_showForm = false;
    int m_listType = AllTypes;
};
