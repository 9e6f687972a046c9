#pragma once

#include <QString>

namespace Panels {

class ListPanel;

// What a list copies of its selected row: the export wizard's kind of item and what of it goes
// along, the menu whose "<menu>_XML", "_CEF" and "_HTM" copy it in each format, and the texts
// that tell how the copy went (the failure's text is followed by the wizard's error).
struct ListClipboardExport
{
    struct Texts
    {
        qint32 noExport = 0;
        qint32 copied = 0;
        qint32 empty = 0;
        qint32 failed = 0;
    };

    qint32 itemKind = 0;
    qint32 criteria = 0;
    QString menu;
    Texts texts = {};
};

// Copying a list's row to the clipboard through the optional export wizard: the row is exported
// into a work folder of its own in the private temporary folder (never beside the program), its
// file's text goes onto the clipboard, and the folder goes with everything in it however the
// copy ends.
namespace ListClipboard {

// The formats of the wizard: XML (1), common text (2), a web page (3).
void copy(ListPanel& panel, const ListClipboardExport& what, const QString& name, qint32 id,
          int format);

} // namespace ListClipboard

} // namespace Panels
