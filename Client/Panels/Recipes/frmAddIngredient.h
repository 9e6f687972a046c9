#pragma once

#include "RecipeLineDialog.h"

#include <QPointer>
#include <memory>

class QLabel;
class QPlainTextEdit;

namespace kvcmctl1 {
class FlatButton;
}

namespace TW3Lib {
class Ingredient;
class Results;
} // namespace TW3Lib

// The dialog that adds an ingredient line to a recipe or changes one: the ingredient, its
// preparation, quantity, unit, weight and cost, the line's nutrient source, notes and cooking
// planner timing. An ingredient is taken by its name, its plural or a confirmed alias as a
// recipe writes it; names typed that match no ingredient or preparation are created on the fly
// through the add dialogs of their libraries. The quantity is read as cooks write it ("1 1/2",
// "3/4"), and one that cannot be read is told. The answer goes back in the caller's bag; the
// dialog never writes the recipe.
class frmAddIngredient : public RecipeLineDialog
{
    Q_OBJECT

public:
    static constexpr qint32 kIngredientHelp = 1251;
    static constexpr qint32 kAddCaption = 7171;
    static constexpr qint32 kEditCaption = 11052;
    static constexpr qint32 kQuantityUnreadable = 48470;

    explicit frmAddIngredient(QWidget* parent = nullptr);
    ~frmAddIngredient() override;

    TypeAheadCombo* ingredientBox() const { return m_cboIngredients; }
    // The common library's quantity, unit, weight and cost entry.
    QWidget* unitEntry() const { return m_untInfo; }
    QPlainTextEdit* notesBox() const { return m_txtNotes; }
    QLabel* linkLabel() const { return m_lblLink; }
    kvcmctl1::FlatButton* linkButton() const { return m_cmdLink; }
    kvcmctl1::FlatButton* unlinkButton() const { return m_cmdUnlink; }
    // The nutrient source: "USDA:n", "Ingredient:id", "Recipe:id", "CUSTOM" or empty.
    const QString& linkCode() const { return m_linkCode; }
    TW3Lib::Ingredient* chosenIngredient() const;
    bool reselectIngredientPending() const;

protected:
    void readInputs() override;
    void storeValues() override;
    void activated() override;
    void preparationValidated() override;
    void preparationReselected() override;

private:
    void buildIngredientPage(QWidget* page);
    void buildNotesPage(QWidget* page);
    void loadIngredientWindow();
    bool openAdding();
    bool openEditing();
    void fillEditedLine();
    void prepareUnitEntry();

    bool validateIngredient();
    int entryOfWrittenName(const QString& name);
    bool createIngredient(const QString& name);
    void takeIngredient(qint32 id);
    void setIngredient(TW3Lib::Ingredient* ingredient, std::unique_ptr<QObject> owned);
    void ingredientTaken();
    // "<name> - Add Ingredient" while adding a line, "<name> - Edit Ingredient" while editing.
    QString captionWith(const QString& name) const;
    bool quantityReadable();
    void copyPreparationTime();

    void applyLinkRule(QObject* source);
    void showLink(const QString& caption, const QString& code);
    void linkClicked();
    QVariant unitValue(const char* name) const;
    void setUnitValue(const char* name, const QVariant& value);
    QVariant callUnits(const char* member, const QVariantList& arguments = {});

private Q_SLOTS:
    void setButtons();

private:
    TypeAheadCombo* m_cboIngredients = nullptr;
    kvcmctl1::FlatButton* m_cmdLink = nullptr;
    kvcmctl1::FlatButton* m_cmdUnlink = nullptr;
    QLabel* m_lblLink = nullptr;
    QWidget* m_untInfo = nullptr;
    QPlainTextEdit* m_txtNotes = nullptr;
    QPointer<QObject> m_ingredient;
    std::unique_ptr<QObject> m_ownIngredient;
    QPointer<TW3Lib::Results> m_ingredients;
    QString m_linkCode;
    QTimer* m_ingredientTimer = nullptr;
    bool m_focusGiven = false;
};
