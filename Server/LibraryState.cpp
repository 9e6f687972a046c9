/*
 * Supplies the library-wide state and the settings that go with it. The state is one shared object
 * reached through library(), while names, version and credentials are worked out anew at each
 * call.
 */
#include "LibraryState.h"

#include "Paths.h"
#include "Registry.h"

namespace TW3Lib {

namespace {

// A credential from the machine settings of the database layer, or its shipped default.
QString credential(const QString& name, const QString& shippedDefault)
{
    QString value;
    const QString key =
        QStringLiteral("Software\\") + companyName() + QStringLiteral("\\Credentials");
    // An empty stored value counts as not set and falls through to the default.
    if (Platform::Registry::read(Platform::Registry::LocalMachine, key, name, value) &&
        !value.isEmpty())
        return value;
    return shippedDefault;
}

} // namespace

LibraryState& library()
{
    // Built on the first call, so other static objects can use it whatever their order of
    // construction.
    static LibraryState state;
    return state;
}

QString libraryFolder()
{
    // The address of a static in this library is what the path lookup gets to locate the library's
    // own file.
    static const int anchor = 0;
    return Platform::Paths::libraryFolder(&anchor);
}

QString companyName()
{
    return QStringLiteral(PANTRIO_COMPANY_NAME);
}

QString libraryVersion()
{
    return QStringLiteral(PANTRIO_LIBRARY_VERSION);
}

QString sharedUserName()
{
    return credential(QStringLiteral("UserName"), QStringLiteral("Velk"));
}

QString sharedUserPassword()
{
    return credential(QStringLiteral("UserPassword"), QStringLiteral("tulpe"));
}

QString sharedDatabasePassword()
{
    return credential(QStringLiteral("DatabasePassword"), QStringLiteral("brisquet"));
}

} // namespace TW3Lib
