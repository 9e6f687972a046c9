#pragma once

#include "PickerWizard.h"

#include <QVariant>

class QLabel;
class QLineEdit;
class QRadioButton;

// Links an ingredient to an entry of the glossary in three steps: search the glossary by words
// ("Criteria" starts the words box) or browse all of it, the search itself (Cancel stops it),
// and the entries found as a tree of categories. Finish with an entry chosen leaves its
// "GlossaryID" in the bag; Finish without one counts as a cancel.
class frmSelectGlossaryIngredient : public Panels::PickerWizard
{
    Q_OBJECT

public:
    explicit frmSelectGlossaryIngredient(QWidget* parent = nullptr);
    ~frmSelectGlossaryIngredient() override;

    QRadioButton* searchOption() const { return m_optSearch; }
    QRadioButton* browseOption() const { return m_optBrowse; }
    QLineEdit* wordsBox() const { return m_txtIngredient; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCriteriaStep();
    void connectCriteria();
    void optionChanged(int option);
    void wordsChanged();
    QTreeWidgetItem* categoryNode(const QVariant& id, const QVariant& name);

    void readCriteria() override;
    std::pair<qint32, qint32> stepTitles(int step) const override;
    qint32 searchingText() const override;
    void refreshCriteria() override;
    SearchRequest searchRequest() const override;
    void addRow(const TW3Lib::ResultRow& row) override;
    void finish() override;
    bool isSearchBox(QObject* watched) const override;

    QRadioButton* m_optSearch = nullptr;
    QRadioButton* m_optBrowse = nullptr;
    QLabel* m_lblIngredients = nullptr;
    QLineEdit* m_txtIngredient = nullptr;
};
