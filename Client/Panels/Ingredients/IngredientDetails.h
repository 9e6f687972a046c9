#pragma once

#include "IngredientDetailsForm.h"
#include "PanelControl.h"

#include <QPointer>
#include <memory>
#include <vector>

class ExplorerBarItem;
class IngredientAlternativesSection;
class IngredientLookupFields;
class IngredientMeasuresSection;
class IngredientTargets;
class QTimer;
class vbalCommandBar;
namespace kvcmctl1 {
class FlatControl;
}
namespace TW3Lib {
class Ingredient;
}

// The ingredient editor: one ingredient's general fields, pantry figures and related counts,
// custom measures, alternatives, diet values and notes, one section at a time, with a task
// pane that switches the sections. A while after the user left for an unrelated panel the
// panel empties its controls; the ingredient stays bound and is shown again before anything
// is saved, so an emptied panel never writes blanks over the record.
class IngredientDetails : public Panels::PanelControl
{
    Q_OBJECT
    Q_PROPERTY(qint32 DataType READ DataType)
    Q_PROPERTY(QObject* ActiveObject READ ActiveObject)
    Q_PROPERTY(bool IsChanged READ hasChanged WRITE setIsChanged)
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)

public:
    // The hide timer's interval, and the panels during whose visit the edits are kept: this
    // one and the companion panels its tasks open.
    static constexpr int kHideInterval = 100;
    static const QStringList& companionPanels();

    explicit IngredientDetails(QWidget* parent = nullptr);
    ~IngredientDetails() override;

    qint32 DataType() const { return 4; }
    QObject* ActiveObject() const;
    void setIsChanged(bool changed) { m_isChanged = changed; }
    bool IsExportable() const;
    // False while the panel cannot print: it has no print member.
    bool IsPrintable() const { return false; }
    bool IsSendable() const { return false; }

    // Binds the ingredient of a first parameter named "Ingredient" and shows it; without a
    // bag the panel starts a new ingredient.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    // Asked by the host before it shows another panel: unsaved changes are offered for saving
    // first; false keeps the panel (Cancel, or a save that failed).
    Q_INVOKABLE bool QueryLeave();
    Q_INVOKABLE void ButtonClick(CommandBarButton* button) override;
    Q_INVOKABLE void Resize() override;

    // Writes the controls back and saves: 0 when saved or unchanged, else the status shown.
    // Without `stay` a save raises Done.
    qint32 SaveIngredient(bool stay);
    void SaveIngredientAs();
    void NewIngredient();
    void DeleteIngredient();
    // "General", "Measures", "Alternatives", "Extra" or "Dieting"; anything else is ignored.
    void ShowSection(const QString& section);
    void OpenNutrientList();
    void ShowGlossary();

    const IngredientDetailsForm& form() const { return m_form; }
    TW3Lib::Ingredient* ingredient() const;
    QString section() const { return m_section; }
    bool hasChanged() const;
    bool hidePending() const { return m_hideTimer != nullptr; }
    int flatComboCount() const { return static_cast<int>(m_flatCombos.size()); }
    IngredientLookupFields& lookupFields() const { return *m_lookups; }
    IngredientMeasuresSection& measuresSection() const { return *m_measures; }
    IngredientAlternativesSection& alternativesSection() const { return *m_alternatives; }
    IngredientTargets& targets() const { return *m_targets; }
    // The main window's command bar, which holds the panel's popup bars; none while alone.
    vbalCommandBar* hostMenu() const;

protected:
    void createContent() override;
    void disposeContent() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The related records and add-to actions show the ingredient again after they stored.
    friend class IngredientTargets;

    void connectControls();
    void attachFlatCombos();
    void loadMenus();

    void startHideTimer();
    void stopHideTimer();
    void hideTick();
    void escapePressed();
    void taskItemClicked(ExplorerBarItem* item);
    bool runTaskItem(const QString& key, ExplorerBarItem* item);
    void runViewItem(const QString& key, ExplorerBarItem* item);
    void perishableToggled(bool perishable);

    void bind(TW3Lib::Ingredient* ingredient, bool own);
    void fillLookupLists();
    void ShowIngredient();
    void showFields(TW3Lib::Ingredient& ingredient);
    void showPantryFigures(TW3Lib::Ingredient& ingredient);
    void showRelatedCounts(TW3Lib::Ingredient& ingredient);
    void showDietValues(TW3Lib::Ingredient& ingredient);
    void showMeasures(TW3Lib::Ingredient& ingredient);
    void showAlternatives(TW3Lib::Ingredient& ingredient);
    void writeBack(TW3Lib::Ingredient& ingredient);
    void writeLookups(TW3Lib::Ingredient& ingredient);
    void writeDietValues(TW3Lib::Ingredient& ingredient);
    void showSaveRefusal(qint32 status);
    void writeNameAndFluid();
    void resetChanged();
    QString text(qint32 textId) const;

    IngredientDetailsForm m_form;
    IngredientLookupFields* m_lookups;
    IngredientMeasuresSection* m_measures;
    IngredientAlternativesSection* m_alternatives;
    IngredientTargets* m_targets;
    std::vector<std::unique_ptr<kvcmctl1::FlatControl>> m_flatCombos;
    QPointer<QTimer> m_hideTimer;
    QPointer<QObject> m_ingredient;
    // An ingredient the panel made or loaded itself (a new one, a copy).
    std::unique_ptr<TW3Lib::Ingredient> m_ownIngredient;
    QString m_section = QStringLiteral("General");
    QString m_yes;
    QString m_no;
    bool m_customMeasures = true;
    bool m_isChanged = false;
    // The hide timer emptied the controls while an ingredient stayed bound.
    bool m_controlsCleared = false;
};
