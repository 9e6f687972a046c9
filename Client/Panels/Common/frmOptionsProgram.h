#pragma once

#include "CommonDialogFrame.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The program's appearance: the main window's bars, the panels' colour scheme, the drop-down
// lists and the sounds. Nothing is stored before OK.
class frmOptionsProgram : public CommonDialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    static constexpr int kColors = 3;

    explicit frmOptionsProgram(QWidget* parent = nullptr);

    bool IsCacheable() const { return false; }

    QCheckBox* showToolbarBox() const { return m_showToolbar; }
    QCheckBox* toolbarBorderBox() const { return m_toolbarBorder; }
    QCheckBox* showNavigationBox() const { return m_showNavigation; }
    QRadioButton* schemeOption(int index) const { return m_scheme[index]; }
    QLineEdit* colorSwatch(int index) const { return m_swatch[index]; }
    QWidget* colorButton(int index) const;
    QCheckBox* dropDownBox() const { return m_dropDown; }
    QCheckBox* flatDropDownBox() const { return m_flatDropDown; }
    QCheckBox* dropDownTipsBox() const { return m_dropDownTips; }
    QCheckBox* soundsBox() const { return m_sounds; }
    // The swatch's colour as the settings store it (red in the low byte).
    qint32 swatchColor(int index) const;

protected:
    void readInputs() override;
    void storeValues() override;

private:
    void layOutBars();
    void layOutScheme();
    void layOutListsAndSounds();
    void setSwatchColor(int index, qint32 color);
    void chooseColor(int index);
    void applyEnabling();

    QCheckBox* m_showToolbar;
    QCheckBox* m_toolbarBorder;
    QCheckBox* m_showNavigation;
    std::array<QRadioButton*, 2> m_scheme{};
    std::array<QLabel*, kColors> m_colorLabel{};
    std::array<QLineEdit*, kColors> m_swatch{};
    std::array<QWidget*, kColors> m_colorButton{};
    QCheckBox* m_dropDown;
    QCheckBox* m_flatDropDown;
    QCheckBox* m_dropDownTips;
    QCheckBox* m_sounds;
};
