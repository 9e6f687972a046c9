#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

class QObject;
class QPainter;
class Parameters;
class QWidget;
class vbalGrid;

namespace Panels {

class LibraryContext;

// The small routines the panels and dialog windows of a panel library share.
namespace basPanels {

// The busy pointer for as long as an operation runs, also when it ends by an error.
class BusyPointer
{
public:
    explicit BusyPointer(Qt::CursorShape shape = Qt::WaitCursor);
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// The look of the line grids of the details panels: whole rows selected (several at once), light
// alternate rows, the selection in the highlight colour with an outline, a flat header.
void ApplyLineGridLook(vbalGrid* grid, int rowHeight);
// The look of the one-column pick lists of the selection dialogs: whole rows, no icons and no
// vertical lines, the selection in the highlight colour with an outline, a flat header and no
// border; the user cannot drag the column wider or narrower.
void ApplyPickListLook(vbalGrid* grid);

// The colour scheme every panel passes as its default: title bar, task pane, title link.
constexpr qint32 DefaultSchemeTitle = 13543060;
constexpr qint32 DefaultSchemeTasks = 15655903;
constexpr qint32 DefaultSchemeLink = 9916710;

// An OLE colour (red in the low byte, or 0x80000000 + a system colour index) as RGB; -1 when
// it names no colour.
qint32 TranslateColor(qint64 colour, qint32 palette = 0);

// Empties the controls a panel shows data in, by their exact type name (TextBox, TextBoxEx,
// ComboBox, CheckBox, Image, TreeView, vbalGrid, PictureBox, ScrollBox); others stay as they
// are. Controls whose name is in `skip` are left alone. A step that fails is passed over.
void ClearPanelControls(const QList<QObject*>& controls, bool redrawGrids,
                        const QStringList& skip = {});

// The frame one pixel outside a rectangle given in pixels, or in twips with `twips`;
// halves round to even. Right and bottom are exclusive.
QRect ControlFrame(bool twips, int left, int top, int width, int height);
// Draws that frame around the control, or around the rectangle when no control is given.
void DrawControlFrame(QPainter* painter, qint64 colour, QWidget* control, bool twips, int left,
                      int top, int width, int height);

// The change mark of edit controls: the "DataChanged" property. Track sets it on every
// change of the control's value, by the user or by the program.
void TrackDataChanged(QObject* control);
void ResetDataChanged(const QList<QObject*>& controls);
bool IsDataChanged(const QList<QObject*>& controls);

// Lets a text box take digits only, or takes that limit off again.
void SetNumbersOnly(QObject* textBox, bool on);
// Selects the whole text of a text box; other controls are left alone.
void SelectText(QObject* control);

// Fills the library's scheme colours from the options (ColorSchemeType not 0) or from the
// defaults, and gives the panel's "neoTitle", "expTasks" and "lnkTitle" those colours where
// they differ.
void ApplyColorScheme(LibraryContext& library, qint32 default0, qint32 default1, qint32 default2,
                      QWidget* panel);

// True for a complete address with its scheme ("https://…", "mailto:…").
bool IsURL(const QString& text);

// Opens the help topic of a context id in the library's current help file.
void ShowContextHelp(LibraryContext& library, const QVariant& window, qint32 contextId);

// The task that opens a recipe of a kind: standard (1) "TaskRecipeChange", simple (2)
// "TaskRecipeSimpleChange", scanned (3) "TaskRecipeScanChange". A recipe stored without a kind
// (0: imported ones, for instance) opens as a standard recipe; another value opens nothing
// (an empty text).
QString RecipeTask(qint32 recipeType);

// The ids of the rows a find dialog hands back in its one answer "SearchResultsSubset", in
// their order, read from a copy so that the search's own cursor stays where it was; none for
// any other answer.
QList<qint32> ChosenSearchIds(Parameters* answer);

} // namespace basPanels
} // namespace Panels
