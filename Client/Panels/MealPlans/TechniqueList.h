#pragma once

#include <RecordList.h>

// The cooking techniques of the user database: name, category, source, effort and time, a
// quick find, and Go To, New and Delete under the list. A technique opens, or a new one starts,
// in the technique editor through the task "TaskTechniqueChange"; the rows follow the saves and
// deletes made there through the list's Results.
class TechniqueList : public Panels::RecordList
{
    Q_OBJECT
    Q_PROPERTY(int DataType READ DataType)
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)
    Q_PROPERTY(int ReportExportType READ ReportExportType)

public:
    explicit TechniqueList(QWidget* parent = nullptr);
    ~TechniqueList() override;

    int DataType() const { return 8192; }
    bool IsExportable() const { return true; }
    bool IsPrintable() const { return listSearch() != nullptr; }
    bool IsSendable() const { return IsPrintable(); }
    int ReportExportType() const { return 1; }
    // Hands back the list's search.
    Q_INVOKABLE void PrintTo(QObject** printObject);
    // Searches when the list has no rows or "ForceRefresh" is true; otherwise it stays.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;

    // Reads every technique anew; no row is chosen after.
    void StartTechniqueSearch();

protected:
    // A technique a recipe still lists stays, and the user is told why.
    void deleteRefused(qint32 status) override;
    QList<QPair<QString, int>> columnWidths(int gridWidth) const override;
};
