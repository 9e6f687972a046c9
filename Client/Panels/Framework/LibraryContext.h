#pragma once

#include <QPointer>
#include <QString>
#include <array>

namespace Resource {
class Helper;
}

namespace TW3Lib {
class Application;
}

namespace Panels {

// The values one panel library shares between its panels, its dialog windows and its Dialog
// objects: whoever writes last wins. Each panel library keeps one instance for its lifetime.
class LibraryContext
{
public:
    // `product` names the library ("pnlRecipes") in menu file names and messages, `group` its
    // settings folder under "Panels" ("Recipes").
    LibraryContext(QString product, QString group, QString version = QStringLiteral("3.0.0"));
    ~LibraryContext();
    LibraryContext(const LibraryContext&) = delete;
    LibraryContext& operator=(const LibraryContext&) = delete;

    const QString& product() const { return m_product; }
    const QString& group() const { return m_group; }
    // "major.minor.revision" without leading zeros.
    QString version() const { return m_version; }

    TW3Lib::Application* application() const;
    void setApplication(QObject* application);
    QString languageFile;
    QString resourceFile;
    int edition = 0;
    // The application's settings key as the last panel was given it.
    QString appKey;
    QString optionsKey() const { return appKey + QStringLiteral("\\Options"); }

    // The current resource Helper; nullptr while none could be made.
    Resource::Helper* helper() const;
    // Makes the Helper when there is none yet (a panel's first CreatePanel) or when the resource
    // files changed since it was made; nullptr when the resource component cannot be created.
    Resource::Helper* ensureHelper();
    // Replaces the Helper by a new one on the current resource files (every dialog launch);
    // when none can be made the old one stays and the answer is nullptr.
    Resource::Helper* renewHelper();

    bool dialogCancelled = false;
    // Title bar, task pane and title link colours; all 0 until a colour scheme is applied.
    std::array<qint32, 3> schemeColors{0, 0, 0};
    // The help file of context help; a window may switch it for its own lifetime.
    QString helpFile = QStringLiteral("PT20US.CHM");

private:
    QString m_product;
    QString m_group;
    QString m_version;
    QPointer<QObject> m_application;
    QPointer<QObject> m_helper;
};

// "3.00.0001" -> "3.0.1": each part as a plain number.
QString plainVersion(const QString& version);

} // namespace Panels
