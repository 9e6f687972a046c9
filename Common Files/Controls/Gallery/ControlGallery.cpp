/*
 * Collects the sample controls, records them, and turns the sheet into one picture. The
 * constructor makes the layout and runs the pages, which open a section and then place controls,
 * add floating windows or register staging steps. The caller then shows the sheet, runs stageLooks
 * and calls render, in that order, because floating windows are drawn only while visible.
 */
#include "ControlGallery.h"

#include "GalleryPages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int SectionColumns = 2;
constexpr int CaptionHeight = 16;
constexpr int SectionMargin = 10;

} // namespace

ControlGallery::ControlGallery(QWidget* parent) : QWidget(parent), m_layout(new QGridLayout(this))
{
    setObjectName(QStringLiteral("ControlGallery"));
    setAutoFillBackground(true);
    m_layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Keeps the sheet at the size its layout asks for, so it grows with the sections.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    // The tips come first: they stand in windows of their own, which must stay on the screen.
#ifdef GALLERY_WITH_KVXPBLNS
    GalleryPages::addTips(*this);
#endif
    GalleryPages::addOutsideControls(*this);
#ifdef GALLERY_WITH_KVCMCTL1
    GalleryPages::addCommonControls(*this);
#endif
#ifdef GALLERY_WITH_KVCALCTL
    GalleryPages::addCalendarControls(*this);
#endif
#ifdef GALLERY_WITH_KVSPLITT
    GalleryPages::addSplitter(*this);
#endif
#ifdef GALLERY_WITH_KVSCLPBX
    GalleryPages::addScrollBox(*this);
#endif
#ifdef GALLERY_WITH_KVPNLSEL
    GalleryPages::addPaneSelector(*this);
#endif
}

QWidget* ControlGallery::addSection(const QString& title)
{
    auto* section = new QGroupBox(title, this);
    section->setObjectName(title);
    // Taken before the title is appended: the third section has index 2 and goes to row 1, column
    // 0.
    const int index = m_titles.size();
    m_layout->addWidget(section, index / SectionColumns, index % SectionColumns,
                        Qt::AlignTop | Qt::AlignLeft);
    m_titles.append(title);
    return section;
}

void ControlGallery::placeWidget(QWidget* section, const QString& caption, QWidget* control,
                                 const QRect& geometry)
{
    if (!caption.isEmpty()) {
        auto* label = new QLabel(caption, section);
        label->setGeometry(geometry.left(), geometry.top() - CaptionHeight, geometry.width() + 60,
                           CaptionHeight);
    }
    // Qt hides a widget when its parent changes, hence the show() below.
    if (control->parentWidget() != section)
        control->setParent(section);
    control->setGeometry(geometry);
    control->show();
    // QRect(10, 40, 220, 160) ends at 229 and 199, so the section needs at least 239 by 209.
    // expandedTo keeps a larger earlier minimum.
    const QSize needed(geometry.right() + SectionMargin, geometry.bottom() + SectionMargin);
    section->setMinimumSize(section->minimumSize().expandedTo(needed));
    const QString name =
        caption.isEmpty() ? QString::fromLatin1(control->metaObject()->className()) : caption;
    m_placed.append({name, control, false});
}

void ControlGallery::addFloating(const QString& caption, QWidget* window)
{
    // A window added twice keeps its first caption and is drawn once.
    for (const Placed& item : std::as_const(m_placed)) {
        if (item.widget == window)
            return;
    }
    m_placed.append({caption, window, true});
}

void ControlGallery::stageLooks()
{
    for (const auto& step : m_staging)
        step();
}

QRect ControlGallery::pictureRect(const QWidget* widget) const
{
    if (!widget)
        return {};
    // A window's position is in screen coordinates: with the sheet at (100, 50), a tip at (130,
    // 90) gives (30, 40).
    if (widget->isWindow())
        return QRect(widget->pos() - mapToGlobal(QPoint(0, 0)), widget->size());
    return QRect(widget->mapTo(this, QPoint(0, 0)), widget->size());
}

QImage ControlGallery::render()
{
    QImage picture = grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&picture);
    for (const Placed& item : std::as_const(m_placed)) {
        // The widget pointer turns null if the window has been deleted.
        if (item.floating && item.widget && item.widget->isVisible())
            painter.drawPixmap(pictureRect(item.widget).topLeft(), item.widget->grab());
    }
    return picture;
}
