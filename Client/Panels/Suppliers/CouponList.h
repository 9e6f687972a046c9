#pragma once

#include <ListPanel.h>

#include <QPointer>

namespace kvcmctl1 {
class FlatButton;
}
namespace TW3Lib {
class Coupon;
class Supplier;
} // namespace TW3Lib

namespace pnlSuppliers {

// The suppliers' coupons: every coupon, or those of the supplier a Refresh names ("Supplier"),
// with their flag and used marks, code, notes, supplier and expiry date. A coupon that expires
// by tomorrow shows in red with the flag and a line that says how near or how long past its
// expiry is. New and Edit ask the coupon dialog ("FormAddCoupon") and save the coupon; the task
// pane removes the expired, flagged or used coupons at once; Done goes back to the panel named
// "Previous", or ends the panel's work.
class CouponList : public Panels::ListPanel
{
    Q_OBJECT
    Q_PROPERTY(int DataType READ DataType)
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)
    Q_PROPERTY(int ReportExportType READ ReportExportType)

public:
    explicit CouponList(QWidget* parent = nullptr);
    ~CouponList() override;

    int DataType() const { return 8; }
    bool IsExportable() const { return false; }
    bool IsPrintable() const { return m_report != nullptr; }
    bool IsSendable() const { return IsPrintable(); }
    int ReportExportType() const { return 1; }
    Q_INVOKABLE void PrintTo(QObject** printObject);
    // Takes "Previous" (kept when absent) and "Supplier", and lists the coupons again.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    Q_INVOKABLE void ShowQuickFind(bool showHelp = false) override;
    Q_INVOKABLE void Resize() override;

    void NewCoupon();
    void EditCoupon();
    void DeleteCoupon();
    // Flags or clears the chosen rows' coupons.
    void SetCouponFlag(bool flag);
    // Each asks, then removes every listed coupon of its kind; with none it only tells so.
    void DeleteExpiredCoupons();
    void DeleteFlaggedCoupons();
    void DeleteUsedCoupons();
    void Finish();
    // The coupon of the chosen row, nullptr when none.
    TW3Lib::Coupon* currentCoupon() const;
    QString previousPanel() const { return m_previousPanel; }

    kvcmctl1::FlatButton* doneButton() const { return m_cmdOK; }
    kvcmctl1::FlatButton* newButton() const { return m_cmdNew; }
    kvcmctl1::FlatButton* editButton() const { return m_cmdEdit; }

    // Coupons are expiring from a day before they expire; the days (from the expiry to today)
    // and the remark their row shows.
    static bool isExpiring(const QVariant& expires, const QDateTime& now);
    static QString expiryRemark(const QVariant& expires, const QDate& today);

protected:
    void contentCreating() override;
    std::vector<Panels::ListTaskBar> taskBars() override;
    std::array<qint32, 3> defaultScheme() const override;
    void enableCommands() override;
    void rowActivated(int row) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The coupons that match a removal are deleted after the question, the rows leave with them.
    struct Removal
    {
        std::function<bool(const QVariant& expires, bool flagged, bool used)> matches;
        qint32 noneText;
        qint32 question;
    };

    void declareCommands();
    void buildButtons();
    void layOutButtons();
    void StartCouponSearch();
    void removeCoupons(const Removal& removal);
    void showSupplierList(int type);
    void goToRecord(const char* field, int itemType, const QString& name, const QString& task);
    // After a save or delete the list is read again, so that the rows show what is stored.
    void listAgain(qint32 chosenId);
    QList<int> chosenRows() const;

    QString m_previousPanel;
    QPointer<TW3Lib::Supplier> m_filterSupplier;
    QPointer<QObject> m_report;
    kvcmctl1::FlatButton* m_cmdOK = nullptr;
    kvcmctl1::FlatButton* m_cmdNew = nullptr;
    kvcmctl1::FlatButton* m_cmdEdit = nullptr;
    kvcmctl1::FlatButton* m_cmdDelete = nullptr;
};

} // namespace pnlSuppliers
