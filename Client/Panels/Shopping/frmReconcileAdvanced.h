#pragma once

#include "DialogFrame.h"

#include <QPointer>

class QLabel;

namespace TW3Lib {
class ShoppingListIngredient;
}

namespace pnlShopping {

class ReconcileForm;

// One shopping line reconciled in detail: the entry in edit mode, the pantry stock before the
// purchase and the estimate after it. OK keeps the edited values in the line; Reconcile Now
// (also Enter) books the purchase and closes, or stays open when the booking failed. Enter is
// taken here only, so one key press books at most once. Answers "Reconciled", "CustomMeasures"
// and "PurchaseDate".
class frmReconcileAdvanced : public Panels::DialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    explicit frmReconcileAdvanced(QWidget* parent = nullptr);
    ~frmReconcileAdvanced() override;

    bool IsCacheable() const { return false; }
    ReconcileForm* entry() const { return m_recForm; }
    kvcmctl1::FlatButton* reconcileButton() const { return m_cmdReconcile; }
    QLabel* stockBefore() const { return m_lblCabinetOld; }
    QLabel* valueBefore() const { return m_lblTotalOld; }
    QLabel* stockAfter() const { return m_lblCabinetNew; }
    QLabel* valueAfter() const { return m_lblTotalNew; }
    // Reconcile Now.
    void reconcileNow();

protected:
    void readInputs() override;
    void storeValues() override;
    void activated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showStockBefore();
    void answer(bool reconciled);
    void followEntryButtons();

    ReconcileForm* m_recForm;
    kvcmctl1::FlatButton* m_cmdReconcile;
    QLabel* m_lblCabinetOld;
    QLabel* m_lblTotalOld;
    QLabel* m_lblCabinetNew;
    QLabel* m_lblTotalNew;
    QPointer<TW3Lib::ShoppingListIngredient> m_line;
    bool m_booking = false;
};

} // namespace pnlShopping
