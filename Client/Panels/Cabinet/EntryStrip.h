#pragma once

#include <QFrame>
#include <QPointer>
#include <functional>

class QLabel;
namespace kvcmctl1 {
class FlatButton;
}
namespace Panels {
class DialogFrame;
class LibraryContext;
} // namespace Panels

namespace pnlCabinet {

// The frame of the entry strips under the pantry lists: Add, Edit and Remove along its bottom
// left, and over the rest either the selected row (the display state, with the strip's title)
// or the panel's own dialog, shown in place and laid out along the strip (the entry state), so
// that what the strip takes passes the dialog's checks. The panel reads
// the answer from the bag it handed the dialog, as it does after the dialog.
class EntryStrip : public QFrame
{
    Q_OBJECT

public:
    EntryStrip(Panels::LibraryContext& library, qint32 titleId, int stripHeight, QWidget* parent);
    ~EntryStrip() override;

    bool IsEditing() const;
    // Leaves the entry state without an answer.
    void close();
    // Edit and Remove work while the display shows a row.
    void setRowShown(bool shown);
    int preferredHeight() const { return m_height; }
    kvcmctl1::FlatButton* newButton() const { return m_cmdFormNew; }
    kvcmctl1::FlatButton* editButton() const { return m_cmdFormEdit; }
    kvcmctl1::FlatButton* deleteButton() const { return m_cmdFormDelete; }

Q_SIGNALS:
    void newClicked();
    void editClicked();
    void deleteClicked();
    void answered();
    // The display's ingredient link.
    void goToClicked();
    void cancelled();
    void editingChanged();

protected:
    Panels::LibraryContext& library() const { return m_library; }
    // Holds the display state's labels; it fills the strip.
    QWidget* display() const { return m_display; }
    Panels::DialogFrame* shownForm() const { return m_form.data(); }
    // Places the display's labels in a room of this size.
    virtual void layOutDisplay(const QSize& room) = 0;
    // Shows a fresh form in place for one answer; the strip owns it until the next.
    template <class Form> void showForm(Form* form)
    {
        showFormIn(form, [form](const QSize& room) { form->layOutAlong(room); });
    }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showFormIn(Panels::DialogFrame* form, std::function<void(const QSize&)> layOutForm);
    void showEntry(bool editing);
    QRect room() const;
    void layOutRoom();

    Panels::LibraryContext& m_library;
    const qint32 m_titleId;
    const int m_height;
    kvcmctl1::FlatButton* m_cmdFormNew;
    kvcmctl1::FlatButton* m_cmdFormEdit;
    kvcmctl1::FlatButton* m_cmdFormDelete;
    QWidget* m_display;
    QLabel* m_lblFormTitle;
    QPointer<Panels::DialogFrame> m_form;
    std::function<void(const QSize&)> m_layOutForm;
};

} // namespace pnlCabinet
