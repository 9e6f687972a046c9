#pragma once

#include "DetailsFields.h"
#include "DetailsPanel.h"
#include "IngredientDetailsForm.h"
#include "IngredientEditing.h"

#include <QPointer>
#include <memory>
#include <vector>

class ExplorerBarItem;
class IngredientAlternativesSection;
class IngredientLookupFields;
class IngredientMeasuresSection;
class IngredientTargets;
namespace kvcmctl1 {
class FlatControl;
}
namespace TW3Lib {
class Ingredient;
}

// The ingredient editor: one ingredient's general fields, pantry figures and related counts,
// custom measures, alternatives, diet values and notes, one section at a time, with a task
// pane that switches the sections. Once the user has moved on to an unrelated panel the panel
// empties its controls; the ingredient stays bound and is shown again before anything is
// saved, so an emptied panel never writes blanks over the record.
class IngredientDetails : public Panels::DetailsPanel, private IngredientEditing
{
    Q_OBJECT
    Q_PROPERTY(qint32 DataType READ DataType)
    Q_PROPERTY(QObject* ActiveObject READ ActiveObject)
    Q_PROPERTY(bool IsChanged READ hasChanged WRITE setIsChanged)
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)

public:
    // The panels during whose visit the edits are kept: this one and the companion panels its
    // tasks open.
    static const QStringList& companionPanels();

    explicit IngredientDetails(QWidget* parent = nullptr);
    ~IngredientDetails() override;

    qint32 DataType() const { return 4; }
    QObject* ActiveObject() const;
    bool IsExportable() const;
    // False while the panel cannot print: it has no print member.
    bool IsPrintable() const { return false; }
    bool IsSendable() const { return false; }

    // Binds the ingredient of a first parameter named "Ingredient" and shows it; without a
    // bag the panel starts a new ingredient.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    Q_INVOKABLE void Resize() override;

    // Writes the controls back and saves: 0 when saved or unchanged, else the status shown.
    // Without `stay` a save raises Done.
    qint32 SaveIngredient(bool stay);
    void SaveIngredientAs();
    void NewIngredient();
    void DeleteIngredient();
    // "General", "Measures", "Alternatives", "Extra" or "Dieting"; anything else is ignored.
    void ShowSection(const QString& section) { showSection(section); }
    void OpenNutrientList();
    void ShowGlossary();

    const IngredientDetailsForm& form() const { return m_form; }
    TW3Lib::Ingredient* ingredient() const override;
    int flatComboCount() const { return static_cast<int>(m_flatCombos.size()); }
    IngredientLookupFields& lookupFields() const { return *m_lookups; }
    IngredientMeasuresSection& measuresSection() const { return *m_measures; }
    IngredientAlternativesSection& alternativesSection() const { return *m_alternatives; }
    IngredientTargets& targets() const { return *m_targets; }

protected:
    void createContent() override;
    void disposeContent() override;
    qint32 saveRecord(bool stay) override { return SaveIngredient(stay); }
    QWidget* firstControl() const override;
    void sectionChanging(const QString& section) override;
    void declareCommands(Panels::ListCommands& commands) override;
    void releaseControls() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the helpers reach.
    Panels::PanelControl& panel() override { return *this; }
    bool isChanged() const override { return hasChanged(); }
    void markChanged() override { setIsChanged(true); }
    void markSaved() override { resetChanged(); }
    qint32 saveIngredient(bool stay) override { return SaveIngredient(stay); }
    void showIngredientAgain() override;
    void showPantryFigures() override;
    bool customMeasures() const override { return m_customMeasures; }
    void setCustomMeasures(bool use) override { m_customMeasures = use; }
    QString yesNo(bool yes) const override { return yes ? m_yes : m_no; }

    void declareSections();
    void declareFields();
    void declareLookupFields();
    void declareDietFields();
    void connectControls();
    void attachFlatCombos();
    void loadMenus();

    void taskItemClicked(ExplorerBarItem* item);
    bool runTaskItem(const QString& key, ExplorerBarItem* item);
    void perishableToggled(bool perishable);

    void bind(TW3Lib::Ingredient* ingredient, bool own);
    void fillLookupLists();
    void ShowIngredient();
    void showLinks(TW3Lib::Ingredient& ingredient);
    void showPantryFigures(TW3Lib::Ingredient& ingredient);
    void showRelatedCounts(TW3Lib::Ingredient& ingredient);
    void showMeasures(TW3Lib::Ingredient& ingredient);
    void showAlternatives(TW3Lib::Ingredient& ingredient);
    void showSaveRefusal(qint32 status);
    void writeNameAndFluid();

    IngredientDetailsForm m_form;
    Panels::DetailsFields<TW3Lib::Ingredient> m_fields;
    IngredientLookupFields* m_lookups;
    IngredientMeasuresSection* m_measures;
    IngredientAlternativesSection* m_alternatives;
    IngredientTargets* m_targets;
    std::vector<std::unique_ptr<kvcmctl1::FlatControl>> m_flatCombos;
    QPointer<QObject> m_ingredient;
    // An ingredient the panel made or loaded itself (a new one, a copy).
    std::unique_ptr<TW3Lib::Ingredient> m_ownIngredient;
    QString m_yes;
    QString m_no;
    bool m_customMeasures = true;
};
