/*
 * Copies a recipe to the clipboard as text by way of a file. CopyToClipboard() creates the export
 * component by name, sets its properties, lets it write into a temporary folder and passes it on.
 * putExportOnClipboard() then reads the component's Error and FileName to learn how it went, and
 * loads the file. The folder therefore has to live until that second step is over.
 */
#include "RecipeDetailsSteps.h"
#include "RecipeList.h"
#include "Swallowed.h"

#include <Application.h>
#include <Component.h>
#include <Helper.h>
#include <LifeGuard.h>
#include <MessageSink.h>
#include <Paths.h>
#include <Recipe.h>
#include <Variant.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

constexpr qint32 kClipboardNoExport = 7591;
constexpr qint32 kClipboardCopied = 7593;
constexpr qint32 kClipboardEmpty = 7594;
constexpr qint32 kClipboardExportFailed = 9254;
constexpr qint32 kClipboardStarting = 4306;
constexpr qint16 kClipboardBusyIcon = 48;
constexpr int kClipboardRecipes = 1;
// Categories, ingredients, properties, picture and nutrition.
constexpr int kClipboardCriteria = 31;
// Tells the exporter to choose by ID; CriteriaFrom then holds the ID of the one recipe.
constexpr int kClipboardById = 1;

} // namespace

// The export writes the recipe into a work folder of its own in the private temporary folder
// (never beside the program); the folder goes with everything in it however the copy ends.
void RecipeList::CopyToClipboard(int format)
{
    if (!needsRecipe())
        return;
    const Platform::LifeGuard guard(this);
    {
        // The inner block ends the busy pointer, the folder and the exporter before the status
        // line is reset. They go in reverse order of creation, so the exporter is gone before its
        // folder is removed.
        const RecipeDetailsSteps::BusyPointer busy;
        Q_EMIT Stat(services().text(kClipboardStarting), kClipboardBusyIcon);
        QTemporaryDir work(Platform::Paths::privateTempFolder() + QStringLiteral("/clip-XXXXXX"));
        std::unique_ptr<QObject> exporter;
        // A work folder that could not be made leaves the exporter null too, so both failures end
        // in the same message.
        Platform::guardCommand("create the exporter", "a missing exporter is told below", [&] {
            if (work.isValid())
                exporter.reset(Platform::Component::create(QStringLiteral("kvtwwiex.Export")));
        });
        if (!exporter) {
            services().tell(kClipboardNoExport);
        } else {
            const auto set = [&exporter](const char* name, const QVariant& value) {
                Platform::Component::setProperty(exporter.get(), QString::fromLatin1(name), value);
            };
            Platform::guardCommand("export the recipe", "what the export left is told below", [&] {
                set("Application", QVariant::fromValue<QObject*>(library().application()));
                set("Language", QVariant::fromValue<QObject*>(library().helper()));
                set("FileName", m_recipe->Name());
                set("Folder", work.path());
                set("Criteria", kClipboardCriteria);
                set("CriteriaType", kClipboardById);
                set("CriteriaFrom", m_recipe->ID());
                // Called last, because the export works from the properties set above.
                Platform::Component::call(exporter.get(), QStringLiteral("Export"),
                                          {kClipboardRecipes, format});
            });
            // The export may outlast the panel. Nothing of the panel is touched after that, and
            // the locals still clean up on return.
            if (!guard.alive())
                return;
            putExportOnClipboard(*exporter, work.path());
        }
    }
    if (guard.alive())
        Q_EMIT Stat(QString(), -1);
}

void RecipeList::putExportOnClipboard(QObject& exporter, const QString& folder)
{
    // A reported error ends the copy before any file is looked for.
    const QString error =
        Vb::CStr(Platform::Component::property(&exporter, QStringLiteral("Error")));
    if (!error.isEmpty()) {
        services().tellText(services().text(kClipboardExportFailed) + QStringLiteral("\n\n") +
                                error,
                            Platform::MessageRequest::Icon::Warning);
        return;
    }
    const QString name =
        Vb::CStr(Platform::Component::property(&exporter, QStringLiteral("FileName")));
    // Only the last part of the reported name is used, so the file is looked for directly in the
    // work folder.
    QFile file(QDir(folder).filePath(QFileInfo(name).fileName()));
    QString exported;
    if (!name.isEmpty() && file.open(QIODevice::ReadOnly))
        exported = QString::fromUtf8(file.readAll());
    // A missing name, a file that cannot be opened and an empty file all arrive here as empty
    // text. The clipboard keeps its former content in these cases.
    if (exported.isEmpty()) {
        services().tell(kClipboardEmpty);
        return;
    }
    QGuiApplication::clipboard()->setText(exported);
    services().tell(kClipboardCopied);
}
