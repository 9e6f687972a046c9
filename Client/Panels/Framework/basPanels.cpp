/*
 * Gives panels and dialogs their shared handling of controls: emptying, change marks, colours,
 * frames and grid looks, with a few lookups beside them. Many routines take plain QObjects, cast
 * them to the Qt class they know and otherwise fall back on properties or methods found by name.
 * The change mark lives on the control itself, and clearing or filling a tracked control can set
 * it too, so marks have to be reset after loading. Scheme colours are kept in the LibraryContext,
 * where they outlast the call that read them.
 */
#include "basPanels.h"

#include "Application.h"
#include "Component.h"
#include "DigitsValidator.h"
#include "LibraryContext.h"
#include "LifeGuard.h"
#include "ListRows.h"
#include "OleColour.h"
#include "Options.h"
#include "Parameters.h"
#include "Search.h"
#include "Swallowed.h"
#include "Variant.h"
#include "VbControls.h"
#include "twEnums.h"
#include "vbalGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUrl>
#include <array>
#include <cmath>
#include <exception>
#include <memory>

namespace Panels::basPanels {

namespace {

// The one property name that TrackDataChanged, ResetDataChanged and IsDataChanged share; they work
// together only while they use the same text.
const char* const kDataChanged = "DataChanged";

// Writes only a property the control declares or already carries, because setProperty would add an
// unknown name as a new dynamic property. The result is true only when a declared property took
// the value: for a dynamic one setProperty stores the value and still returns false.
bool setIfPresent(QObject* control, const char* name, const QVariant& value)
{
    if (control->metaObject()->indexOfProperty(name) < 0 &&
        !control->dynamicPropertyNames().contains(name))
        return false;
    return control->setProperty(name, value);
}

void clearText(QObject* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->clear();
    else if (auto* edit = qobject_cast<QTextEdit*>(control))
        edit->clear();
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(control))
        edit->clear();
    else
        setIfPresent(control, "Text", QString());
}

// With `redrawGrids` the grid is cleared with drawing off and always ends with Redraw true,
// whatever it was before. A caller that holds drawing off itself passes false, and Redraw is then
// not touched.
void clearGrid(QObject* grid, bool redrawGrids)
{
    if (redrawGrids)
        grid->setProperty("Redraw", false);
    QMetaObject::invokeMethod(grid, "Clear", Qt::DirectConnection, Q_ARG(bool, false));
    if (redrawGrids)
        grid->setProperty("Redraw", true);
}

// Takes the selection away and keeps the list entries, so the box can be filled again by choosing
// an index.
void clearComboBox(QObject* control)
{
    if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setCurrentIndex(-1);
    else
        setIfPresent(control, "ListIndex", -1);
}

void clearCheckBox(QObject* control)
{
    if (auto* box = qobject_cast<QAbstractButton*>(control))
        box->setChecked(false);
    else
        setIfPresent(control, "Value", 0);
}

void clearTreeView(QObject* control)
{
    if (auto* tree = qobject_cast<QTreeWidget*>(control))
        tree->clear();
    else
        QMetaObject::invokeMethod(control, "Clear", Qt::DirectConnection);
}

void clearScrollBox(QObject* control)
{
    control->setProperty("Picture", QVariant());
    control->setProperty("Tag", QString());
    control->setProperty("ItemData", 0);
}

// How each kind of control is emptied, by its type name; other kinds keep what they show.
using ControlClearing = void (*)(QObject* control, bool redrawGrids);
// Built once, on the first call. The keys are matched exactly, including case, and each function
// must accept both arguments even though only the grid uses the second.
const QHash<QString, ControlClearing>& controlClearings()
{
    static const QHash<QString, ControlClearing> clearings{
        {QStringLiteral("TextBox"), [](QObject* control, bool) { clearText(control); }},
        {QStringLiteral("TextBoxEx"), [](QObject* control, bool) { clearText(control); }},
        {QStringLiteral("ComboBox"), [](QObject* control, bool) { clearComboBox(control); }},
        {QStringLiteral("CheckBox"), [](QObject* control, bool) { clearCheckBox(control); }},
        {QStringLiteral("Image"),
         [](QObject* control, bool) { VbControls::setPicture(control, QVariant()); }},
        {QStringLiteral("PictureBox"),
         [](QObject* control, bool) { VbControls::setPicture(control, QVariant()); }},
        {QStringLiteral("TreeView"), [](QObject* control, bool) { clearTreeView(control); }},
        {QStringLiteral("vbalGrid"), &clearGrid},
        {QStringLiteral("ScrollBox"), [](QObject* control, bool) { clearScrollBox(control); }}};
    return clearings;
}

void clearControl(QObject* control, const QString& type, bool redrawGrids)
{
    // For a type that is not in the table, value() gives a null function pointer, and the control
    // keeps its contents.
    if (const ControlClearing clear = controlClearings().value(type))
        clear(control, redrawGrids);
}

// Twips per pixel as a whole number, as the screen reports it.
int twipsPerPixel(bool horizontal)
{
    // An inch has 1440 twips, so 96 dpi gives 15 and 120 dpi gives 12. Fractions are cut off: 110
    // dpi gives 13, not 13.09. Without a screen 96 dpi is assumed.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi =
        screen ? (horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY())
               : 96.0;
    return dpi > 0 ? static_cast<int>(1440.0 / dpi) : 15;
}

// Relies on the default rounding mode of the floating-point environment, where 2.5 becomes 2 and
// 3.5 becomes 4.
int toEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

// Does nothing for a missing bar or one that already reports this colour and style. Otherwise
// drawing is held off until both values are set, so the bar does not paint a half-changed state.
void colourTitleBar(QObject* bar, qint32 colour)
{
    if (!bar || (bar->property("BackColor").toLongLong() == colour &&
                 bar->property("BackStyle").toInt() == 1))
        return;
    bar->setProperty("Redraw", false);
    bar->setProperty("BackColor", static_cast<quint32>(colour));
    bar->setProperty("BackStyle", 1);
    bar->setProperty("Redraw", true);
}

// Both ends of the gradient get the same colour, which makes the pane one flat area. The style
// flags are written only together with a colour change; a pane that already has the colours keeps
// its flags.
void colourTaskPane(QObject* pane, qint32 colour)
{
    if (!pane || (pane->property("BackColorStart").toLongLong() == colour &&
                  pane->property("BackColorEnd").toLongLong() == colour))
        return;
    pane->setProperty("Redraw", false);
    pane->setProperty("BackColorStart", colour);
    pane->setProperty("BackColorEnd", colour);
    pane->setProperty("UseExplorerStyle", false);
    pane->setProperty("GradientBack", false);
    pane->setProperty("Redraw", true);
}

void colourTitleLink(QObject* link, qint32 colour)
{
    if (!link || (link->property("ForeColor").toLongLong() == colour &&
                  link->property("LinkColor").toLongLong() == colour))
        return;
    link->setProperty("ForeColor", static_cast<quint32>(colour));
    link->setProperty("LinkColor", static_cast<quint32>(colour));
}

} // namespace

