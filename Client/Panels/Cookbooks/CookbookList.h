#pragma once

#include <RecordList.h>

#include <memory>

class Parameter;

// The user's cookbooks (all, the favourites or the others): name, author, publisher, how many
// items they hold and their rating, a quick find, and Go To, New and Delete under the list. A
// cookbook opens, or a new one starts, in the cookbook editor through "TaskCookbookChange";
// the rows follow the saves and deletes made there through the list's Results.
class CookbookList : public Panels::RecordList
{
    Q_OBJECT
    Q_PROPERTY(int DataType READ DataType)
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)

public:
    explicit CookbookList(QWidget* parent = nullptr);
    ~CookbookList() override;

    int DataType() const { return 4096; }
    bool IsExportable() const { return true; }
    bool IsPrintable() const { return listSearch() != nullptr; }
    bool IsSendable() const { return IsPrintable(); }
    // Hands back the list's report of the cookbooks the list shows.
    Q_INVOKABLE void PrintTo(QObject** printObject);
    // A first parameter "Favorites" (any case) shows the favourites or the others; anything
    // else the whole list. The list is read again when its statement changed, on
    // "ForceRefresh" or while it has no rows.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;

    // The favourites shown: 1 the favourites, 0 the others, -1 every cookbook.
    int favouritesShown() const { return m_favourites; }

    // The optional create-cookbook wizard on the recipes a find dialog found; the list is read
    // again afterwards.
    void RunCreateCookbookWizard();

protected:
    QList<QPair<QString, int>> columnWidths(int gridWidth) const override;
    std::vector<Panels::ListTaskBar> taskBars() override;

private:
    int favouritesAsked(Parameters* parameters) const;

    int m_favourites = -1;
    std::unique_ptr<QObject> m_report;
};
