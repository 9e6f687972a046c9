/*
 * Prepares a process to run the business library on private copies of a built program's databases:
 * environment variables say where the program lies, and files are copied into a folder that the
 * settings and the log-on then point at. Both functions change the environment of the whole
 * process.
 */
#include "ShippedCopy.h"

#include "Application.h"
#include "LibraryState.h"
#include "Namespace.h"
#include "Registry.h"

#include <QDir>
#include <QFile>

namespace Bench {

void useBuiltProgram(const char* programFolder)
{
    // A variable that is set but empty counts as unset, and each of the two is judged by itself.
    if (qEnvironmentVariableIsEmpty("PANTRIO_PROGRAM_DIR"))
        qputenv("PANTRIO_PROGRAM_DIR", programFolder);
    if (qEnvironmentVariableIsEmpty("PANTRIO_COMPONENTS"))
        qputenv("PANTRIO_COMPONENTS", QByteArray(programFolder) + "/components.ini");
}

std::unique_ptr<TW3Lib::Application> logOnToShippedCopy(const QString& programFolder,
                                                        const QString& folder, QString& error)
{
    const QDir place(folder);
    for (const char* name : {"Resource.box", "Standard.abz", "Common.abz"}) {
        // QFile::copy does not overwrite, so a folder already holding one of these names fails
        // here; files copied before the failure stay.
        if (!QFile::copy(programFolder + QStringLiteral("/Data/") + QLatin1String(name),
                         place.filePath(QLatin1String(name)))) {
            error = QStringLiteral("cannot copy the shipped %1 from %2/Data")
                        .arg(QLatin1String(name), programFolder);
            return nullptr;
        }
    }
    // Replaces any value already there, and comes before the registry writes below so that they go
    // to this folder.
    qputenv("PANTRIO_REGISTRY", place.filePath(QStringLiteral("registry")).toLocal8Bit());
    auto application = std::make_unique<TW3Lib::Application>();
    application->setTitle(QStringLiteral("Pantrio"));
    application->setVersion(QStringLiteral("4.0"));
    // The key repeats the title and version set above, as in Pantrio\4.0.
    const QString key = QStringLiteral("Software\\") + TW3Lib::companyName() +
                        QStringLiteral("\\Pantrio\\4.0\\Database");
    Platform::Registry::write(Platform::Registry::LocalMachine, key, QStringLiteral("STD_PATH"),
                              place.filePath(QStringLiteral("Standard.abz")));
    Platform::Registry::write(Platform::Registry::LocalMachine, key, QStringLiteral("CMN_PATH"),
                              place.filePath(QStringLiteral("Common.abz")));
    application->setEdition(4);
    TW3Lib::Namespace* session =
        application->GetNamespace(place.filePath(QStringLiteral("Resource.box")));
    if (!session || !session->Logon()) {
        error = QStringLiteral("cannot log on to a copy of the shipped databases");
        return nullptr;
    }
    return application;
}

} // namespace Bench
