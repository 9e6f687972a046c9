#pragma once

#include "NutrientListForm.h"
#include "PanelControl.h"

#include <Application.h>
#include <Nutrients.h>
#include <Results.h>
#include <Search.h>

#include <QPointer>
#include <memory>

class NutrientListGrid;
namespace kvcmctl1 {
class FlatControl;
}
namespace TW3Lib {
class Ingredient;
}

// The nutrient values of one owner (an ingredient, a recipe or a meal plan) by nutrient group
// with daily-value bars. The panel edits a working copy of the owner's values; only Done
// writes them, the serving, the daily value and their source back to the owner and returns to
// the calling panel. From the ingredient editor it also scales the values to a serving and
// links them to a USDA food or a recipe.
class NutrientList : public Panels::PanelControl
{
    Q_OBJECT
    Q_PROPERTY(QObject* ActiveObject READ ActiveObject)
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(qint32 LinkColor READ LinkColor WRITE setLinkColor)
    Q_PROPERTY(double DailyValue READ DailyValue WRITE setDailyValue)

public:
    // What Done does with the owner's nutrient source.
    enum LinkStatus {
        StatusNone = 0,
        StatusUnlink = 1,
        StatusClear = 2,
        StatusUSDA = 3,
        StatusRecipe = 4,
        StatusCustom = 5
    };
    Q_ENUM(LinkStatus)
    enum LinkType { LinkIngredient = 0, LinkRecipe = 1, LinkUSDA = 2 };
    Q_ENUM(LinkType)

    explicit NutrientList(QWidget* parent = nullptr);
    ~NutrientList() override;

    QObject* ActiveObject() const { return m_parent.data(); }
    bool IsExportable() const { return false; }
    qint32 LinkColor() const;
    void setLinkColor(qint32 colour);
    double DailyValue() const;
    // A new calorie basis of the percentages; the same value changes nothing.
    void setDailyValue(double value);

    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    Q_INVOKABLE void ButtonClick(CommandBarButton* button) override;
    Q_INVOKABLE void Resize() override;

    // The commands, as the menus, buttons and grid run them.
    void AddNutrient();
    void EditNutrient();
    void DeleteNutrient();
    void ChangeDailyValue();
    void Calculate();
    void ClearAll();
    void SearchLink();
    void UnlinkSource();
    void ClearSource();
    // Applies the values to the owner and returns to the calling panel.
    void Done();

    const NutrientListForm& form() const { return m_form; }
    NutrientListGrid& grid() const { return *m_grid; }
    TW3Lib::Nutrients* workingSet() const { return m_tempNuts.get(); }
    LinkStatus linkStatus() const { return m_linkStatus; }
    bool isChanged() const { return m_changed; }

protected:
    void createContent() override;
    void disposeContent() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void buildTaskPane();
    void loadSettings();
    void saveSettings();
    void arrange();
    QString text(qint32 id) const;

    // Refresh's steps.
    bool showNotInstalled();
    void takeParameters(Parameters* parameters);
    void showOwnerButtons();
    void copyOwnerValues();
    void raiseHelp();

    void setChanged(bool changed);
    void setFilter(int filter);
    void tickViewEntry(int filter);
    void enableItemCommands();
    void showRowMenu(int x, int y);
    void showViewMenu();
    void showLinkMenu();
    void keepFocusInside();
    void valueTyped();
    void copyGridToNutrients(TW3Lib::Nutrients* target);
    void writeBack();
    void writeIngredientBack(TW3Lib::Ingredient& ingredient);
    void releaseSearches();

    // Serving and daily value.
    void showServing();
    void servingUnitChosen();
    void servingQuantityChanged();
    void servingQuantityLeft();
    void resetNutrients();
    void loadAllNutrients(int filter);

    // The link source.
    void startLinkSearch(LinkType kind, const QString& key);
    void linkFoodFound();
    void loadLinkValues(TW3Lib::Search* search);

    // The owner, read by member name.
    int ownerClass() const;
    TW3Lib::Ingredient* ingredientOwner() const;
    TW3Lib::Nutrients* ownerNutrients() const;

    NutrientListForm m_form;
    NutrientListGrid* m_grid;
    QPointer<QObject> m_parent;
    QPointer<QObject> m_parentCtl;
    QString m_previous;
    int m_view = 0;
    QPointer<TW3Lib::Nutrients> m_itemNuts;
    std::unique_ptr<TW3Lib::Nutrients> m_tempNuts;
    QPointer<TW3Lib::Search> m_usda;
    QPointer<TW3Lib::Search> m_ingredients;
    QString m_linkFood;
    QString m_linkKey;
    QPointer<TW3Lib::Results> m_nutrientDefs;
    std::unique_ptr<kvcmctl1::FlatControl> m_comboHelper;
    bool m_changed = false;
    bool m_deleteWarning = true;
    bool m_servingBusy = false;
    // True while Refresh shows the owner's values.
    bool m_showing = false;
    LinkStatus m_linkStatus = StatusNone;
};
