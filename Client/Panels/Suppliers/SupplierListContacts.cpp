// The supplier list's exchange with the address book: the listed suppliers written to a contact
// file, and the suppliers of a contact file read, shown and stored.
#include "SupplierList.h"

#include "frmImportSuppliers.h"

#include <Application.h>
#include <Component.h>
#include <Dialogs.h>
#include <Helper.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Options.h>
#include <Results.h>
#include <basPanels.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QFileInfo>
#include <memory>

namespace {

constexpr qint32 kExportQuestion = 11064;
constexpr qint32 kImportQuestion = 11065;
constexpr qint32 kExportedText = 11066;
constexpr qint32 kImportedText = 11067;
constexpr qint32 kExportFailedText = 9254;
constexpr qint32 kExportTitle = 11114;
constexpr qint32 kImportTitle = 11113;
constexpr qint32 kContactFilesText = 11111;
constexpr qint32 kDefaultFileText = 11112;
constexpr qint32 kSuppliersData = 8;
constexpr qint32 kContactFile = 98;
constexpr qint32 kByResults = 5;
// Distributors, manufacturers and favourites.
constexpr qint32 kSupplierKinds = 0x3800;

// Description and pattern are each ended by a null character, the pair form that Windows file
// dialogs use. QString carries its own length, so the nulls inside the text do not cut it short.
QString contactFilter(const Panels::PanelServices& services)
{
    const QChar nul(0);
    return services.text(kContactFilesText) + QStringLiteral(" (*.vcf)") + nul +
           QStringLiteral("*.vcf") + nul;
}

} // namespace

namespace pnlSuppliers {

// Gives an empty title when the library has no application, so the callers need no check of their
// own.
QString SupplierList::applicationTitle() const
{
    TW3Lib::Application* application = library().application();
    return application ? application->title() : QString();
}

// The contact file is asked for; no file chosen writes nothing.
QString SupplierList::chooseContactFile(bool saving) const
{
    // Without an application the dialog still opens, but no starting folder is set.
    TW3Lib::Application* application = library().application();
    kvcmnfnc::Dialogs dialogs;
    dialogs.setTitle(services().text(saving ? kExportTitle : kImportTitle));
    if (application)
        dialogs.setInitialDir(
            application->Options()->Path(saving ? TW3Lib::twPathExport : TW3Lib::twPathImport));
    dialogs.setFilter(contactFilter(services()));
    // Only saving suggests a file name; opening leaves the name to the user.
    if (saving)
        dialogs.setFileName(services().text(kDefaultFileText) + QStringLiteral(".vcf"));
    // The variant has to hold a plain QObject pointer, while this method is const, hence the cast.
    const QVariant owner = QVariant::fromValue<QObject*>(const_cast<SupplierList*>(this));
    return saving ? dialogs.ShowSave(owner) : dialogs.ShowOpen(owner);
}

void SupplierList::ExportToContacts()
{
    // The question and the file dialog both wait for the user, and the panel may be deleted
    // meanwhile. The guard is therefore asked after each of them, before the next member is used.
    const Platform::LifeGuard guard(this);
    if (services().ask(kExportQuestion, Panels::PanelServices::Buttons::OkCancel,
                       Panels::PanelServices::Icon::Information,
                       applicationTitle()) != Platform::MessageAnswer::Ok ||
        !guard.alive())
        return;
    const QString path = chooseContactFile(true);
    if (!guard.alive() || path.isEmpty())
        return;
    // The exporter is created by name and known only as a QObject, so its properties and its
    // method are reached by name too. If none can be created, the export ends without a message.
    std::unique_ptr<QObject> exporter(
        Platform::Component::create(QStringLiteral("kvtwwiex.Export")));
    if (!exporter)
        return;
    QString error;
    // The inner block limits the busy pointer to the export itself, so it is gone before the
    // closing message appears.
    bool done = false;
    {
        const Panels::basPanels::BusyPointer busy;
        const auto set = [&exporter](const char* name, const QVariant& value) {
            Platform::Component::setProperty(exporter.get(), QString::fromLatin1(name), value);
        };
        set("Application", QVariant::fromValue<QObject*>(library().application()));
        set("Language", QVariant::fromValue<QObject*>(library().helper()));
        // Every listed supplier, rows a quick find hides included.
        set("CriteriaType", kByResults);
        set("CriteriaFrom", QVariant::fromValue<QObject*>(results()));
        set("Criteria", kSupplierKinds);
        // A choice of "C:/Lists/shops.vcf" is split into the folder "C:/Lists" and the file name
        // "shops.vcf".
        const QFileInfo chosen(path);
        set("Folder", chosen.path());
        set("FileName", chosen.fileName());
        // Every property above must be set before this call. An answer that cannot be read as true
        // counts as a failure, and the error text is then fetched from the exporter.
        done = Platform::Component::call(exporter.get(), QStringLiteral("Export"),
                                         {kSuppliersData, kContactFile})
                   .toBool();
        if (!done)
            error =
                Platform::Component::property(exporter.get(), QStringLiteral("Error")).toString();
    }
    if (!guard.alive())
        return;
    if (done)
        services().tell(kExportedText, Panels::PanelServices::Icon::Information,
                        applicationTitle());
    else
        services().tellText(services().text(kExportFailedText) + QStringLiteral("\r\n\r\n") + error,
                            Panels::PanelServices::Icon::Warning);
}

void SupplierList::ImportFromContacts()
{
    const Platform::LifeGuard guard(this);
    if (services().ask(kImportQuestion, Panels::PanelServices::Buttons::OkCancel,
                       Panels::PanelServices::Icon::Information,
                       applicationTitle()) != Platform::MessageAnswer::Ok ||
        !guard.alive())
        return;
    const QString path = chooseContactFile(false);
    if (!guard.alive() || path.isEmpty())
        return;
    // Declared before the window on purpose of lifetime: locals are destroyed in reverse order, so
    // the importer outlives the window that is given a pointer to it.
    std::unique_ptr<QObject> importer(
        Platform::Component::create(QStringLiteral("kvtwwiex.Import")));
    if (!importer)
        return;
    frmImportSuppliers window(this);
    Platform::Component::setProperty(importer.get(), QStringLiteral("Application"),
                                     QVariant::fromValue<QObject*>(library().application()));
    Platform::Component::setProperty(importer.get(), QStringLiteral("Language"),
                                     QVariant::fromValue<QObject*>(library().helper()));
    // The importer works on the grid of a window that is not shown yet, so the window must exist
    // before the import runs.
    Platform::Component::setProperty(importer.get(), QStringLiteral("Grid"),
                                     QVariant::fromValue<QObject*>(window.grid()));
    // The whole file path goes into this one property, while the export splits it into folder and
    // file name.
    Platform::Component::setProperty(importer.get(), QStringLiteral("Folder"), path);
    const bool read =
        Platform::Component::call(importer.get(), QStringLiteral("Import"), {kContactFile})
            .toBool();
    // A file that could not be read ends the import here, without a message and before the window
    // is shown.
    if (!guard.alive() || !read)
        return;
    window.setImport(importer.get());
    // The flag lives in the context shared by the whole library, so a value left by an earlier
    // dialog would still stand here.
    library().dialogCancelled = false;
    window.ShowForm();
    if (!guard.alive() || window.Canceled())
        return;
    // Searches again without ids, so a list of given ids gives way to the whole view. The search
    // may outlast the panel, which is why the guard is asked once more before the message.
    SetView(m_listType);
    if (guard.alive())
        services().tell(kImportedText, Panels::PanelServices::Icon::Information,
                        applicationTitle());
}

} // namespace pnlSuppliers
