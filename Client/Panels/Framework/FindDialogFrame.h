#pragma once

#include "WizardFrame.h"

#include <QVariantList>
#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QRadioButton;
class SortedComboBox;

namespace TW3Lib {
class Search;
} // namespace TW3Lib

namespace Panels {

// The frame of the libraries' find dialogs: a saved, a simple or an advanced search chosen in
// five steps (the choice, the criteria, the running search, the items found and the name to
// save the search under). The dialog builds its own criteria, search and result list; the
// frame holds the steps' titles and help, the choice step, and hands back what was found.
class FindDialogFrame : public WizardFrame
{
    Q_OBJECT

public:
    enum Step { Choice = 0, Criteria = 1, Searching = 2, ResultList = 3, Finish = 4 };
    enum NavButton { Help = 0, Cancel = 1, Back = 2, Next = 3, FinishButton = 4 };
    // A step's title and description texts and its help topic.
    struct StepTexts
    {
        int title;
        int description;
        qint32 help;
    };
    using StepTable = std::array<StepTexts, 5>;

    // `captionId` is the window's caption, the steps' titles follow it.
    FindDialogFrame(LibraryContext& library, int captionId, const StepTable& steps,
                    QWidget* parent = nullptr);

    kvcmctl1::FlatButton* navButton(NavButton which) const { return m_nav.at(which); }
    // The help topic of the step or criteria page shown.
    qint32 helpContext() const { return m_helpContext; }

protected:
    // The longest text typed for a search or its name.
    static constexpr int kTextLength = 50;

    // The controls of the choice step: the three kinds of search, the saved searches with
    // their Delete button, and the simple search's text and field.
    struct ChoiceStep
    {
        std::array<QRadioButton*, 3> options{};
        QLabel* queryLabel = nullptr;
        SortedComboBox* queries = nullptr;
        kvcmctl1::FlatButton* deleteQuery = nullptr;
        QLabel* textLabel = nullptr;
        QLineEdit* text = nullptr;
        QLabel* fieldLabel = nullptr;
        SortedComboBox* fields = nullptr;
    };

    void setNavButtons(const std::array<kvcmctl1::FlatButton*, 5>& buttons) { m_nav = buttons; }
    ChoiceStep buildChoiceStep();

    // The controls of the criteria pages.
    static QWidget* findPage(QWidget* parent, const char* name);
    static SortedComboBox* findList(QWidget* parent, const char* name, const QRect& where,
                                    bool sorted);
    // A row label in front of a control of a criteria page.
    static void findLabel(QWidget* page, const char* name, int textId, int top, int width);
    // A button that waits for something to act on.
    static kvcmctl1::FlatButton* findButton(QWidget* parent, const char* name, int textId,
                                            const QRect& where);
    static QFont boldFont(const QWidget* widget);

    // Fills `box` with the saved searches the statement reads (their names and ids), none
    // chosen; a search that cannot be listed is left out.
    void listSavedQueries(SortedComboBox* box, const QString& statement);

    // Brings the step to the front with its titles, help and caption; `section` is the criteria
    // page the caption names.
    void showFindStep(int step, const std::optional<QString>& section);
    void showCaption(const std::optional<QString>& section);
    void setHelpContext(qint32 contextId) { m_helpContext = contextId; }

    // Hands back what the record mode asks in the parameter bag: the search with all its
    // results or with the rows `selected` kept (rows counted from 1, `listedRows` of them), or
    // the ids found. True when the bag took the search, which it owns then.
    bool handBack(TW3Lib::Search* search, const QString& foundIds, int listedRows,
                  const std::function<bool(int row)>& selected);
    // Saves the search under `name`: over the saved search `savedId` when one was run, else as
    // a new one, and says so when it cannot. The save's status (-100001 when no search could be
    // made), nothing without an application.
    std::optional<qint32> saveSearch(const QString& name, std::optional<qint32> savedId,
                                     int queryType, const QString& statement,
                                     const QVariantList& values);

private:
    int m_captionId;
    StepTable m_stepTexts;
    std::array<kvcmctl1::FlatButton*, 5> m_nav{};
    qint32 m_helpContext;
};

} // namespace Panels
