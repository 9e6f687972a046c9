#pragma once

#include "DialogFrame.h"
#include "RecipeLineCalendarPage.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class Parameters;
class QComboBox;
class QLabel;
class QTimer;
class TabControl;
class TabControlTab;
class TypeAheadCombo;

namespace kvcmctl1 {
class FlatControl;
}

namespace Panels {
class LeaveChecks;
}

namespace TW3Lib {
class Application;
}

// What the ingredient and sub-recipe line dialogs share: the description line over a page
// strip whose last page is the "Calendar" page, the preparation box with its completion and
// its creation of new preparations, the checks that keep the focus in a box holding a value
// the line cannot take, and the dialogs of other libraries asked for through the panel that
// opened the dialog. OK and Enter check the focused box first and confirm only when it passes.
class RecipeLineDialog : public Panels::DialogFrame
{
    Q_OBJECT

public:
    // Cancelled also when the panel cannot show the dialog: nothing was added then.
    enum class FormAnswer { Confirmed, Cancelled };

    static constexpr qint32 kCalendarHelp = 2345;
    // How long after a validation its box selects the validated entry again.
    static constexpr int kReselectDelay = 50;

    RecipeLineDialog(qint32 helpContextId, RecipeLineCalendarPage::Kind kind,
                     QWidget* parent = nullptr);
    ~RecipeLineDialog() override;

    QLabel* titleLine() const { return m_lblTitle; }
    TabControl* pageStrip() const { return m_tabs; }
    RecipeLineCalendarPage* calendarPage() const { return m_calendar; }
    TypeAheadCombo* preparationBox() const { return m_cboPreparation; }
    int flatControlCount() const { return static_cast<int>(m_flat.size()); }
    bool reselectPending() const;

protected:
    struct PageEntry
    {
        const char* key;
        qint32 captionText;
        QWidget* page;
        qint32 helpContextId;
        QWidget* focus;
    };

    // The preparation box, placed on a page of the window.
    TypeAheadCombo* placePreparationBox(QWidget* page, const QRect& geometry);
    // Lays out the title line, the page strip and the buttons; the window's inner size.
    void layoutFrame(QSize windowSize);
    // Once the texts can be read: the pages in order (the calendar last), the lists, the
    // flat look of `flatBoxes` followed by the calendar's lists.
    void loadWindow(std::vector<PageEntry> pages, const QList<QComboBox*>& flatBoxes);
    Panels::LeaveChecks& checks() const { return *m_checks; }
    TW3Lib::Application* application() const;
    QObject* parentPanel() const { return m_parent; }
    void setParentPanel(QObject* panel) { m_parent = panel; }
    // Asks the panel that opened the dialog for a dialog of another library.
    FormAnswer raiseForm(const QString& formName, Parameters& bag, const QVariant& recordMode);
    // The preparation named by the box's trimmed text, created when no entry has that name.
    bool validatePreparation();
    // The preparation of a line being edited, as the box's one entry.
    void showPreparation(qint32 preparationId);
    // The selected preparation's id, or the 16-bit 0 when none is selected.
    QVariant preparationAnswer() const;
    // Replaces what the caller's bag holds with the answer, in its order.
    void handBack(const Parameters& answer);
    // Shared by both boxes: the entry the last validation found, -1 for none.
    int validatedIndex() const { return m_validatedIndex; }
    void setValidatedIndex(int index) { m_validatedIndex = index; }
    // Selects the validated entry of the box again a moment later; a newer validation of the
    // same box replaces a pending one.
    void reselectLater(QTimer*& timer, TypeAheadCombo* box, std::function<void()> after);

    // What a validation of the preparation box runs at its end, and after its re-selection.
    virtual void preparationValidated() {}
    virtual void preparationReselected() {}

    bool readyToConfirm() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void pageChosen(TabControlTab* tab);
    void attachFlatLook(const QList<QComboBox*>& boxes);
    bool enterPressed(QObject* target);
    bool createPreparation(const QString& name);

    QLabel* m_lblTitle;
    TabControl* m_tabs;
    RecipeLineCalendarPage* m_calendar;
    TypeAheadCombo* m_cboPreparation = nullptr;
    Panels::LeaveChecks* m_checks;
    QPointer<QObject> m_parent;
    QTimer* m_preparationTimer = nullptr;
    std::vector<PageEntry> m_pages;
    std::vector<std::unique_ptr<kvcmctl1::FlatControl>> m_flat;
    int m_validatedIndex = -1;
    bool m_focusChecked = false;
};
