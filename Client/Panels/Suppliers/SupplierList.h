#pragma once

#include <RecordList.h>

#include <QVariantList>

namespace pnlSuppliers {

// The suppliers with their telephone, e-mail and contact person, in three views (all,
// distributors, manufacturers) or as a list of given ids, with Go To, New and Delete under the
// list. A supplier opens, or a new one starts, in the supplier editor through the task
// "TaskSupplierChange"; the rows follow the saves and deletes made there through the list's
// Results. The task pane switches the views, exchanges the suppliers with contact files and
// opens the coupons.
class SupplierList : public Panels::RecordList
{
    Q_OBJECT
    Q_PROPERTY(int DataType READ DataType)
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)
    Q_PROPERTY(int ReportExportType READ ReportExportType)

public:
    // The views, as the task pane and "ListType" name them.
    enum View { AllSuppliers = 1, Distributors = 2, Manufacturers = 3 };

    explicit SupplierList(QWidget* parent = nullptr);
    ~SupplierList() override;

    int DataType() const { return 8; }
    bool IsExportable() const { return true; }
    bool IsPrintable() const { return listSearch() != nullptr; }
    bool IsSendable() const { return IsPrintable(); }
    int ReportExportType() const { return 1; }
    // The supplier list's report, its statement following the view shown.
    Q_INVOKABLE void PrintTo(QObject** printObject);
    // A first parameter "Type" shows that view, one named "SearchResultsIDs" (any case) the
    // suppliers of those ids; the list searches when it has no rows, the view changed, ids
    // were given or "ForceRefresh" (anywhere in the bag) is true.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;

    // Shows a view; given ids show those suppliers under the first view's title.
    void SetView(int view, const QString& ids = QString());
    // Writes the listed suppliers to a contact file the user chooses.
    void ExportToContacts();
    // Reads the suppliers of a contact file the user chooses, shows them, and stores them when
    // the user confirms; the view is read again after.
    void ImportFromContacts();
    int listType() const { return m_listType; }

protected:
    std::vector<Panels::ListTaskBar> taskBars() override;
    std::array<qint32, 3> defaultScheme() const override;
    void loadSettings() override;
    void saveSettings() override;
    void addNewRecordValues(Parameters& bag) override;
    QList<QPair<QString, int>> columnWidths(int gridWidth) const override;

private:
    void showTitle(int view);
    QString applicationTitle() const;
    QString chooseContactFile(bool saving) const;
    // A task pane item that shows a view, unless it is shown already.
    std::function<void()> viewTask(int view);

    int m_listType = AllSuppliers;
    bool m_listTypeRead = false;
};

} // namespace pnlSuppliers
