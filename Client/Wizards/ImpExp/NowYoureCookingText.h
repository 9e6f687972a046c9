#pragma once

#include <QString>

namespace ImpExp {

// Now You're Cooking! text as other programs write it, read in one pass over its lines before
// the file's tabs become spaces (any line ends):
// - a header line that names the format ("@@@@@ Exported by … [Now You're Cooking! Export
//   Format]") becomes the standard header;
// - the categories of a recipe are separated by tabs as well as by commas: the tabs of each
//   recipe's category line (the fourth after its header) become commas.
// The rest of each recipe is left as it is.
class NowYoureCookingText
{
public:
    static QString normalised(const QString& text);
};

} // namespace ImpExp
