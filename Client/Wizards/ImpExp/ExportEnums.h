#pragma once

namespace ImpExp {

// The data kinds of an export, as a bit set; the values are those callers store and pass.
enum twDataTypes {
    twDataNone = 0,
    twDataRecipes = 1,
    twDataRecipesComments = 2,
    twDataIngredients = 4,
    twDataSuppliers = 8,
    twDataCabinet = 16,
    twDataShopping = 32,
    twDataMenus = 64,
    twDataTasks = 128,
    twDataDaybook = 256,
    twDataCategories = 512,
    twDataUnits = 1024,
    twDataMealPlans = 2048,
    twDataCookbooks = 4096,
    twDataTechniques = 8192,
    twDataCalendar = 16384,
    twDataWines = 32768,
    twDataWineLists = 65536,
    twDataCellars = 131072,
    twDataTastingNotes = 262144,
    twDataTests = 524288,
    twDataOutlets = 1048576,
};

// The target of one export.
enum twExportFiles {
    twExportFileSFX = 0,
    twExportFileXML = 1,
    twExportFileTextCommon = 2,
    twExportFileWebPage = 3,
    twExportFileOnline = 4,
    twExportFileExcel = 50,
    twExportFileWebArchive = 51,
    twExportFileTextMSDOS = 52,
    twExportFileDIF = 53,
    twExportFileCSV = 54,
    twExportFileSYLK = 55,
    twExportFileOutlookCalendar = 97,
    twExportFileOutlookContact = 98,
    twExportFileOutlookTask = 99,
    twExportFileDramtide = 150,
};

// How the items of an export are selected.
enum twExportCriteriaType {
    twTypeNone = 0,
    twTypeID = 1,
    twTypeNumberRange = 2,
    twTypeDateRange = 3,
    twTypeObject = 4,
    twTypeResultset = 5,
    twTypeGrid = 6,
    twTypeAll = 7,
    twTypeArray = 8,
    twTypeArrayCSV = 9,
};

// Option bits read by the exporters.
enum twExportCriteria {
    twCriteriaNone = 0,
    twCriteriaRecipeCategories = 1,
    twCriteriaRecipeIngredients = 2,
    twCriteriaRecipeProperties = 4,
    twCriteriaRecipePicture = 8,
    twCriteriaRecipeNutrition = 16,
    twCriteriaCalendarPast = 32,
    twCriteriaCalendarFuture = 64,
    twCriteriaCalendarShopping = 128,
    twCriteriaCalendarMealPlans = 256,
    twCriteriaCalendarRecipes = 512,
    twCriteriaCalendarOther = 1024,
    twCriteriaSupplierDistributor = 2048,
    twCriteriaSupplierManufacturer = 4096,
    twCriteriaSupplierFavorite = 8192,
};

} // namespace ImpExp
