/*
 * Fixes the numbers by which the library and its callers name item types, record results, print
 * targets, folders, sounds, databases and object classes. These are plain enums, so their names
 * land directly in TW3Lib: an enumerator such as None or Recipe must be unique among them, and it
 * hides a class of the same name declared in that namespace.
 */
#pragma once

// The enumerations shared by the classes of the business library and its callers.
namespace TW3Lib {

// The numbering has gaps, for example at 2 and from 14 to 19, so the values cannot serve as a
// dense index.
enum twItemType {
    None = 0,
    BarMenu = 1,
    Recipe = 3,
    ShoppingList = 4,
    Supplier = 5,
    Category = 6,
    Glass = 7,
    Ingredient = 8,
    Conversion = 9,
    Query = 10,
    Nutrient = 11,
    Coupon = 12,
    Outlet = 13,
    User = 20,
    Group = 21,
    Task = 22,
    Daybook = 23,
    Cuisine = 24,
    Preparation = 25,
    Course = 26,
    MealType = 27,
    MealPlan = 28,
    Aisle = 29,
    Cookbook = 30,
    Varietal = 31,
    Region = 32,
    Wine = 33,
    Location = 34,
    EquipmentResource = 35,
    WineList = 36,
    Appellation = 37,
    Technique = 38,
    Classification = 39,
    Test = 40,
    Shift = 41,
    CookingPlan = 42,
    NewsServer = 50,
    NewsGroup = 51,
    NewsArticle = 52,
    Report = 60,
    Calendar = 61,
    MonitoringType = 70,
    Exercise = 71,
    DietPlan = 72,
    profile = 73,
    Activity = 74,
    Goal = 75,
    EventFunction = 76,
    Cellar = 77,
    Attendee = 78,
    DistributionList = 100,
};

// Success is 0 and every failure is negative, so a test for below zero catches them all.
enum twRecordStatus {
    twRecordSuccess = 0,
    twRecordNotInserted = -100001,
    twRecordNotUpdated = -100002,
    twRecordNotDeleted = -100003,
    twRecordNotLoaded = -100004,
    twRecordNotRenamed = -100005,
    twRecordInUse = -100097,
    twRecordSystem = -100098,
    twRecordUnknown = -100099,
};

// Each value is a single bit, so targets can be combined in one integer: printer and screen give 1
// | 4 = 5.
enum twPrintToEnum {
    twPrintToPrinter = 1,
    twPrintToFile = 2,
    twPrintToScreen = 4,
    twPrintToMailRecipient = 8,
    twPrintToMailRecipientText = 16,
    twPrintToFax = 32,
    twPrintToDesktop = 64,
    twPrintToFaxInternet = 128,
};

// Runs from 0 to 10 and then jumps, so a table indexed by these values would be mostly holes.
enum twPaths {
    twPathClient = 0,
    twPathGlasses = 1,
    twPathShapes = 2,
    twPathData = 3,
    twPathSounds = 4,
    twPathUI = 5,
    twPathAVIHelp = 6,
    twPathTemplates = 7,
    twPathHelp = 8,
    twPathMenus = 9,
    twPathRecipes = 10,
    twPathVarietals = 98,
    twPathCorkvale = 99,
    twPathImport = 900,
    twPathExport = 901,
    twPathDemo = 902,
    twPathUserPictures = 999,
};

// Here 0 is a real sound, so it cannot double as a mark for no sound.
enum twSoundsEnum {
    twSoundBeep = 0,
    twSoundCapture = 1,
    twSoundOpenMenu = 2,
    twSoundMoveBack = 3,
    twSoundMoveNext = 4,
    twSoundDone = 5,
    twSoundClickMenu = 6,
    twSoundClickBar = 7,
    twSoundClickTask = 8,
    twSoundHelpOff = 9,
    twSoundHelpOn = 10,
    twSoundAdvisor = 11,
};

enum twDatabaseType {
    twDatabaseStandard = 1,
    twDatabaseCommon = 2,
    twDatabaseGlossary = 3,
    twDatabaseResource = 4,
    twDatabaseEmpty = 5,
};

// The class identities records report through their Class property; more are added by the
// classes that report them.
enum twObjectClass {
    // Identities added elsewhere have to avoid 1, 27 and 28 to stay distinct.
    twApplication = 1,
    twScheduler = 27,
    twNameSpace = 28,
};

} // namespace TW3Lib
