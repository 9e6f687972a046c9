#pragma once

#include <QList>
#include <QWidget>

class OwnerDrawComboList;
class Parameters;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace Panels {
class LeaveChecks;
}

// The "Calendar" page of the recipe line dialogs: when and how a line shows in the cooking
// planner (days ahead, preparation and ready times, start, reminder, colour). The ingredient
// line dialog takes whole numbers of up to three digits and has the planner switch; the
// sub-recipe line dialog takes any number; the cooking planner's item dialog takes whole
// numbers like the ingredient line, without the switch. All keep days and times within 0 to
// 255, as the line stores them.
class RecipeLineCalendarPage : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { IngredientLine, SubRecipeLine, PlannerItem };

    static constexpr qint32 kLightYellow = 8447227;
    static constexpr int kDefaultTime = 19;    // 09:30
    static constexpr int kDefaultReminder = 2; // 15 minutes
    static constexpr int kUnknownReminder = 1; // 10 minutes

    RecipeLineCalendarPage(Kind kind, QWidget* parent);

    // Fills the lists with their entries and defaults, once the texts can be read.
    void load();
    // Registers the boxes' checks with the window.
    void addChecks(Panels::LeaveChecks& checks);
    // Each value the bag holds; a missing or unusable one leaves its control as loaded.
    void fill(const Parameters& bag);
    // The planner switch alone (the ingredient line dialog sets it in add mode too).
    void fillShowInPlanner(const Parameters& bag);
    // The page's values in the answer's order.
    void addAnswer(Parameters& bag) const;
    // Whether a box's text can be stored: a day or time of 0 to 255, a start that is a number
    // (either may be blank).
    bool accepts(const QLineEdit* box) const;
    // The first box whose value the line cannot store, nullptr when all can.
    QLineEdit* firstOutOfRange() const;

    QLineEdit* daysBox() const { return m_txtDays; }
    QLineEdit* timeBox() const { return m_txtTime; }
    QLineEdit* readyBox() const { return m_txtReady; }
    QLineEdit* startBox() const { return m_txtStart; }
    QComboBox* startList() const { return m_cboStart; }
    QComboBox* timeList() const { return m_cboTime; }
    QLabel* startUnitLabel() const { return m_lblTimeStart; }
    QCheckBox* reminderBox() const { return m_chkReminder; }
    QComboBox* reminderList() const { return m_cboReminder; }
    OwnerDrawComboList* colourList() const { return m_cboColor; }
    QCheckBox* showInPlannerBox() const { return m_chkShowInPlanner; }
    // The lists the dialogs draw flat, in the order they attach them.
    QList<QComboBox*> flatLists() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QLineEdit* numberRow(const char* labelName, qint32 labelText, const char* boxName,
                         const char* unitName, qint32 unitText, int top);
    void fillStartList();
    void fillReminderList();
    void fillColourList();
    void fillTimeList();
    void startKindChosen(int index);
    bool amountAccepted(const QLineEdit* box) const;
    // The planner item's start box takes digits, "." and ":" only.
    bool refusedStartKey(QEvent* event) const;
    bool startAccepted() const;

    Kind m_kind;
    QLineEdit* m_txtDays;
    QLineEdit* m_txtTime;
    QLineEdit* m_txtReady;
    QComboBox* m_cboStart;
    QLineEdit* m_txtStart;
    QComboBox* m_cboTime;
    QLabel* m_lblTimeStart;
    QCheckBox* m_chkReminder;
    QComboBox* m_cboReminder;
    OwnerDrawComboList* m_cboColor;
    QCheckBox* m_chkShowInPlanner = nullptr;
};