// Qt keeps override cursors on a stack, so busy pointers may be nested: each object pushes one
// cursor and its destructor pops one. The objects must therefore end in the reverse order of their
// creation, as local variables do.
BusyPointer::BusyPointer(Qt::CursorShape shape)
{
    QApplication::setOverrideCursor(shape);
}

BusyPointer::~BusyPointer()
{
    QApplication::restoreOverrideCursor();
}

// The palette argument is accepted but has no effect on the result. Callers have to test for -1
// before they use the colour.
qint32 TranslateColor(qint64 colour, qint32)
{
    const QColor translated = OleColour::toColor(colour);
    return translated.isValid() ? OleColour::fromColor(translated) : -1;
}

void ClearPanelControls(const QList<QObject*>& controls, bool redrawGrids, const QStringList& skip)
{
    for (QObject* control : controls) {
        if (!control || skip.contains(control->objectName()))
            continue;
        // The guard sits inside the loop, around one control at a time, so a failure ends only
        // that control's step and the loop goes on.
        Platform::guardLoadStep(
            "clear a control", "one control that refuses does not keep the others filled",
            [&] { clearControl(control, VbControls::typeName(control), redrawGrids); });
    }
}

// In pixels, left 10 and width 100 give edges 9 and 111, a frame 102 wide that covers columns 9 to
// 110. The shift by one pixel comes before the rounding: at 12 twips per pixel a left of 150 is
// 12.5, then 11.5, and rounds to 12.
QRect ControlFrame(bool twips, int left, int top, int width, int height)
{
    const double dx = twips ? twipsPerPixel(true) : 1;
    const double dy = twips ? twipsPerPixel(false) : 1;
    const int frameLeft = toEven(left / dx - 1);
    const int frameTop = toEven(top / dy - 1);
    const int frameRight = toEven((left + width) / dx + 1);
    const int frameBottom = toEven((top + height) / dy + 1);
    // QRect takes its second corner as the last pixel inside, hence the 1 subtracted from the
    // exclusive right and bottom.
    return QRect(QPoint(frameLeft, frameTop), QPoint(frameRight - 1, frameBottom - 1));
}

