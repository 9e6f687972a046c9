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
    // The categories of a recipe are separated by tabs as well as by commas. A file's tabs
    // become spaces when it is decoded, so this runs first, on the text with any line ends:
    // the tabs of each recipe's category line (the fourth after its header) become commas.
    static QString separatedCategories(const QString& text);
};

} // namespace ImpExp
