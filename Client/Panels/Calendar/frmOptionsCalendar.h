#pragma once

#include "DialogFrame.h"

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QRadioButton;
class TabControl;
namespace kvcmctl1 {
class FlatButton;
}

namespace pnlCalendar {

// The calendar settings: the first day of the week, and the colours of the entry kinds, the
// standard ones or six of the cook's own. OK writes all of them; Cancel writes nothing.
class frmOptionsCalendar : public Panels::DialogFrame
{
    Q_OBJECT

public:
    static constexpr int kSwatchCount = 6;

    explicit frmOptionsCalendar(QWidget* parent = nullptr);

    TabControl* tabs() const { return m_tabCalendar; }
    QComboBox* firstDayBox() const { return m_cboFirstDayOfWeek; }
    QRadioButton* schemeOption(int index) const { return m_optScheme.at(index); }
    kvcmctl1::FlatButton* selectButton(int index) const { return m_cmdColor.at(index); }
    // The colour swatch `index` shows, as an OLE colour.
    qint32 swatchColour(int index) const { return m_colours.at(index); }

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void activated() override;

private:
    QWidget* buildDayPage();
    QWidget* buildColourPage();
    void setSwatch(int index, qint32 colour);
    void enableColours(bool custom);
    void chooseColour(int index);

    TabControl* m_tabCalendar;
    QComboBox* m_cboFirstDayOfWeek = nullptr;
    std::array<QRadioButton*, 2> m_optScheme{};
    std::array<QLabel*, kSwatchCount> m_lblColor{};
    std::array<QFrame*, kSwatchCount> m_txtColor{};
    std::array<kvcmctl1::FlatButton*, kSwatchCount> m_cmdColor{};
    std::array<qint32, kSwatchCount> m_colours{};
};

} // namespace pnlCalendar
