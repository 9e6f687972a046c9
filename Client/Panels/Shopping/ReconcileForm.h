#pragma once

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class UnitsForm;

namespace kvcmctl1 {
class DateBox;
class FlatButton;
class FlatControl;
class Hyperlink;
} // namespace kvcmctl1

namespace TW3Lib {
class ShoppingListIngredient;
}

namespace pnlShopping {

// The entry of one shopping line for reconciling a purchase: the ingredient, the quantity and
// unit bought, the weight of one unit in a stock unit, the cost and the purchase date, shown
// read-only or for editing. OK writes the edited values into the line (the host saves it),
// Reconcile books the purchase into the pantry, and every change computes an estimate of the
// stock after the purchase. Quantities are read as the application reads them, fractions too.
//
// Its own Reconcile Now, OK and Cancel take part only with ShowOKCancel; a host that drives the
// control with buttons of its own also keeps Enter, so one key press books at most once.
class ReconcileForm : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool ShowAddEdit READ ShowAddEdit WRITE setShowAddEdit)
    Q_PROPERTY(bool ShowOKCancel READ ShowOKCancel WRITE setShowOKCancel)
    Q_PROPERTY(bool IsLoading READ IsLoading WRITE setIsLoading)
    Q_PROPERTY(bool CustomFilter READ CustomFilter WRITE setCustomFilter)
    Q_PROPERTY(bool IsOKEnabled READ IsOKEnabled)

public:
    explicit ReconcileForm(QWidget* parent = nullptr);
    ~ReconcileForm() override;

    void setMeasureSystem(qint32 system) { m_measureSystem = system; }
    bool CustomFilter() const { return m_customFilter; }
    void setCustomFilter(bool filter) { m_customFilter = filter; }
    TW3Lib::ShoppingListIngredient* Ingredient() const;
    void setIngredient(TW3Lib::ShoppingListIngredient* line);
    // The entry's figures; a quantity that reads as no positive number is 0.
    double Quantity() const;
    qint32 UnitID() const;
    double Weight() const;
    qint32 ActualUnitID() const;
    double Cost() const;
    QVariant PurchaseDate() const;
    void setPurchaseDate(const QVariant& date);
    bool IsOKEnabled() const { return m_okEnabled; }
    bool IsLoading() const { return m_loading; }
    void setIsLoading(bool loading) { m_loading = loading; }
    bool ShowAddEdit() const { return m_showAddEdit; }
    void setShowAddEdit(bool show);
    bool ShowOKCancel() const { return m_showOKCancel; }
    void setShowOKCancel(bool show);

    // Prepares the control once its server, files, measure system and filter are set.
    void Create();
    void ShowFormControls(bool show);
    void ShowFormInfo(bool hideInputs);
    void RaiseOK(bool showInfo);
    void RaiseCancel();
    // Books the purchase; 0 when booked, and 0 without a line.
    qint32 Reconcile();
    // Computes the estimate again.
    void Refresh();

    // The parts, for hosts and tests.
    UnitsForm* units() const { return m_untInfo; }
    QComboBox* ingredientList() const { return m_cboIngredients; }
    kvcmctl1::Hyperlink* ingredientLink() const { return m_lnkIngredient; }
    kvcmctl1::DateBox* purchasedBox() const { return m_dbxPurchased; }
    QLabel* purchasedLabel() const { return m_lblPurDate; }
    kvcmctl1::FlatButton* editButton() const { return m_cmdEdit; }
    kvcmctl1::FlatButton* reconcileButton() const { return m_cmdReconcile; }
    kvcmctl1::FlatButton* okButton() const { return m_cmdOK; }
    kvcmctl1::FlatButton* cancelButton() const { return m_cmdCancel; }

Q_SIGNALS:
    void SetButtons();
    void CancelClicked();
    void OKClicked();
    void EstimateChanged(const QString& Capacity, double Total);
    void Reconciled(qint32 Result);
    void LinkClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ingredientChosen();
    void edit();
    void okStep();
    void updateButtons();
    bool calculateEstimate(QString& capacity, double& total);
    void unitsChanged();
    void writeWeight();

    QLabel* m_lblIngredient;
    QComboBox* m_cboIngredients;
    kvcmctl1::Hyperlink* m_lnkIngredient;
    QLabel* m_lblPurchased;
    kvcmctl1::DateBox* m_dbxPurchased;
    QLabel* m_lblPurDate;
    UnitsForm* m_untInfo;
    kvcmctl1::FlatButton* m_cmdEdit;
    kvcmctl1::FlatButton* m_cmdReconcile;
    kvcmctl1::FlatButton* m_cmdOK;
    kvcmctl1::FlatButton* m_cmdCancel;
    QLabel* m_lblFormTitle;
    QPointer<TW3Lib::ShoppingListIngredient> m_line;
    std::unique_ptr<kvcmctl1::FlatControl> m_flatLook;
    qint32 m_measureSystem = 1;
    bool m_customFilter = false;
    bool m_loading = false;
    bool m_showInfo = false;
    bool m_okEnabled = false;
    bool m_showAddEdit = true;
    bool m_showOKCancel = false;
    bool m_linkShown = false;
};

} // namespace pnlShopping
