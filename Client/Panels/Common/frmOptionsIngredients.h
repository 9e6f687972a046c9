#pragma once

#include "CommonDialogFrame.h"

#include <array>

class FindPanelsPage;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TabControl;

// The ingredient settings: the daily value nutrient figures refer to, perishables on the
// calendar, the colours of the nutrient groups and the sections of the ingredient find dialog.
// Nothing is stored before OK.
class frmOptionsIngredients : public CommonDialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    // Colour rows by nutrient group (twFactorType); groups 7 and 8 have none.
    static constexpr int kGroups = 10;
    static constexpr bool hasColorRow(int group) { return group != 7 && group != 8; }

    explicit frmOptionsIngredients(QWidget* parent = nullptr);

    bool IsCacheable() const { return false; }

    TabControl* tabs() const { return m_tabs; }
    FindPanelsPage* panelsPage() const { return m_panels; }
    QLineEdit* dailyValueBox() const { return m_dailyValue; }
    QCheckBox* perishableBox() const { return m_perishable; }
    QRadioButton* schemeOption(int index) const { return m_scheme[index]; }
    QLineEdit* colorSwatch(int group) const { return m_swatch[group]; }
    QWidget* colorButton(int group) const { return m_colorButton[group]; }
    qint32 swatchColor(int group) const;

protected:
    void readInputs() override;
    void storeValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeOptionsPage();
    QWidget* makeNutrientsPage();
    void addColorRow(QWidget* page, int group, int textId, int left, int top);
    void pageSelected();
    void setSwatchColor(int group, qint32 color);
    void chooseColor(int group);
    void applySchemeEnabling();
    void checkDailyValue();

    TabControl* m_tabs;
    QWidget* m_optionsPage;
    QWidget* m_nutrientsPage;
    FindPanelsPage* m_panels;
    QLineEdit* m_dailyValue = nullptr;
    QCheckBox* m_perishable = nullptr;
    std::array<QRadioButton*, 2> m_scheme{};
    std::array<QLabel*, 4> m_heading{};
    std::array<QLabel*, kGroups> m_colorLabel{};
    std::array<QLineEdit*, kGroups> m_swatch{};
    std::array<QWidget*, kGroups> m_colorButton{};
};
