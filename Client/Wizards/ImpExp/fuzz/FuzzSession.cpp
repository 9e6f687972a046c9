#include "FuzzSession.h"

#include "Application.h"
#include "ImportCaches.h"
#include "ImportConfig.h"
#include "ImportDatabase.h"
#include "ImportEnums.h"
#include "ImportState.h"
#include "ImportText.h"
#include "LibraryState.h"
#include "LookupMatcher.h"
#include "MessageSink.h"
#include "Namespace.h"
#include "Recipe.h"
#include "RecipeImport.h"
#include "Registry.h"
#include "twEnums.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace ImpExpFuzz {

namespace {

struct Session
{
    std::unique_ptr<QCoreApplication> core;
    std::unique_ptr<TW3Lib::Application> application;
    std::unique_ptr<ImpExp::RecipeImport> import;
    QString inputs;
    bool ready = false;
};

bool fail(const char* reason)
{
    std::fprintf(stderr, "fuzz session: %s\n", reason);
    return false;
}

// The process keeps its settings, data and scratch files in a folder of its own, as the
// test programs do, so that runs side by side never meet.
void isolate(const QTemporaryDir& home)
{
    const char* const folders[][2] = {
        {"PANTRIO_REGISTRY", "registry"}, {"XDG_CONFIG_HOME", "config"},
        {"XDG_DATA_HOME", "data"},        {"XDG_STATE_HOME", "state"},
        {"XDG_CACHE_HOME", "cache"},      {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto& [variable, folder] : folders) {
        const QString path = home.filePath(QLatin1String(folder));
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(path));
    }
    Platform::Registry::reset();
}

bool setUp(Session& session)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        session.core = std::make_unique<QCoreApplication>(argc, argv);
    // The folder goes at exit; the session itself is never taken down (see session()).
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/pantrio-fuzz-XXXXXX"));
    if (!home.isValid())
        return fail("no temporary folder");
    isolate(home);
    // Message boxes (a damaged cuisine document shows one) are answered at once, unseen.
    Platform::MessageSink::setHandler(
        [](const Platform::MessageRequest&) { return Platform::MessageAnswer::Ok; });
    const QString pristine = qEnvironmentVariable("PANTRIO_PRISTINE_DIR");
    const QString data = home.filePath(QStringLiteral("databases"));
    QDir().mkpath(data);
    for (const char* file : {"Resource.box", "Standard.abz", "Common.abz"}) {
        if (!QFile::copy(pristine + QLatin1Char('/') + QLatin1String(file),
                         data + QLatin1Char('/') + QLatin1String(file)))
            return fail("the pristine databases cannot be copied (PANTRIO_PRISTINE_DIR)");
    }
    session.application = std::make_unique<TW3Lib::Application>();
    session.application->setTitle(QStringLiteral("Pantrio"));
    session.application->setVersion(QStringLiteral("4.0"));
    const QString key = QStringLiteral("Software\\") + TW3Lib::companyName() +
                        QStringLiteral("\\Pantrio\\4.0\\Database");
    Platform::Registry::write(Platform::Registry::LocalMachine, key, QStringLiteral("STD_PATH"),
                              data + QStringLiteral("/Standard.abz"));
    Platform::Registry::write(Platform::Registry::LocalMachine, key, QStringLiteral("CMN_PATH"),
                              data + QStringLiteral("/Common.abz"));
    session.application->setEdition(4);
    // Damaged input makes the library report errors by the thousand: they go to the message
    // handler above instead of the error log and the console.
    TW3Lib::library().TraceLog = nullptr;
    TW3Lib::Namespace* logon =
        session.application->GetNamespace(data + QStringLiteral("/Resource.box"));
    if (!logon || !logon->Logon())
        return fail("the business library cannot log on");
    ImpExp::ImportConfig::setFile(qEnvironmentVariable("PANTRIO_SOURCE_DIR") +
                                  QStringLiteral("/Data/Templates/Standard/_importconfig.xml"));
    if (!ImpExp::ImportConfig::load())
        return fail("the import configuration cannot be read (PANTRIO_SOURCE_DIR)");
    session.inputs = home.filePath(QStringLiteral("inputs"));
    QDir().mkpath(session.inputs);
    session.import = std::make_unique<ImpExp::RecipeImport>();
    session.import->setApplication(session.application.get());
    session.import->setFolder(session.inputs);
    // Every recipe is filled and saved, duplicates too, and unknown ingredients are made.
    session.import->setDuplicatesAction(ImpExp::twDuplicatesCategory);
    session.import->setIngredientsAction(ImpExp::twIngredientsCreate);
    session.import->setCriteria(ImpExp::twCriteriaRecipeRecalc);
    ImpExp::ImportCaches::load();
    ImpExp::LookupMatcher::reset();
    return true;
}

// Left alive to the end of the process: the application and the library must not be taken
// down after Qt's own globals are gone.
Session& session()
{
    static Session* shared = new Session;
    return *shared;
}

} // namespace

bool ready()
{
    static const bool done = setUp(session());
    // A target that cannot read anything must not pass for one that read everything.
    if (!done)
        std::abort();
    return done;
}

QString inputFile(const QString& name, const uint8_t* data, size_t size)
{
    const QString path = session().inputs + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

QString inputText(const uint8_t* data, size_t size)
{
    return ImpExp::ImportText::decode(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
}

TW3Lib::Recipe* newRecipe()
{
    return qobject_cast<TW3Lib::Recipe*>(
        session().application->CreateItem(TW3Lib::twItemType::Recipe));
}

void keepDatabaseSmall()
{
    constexpr qint32 mostRecipes = 400;
    using namespace ImpExp::ImportDatabase;
    if (integerOf(scalar(QStringLiteral("SELECT COUNT(*) FROM recipes"), {})) < mostRecipes)
        return;
    for (const char* statement : {"DELETE FROM recipes_items", "DELETE FROM recipes_procedures",
                                  "DELETE FROM cookbooks_items", "DELETE FROM recipes"})
        execute(QString::fromLatin1(statement), {});
}

} // namespace ImpExpFuzz
