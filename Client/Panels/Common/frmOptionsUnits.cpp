/*
 * Builds a dialog with two groups of three radio buttons and translates between a button's
 * position and the stored option value. The constructor creates both groups through makeGroup,
 * which fills the button list it is handed. readInputs and storeValues then look up the same two
 * value tables, one in each direction. The text ids, the design captions and the value table of a
 * group must therefore keep one common order.
 */
#include "frmOptionsUnits.h"

#include "FlatButton.h"
#include "LibraryContext.h"
#include "OptionButtons.h"
#include "Options.h"
#include "VbControls.h"
#include "basSettings.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <array>

namespace {

constexpr int kUnitsHelpContext = 1234;
constexpr int kUnitsCaption = 4088;
constexpr QSize kUnitsWindow(451, 336);
constexpr QRect kSystemGroup(8, 8, 435, 140);
constexpr QRect kQuantityGroup(8, 156, 435, 140);
// The groups end at 148 and 296, so the buttons start 10 pixels below the second one and end at
// 327, inside the height of 336.
constexpr int kUnitsButtonTop = 306;

// Stored values by button position.
constexpr std::array<qint32, 3> kSystemValues = {3, 1, 2};   // US, metric, imperial
constexpr std::array<qint32, 3> kQuantityValues = {1, 3, 2}; // as written, fraction, decimal

const QString kUnitsSource = QStringLiteral("frmOptionsUnits");

// Inverse of indexing a value table: for kSystemValues, 3 gives position 0 and 1 gives position 1.
template <std::size_t N> int positionOf(const std::array<qint32, N>& values, qint32 value)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (values[i] == value)
            return static_cast<int>(i);
    }
    // A value the table does not hold, such as 0, has no button; readInputs passes this -1 on to
    // OptionButtons::choose.
    return -1;
}

} // namespace

frmOptionsUnits::frmOptionsUnits(QWidget* parent) : CommonDialogFrame(kUnitsHelpContext, parent)
{
    setObjectName(QStringLiteral("frmOptionsUnits"));
    VbControls::setTag(this, QString::number(kUnitsCaption));
    makeGroup("fraSystem", 14066, "lblTitle", 14071, {12051, 12013, 4269}, "optSystem",
              {QStringLiteral("optUS"), QStringLiteral("optMetric"), QStringLiteral("optImperial")},
              m_optSystem)
        ->setGeometry(kSystemGroup);
    makeGroup("fraQuantity", 14067, "Label1", 14072, {4268, 14068, 14069}, "optQuantity",
              {QStringLiteral("optOriginal"), QStringLiteral("optFraction"),
               QStringLiteral("optDecimal")},
              m_optQuantity)
        ->setGeometry(kQuantityGroup);
    okButton()->setGeometry(200, kUnitsButtonTop, 77, 21);
    cancelButton()->setGeometry(283, kUnitsButtonTop, 77, 21);
    helpButton()->setGeometry(366, kUnitsButtonTop, 77, 21);
    fixSize(kUnitsWindow.width(), kUnitsWindow.height());
}

// The position in `buttons` is the index into the value table, so the list must be empty on entry.
// designCaptions needs at least as many entries as buttonTexts, because at(i) requires a valid
// index. The frame is the Qt parent of the label and the buttons and deletes them with itself.
QWidget* frmOptionsUnits::makeGroup(const char* name, int frameText, const char* labelName,
                                    int labelText, const QList<int>& buttonTexts,
                                    const char* buttonName, const QStringList& designCaptions,
                                    QList<QRadioButton*>& buttons)
{
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QString::fromLatin1(name));
    VbControls::setTag(frame, QString::number(frameText));
    auto* label = new QLabel(frame);
    label->setObjectName(QString::fromLatin1(labelName));
    VbControls::setTag(label, QString::number(labelText));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(12, 22, 411, 34);
    for (int i = 0; i < buttonTexts.size(); ++i) {
        auto* button = new QRadioButton(designCaptions.at(i), frame);
        button->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(buttonName)).arg(i));
        VbControls::setTag(button, QString::number(buttonTexts.at(i)));
        // Tops at 60, 84 and 108: the third button ends at 128, within the group's height of 140.
        button->setGeometry(24, 60 + i * 24, 390, 20);
        buttons.append(button);
    }
    return frame;
}

void frmOptionsUnits::readInputs()
{
    TW3Lib::Options& options = basSettings::ProgramOptions(library(), kUnitsSource);
    OptionButtons::choose(m_optSystem, positionOf(kSystemValues, options.MeasureSystem()));
    OptionButtons::choose(m_optQuantity, positionOf(kQuantityValues, options.QuantitySystem()));
}

void frmOptionsUnits::storeValues()
{
    TW3Lib::Options& options = basSettings::ProgramOptions(library(), kUnitsSource);
    // Each store also rewrites the database's copy of both settings.
    if (const int system = OptionButtons::chosen(m_optSystem); system >= 0)
        options.setMeasureSystem(kSystemValues.at(system));
    // A negative position skips the setter, so that setting keeps its stored value and at() never
    // sees an invalid index.
    if (const int quantity = OptionButtons::chosen(m_optQuantity); quantity >= 0)
        options.setQuantitySystem(kQuantityValues.at(quantity));
}
