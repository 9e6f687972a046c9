#pragma once

#include "DetailsChrome.h"

#include <QRect>
#include <QSize>
#include <initializer_list>

class QLabel;
class QLineEdit;
class QWidget;
class TypeAheadCombo;
namespace kvcmctl1 {
class FlatButton;
}

namespace Panels {

// What a record editor's form has round its pages: the chrome, the record's name with its
// caption above the pages, and Done below them. The editor's form derives from it and places
// its pages; `arrangeFrame` sizes all of this and the pages to the panel.
struct RecordForm
{
    // Where the frame's controls stand by design and how the pages follow the panel's size.
    struct Design
    {
        qint32 titleText;
        qint32 linkText;
        // The object name and text id of the name's caption.
        const char* captionName;
        qint32 captionText;
        int taskPaneHeight = 555;
        int dividerHeight = 595;
        QRect caption = QRect(163, 46, 95, 15);
        QRect name = QRect(268, 42, 460, 21);
        QRect done = QRect(650, 564, 77, 21);
        // Done keeps its design left instead of following the right edge.
        bool doneStaysLeft = false;
        // The pages never get smaller than this; they keep `rightGap` to the panel's right
        // edge and `gapAboveDone` to Done.
        QSize leastPage = QSize(300, 100);
        int rightGap = 10;
        int gapAboveDone = 10;

        // This design with pages never smaller than `least`.
        Design withLeastPage(QSize least) const
        {
            Design design = *this;
            design.leastPage = least;
            return design;
        }
    };

    // The design grid of the editors' pages: where they stand, the captions' width and the
    // fields' left edge on a page, the line buttons, the rows of a lines grid and of the fields.
    static constexpr int kPageLeft = 163;
    static constexpr int kPageTop = 72;
    static constexpr int kCaptionWidth = 100;
    static constexpr int kFieldLeft = 105;
    static constexpr int kButtonWidth = 90;
    static constexpr int kButtonHeight = 21;
    static constexpr int kLineRowHeight = 17;
    static constexpr int kFieldRow = 28;

    RecordForm(QWidget* panel, const Design& design);

    // A field's caption at the left of a page, beside a field `top` pixels down.
    static QLabel* caption(QWidget* page, const char* name, int top, qint32 textId);
    // A page at the pages' design place; only the first page shows until a section is chosen.
    static QWidget* addPage(QWidget* panel, const char* name, bool shown);
    // The category box of a general page, `top` pixels down, with its Remove button off.
    struct CategoryRow
    {
        TypeAheadCombo* box;
        kvcmctl1::FlatButton* remove;
    };
    static CategoryRow addCategoryRow(QWidget* page, int top);

    // The chrome down the panel's height, Done in its corner, the name to the right edge and
    // every page in the room between; answers the pages' size.
    QSize arrangeFrame(int width, int height, std::initializer_list<QWidget*> pages) const;

    DetailsChrome chrome;
    QLabel* nameCaption;
    QLineEdit* txtName;
    kvcmctl1::FlatButton* cmdOK;

private:
    bool m_doneStaysLeft;
    QSize m_leastPage;
    int m_rightGap;
    int m_gapAboveDone;
};

} // namespace Panels