void DrawControlFrame(QPainter* painter, qint64 colour, QWidget* control, bool twips, int left,
                      int top, int width, int height)
{
    const qint32 rgb = TranslateColor(colour);
    if (!painter || rgb == -1)
        return;
    // The control's own geometry replaces the four numbers passed in. It is in pixels relative to
    // the parent widget, so the painter has to use the parent's coordinates and `twips` has to be
    // false.
    if (control) {
        left = control->x();
        top = control->y();
        width = control->width();
        height = control->height();
    }
    const QRect frame = ControlFrame(twips, left, top, width, height);
    const QColor pen = OleColour::toColor(rgb);
    painter->save();
    // Each side is a filled strip one pixel thick. A pen would add its own outline to drawRect and
    // make the strips thicker.
    painter->setPen(Qt::NoPen);
    painter->setBrush(pen);
    painter->drawRect(frame.left(), frame.top(), frame.width(), 1);
    painter->drawRect(frame.left(), frame.bottom(), frame.width(), 1);
    painter->drawRect(frame.left(), frame.top(), 1, frame.height());
    painter->drawRect(frame.right(), frame.top(), 1, frame.height());
    painter->restore();
}

// Starts the control as unchanged. The connections belong to the control and end with it. A second
// call clears the mark and adds another connection, which only sets the same value again. A
// control of another kind gets the property, but nothing here ever sets it to true.
void TrackDataChanged(QObject* control)
{
    if (!control)
        return;
    control->setProperty(kDataChanged, false);
    const auto mark = [control]() { control->setProperty(kDataChanged, true); };
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        QObject::connect(edit, &QLineEdit::textChanged, control, mark);
    else if (auto* edit = qobject_cast<QTextEdit*>(control))
        QObject::connect(edit, &QTextEdit::textChanged, control, mark);
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(control))
        QObject::connect(edit, &QPlainTextEdit::textChanged, control, mark);
    else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // Both signals are needed: text typed into an editable box can change without the chosen
        // index changing.
        QObject::connect(combo, &QComboBox::currentIndexChanged, control, mark);
        QObject::connect(combo, &QComboBox::editTextChanged, control, mark);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control))
        QObject::connect(button, &QAbstractButton::toggled, control, mark);
}

void ResetDataChanged(const QList<QObject*>& controls)
{
    for (QObject* control : controls) {
        // Controls that were never tracked do not gain the property here.
        if (control)
            setIfPresent(control, kDataChanged, false);
    }
}

