#pragma once

#include <RecordList.h>

// The distribution lists that are not deleted: name, category and members, a quick find, and
// Go To, New and Delete under the list. A list opens, or a new one starts, in the details panel
// through the task "TaskDistributionListChange"; the rows follow the saves and deletes made
// there through the list's Results.
class DistributionLists : public Panels::RecordList
{
    Q_OBJECT
    Q_PROPERTY(int DataType READ DataType)
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)

public:
    explicit DistributionLists(QWidget* parent = nullptr);
    ~DistributionLists() override;

    int DataType() const { return 0; }
    bool IsExportable() const { return false; }
    bool IsPrintable() const { return false; }
    bool IsSendable() const { return IsPrintable(); }
    // Prints nothing.
    Q_INVOKABLE void PrintTo(QObject** printObject);
    // Searches when the list has no rows or "ForceRefresh" is true; otherwise it stays.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;

    // Reads every list anew; no row is chosen after.
    void StartListSearch();

    // The contact import dialog; the lists are read again when it saved a list.
    void ImportContacts();

protected:
    QList<QPair<QString, int>> columnWidths(int gridWidth) const override;
    std::vector<Panels::ListTaskBar> taskBars() override;
};
