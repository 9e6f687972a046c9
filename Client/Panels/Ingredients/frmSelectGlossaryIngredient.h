#pragma once

#include "WizardFrame.h"

#include <QHash>
#include <QPointer>
#include <array>
#include <memory>

class Animation;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
namespace kvcmctl1 {
class FlatButton;
}
namespace TW3Lib {
class Search;
}

// Links an ingredient to an entry of the glossary in three steps: search the glossary by words
// ("Criteria" starts the words box) or browse all of it, the search itself (Cancel stops it),
// and the entries found as a tree of categories. Finish with an entry chosen leaves its
// "GlossaryID" in the bag; Finish without one counts as a cancel.
class frmSelectGlossaryIngredient : public Panels::WizardFrame
{
    Q_OBJECT

public:
    enum Button { Help, Cancel, Back, Next, Finish };

    explicit frmSelectGlossaryIngredient(QWidget* parent = nullptr);
    ~frmSelectGlossaryIngredient() override;

    kvcmctl1::FlatButton* button(Button which) const { return m_buttons.at(which); }
    QRadioButton* searchOption() const { return m_optSearch; }
    QRadioButton* browseOption() const { return m_optBrowse; }
    QLineEdit* wordsBox() const { return m_txtIngredient; }
    QTreeWidget* tree() const { return m_tvwGlossary; }
    QLabel* searchingLabel() const { return m_lblFind; }
    bool searching() const { return m_searching; }
    // The node of a key ("G" + category id, "_TEMP", "I" + number); none when absent.
    QTreeWidgetItem* node(const QString& key) const { return m_nodes.value(key); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCriteriaStep();
    void buildSearchingStep();
    void buildResultsStep();
    void connectControls();
    void GoToStep(int step);
    void SetStepTexts(int step);
    void SetWizardButtons(int step);
    void optionChanged(int option);
    void wordsChanged();
    void clicked(Button which);
    void StartGlossarySearch();
    void preSearch();
    void searchProgress(const QVariant& index, bool* cancel);
    void endSearch();
    QTreeWidgetItem* categoryNode(const QVariant& id, const QVariant& name);
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& key, const QString& text);
    void nodeClicked(QTreeWidgetItem* item);
    void confirm();
    bool handleKey(QObject* watched, int key);

    std::array<kvcmctl1::FlatButton*, 5> m_buttons{};
    QRadioButton* m_optSearch = nullptr;
    QRadioButton* m_optBrowse = nullptr;
    QLabel* m_lblIngredients = nullptr;
    QLineEdit* m_txtIngredient = nullptr;
    QLabel* m_lblFind = nullptr;
    Animation* m_anmFind = nullptr;
    QTreeWidget* m_tvwGlossary = nullptr;
    QHash<QString, QTreeWidgetItem*> m_nodes;
    std::unique_ptr<TW3Lib::Search> m_gloss;
    qint32 m_helpContext = 0;
    bool m_canFinish = false;
    bool m_stopRequested = false;
    bool m_searching = false;
    bool m_closeRequested = false;
    bool m_shown = false;
    bool m_clipPlaying = false;
};
