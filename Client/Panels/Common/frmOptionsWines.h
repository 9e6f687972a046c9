#pragma once

#include "CommonDialogFrame.h"

#include <array>

class QLineEdit;
class QTabWidget;

// The wine settings: the upper price limits of the cheap and the moderate price bands, shown
// as money and edited as plain numbers. Nothing is stored before OK.
class frmOptionsWines : public CommonDialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    static constexpr int kBands = 2; // twWinePriceCheap, twWinePriceModerate

    explicit frmOptionsWines(QWidget* parent = nullptr);

    bool IsCacheable() const { return false; }

    QTabWidget* tabs() const { return m_tabs; }
    QLineEdit* priceBox(int band) const { return m_price[band]; }

protected:
    void readInputs() override;
    void storeValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeOptionsPage();
    void showPlain(QLineEdit* box);
    void showMoney(QLineEdit* box);

    QTabWidget* m_tabs;
    std::array<QLineEdit*, kBands> m_price{};
};
