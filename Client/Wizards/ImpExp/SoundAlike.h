#pragma once

#include <QString>

namespace ImpExp {

// The ingredient of the import's ingredient snapshot that sounds or reads most like a text:
// a contained phrase or an equal Soundex code first, then points for every word of three or
// more letters found in a name. Learn mode ties an unmatched text to it.
class SoundAlike
{
public:
    // The id of the most alike ingredient, 0 when nothing is alike.
    static qint32 findIngredient(const QString& text);
};

} // namespace ImpExp
