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

} // namespace ImpExp
