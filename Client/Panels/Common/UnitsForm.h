#pragma once

#include "PanelBinding.h"

#include <QPointer>
#include <QVariant>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class Parameters;

namespace kvcmctl1 {
class FlatControl;
}

namespace TW3Lib {
class Conversion;
class Ingredient;
class Results;
} // namespace TW3Lib

// The entry control for how much of an ingredient a line takes: a quantity and its unit, for
// a unit without a fixed conversion the weight of one unit in an actual unit, and a unit cost
// from which it shows the total. The ingredient dialogs of several libraries place it on their
// windows and drive it through these members; it has an input face and a read-only
// information face (ShowInput). Setting a text or a selection by code runs the same handling
// as a user's edit; the control's own changes raise no events while it handles a selection.
class UnitsForm : public Panels::PanelBinding
{
    Q_OBJECT
    Q_PROPERTY(QObject* Server READ server WRITE setApplicationServer)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabledControls)
    Q_PROPERTY(quint32 BackColor WRITE setBackColor READ backColor)
    Q_PROPERTY(qint32 MeasureSystem WRITE setMeasureSystem READ measureSystem)
    Q_PROPERTY(bool IsLoading READ IsLoading WRITE setIsLoading)
    Q_PROPERTY(bool AllowLocking WRITE setAllowLocking READ allowLocking)
    Q_PROPERTY(bool CustomFilterEnabled WRITE setCustomFilterEnabled READ customFilterEnabled)
    Q_PROPERTY(bool CustomFilter READ CustomFilter WRITE setCustomFilter)
    Q_PROPERTY(bool DoFilter WRITE setDoFilter READ doFilter)
    Q_PROPERTY(bool ShowAbstractUnits WRITE setShowAbstractUnits READ showAbstractUnits)
    Q_PROPERTY(bool KitchenQuantities WRITE setKitchenQuantities READ kitchenQuantities)
    Q_PROPERTY(QObject* Ingredient WRITE setIngredientObject READ ingredientObject)
    Q_PROPERTY(QVariant Quantity READ Quantity WRITE setQuantity)
    Q_PROPERTY(QVariant Weight READ Weight WRITE setWeight)
    Q_PROPERTY(QString WeightCaption WRITE setWeightCaption READ weightCaption)
    Q_PROPERTY(QVariant Cost READ Cost WRITE setCost)
    Q_PROPERTY(qint32 UnitID READ UnitID WRITE setUnitID)
    Q_PROPERTY(qint32 ActualUnitID READ ActualUnitID WRITE setActualUnitID)

public:
    enum UnitEnum { Unit = 0, Actual = 1 };
    Q_ENUM(UnitEnum)

    // One row of the application's unit list, as the lists use it.
    struct UnitRow
    {
        qint32 id = 0;
        QString abbr;
        QString plural;
        qint32 system = 0; // none 0, metric 1, imperial 2, US 3
        qint32 kind = 0;   // volume 1
        bool filtered = false;
        bool included = false;
        bool fluid = false;
        bool abstract = false;
    };

    explicit UnitsForm(QWidget* parent = nullptr);
    ~UnitsForm() override;

    // Raises KvError 13 (type mismatch) for anything but the business Application.
    void setApplicationServer(QObject* application);
    // Enables every child but the labels.
    void setEnabledControls(bool enabled);
    quint32 backColor() const { return m_backColor; }
    void setBackColor(quint32 colour);
    qint32 measureSystem() const { return m_measureSystem; }
    void setMeasureSystem(qint32 system) { m_measureSystem = system; }
    bool IsLoading() const { return m_loading; }
    void setIsLoading(bool loading) { m_loading = loading; }
    // Kept for the hosts; nothing here depends on it.
    bool allowLocking() const { return m_allowLocking; }
    void setAllowLocking(bool allow) { m_allowLocking = allow; }
    bool customFilterEnabled() const;
    void setCustomFilterEnabled(bool enabled);
    bool CustomFilter() const;
    void setCustomFilter(bool filter);
    bool doFilter() const { return m_doFilter; }
    void setDoFilter(bool filter) { m_doFilter = filter; }
    bool showAbstractUnits() const { return m_showAbstractUnits; }
    void setShowAbstractUnits(bool show) { m_showAbstractUnits = show; }
    // For a host that checks the quantity itself: a quantity is valid as the application reads
    // quantities ("1 1/2" and "½" as well), and leaving the quantity box is never refused here.
    bool kitchenQuantities() const { return m_kitchenQuantities; }
    void setKitchenQuantities(bool kitchen) { m_kitchenQuantities = kitchen; }
    TW3Lib::Ingredient* ingredient() const;
    void setIngredient(TW3Lib::Ingredient* ingredient);
    QObject* ingredientObject() const;
    void setIngredientObject(QObject* ingredient);

    QVariant Quantity() const;
    void setQuantity(const QVariant& value);
    // 0 for a text that is no number or reads as 0, else the number in the user's locale.
    QVariant Weight() const;
    void setWeight(const QVariant& value);
    QString weightCaption() const;
    void setWeightCaption(const QString& caption);
    // The cost text as a number; 0 for an empty text or one that is no number.
    QVariant Cost() const;
    void setCost(const QVariant& value);
    qint32 UnitID() const;
    void setUnitID(qint32 id);
    qint32 ActualUnitID() const;
    void setActualUnitID(qint32 id);

    // The child control named, or the object given, gets the focus.
    Q_INVOKABLE void SetFocusOnControl(const QVariant& Control);
    // A positive number, or a fraction the application reads as a positive quantity (with
    // KitchenQuantities, any quantity it reads as positive).
    Q_INVOKABLE bool IsQuantityValid() const;
    // The cost box's check: a number, or digits with "," and "." only.
    bool IsCostValid() const;
    // Quantity "1", nothing selected, the other texts empty.
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void ClickCustom();
    // The input face for True, the information face for False.
    Q_INVOKABLE QVariant ShowInput(bool bShow);
    // Once: translates the children and fills the unit list.
    Q_INVOKABLE void Create();
    Q_INVOKABLE void FilterUnits(bool UseFilter = false, bool IngredientMeasures = false);
    Q_INVOKABLE void FilterActualUnits(bool bFluid);
    Q_INVOKABLE bool FindUnit(int eUnit, qint32 UnitID);

    // The children, for hosts and tests.
    QCheckBox* customBox() const { return m_chkCustom; }
    QLineEdit* quantityBox() const { return m_txtQuantity; }
    QComboBox* unitList() const { return m_cboUnits; }
    QLabel* weightLabel() const { return m_lblWeight; }
    QLineEdit* weightBox() const { return m_txtWeight; }
    QComboBox* actualList() const { return m_cboActual; }
    QLineEdit* costBox() const { return m_txtCost; }
    QLineEdit* totalBox() const { return m_txtTotal; }
    QLabel* infoQuantity() const { return m_lblInfoQuantity; }
    QLabel* infoWeight() const { return m_lblInfoWeight; }
    QLabel* infoCost() const { return m_lblInfoCost; }
    QLabel* infoTotal() const { return m_lblInfoTotal; }

