#pragma once

#include "DayBox.h"
#include "DayItems.h"
#include "kvcalctlHelpers.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <memory>

class DayGroups;
class DayItem;
class QPainter;
class QWidget;
class pcMetrics;

// One column of the day view: a subject such as a recipe, with its own entries, a title over
// the column, and 48 half-hour slot boxes into which it files its entries by time, so that the
// view can set overlapping entries side by side.
class DayGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DayItems* Items READ Items)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(QString Key READ Key)
    Q_PROPERTY(qint32 Align READ Align WRITE setAlign)
    Q_PROPERTY(bool ShowBorder READ ShowBorder WRITE setShowBorder)
    Q_PROPERTY(qint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(qint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(qint32 HoverColor READ HoverColor WRITE setHoverColor)
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)

public:
    explicit DayGroup(QObject* parent = nullptr);
    ~DayGroup() override;

    // Made on first read; its entries are filed into the slot boxes as they come and go.
    DayItems* Items();
    QString Caption() const { return m_caption; }
    // A caption that is not blank is stored with each "&" doubled, so that it shows as typed.
    void setCaption(const QString& caption);
    QString Notes() const { return m_notes; }
    void setNotes(const QString& notes) { m_notes = notes; }
    QString Key() const { return m_key; }
    qint32 Align() const { return m_align; }
    void setAlign(qint32 align) { m_align = align; }
    bool ShowBorder() const { return m_showBorder; }
    void setShowBorder(bool show) { m_showBorder = show; }
    qint32 ForeColor() const { return m_foreColor; }
    void setForeColor(qint32 colour) { m_foreColor = colour; }
    // -1: no fill.
    qint32 BackColor() const { return m_backColor; }
    void setBackColor(qint32 colour) { m_backColor = colour; }
    qint32 HoverColor() const { return m_hoverColor; }
    void setHoverColor(qint32 colour) { m_hoverColor = colour; }
    // The system's icon-title font until one is set; the first read keeps it, so the same
    // object comes back from then on.
    FontRef Font();
    void setFont(FontRef font) { m_font = std::move(font); }
    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }
    QString ToolTipText() const { return m_toolTipText; }
    void setToolTipText(const QString& text) { m_toolTipText = text; }
    bool Visible() const { return m_visible; }
    // A change is reported through the collection (GroupVisible) after it is stored.
    void setVisible(bool visible);

    // Library-internal.
    void setOwner(DayGroups* owner) { m_owner = owner; }
    void setKey(const QString& key) { m_key = key; }
    void setMetrics(std::shared_ptr<pcMetrics> metrics) { m_metrics = std::move(metrics); }
    // The view whose device the default font is made for.
    void sethDC(QWidget* view) { m_view = view; }
    DayBox& Box(int index) { return m_boxes.at(size_t(index)); }
    static constexpr int LastBoxIndex() { return 47; }
    bool Selected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    // Draws the title into the rectangle; the outline of a filled title uses the painter's pen.
    void DrawTitle(QPainter& painter, const WinRect& rect, const QColor& frame);
    // Gives every slot of a run of occupied slots the largest entry count of the run.
    void CalculateTimeBlocks(bool reset);

private:
    void fileEntry(DayItem* item);
    void unfileEntry(DayItem* item);
    void fileEntryLogged(DayItem* item);
    void unfileEntryLogged(DayItem* item);

    QPointer<DayGroups> m_owner;
    std::array<DayBox, 48> m_boxes;
    QString m_caption;
    QString m_notes;
    QString m_key;
    qint32 m_align = 262181; // AlignMiddleCenter
    bool m_showBorder = true;
    qint32 m_foreColor = qint32(0x80000012);
    qint32 m_backColor = -1;
    qint32 m_hoverColor = -1;
    FontRef m_font;
    QString m_tag;
    QString m_toolTipText;
    bool m_selected = false;
    bool m_visible = true;
    std::shared_ptr<pcMetrics> m_metrics;
    QPointer<QWidget> m_view;
    DayItems* m_items = nullptr;
};
