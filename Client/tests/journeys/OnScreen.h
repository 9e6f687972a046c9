#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

// What a person sees in the program's windows: texts and where they are. A journey finds what
// it clicks by its visible text, as a person reads the screen; it never asks a panel.
namespace OnScreen {

// A text shown at a point of a widget.
struct Spot
{
    QPointer<QWidget> widget;
    QPoint point; // in the widget's coordinates
    QString text;
    bool enabled = true;
    bool actionable = false; // a button, link, menu item, tab or task a person would click

    bool isValid() const { return !widget.isNull(); }
    QPoint global() const { return widget ? widget->mapToGlobal(point) : QPoint(); }
};

// The windows a person can act in, the one in front first: an open popup menu, then a modal
// dialog, then the other visible windows.
QList<QWidget*> windows();

// Every text shown in a window: captions, labels, menu items, links, task pane items, tab
// titles, list cells, fields' contents. Hidden widgets and clipped parts are left out.
QList<Spot> spots(QWidget* window);

// The first spot with this text (the '&' of shortcuts does not count; blanks around it do
// not either) in the windows in front-to-back order, or an invalid spot. With `within`, only
// inside that widget.
Spot find(const QString& text, QWidget* within = nullptr);

// The first spot with this text on a widget of a class ("kvcmctl1::Hyperlink"), for a text that
// shows in several places.
Spot findOn(const QString& text, const char* className);

// Every spot with this text, front window first.
QList<Spot> findAll(const QString& text, QWidget* within = nullptr);

// The texts shown on the line where `text` stands (a row of a report's page), left to right;
// empty when the text is not shown.
QStringList lineOf(const QString& text);

// Every text shown, one per line with its widget's class: for failure messages.
QString describe(QWidget* window = nullptr);

// The fields a label names: the visible inputs (line edit, combo box, spin box, text edit, date
// box) to the right of the label on the same line, nearest first, then those below it.
QList<QWidget*> fieldsBeside(const Spot& label);
QWidget* fieldBeside(const Spot& label, int which = 0);

// The visible widget of type T in the windows, front first (the first one found).
template <typename T> T* first(QWidget* within = nullptr)
{
    const QList<QWidget*> roots = within ? QList<QWidget*>{within} : windows();
    for (QWidget* root : roots) {
        if (auto* self = qobject_cast<T*>(root); self && self->isVisible())
            return self;
        for (T* child : root->findChildren<T*>())
            if (child->isVisible())
                return child;
    }
    return nullptr;
}

} // namespace OnScreen
