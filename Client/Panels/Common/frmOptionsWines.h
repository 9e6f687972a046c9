#pragma once

#include "CommonDialogFrame.h"

#include <array>

class FindPanelsPage;
class QLineEdit;
class TabControl;

// The wine settings: the upper price limits of the cheap and the moderate price bands, shown
// as money and edited as plain numbers, and the sections of the wine find dialog. Nothing is stored
// before OK.
class frmOptionsWines : public CommonDialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    static constexpr int kBands = 2; // twWinePriceCheap, twWinePriceModerate

    explicit frmOptionsWines(QWidget* parent = nullptr);

    bool IsCacheable() const { return false; }

    TabControl* tabs() const { return m_tabs; }
    FindPanelsPage* panelsPage() const { return m_panels; }
    QLineEdit* priceBox(int band) const { return m_price[band]; }

protected:
    void readInputs() override;
    void storeValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeOptionsPage();
    void showPlain(QLineEdit* box);
    void showMoney(QLineEdit* box);
    void pageSelected();

    TabControl* m_tabs;
    QWidget* m_optionsPage;
    FindPanelsPage* m_panels;
    std::array<QLineEdit*, kBands> m_price{};
};
