#pragma once

#include <QString>

namespace ImpExp {

// Removes the words that never belong to an ingredient's name: the configured skip texts
// wherever they occur, and the stored skip words as whole words.
class SkipWords
{
public:
    // The name without its skip words, cleaned and trimmed; empty when it was all skip words.
    static QString remove(const QString& text);
};

} // namespace ImpExp
