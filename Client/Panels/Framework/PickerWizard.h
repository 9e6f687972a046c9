#pragma once

#include "WizardFrame.h"

#include <QHash>
#include <QString>
#include <array>
#include <memory>
#include <utility>

class Animation;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
namespace TW3Lib {
class ResultRow;
class Search;
} // namespace TW3Lib

namespace Panels {

// The three steps of a picker wizard: the way to find the rows (the window's own), the search
// itself, and what it found as a tree of bold groups with the rows under them. The search
// lists each row while it runs: a stop request (Cancel, the close box) is answered as the next
// row's cancel, and the close box closes the window once the search has ended. Finish is
// enabled while a row (a node without children) is chosen; what it hands back is the window's.
class PickerWizard : public WizardFrame
{
    Q_OBJECT

public:
    enum Button { Help, Cancel, Back, Next, Finish };

    ~PickerWizard() override;

    kvcmctl1::FlatButton* button(Button which) const { return m_buttons.at(which); }
    QLabel* searchingLabel() const { return m_lblFind; }
    QTreeWidget* tree() const { return m_tree; }
    bool searching() const { return m_searching; }
    // The node of a key; none when absent.
    QTreeWidgetItem* node(const QString& key) const { return m_nodes.value(key); }

protected:
    // The statement (a text id of the language file) and what the user typed, bound as its
    // one value; no value when the words are empty.
    struct SearchRequest
    {
        qint32 queryId = 0;
        QString words;
    };

    // `caption` is the window's tag, `helpContext` the help topic of the first step (the
    // next steps follow it).
    PickerWizard(LibraryContext& library, QSize size, qint32 caption, qint32 helpContext,
                 QWidget* parent = nullptr);

    // The searching and the results steps, and the buttons and the tree wired to the wizard;
    // called once the window has built its criteria step.
    void buildSearchSteps(qint32 searchingText, int width, const char* treeName,
                          const QRect& treeArea);

    // ---- What each window says for itself ----
    // Fills the criteria from the bag on the first showing.
    virtual void readCriteria() = 0;
    // The titles of the criteria (0) or the results step (2).
    virtual std::pair<qint32, qint32> stepTitles(int step) const = 0;
    virtual qint32 searchingText() const = 0;
    // The criteria step's controls for the chosen option, Next among them.
    virtual void refreshCriteria() = 0;
    virtual SearchRequest searchRequest() const = 0;
    // Adds a row of the search to the tree; throws when the row cannot be read.
    virtual void addRow(const TW3Lib::ResultRow& row) = 0;
    // Writes the answer for the chosen node into the bag and closes, or cancels.
    virtual void finish() = 0;
    // A box in which Enter without a search to start is swallowed.
    virtual bool isSearchBox(QObject* watched) const = 0;

    // The group node of a key, added bold on its first use.
    QTreeWidgetItem* groupNode(const QString& key, const QString& text);
    // A key given twice fails, as a second node of one key cannot be added.
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& key, const QString& text);
    int nodeCount() const { return m_nodes.size(); }
    // The current node when it is selected; none otherwise.
    QTreeWidgetItem* chosenNode() const;
    void clicked(Button which);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void showStep(int step);
    void showStepTexts(int step);
    void setNavigationButtons(int step);
    void runSearch();
    void preSearch();
    void searchProgress(const QVariant& index, bool* cancel);
    void endSearch();
    void nodeClicked(QTreeWidgetItem* item);
    bool handleKey(QObject* watched, int key);

    std::array<kvcmctl1::FlatButton*, 5> m_buttons{};
    QLabel* m_lblFind = nullptr;
    Animation* m_anmFind = nullptr;
    QTreeWidget* m_tree = nullptr;
    QHash<QString, QTreeWidgetItem*> m_nodes;
    std::unique_ptr<TW3Lib::Search> m_search;
    qint32 m_firstHelpContext = 0;
    qint32 m_helpContext = 0;
    bool m_canFinish = false;
    bool m_stopRequested = false;
    bool m_searching = false;
    bool m_closeRequested = false;
    bool m_shown = false;
    bool m_clipPlaying = false;
};

} // namespace Panels