bool IsDataChanged(const QList<QObject*>& controls)
{
    for (QObject* control : controls) {
        // A control without the property yields an invalid value, which counts as unchanged.
        if (control && control->property(kDataChanged).toBool())
            return true;
    }
    return false;
}

void SetNumbersOnly(QObject* textBox, bool on)
{
    auto* edit = qobject_cast<QLineEdit*>(textBox);
    if (!edit)
        return;
    const auto* current = qobject_cast<const kvcmnfnc::DigitsValidator*>(edit->validator());
    if (on && !current) {
        // The new validator remembers the one it replaces, so that switching off can bring it
        // back. The check for `current` keeps a repeated switch-on from stacking a second one.
        edit->setValidator(new kvcmnfnc::DigitsValidator(edit->validator(), edit));
    } else if (!on && current) {
        // The earlier validator goes back in before the digits one is deleted, so the text box
        // never refers to a deleted object.
        edit->setValidator(current->previous());
        delete current;
    }
    edit->update();
}

void SelectText(QObject* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* edit = qobject_cast<QTextEdit*>(control))
        edit->selectAll();
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(control))
        edit->selectAll();
}

void ApplyColorScheme(LibraryContext& library, qint32 default0, qint32 default1, qint32 default2,
                      QWidget* panel)
{
    // A reference into the library, so the scheme is stored there even when no panel is given. The
    // defaults go in first and stay when there is no application, no options or a scheme type of
    // 0.
    std::array<qint32, 3>& colours = library.schemeColors;
    colours = {default0, default1, default2};
    Platform::guardLoadStep("read the colour scheme", "unreadable options leave the defaults", [&] {
        TW3Lib::Options* options =
            library.application() ? library.application()->Options() : nullptr;
        if (options && options->ColorSchemeType() != 0) {
            for (int index = 0; index < 3; ++index)
                colours[index] = options->ColorSchemeColor(index);
        }
    });
    if (!panel)
        return;
    // The three children are found by object name at any depth; a panel that lacks one gets null
    // here, which the helpers pass over.
    colourTitleBar(panel->findChild<QObject*>(QStringLiteral("neoTitle")), colours[0]);
    colourTaskPane(panel->findChild<QObject*>(QStringLiteral("expTasks")), colours[1]);
    colourTitleLink(panel->findChild<QObject*>(QStringLiteral("lnkTitle")), colours[2]);
    // Lets the new colours paint; nothing of the panel is touched after.
    (void)Platform::LifeGuard(panel).yield(QEventLoop::ExcludeUserInputEvents);
}

bool IsURL(const QString& text)
{
    // Strict parsing rejects malformed text instead of repairing it. A bare host name parses as a
    // path with an empty scheme, so it gives false.
    const QUrl url(text, QUrl::StrictMode);
    // One letter before ":" is a drive ("C:\…"), not a scheme.
    return url.isValid() && url.scheme().size() > 1 && text.contains(QLatin1Char(':'));
}

void ShowContextHelp(LibraryContext& library, const QVariant& window, qint32 contextId)
{
    Platform::guardCommand(
        "show context help", "help that cannot open leaves the window as it was", [&] {
            // The component lives only for this call and is destroyed when the lambda ends, also
            // after an error.
            std::unique_ptr<QObject> cmn(
                Platform::Component::create(QStringLiteral("kvcmnfnc.Cmn")));
            TW3Lib::Options* options =
                library.application() ? library.application()->Options() : nullptr;
            if (!cmn || !options)
                return;
            // The folder and the file name are joined as they are, with no separator added between
            // them.
            const QString file =
                options->Path(TW3Lib::twPathHelp) + library.helpFile + QStringLiteral(">Dialog");
            Platform::Component::call(cmn.get(), QStringLiteral("HTMLHelp"),
                                      {window, file, 15, static_cast<qint64>(contextId)});
        });
}

