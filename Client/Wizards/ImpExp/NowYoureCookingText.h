#pragma once

#include <QString>

namespace ImpExp {

// Now You're Cooking! exports of other programs name themselves in the header line
// ("@@@@@ Exported by … [Now You're Cooking! Export Format]"); they are brought under the
// standard header, the rest of each recipe left as it is.
class NowYoureCookingText
{
public:
    static QString normalised(const QString& text);
};

} // namespace ImpExp
