/*
 * Builds the program appearance dialog and moves its settings between the Options object and the
 * controls. The constructor lays out three groups of controls, readInputs copies the stored
 * options into them, and storeValues copies them back. No field holds a pending value: the
 * controls themselves are the state between reading and storing. applyEnabling derives which
 * dependent controls are usable from the toolbar box and the custom scheme option, so it has to
 * run after either may have changed.
 */
#include "frmOptionsProgram.h"

#include "FlatButton.h"
#include "Options.h"
#include "SettingsControls.h"
#include "VbControls.h"
#include "basSettings.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <exception>

namespace {

const QLatin1String kProgramSource("frmOptionsProgram");
constexpr int kProgramCaption = 14009;
constexpr int kProgramHelpContext = 1233;
constexpr int kProgramWidth = 340;
constexpr int kProgramHeight = 386;
constexpr int kProgramFrameWidth = 324;
// Text numbers of the three colour labels. The index is shared with kDefaultColors, the swatches,
// the buttons and the colour index handed to Options, so all of them must keep the same order.
constexpr int kColorTexts[frmOptionsProgram::kColors] = {14005, 14007, 14008};
// The panels' title bar, task pane and title link colours before the user chose any.
constexpr qint32 kDefaultColors[frmOptionsProgram::kColors] = {0xCEA694, 0xEEE3DF, 0x975126};

QCheckBox* makeBox(QWidget* parent, const char* name, int textId, const QRect& place)
{
    return SettingsControls::make<QCheckBox>(parent, name, textId, place);
}

} // namespace

// layOutBars must run before layOutScheme, because layOutScheme ends in applyEnabling, which reads
// the toolbar box made by layOutBars.
frmOptionsProgram::frmOptionsProgram(QWidget* parent)
    : CommonDialogFrame(kProgramHelpContext, parent)
{
    // The tag carries the number of the caption text, not the text itself.
    VbControls::setTag(this, QString::number(kProgramCaption));
    layOutBars();
    layOutScheme();
    layOutListsAndSounds();
    SettingsControls::placeFrameButtons(*this, kProgramWidth, kProgramHeight);
    fixSize(kProgramWidth, kProgramHeight);
}

void frmOptionsProgram::layOutBars()
{
    QGroupBox* frame = SettingsControls::makeFrame(this, "frmToolbars", 14010,
                                                   QRect(8, 6, kProgramFrameWidth, 84));
    m_showToolbar = makeBox(frame, "chkShowToolbar", 14011, QRect(12, 18, 300, 20));
    // Set in by 20 pixels (32 against 12) under the toolbar box, because it can be used only while
    // that box is ticked.
    m_toolbarBorder = makeBox(frame, "chkDrawToolbarRect", 14012, QRect(32, 38, 280, 20));
    m_showNavigation = makeBox(frame, "chkShowNavbar", 14013, QRect(12, 58, 300, 20));
    // Only the connection is made here. Calling applyEnabling at this point would go through
    // m_scheme[1], which is still null.
    connect(m_showToolbar, &QCheckBox::toggled, this, &frmOptionsProgram::applyEnabling);
}

void frmOptionsProgram::layOutScheme()
{
    QGroupBox* frame =
        SettingsControls::makeFrame(this, "Frame1", 14002, QRect(8, 96, kProgramFrameWidth, 128));
    auto* options = new QWidget(frame); // the two options form one group
    options->setObjectName(QStringLiteral("pbxScheme"));
    options->setGeometry(12, 18, 300, 20);
    m_scheme[0] = SettingsControls::make<QRadioButton>(options, QStringLiteral("optScheme_0"),
                                                       14003, QRect(0, 0, 140, 20));
    m_scheme[1] = SettingsControls::make<QRadioButton>(options, QStringLiteral("optScheme_1"),
                                                       14004, QRect(150, 0, 140, 20));
    // Listening to the custom option alone is enough: the two exclude each other, so changing from
    // one to the other toggles this one as well.
    connect(m_scheme[1], &QRadioButton::toggled, this, &frmOptionsProgram::applyEnabling);
    for (int i = 0; i < kColors; ++i) {
        // Rows are 26 pixels apart: tops 44, 70 and 96. The last button ends at 117, inside the
        // frame's height of 128.
        const int top = 44 + i * 26;
        const QString index = QString::number(i);
        m_colorLabel[i] =
            SettingsControls::make<QLabel>(frame, QStringLiteral("lblColor_") + index,
                                           kColorTexts[i], QRect(32, top + 2, 150, 18));
        m_swatch[i] = SettingsControls::makeSwatch(frame, QStringLiteral("txtColor_") + index,
                                                   QRect(186, top, 40, 21));
        auto* button = SettingsControls::make<kvcmctl1::FlatButton>(
            frame, QStringLiteral("cmdColor_") + index, 5045, QRect(234, top, 77, 21));
        // The index is captured by value, so each button keeps its own number after the loop has
        // ended.
        connect(button, &kvcmctl1::FlatButton::Click, this, [this, i] { chooseColor(i); });
        m_colorButton[i] = button;
        // A first colour for the swatch until readInputs replaces it. With red in the low byte,
        // 0xCEA694 means red 0x94, green 0xA6 and blue 0xCE.
        setSwatchColor(i, kDefaultColors[i]);
    }
    // Neither option is checked yet, so this leaves the colour rows disabled, and the border box
    // too, as the toolbar box starts unticked.
    applyEnabling();
}

