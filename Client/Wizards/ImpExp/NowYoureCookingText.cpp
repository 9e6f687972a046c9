#include "NowYoureCookingText.h"

#include <QRegularExpression>

namespace ImpExp {

QString NowYoureCookingText::normalised(const QString& text)
{
    static const QRegularExpression header(
        QStringLiteral("^@@@@@ [^\\r\\n]*Now You're Cooking! Export Format[^\\r\\n]*"),
        QRegularExpression::MultilineOption);
    QString out = text;
    out.replace(header, QStringLiteral("@@@@@ Now You're Cooking! Export Format"));
    return out;
}

QString NowYoureCookingText::separatedCategories(const QString& text)
{
    if (!text.contains(u'\t'))
        return text;
    constexpr int CategoryLine = 4;
    QString out = text;
    const qsizetype size = out.size();
    int linesToCategories = 0;
    for (qsizetype start = 0; start < size;) {
        qsizetype end = start;
        while (end < size && out[end] != u'\r' && out[end] != u'\n')
            ++end;
        const QStringView line = QStringView(out).sliced(start, end - start);
        if (line.startsWith(u"@@@@@") && line.contains(u"Now You're Cooking! Export Format")) {
            linesToCategories = CategoryLine;
        } else if (linesToCategories > 0 && --linesToCategories == 0) {
            // A comma in place of each tab: the names keep their places.
            for (qsizetype at = start; at < end; ++at) {
                if (out[at] == u'\t')
                    out[at] = u',';
            }
        }
        start = end + (end + 1 < size && out[end] == u'\r' && out[end + 1] == u'\n' ? 2 : 1);
    }
    return out;
}

} // namespace ImpExp
