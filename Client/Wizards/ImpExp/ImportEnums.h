#pragma once

namespace ImpExp {

// The file formats an import reads; the values are those callers store and pass.
enum twImportFiles {
    twImportFileSFX = 0,
    twImportFileXML = 1,
    twImportFileTextCommon = 2,
    twImportFileMasterCook4 = 10,
    twImportFileMasterCook5x = 11,
    twImportFileMealMeaster = 12,
    twImportFileMicroKitchen = 13,
    twImportFileNowYoureCooking = 14,
    twImportFileLivingCookbookFDX = 15,
    twImportFileAccuChef = 16,
    twImportFileCookN = 17,
    twImportFileMasterCook5xCuisine = 18,
    twImportFileBigOven = 19,
    twImportFileOutlookCalendar = 97,
    twImportFileOutlookContact = 98,
    twImportFileOutlookTask = 99,
};

enum twImportCriteria { twCriteriaRecipeRecalc = 1 };

enum twImportDuplicatesAction {
    twDuplicatesDontImport = 0,
    twDuplicatesCookbook = 1,
    twDuplicatesCategory = 2,
};

enum twImportIngredientsAction {
    twIngredientsCreate = 0,
    twIngredientsAddAsText = 1,
    twIngredientsDontImport = 2,
};

// What an import alias asks of the caller instead of linking its record.
enum twImportAction {
    twActionNone = 0,
    twActionAddNotes = 1,
    twActionAddHeader = 2,
    twActionAddText = 3,
    twActionAddPreparation = 4,
    twActionAddUnit = 5,
    twActionAddCuisine = 6,
    twActionAddResource = 7,
    twActionAddProperty = 8,
};

// Results of the text readers beside 0 (success) and error numbers (positive).
enum twReaderResult {
    twReaderNotConfigured = -1,
    twReaderFileMissing = -2,
    twReaderEmptyText = -3,
    twReaderCancelled = -4,
    twReaderNoPieces = -5,
    twReaderSeveralRecipes = -6,
};

// The error number with which a failure ends the reading of a file: a layout without keywords
// or extracts, a value that does not convert.
constexpr qint32 twErrExtraction = 5;

// The value an ingredient parse returns for a recipe that must not be imported.
constexpr int twRecipeRefused = -2;

// Reference rows the import relies on: the category of recipes that name none, the
// supplier of imported wines, and the targets of learned aliases.
constexpr int ImportedRecipesCategoryId = 601;
constexpr int ImportedWinesSupplierId = 661;
constexpr int LearnedCategoryId = 11;
constexpr int LearnedCuisineId = 154;
constexpr int LearnedPreparationId = 70;
constexpr int LearnedUnitId = 89;

} // namespace ImpExp
