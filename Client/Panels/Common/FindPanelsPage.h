#pragma once

#include <QWidget>
#include <vector>

class QLabel;
class QListWidget;

namespace Panels {
class LibraryContext;
}

namespace TW3Lib {
class Options;
}

// The last page of the recipe, ingredient and wine settings, and the meal plan find options: a
// ticked entry is a section that the find dialog of that kind offers. Each entry is stored as that
// section's setting; the title and description of the selected entry show beside the list.
class FindPanelsPage : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Recipes, Ingredients, Wines, MealPlans };

    struct Row
    {
        int entryText;
        int section;
        int descriptionText;
    };

    FindPanelsPage(Kind kind, QWidget* parent = nullptr);

    // The rows of a kind in list order, and the note that follows every description.
    static const std::vector<Row>& rows(Kind kind);
    static int noteText(Kind kind);

    // Fills the list from the settings and selects the first entry.
    void fill(Panels::LibraryContext& library, TW3Lib::Options& options);
    // Writes every row's setting, changed or not.
    void store(TW3Lib::Options& options) const;

    QListWidget* panelList() const { return m_lstPanels; }
    QLabel* panelTitle() const { return m_lblPanelTitle; }
    QLabel* panelDescription() const { return m_lblPanelDesc; }

private:
    QLabel* makeLabel(const char* name, int textId, const QRect& place, bool bold);
    void selectionChanged();
    bool setting(TW3Lib::Options& options, int section) const;
    void setSetting(TW3Lib::Options& options, int section, bool on) const;

    Kind m_kind;
    Panels::LibraryContext* m_library = nullptr;
    QListWidget* m_lstPanels;
    QLabel* m_lblPanelTitle;
    QLabel* m_lblPanelDesc;
};