Q_SIGNALS:
    // Declared as the panels declare it; the control never raises it.
    void Form(const QString& FormName, ::Parameters* Parameters, bool* Cancel,
              QVariant* RecordMode);
    void SetButtons();
    void QuantityChanged();
    void UnitChanged();
    void WeightChanged();
    void ActualUnitChanged();
    void CostChanged();
    void Click(QObject* Control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildChildren();
    QLabel* makeLabel(const char* name, QRect geometry, int textId = 0);
    QLineEdit* makeTextBox(const char* name, QRect geometry);
    QComboBox* makeList(const char* name, QRect geometry);
    QLabel* makeInfoLabel(const char* name, QRect geometry);
    void connectHandlers();
    void attachFlatCombos();
    void focusLeft(QObject* box);
    void keyReleased(QObject* box, QKeyEvent* event);

    // Unit lists.
    const std::vector<UnitRow>& unitRows();
    static std::vector<UnitRow> readUnitRows(TW3Lib::Results* results);
    bool listsUnit(const UnitRow& row, bool useFilter, bool ingredientMeasures) const;
    // Fills the unit list; `kept` is listed also where the list would leave it out.
    void fillUnitList(bool useFilter, bool ingredientMeasures, qint32 kept);
    bool isMeasureUnit(qint32 unitId) const;
    bool ingredientIsFluid() const;
    void fillOrEmptyActualList();
    std::unique_ptr<TW3Lib::Conversion> readConversion(qint32 unitId) const;
    void onUnitSelected();
    bool takeIngredientMeasure(qint32 unitId);
    void onActualUnitSelected();
    void onCustomClicked();

    // Quantity, weight and cost.
    double quantityValue() const;
    void updateTotal();
    QString totalText(const QString& costText) const;
    void onQuantityChanged();
    void onWeightChanged();
    bool checkWeight();
    void onCostChanged();
    void costFocusIn();
    bool leaveAllowed(QLineEdit* box) const;
    void formatCost();
    void refuseLeaving(QLineEdit* box);

    QCheckBox* m_chkCustom = nullptr;
    QLabel* m_lblQuantity = nullptr;
    QLineEdit* m_txtQuantity = nullptr;
    QComboBox* m_cboUnits = nullptr;
    QLabel* m_lblInfoQuantity = nullptr;
    QLabel* m_lblWeight = nullptr;
    QLineEdit* m_txtWeight = nullptr;
    QComboBox* m_cboActual = nullptr;
    QLabel* m_lblInfoWeight = nullptr;
    QLabel* m_lblCost = nullptr;
    QLineEdit* m_txtCost = nullptr;
    QLabel* m_lblInfoCost = nullptr;
    QLabel* m_lblTotal = nullptr;
    QLineEdit* m_txtTotal = nullptr;
    QLabel* m_lblInfoTotal = nullptr;

    QPointer<TW3Lib::Ingredient> m_ingredient;
    qint32 m_measureSystem = 0;
    quint32 m_backColor = 0;
    bool m_loading = false;
    bool m_allowLocking = false;
    bool m_doFilter = true;
    bool m_showAbstractUnits = false;
    bool m_kitchenQuantities = false;
    bool m_created = false;
    bool m_eventsEnabled = true;
    bool m_rowsLoaded = false;
    bool m_refusingWeight = false;
    std::vector<UnitRow> m_rows;
    std::unique_ptr<kvcmctl1::FlatControl> m_flatUnits;
    std::unique_ptr<kvcmctl1::FlatControl> m_flatActual;
};
