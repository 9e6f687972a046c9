/*
 * Copies a text line by line with its line breaks as found, changing only header lines that begin
 * with "@@@@@ ", which become the standard header, and the tabs in the fourth line after a header.
 */
#include "NowYoureCookingText.h"

#include <algorithm>

namespace ImpExp {

namespace {

const QString kStandardHeader = QStringLiteral("@@@@@ Now You're Cooking! Export Format");

} // namespace

QString NowYoureCookingText::normalised(const QString& text)
{
    constexpr int CategoryLine = 4;
    QString out;
    out.reserve(text.size());
    const qsizetype size = text.size();
    int linesToCategories = 0;
    for (qsizetype start = 0; start < size;) {
        qsizetype end = start;
        while (end < size && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        const QStringView line = QStringView(text).sliced(start, end - start);
        if (line.startsWith(u"@@@@@") && line.contains(u"Now You're Cooking! Export Format")) {
            // Counts down on each following line, blank ones included, and reaches 0 on the
            // fourth; another header starts it again.
            linesToCategories = CategoryLine;
            out += line.startsWith(u"@@@@@ ") ? QStringView(kStandardHeader) : line;
        } else if (linesToCategories > 0 && --linesToCategories == 0) {
            // A comma in place of each tab: the names keep their places.
            out += line.toString().replace(u'\t', u',');
        } else {
            out += line;
        }
        // "\r\n" is one break of two characters. After a last line without a break `next` passes
        // the end, so `min` below cuts the slice to nothing.
        const qsizetype next =
            end + (end + 1 < size && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
        out += QStringView(text).sliced(end, std::min(next, size) - end);
        start = next;
    }
    return out;
}

} // namespace ImpExp