void frmOptionsProgram::layOutListsAndSounds()
{
    QGroupBox* lists =
        SettingsControls::makeFrame(this, "Frame2", 14063, QRect(8, 230, kProgramFrameWidth, 64));
    m_dropDown = makeBox(lists, "chkDropDown", 14064, QRect(12, 18, 300, 20));
    m_flatDropDown = makeBox(lists, "chkFlatDropdown", 14081, QRect(12, 38, 300, 20));
    // The place from 58 to 78 runs past the frame's height of 64. That does not show while the box
    // is hidden, but the frame must grow if it is ever offered.
    m_dropDownTips = makeBox(lists, "chkDropDownTips", 14065, QRect(12, 58, 300, 20));
    m_dropDownTips->setVisible(false); // loaded and stored, never offered
    QGroupBox* sounds =
        SettingsControls::makeFrame(this, "Frame3", 14075, QRect(8, 300, kProgramFrameWidth, 44));
    m_sounds = makeBox(sounds, "chkSounds", 14076, QRect(12, 18, 300, 20));
}

QWidget* frmOptionsProgram::colorButton(int index) const
{
    return m_colorButton[index];
}

qint32 frmOptionsProgram::swatchColor(int index) const
{
    return SettingsControls::swatchColor(m_swatch[index]);
}

void frmOptionsProgram::setSwatchColor(int index, qint32 color)
{
    SettingsControls::setSwatchColor(m_swatch[index], color);
}

// The swatch is the only place the dialog keeps a colour: storeValues reads it back from there.
void frmOptionsProgram::chooseColor(int index)
{
    SettingsControls::chooseSwatchColor(this, m_swatch[index]);
}

// Works from the present state of the controls alone, so it may be called repeatedly and in any
// situation once layOutBars has run and layOutScheme has made its rows.
void frmOptionsProgram::applyEnabling()
{
    // Disabling does not clear the tick, so the border choice is kept and stored even while the
    // toolbar is switched off.
    m_toolbarBorder->setEnabled(m_showToolbar->isChecked());
    const bool custom = m_scheme[1]->isChecked();
    for (int i = 0; i < kColors; ++i) {
        m_colorLabel[i]->setEnabled(custom);
        m_swatch[i]->setEnabled(custom);
        m_colorButton[i]->setEnabled(custom);
    }
}

void frmOptionsProgram::readInputs()
{
    TW3Lib::Options& options = basSettings::ProgramOptions(library(), kProgramSource);
    m_showToolbar->setChecked(options.ShowToolbar());
    m_toolbarBorder->setChecked(options.DrawToolbarBorder());
    m_showNavigation->setChecked(options.ShowNavigationbar());
    const qint32 scheme = options.ColorSchemeType();
    // The stored value is used directly as the index of the two options, and the array access does
    // not check its range. Any other value therefore throws first, which leaves the controls below
    // unread.
    if (scheme != TW3Lib::twSchemeDefault && scheme != TW3Lib::twSchemeCustom)
        throw std::out_of_range("unknown colour scheme type");
    m_scheme[scheme]->setChecked(true);
    for (int i = 0; i < kColors; ++i)
        setSwatchColor(i, options.ColorSchemeColor(i));
    m_dropDown->setChecked(options.DropDown());
    m_dropDownTips->setChecked(options.DropDownTips());
    m_flatDropDown->setChecked(options.PerformanceFlatCombos());
    m_sounds->setChecked(options.PlaySounds());
    // setChecked signals only a change of state, so the enabling is settled here whatever the
    // controls showed before.
    applyEnabling();
}

void frmOptionsProgram::storeValues()
{
    TW3Lib::Options& options = basSettings::ProgramOptions(library(), kProgramSource);
    options.setShowToolbar(m_showToolbar->isChecked());
    options.setDrawToolbarBorder(m_toolbarBorder->isChecked());
    options.setShowNavigationbar(m_showNavigation->isChecked());
    // Anything but a checked first option is stored as custom. After a successful readInputs one
    // of the two is checked.
    options.setColorSchemeType(m_scheme[0]->isChecked() ? TW3Lib::twSchemeDefault
                                                        : TW3Lib::twSchemeCustom);
    // The custom colours stay stored under the default scheme, for the next choice of custom.
    for (int i = 0; i < kColors; ++i)
        options.setColorSchemeColor(i, swatchColor(i));
    options.setDropDown(m_dropDown->isChecked());
    // The hidden box carries the value read by readInputs back unchanged.
    options.setDropDownTips(m_dropDownTips->isChecked());
    options.setPerformanceFlatCombos(m_flatDropDown->isChecked());
    options.setPlaySounds(m_sounds->isChecked());
}