// The grid must not be null. Plain colours hold blue in the high byte: 248 * 65536 + 243 * 256 +
// 241 is 16315377. Values with the top bit set name a system colour by index, and the cast to
// qint32 makes them negative.
void ApplyLineGridLook(vbalGrid* grid, int rowHeight)
{
    constexpr qint32 alternateRow = 16315377; // red 241, green 243, blue 248
    constexpr qint32 selectedRow = 13038591;  // red 255, green 243, blue 198
    constexpr qint32 windowText = qint32(0x80000008);
    constexpr qint32 applicationWorkspace = qint32(0x8000000C);
    grid->setMultiSelect(true);
    grid->setRowMode(true);
    grid->setGridLines(true);
    grid->setVerticalGridLines(false);
    grid->setAlternateRowBackColor(alternateRow);
    grid->setHighlightBackColor(selectedRow);
    grid->setHighlightForeColor(windowText);
    grid->setSelectionOutline(true);
    grid->setSelectionOutlineColor(applicationWorkspace);
    grid->setDrawFocusRectangle(false);
    grid->setHeaderHeight(18);
    grid->setHeaderFlat(true);
    grid->setHeaderButtons(false);
    grid->setStretchLastColumnToFit(true);
    grid->setDefaultRowHeight(rowHeight);
}

void ApplyPickListLook(vbalGrid* grid)
{
    constexpr qint32 selectedRow = 0xC6F3FF; // red 255, green 243, blue 198
    constexpr qint32 windowText = qint32(0x80000008);
    constexpr qint32 applicationWorkspace = qint32(0x8000000C);
    grid->setRowMode(true);
    grid->setVerticalGridLines(false);
    grid->setDisableIcons(true);
    grid->setDrawFocusRectangle(false);
    grid->setHeaderFlat(true);
    grid->setHeaderHeight(18);
    grid->setHeaderButtons(false);
    grid->setDefaultRowHeight(17);
    grid->setStretchLastColumnToFit(true);
    grid->setHighlightBackColor(selectedRow);
    grid->setHighlightForeColor(windowText);
    grid->setSelectionOutline(true);
    grid->setSelectionOutlineColor(applicationWorkspace);
    grid->setBorderStyle(0);
    // Setting `cancel` refuses every change of width that the grid announces through this signal.
    QObject::connect(grid, &vbalGrid::ColumnWidthChanging, grid,
                     [](int, int*, bool* cancel) { *cancel = true; });
}

QString RecipeTask(qint32 recipeType)
{
    switch (recipeType) {
    case 0: // stored without a kind
    case 1:
        return QStringLiteral("TaskRecipeChange");
    case 2:
        return QStringLiteral("TaskRecipeSimpleChange");
    case 3:
        return QStringLiteral("TaskRecipeScanChange");
    default:
        return QString();
    }
}

QList<qint32> ChosenSearchIds(Parameters* answer)
{
    // Item counts from 1 and is read only once Count has proved that there is exactly one. A
    // missing answer, another name or a value that is not a Search gives an empty list.
    QList<qint32> ids;
    auto* search = answer && answer->Count() == 1 &&
                           answer->Item(1).Name() == QLatin1String("SearchResultsSubset")
                       ? qobject_cast<TW3Lib::Search*>(answer->Item(1).Value().value<QObject*>())
                       : nullptr;
    if (!search)
        return ids;
    TW3Lib::ListRows rows;
    rows.load(search->Results());
    for (int position = 0; position < rows.count(); ++position) {
        const QVariant id = rows.row(position).value(QStringLiteral("ID"));
        // Rows without an ID are left out, so the list can be shorter than the results; repeated
        // ids are kept.
        if (id.isValid())
            ids << Vb::CLng(id);
    }
    return ids;
}

} // namespace Panels::basPanels
