#pragma once

class QObject;

// Keys typed into an open popup (the dropped list of a combo box, a completer's list, a menu)
// belong to the popup: Escape closes it and Enter chooses its entry. A window that watches the
// keys of all its controls leaves these alone, so Escape on an open list never closes the
// dialog under it.
namespace PopupKeys {

// True when `watched` is a widget of a popup window.
bool isForPopup(const QObject* watched);

} // namespace PopupKeys
