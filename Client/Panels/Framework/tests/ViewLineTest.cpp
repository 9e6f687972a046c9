// The view line over a list: what it names and where it is cut.
#include "ViewLine.h"

#include <Hyperlink.h>

#include <QFontMetrics>
#include <QHash>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// An id outside the table yields an empty string, the default of QHash::value.
QString text(qint32 id)
{
    static const QHash<qint32, QString> texts{{9148, QStringLiteral("Showing")},
                                              {8178, QStringLiteral("ascending")},
                                              {8179, QStringLiteral("descending")},
                                              {11009, QStringLiteral("View")}};
    return texts.value(id);
}

} // namespace

TEST(ViewLine, NamesTheFilterTheViewAndTheSortWithoutTheMenusMarks)
{
    // Each case gives the menu captions and the whole line expected. The "&" of "&All Ingredients"
    // is dropped, and "Asc" and "Desc" become texts 8178 and 8179. If either the filter or the
    // view is empty, the line is just text 11009, "View".
    const struct
    {
        const char* filter;
        const char* view;
        const char* sortOrder;
        const char* line;
    } cases[] = {
        {"&All Ingredients", "&Details", "Asc",
         "Showing All Ingredients, Details (Ingredient, ascending)"},
        {"Favorites", "Nutrition", "Desc", "Showing Favorites, Nutrition (Ingredient, descending)"},
        {"", "Details", "Asc", "View"},
        {"All Ingredients", "", "Asc", "View"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Panels::ViewLine::compose(text, QLatin1String(c.filter), QLatin1String(c.view),
                                            QStringLiteral("Ingredient"),
                                            QLatin1String(c.sortOrder)),
                  QLatin1String(c.line));
}

// Cut, the line keeps at most one character fewer for every 3.5 pixels its text reaches over,
// and ends with its button, its separator and "..." within the limit.
TEST(ViewLine, ALineBeyondItsLimitIsCutToEndWithinIt)
{
    QWidget panel;
    panel.resize(900, 40);
    kvcmctl1::Hyperlink link(&panel);
    link.setShowButton(true);
    link.setShowSeparator(true);
    link.move(163, 0);
    const QString line = QStringLiteral("Showing All Ingredients, Details (Ingredient, ascending)");
    link.setText(line);
    // wholeRight takes in the button and the separator, while textRight ends with the text alone;
    // the limits below are measured from both.
    const int wholeRight = link.x() + link.width();
    const int textRight = link.x() + link.fontMetrics().horizontalAdvance(line);

    Panels::ViewLine::show(link, line, wholeRight);
    EXPECT_EQ(link.Text(), line) << "a line that ends at its limit stays whole";
    // The limits run from one pixel short of the whole line to cuts deep inside the text.
    for (const int limit : {wholeRight - 1, textRight - 20, textRight - 120, 300}) {
        SCOPED_TRACE(limit);
        Panels::ViewLine::show(link, line, limit);
        const QString cut = link.Text();
        ASSERT_TRUE(cut.endsWith(QStringLiteral("..."))) << cut.toStdString();
        EXPECT_TRUE(line.startsWith(cut.chopped(3)));
        EXPECT_LE(link.x() + link.width(), limit);
        // A limit to the right of the text's own end counts as no overreach, even though the
        // button and separator pass it.
        const int over = std::max(0, textRight - limit);
        // The line has 56 characters. A limit 20 pixels inside the text gives 20 / 3.5 = 5.7,
        // rounded to 6, so at most 50 may stay; 120 pixels give 34, so at most 22.
        EXPECT_LE(cut.size() - 3, line.size() - std::lround(std::nearbyint(over / 3.5)));
    }
    Panels::ViewLine::show(link, line, link.x());
    EXPECT_EQ(link.Text(), QStringLiteral("...")) << "no room leaves the mark alone";
}
