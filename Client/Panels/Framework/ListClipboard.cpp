/*
 * Copies one row to the clipboard by letting an optional exporter component write it to a file in
 * a temporary folder and reading that file back. copy creates the exporter, hands it its
 * properties and starts it; putExportOnClipboard then judges the outcome by the exporter's Error,
 * its FileName and the file's text.
 */
#include "ListClipboard.h"

#include "LibraryContext.h"
#include "ListPanel.h"
#include "basPanels.h"

#include <Application.h>
#include <Component.h>
#include <Helper.h>
#include <LifeGuard.h>
#include <MessageSink.h>
#include <Paths.h>
#include <Swallowed.h>
#include <Variant.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

namespace Panels::ListClipboard {

namespace {

constexpr qint32 kStarting = 4306;
constexpr qint16 kBusyIcon = 48;
constexpr int kById = 1;

// Each way out tells one message, and the clipboard keeps its old content unless some text was
// read.
void putExportOnClipboard(ListPanel& panel, const ListClipboardExport& what, QObject& exporter,
                          const QString& folder)
{
    const PanelServices services = panel.services();
    const QString error =
        Vb::CStr(Platform::Component::property(&exporter, QStringLiteral("Error")));
    if (!error.isEmpty()) {
        services.tellText(services.text(what.texts.failed) + QStringLiteral("\n\n") + error,
                          Platform::MessageRequest::Icon::Warning);
        return;
    }
    const QString name =
        Vb::CStr(Platform::Component::property(&exporter, QStringLiteral("FileName")));
    // Only the last part of the reported name counts, so "out/Soup.xml" is looked for as Soup.xml
    // in the work folder. A missing name, an unreadable file and an empty one all end as an empty
    // text.
    QFile file(QDir(folder).filePath(QFileInfo(name).fileName()));
    QString exported;
    if (!name.isEmpty() && file.open(QIODevice::ReadOnly))
        exported = QString::fromUtf8(file.readAll());
    if (exported.isEmpty()) {
        services.tell(what.texts.empty);
        return;
    }
    QGuiApplication::clipboard()->setText(exported);
    services.tell(what.texts.copied);
}

} // namespace

void copy(ListPanel& panel, const ListClipboardExport& what, const QString& name, qint32 id,
          int format)
{
    const Platform::LifeGuard guard(&panel);
    {
        const basPanels::BusyPointer busy;
        Q_EMIT panel.Stat(panel.services().text(kStarting), kBusyIcon);
        QTemporaryDir work(Platform::Paths::privateTempFolder() + QStringLiteral("/clip-XXXXXX"));
        // Declared after the folder and so destroyed before it: the exporter is gone when the
        // folder is removed. An invalid folder leaves this null and is told like a missing
        // exporter.
        std::unique_ptr<QObject> exporter;
        Platform::guardCommand("create the exporter", "a missing exporter is told below", [&] {
            if (work.isValid())
                exporter.reset(Platform::Component::create(QStringLiteral("kvtwwiex.Export")));
        });
        if (!exporter) {
            panel.services().tell(what.texts.noExport);
        } else {
            const auto set = [&exporter](const char* property, const QVariant& value) {
                Platform::Component::setProperty(exporter.get(), QString::fromLatin1(property),
                                                 value);
            };
            Platform::guardCommand("export the item", "what the export left is told below", [&] {
                set("Application", QVariant::fromValue<QObject*>(panel.library().application()));
                set("Language", QVariant::fromValue<QObject*>(panel.library().helper()));
                set("FileName", name);
                set("Folder", work.path());
                set("Criteria", what.criteria);
                set("CriteriaType", kById);
                set("CriteriaFrom", id);
                Platform::Component::call(exporter.get(), QStringLiteral("Export"),
                                          {what.itemKind, format});
            });
            // The panel may be destroyed while the export runs; from here on it is used only if it
            // still lives.
            if (!guard.alive())
                return;
            putExportOnClipboard(panel, what, *exporter, work.path());
        }
    }
    if (guard.alive())
        Q_EMIT panel.Stat(QString(), -1);
}

} // namespace Panels::ListClipboard
