#pragma once

#include <QFrame>
#include <QPointer>

class QLabel;
class Parameters;
namespace Panels {
class LibraryContext;
}
namespace TW3Lib {
class CabinetItem;
}

namespace pnlCabinet {

class frmAddIngredient;

// The pantry list's inline stock entry: in its display state it shows the selected item (its
// ingredient as a link, the location and the dates); in its entry state it holds the stock
// dialog's own controls, so that what the strip takes passes the very checks the dialog makes.
// The answer comes in the bag the panel handed over, as the dialog's does.
class CabinetEntryStrip : public QFrame
{
    Q_OBJECT

public:
    CabinetEntryStrip(Panels::LibraryContext& library, QWidget* parent);
    ~CabinetEntryStrip() override;

    // Opens the entry state for a new item or the selected one, from the panel's bag.
    void open(Parameters* bag, int recordMode);
    // Leaves the entry state without an answer.
    void close();
    bool IsEditing() const;
    // The display state shows this item; nullptr clears it.
    void showItem(TW3Lib::CabinetItem* item);
    frmAddIngredient* form() const { return m_form.data(); }
    int preferredHeight() const;

Q_SIGNALS:
    void answered();
    void cancelled();
    void goToClicked();
    void editingChanged();

private:
    void showEntry(bool editing);

    Panels::LibraryContext& m_library;
    QLabel* m_lblFormTitle;
    QLabel* m_lnkIngredient;
    QLabel* m_lblLocation;
    QLabel* m_lblPurDate;
    QLabel* m_lblExpDate;
    QPointer<frmAddIngredient> m_form;
};

} // namespace pnlCabinet
