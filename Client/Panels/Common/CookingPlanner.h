#pragma once

#include "SidePane.h"

class Parameters;
class QLabel;
class QPlainTextEdit;
class vbalGrid;

namespace TW3Lib {
class RecipeItem;
class Technique;
} // namespace TW3Lib

// The help pane beside the cooking planner: the recipe line of the entry chosen with its
// notes, the line's preparation, and a technique with its steps, each a group that opens
// and closes; two links open the ingredient and the technique in the main window. A line
// changes only the first two groups, a technique only the third.
class CookingPlanner : public Panels::SidePane
{
    Q_OBJECT

public:
    // One group: its title, what it shows and, for two of them, a link.
    struct Group
    {
        QLabel* title = nullptr;
        QWidget* content = nullptr;
        QLabel* link = nullptr;
        bool expanded = false;
        bool linkOffered = false;
    };
    enum GroupIndex { IngredientGroup, PreparationGroup, TechniqueGroup };

    explicit CookingPlanner(QWidget* parent = nullptr);
    ~CookingPlanner() override;

    const Group& group(GroupIndex index) const { return m_groups[index]; }
    QPlainTextEdit* notesBox() const { return m_txtNotes; }
    QPlainTextEdit* preparationBox() const { return m_txtPreparation; }
    vbalGrid* steps() const { return m_grdTechnique; }
    QString ingredientId() const;

    // A recipe line, a technique or nothing; an object of another class changes no group.
    Q_INVOKABLE void Refresh(QObject* Item);

Q_SIGNALS:
    void Task(const QString& TaskName, ::Parameters* Parameters);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool createContent() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Group makeGroup(const char* key, int titleText, QWidget* content, int linkText);
    void setGroup(GroupIndex index, const QString& title, bool expanded, bool linkOffered);
    void resetGroups();
    void showLine(TW3Lib::RecipeItem& line);
    void showTechnique(TW3Lib::Technique& technique);
    void addStepRow(const QString& text, int icon, qint32 itemData, const QString& key);
    void linkClicked(GroupIndex index);
    void layOut();

    QPlainTextEdit* m_txtNotes;
    QPlainTextEdit* m_txtPreparation;
    vbalGrid* m_grdTechnique;
    Group m_groups[3];
    Parameters* m_parameters;
};
