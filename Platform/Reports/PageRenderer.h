#pragma once

#include <QImage>

class QFont;
class QPainter;

namespace Reports {

class ReportPage;
struct PageItem;

// Draws rendered pages. Pages are in twips; the painter is scaled so that one unit is one
// twip, and fonts are sized in twips too, so every device shows the same layout.
class PageRenderer
{
public:
    static constexpr int kTwipsPerInch = 1440;

    // Draws the page with the painter's origin at the page's top left corner, scaled for a
    // device of the given resolution.
    static void paint(QPainter& painter, const ReportPage& page, double dotsPerInch);
    // The page as a picture on white at the given resolution.
    static QImage toImage(const ReportPage& page, int dotsPerInch,
                          QImage::Format format = QImage::Format_RGB32);
    // The font of a text item, sized in twips.
    static QFont fontOf(const PageItem& item);

private:
    static void paintItem(QPainter& painter, const PageItem& item);
    static void paintText(QPainter& painter, const PageItem& item);
    static void paintShape(QPainter& painter, const PageItem& item);
    static void paintPicture(QPainter& painter, const PageItem& item);
};

} // namespace Reports
