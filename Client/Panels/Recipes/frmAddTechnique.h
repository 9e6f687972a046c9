#pragma once

#include "RecipeItemDialog.h"

#include <memory>

class QLabel;
class QPlainTextEdit;
class SortedComboBox;

namespace TW3Lib {
class Search;
}

// A cooking technique of a recipe with notes on how the recipe uses it. The list is read by a
// search over the stored techniques while the dialog loads. When editing it reads
// "TechniqueID" and "Notes"; OK leaves "TechniqueID" and "Notes" in the bag. Whether the
// recipe has the technique already is for the caller to check.
class frmAddTechnique : public RecipeItemDialog
{
    Q_OBJECT

public:
    explicit frmAddTechnique(QWidget* parent = nullptr);
    ~frmAddTechnique() override;

    QLabel* heading() const { return m_title; }
    SortedComboBox* techniqueBox() const { return m_techniques; }
    QPlainTextEdit* notesBox() const { return m_notes; }

protected:
    void readInputs() override;
    void storeValues() override;
    void focusFirstControl() override;

private:
    void loadTechniques();
    void searchStarted(qint32 max);
    void rowFound(const QVariant& index, bool* cancel, qint32 progress);
    void enableOk();

    QLabel* m_title;
    SortedComboBox* m_techniques;
    QPlainTextEdit* m_notes;
    std::unique_ptr<TW3Lib::Search> m_search;
};
