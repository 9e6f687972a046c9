/*
 * Holds what the panels of one library share: its product, group and version, the application and
 * the resource Helper. The application is only referred to, while the Helper is owned and replaced
 * when the resource file names change.
 */
#include "LibraryContext.h"

#include "Application.h"
#include "Component.h"
#include "Helper.h"

#include <QStringList>

namespace Panels {

LibraryContext::LibraryContext(QString product, QString group, QString version)
    : m_product(std::move(product)), m_group(std::move(group)), m_version(plainVersion(version))
{
}

LibraryContext::~LibraryContext()
{
    delete m_helper.data();
}

TW3Lib::Application* LibraryContext::application() const
{
    // Null when no application is set or the object is of another type.
    return qobject_cast<TW3Lib::Application*>(m_application.data());
}

void LibraryContext::setApplication(QObject* application)
{
    m_application = application;
}

Resource::Helper* LibraryContext::helper() const
{
    return qobject_cast<Resource::Helper*>(m_helper.data());
}

Resource::Helper* LibraryContext::ensureHelper()
{
    // A library told to read other resource files (another language, another program folder)
    // reads them from then on.
    Resource::Helper* current = helper();
    // Both file names must still match; a change in either one makes a new Helper.
    if (current && current->DLLName() == languageFile && current->PicDLLName() == resourceFile)
        return current;
    return renewHelper();
}

Resource::Helper* LibraryContext::renewHelper()
{
    auto* created = qobject_cast<Resource::Helper*>(
        Platform::Component::create(QStringLiteral("Resource.Helper")));
    if (!created)
        return nullptr; // the previous Helper, if any, keeps serving the panels
    created->setDLLName(languageFile);
    created->setPicDLLName(resourceFile);
    // The old Helper goes only once its successor is ready. Pointers taken from helper() earlier
    // are invalid from here on.
    delete m_helper.data();
    m_helper = created;
    return created;
}

QString plainVersion(const QString& version)
{
    QStringList parts = version.split(QLatin1Char('.'));
    // Numeric parts lose leading zeros and blanks, others stay as they are: "5.01.007b" becomes
    // "5.1.007b".
    for (QString& part : parts) {
        bool ok = false;
        const qlonglong number = part.trimmed().toLongLong(&ok);
        if (ok)
            part = QString::number(number);
    }
    return parts.join(QLatin1Char('.'));
}

} // namespace Panels
