#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QGridLayout;

// One sheet that shows every control of the control libraries and the outside controls with
// sample items, each under a caption, so their look can be checked by eye. Some controls are
// also shown in the looks a still picture cannot catch by itself (under the pointer, with
// the focus, with a tip shown): the pages register staging steps that put them there.
class ControlGallery : public QWidget
{
    Q_OBJECT

public:
    struct Placed
    {
        QString caption;
        QPointer<QWidget> widget;
        // A window of its own (tips, balloons) shown over the sheet once the looks are staged.
        bool floating = false;
    };

    explicit ControlGallery(QWidget* parent = nullptr);

    // A new framed group of controls under a title.
    QWidget* addSection(const QString& title);
    // Places a control in a section with its caption above it (none when empty: the control
    // then goes by its class name); geometry is the control's own.
    template <class Control>
    Control* place(QWidget* section, const QString& caption, Control* control,
                   const QRect& geometry)
    {
        placeWidget(section, caption, control, geometry);
        return control;
    }
    void addFloating(const QString& caption, QWidget* window);
    void addStaging(std::function<void()> step) { m_staging.append(std::move(step)); }

    const QList<Placed>& placed() const { return m_placed; }
    QStringList sectionTitles() const { return m_titles; }

    // Puts the staged controls into their looks; call once the sheet is shown.
    void stageLooks();
    // The sheet as a picture, with the visible floating windows drawn where they stand.
    QImage render();
    // Where a placed control or window lies in that picture.
    QRect pictureRect(const QWidget* widget) const;

private:
    void placeWidget(QWidget* section, const QString& caption, QWidget* control,
                     const QRect& geometry);

    QGridLayout* m_layout;
    QList<Placed> m_placed;
    QStringList m_titles;
    QList<std::function<void()>> m_staging;
};
