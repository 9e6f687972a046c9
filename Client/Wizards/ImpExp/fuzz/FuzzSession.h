#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

namespace TW3Lib {
class Recipe;
}

// What the import engine's fuzz targets share: one session of the business library on a
// private copy of the shipped databases, the shipped import configuration and an import whose
// settings the readers use. Everything lives in a private temporary folder of the process.
namespace ImpExpFuzz {

// Sets the session up on the first call; a session that cannot be set up ends the process.
bool ready();
// The input written to a file of the private folder (always the same name per target, so
// the folder does not fill up); its path.
QString inputFile(const QString& name, const uint8_t* data, size_t size);
// The input's bytes decoded as the text readers decode files.
QString inputText(const uint8_t* data, size_t size);
// A new recipe for the readers to fill; the caller owns it.
TW3Lib::Recipe* newRecipe();
// Drops what the earlier inputs saved once the database holds more than a few hundred
// recipes, so that a long run does not slow down as the database grows.
void keepDatabaseSmall();

} // namespace ImpExpFuzz
