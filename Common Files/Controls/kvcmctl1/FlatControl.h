#pragma once

#include "basAPI.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <memory>

class QComboBox;
class QPainter;
class QTimer;
class QWidget;
class Tooltip;

namespace kvcmctl1 {

class FlatControlOverlay;

// Connects an instance of this class to a combo box or other control to make it draw in an
// Office flat-style: a flat one-pixel frame (and for a combo a flat drop-down button) painted
// over the control whenever it paints, gets or loses the focus or is hovered; DropDown and
// DropUp when a combo's list opens and closes; and a balloon under a combo whose list is empty.
//
// The frame is painted by a see-through overlay raised over the combo, or laid around a text
// box on its container; an event filter on the control keeps it current.
class FlatControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int FlatStyle READ FlatStyle WRITE setFlatStyle)
    Q_PROPERTY(bool DroppedDown READ DroppedDown)

public:
    enum FlatControlStyle { FlatStyleOffice9 = 0, FlatStyleOffice10 = 1, FlatStyleOffice11 = 2 };
    Q_ENUM(FlatControlStyle)

    // The error Attach raises for an object that is no control.
    static constexpr qint32 kWrongObjectError = qint32(0x80040419u);

    explicit FlatControl(QObject* parent = nullptr);
    ~FlatControl() override;

    // Gets/sets the style used to render the combo box. It takes effect at the next painting.
    int FlatStyle() const { return m_style; }
    void setFlatStyle(int style);

    // Decorates the control: "ComboBox" (and "OwnerDrawComboList"), "ImageCombo" (its inner
    // combo), "TextBox" (moved 2 pixels right and down and made 4 smaller, every time), or
    // any other widget (a combo when it is one, else moved and shrunk like a text box).
    // Raises KvError kWrongObjectError for an object that is no widget.
    Q_INVOKABLE void Attach(QObject* control, bool createToolTip = false, bool showOnEmpty = false,
                            const QString& title = QString(), const QString& text = QString());
    Q_INVOKABLE void ShowToolTip();
    // If attached to a combo box, gets whether the combo portion is dropped down or not.
    bool DroppedDown() const;

    // What is decorated, for callers and tests.
    QWidget* decoratedWidget() const { return m_window; }
    bool isHovering() const { return m_hovering; }
    Tooltip* tooltip() const { return m_tooltip.get(); }

Q_SIGNALS:
    void DropDown();
    void DropUp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void detach();
    void attachWindow(QWidget* window);
    void createToolTip(const QString& title, const QString& text);
    bool hasFocus() const;
    void paintState(bool highlighted, bool droppedDown);
    void paintFrame(QPainter& painter) const;
    void paintTextFrame(QPainter& painter) const;
    void paintComboFrame(QPainter& painter) const;
    void placeOverlay();
    void startHover();
    void checkHover();
    void stopHoverTracking();
    bool isDropRequest(QObject* watched, QEvent* event) const;
    void dropEmptyList();
    void closeEmptyList();
    void onDropDown();
    void onCloseUp();

    int m_style = FlatStyleOffice10;
    QPointer<QWidget> m_window;    // the decorated control
    QPointer<QWidget> m_edit;      // a combo's edit field
    QPointer<QWidget> m_container; // where the tool tip is registered
    QPointer<QWidget> m_popup;     // a combo's list window
    QPointer<FlatControlOverlay> m_overlay;
    bool m_attached = false;
    bool m_hovering = false;
    bool m_isCombo = false;
    bool m_isTextBox = false;
    bool m_hasToolTip = false;
    bool m_showOnEmpty = false;
    bool m_emptyDropped = false; // an empty combo asked to open its list
    int m_mode = 1;
    OleColor m_colour1 = COLOR_WINDOW;
    OleColor m_colour2 = COLOR_WINDOW;
    QTimer* m_hoverTimer;
    std::unique_ptr<Tooltip> m_tooltip;
};

} // namespace kvcmctl1
