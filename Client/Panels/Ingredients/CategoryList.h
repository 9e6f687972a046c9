#pragma once

#include <CatalogueList.h>

#include <QStringList>

// The categories of every kind (drinks, meals, ingredients, suppliers, …): the task pane
// chooses the kind shown, or all kinds; the category dialog gives a name and a kind.
class CategoryList : public Panels::CatalogueList
{
    Q_OBJECT

public:
    explicit CategoryList(QWidget* parent = nullptr);

    // Shows the categories of a kind (0 for all kinds); a kind shown already changes nothing
    // when `onlyIfChanged`. No category is chosen after.
    void FilterByType(int type, bool onlyIfChanged);
    // The title, with the kind's name for kinds 1 to 13.
    Q_INVOKABLE void SetCaption(int type);
    int currentType() const { return m_type; }
    // The name of a kind as the list shows it; empty for an unknown kind.
    QString typeName(int type) const;

protected:
    void createContent() override;
    std::vector<Panels::ListTaskBar> taskBars() override;
    void loadSettings() override;
    void saveSettings() override;
    QString rowFilter() const override;
    void listRefilled() override;
    void layOutList() override;
    std::unique_ptr<TW3Lib::ReferenceRecord> askNew() override;
    bool askChange(TW3Lib::ReferenceRecord& item) override;

private:
    // The kind the dialog answered; an edited category keeps a kind the dialog cannot show.
    static int answeredType(const QVariant& answer, int keptType, bool system);

    QStringList m_typeNames; // kinds 1 to 16, by kind - 1
    int m_type = 0;
};
