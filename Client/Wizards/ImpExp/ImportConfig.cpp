/*
 * Reads the import configuration from an XML file and answers questions about formats, handles,
 * synonyms and skip texts from it. The parsed document stays in a store shared by the process.
 * formatNode and handlesNode load it on demand, while synonym and skipTexts work only with a
 * document that is already loaded. Both build their tables on first use, and unload drops these
 * together with the document and raises the generation.
 */
#include "ImportConfig.h"

#include "Application.h"
#include "ImportCaches.h"
#include "ImportState.h"
#include "ImportText.h"
#include "MessageSink.h"
#include "Options.h"
#include "twEnums.h"

#include <QDomDocument>
#include <QFile>
#include <optional>
#include <utility>

namespace ImpExp {

namespace {

// Synonyms of one kind: the text of the first entry of each id, empty when that entry has
// none.
using SynonymTable = ImportText::TextMap<QString>;

struct ConfigStore
{
    QString file;
    std::optional<QDomDocument> document;
    // Read from the document on first use, so that lines are not looked up in it one by one;
    // by kind, the few kinds compared in turn.
    QList<std::pair<QString, SynonymTable>> synonyms;
    std::optional<QStringList> skipTexts;
    quint64 generation = 0;
};

ConfigStore& configStore()
{
    static ConfigStore shared;
    return shared;
}

// The entry element of each synonym kind.
QString synonymEntry(const QString& kind)
{
    static const QHash<QString, QString> entries{
        {QStringLiteral("categories"), QStringLiteral("category")},
        {QStringLiteral("glasses"), QStringLiteral("glass")},
        {QStringLiteral("mealtypes"), QStringLiteral("mealtype")},
        {QStringLiteral("courses"), QStringLiteral("course")},
        {QStringLiteral("cuisines"), QStringLiteral("cuisine")},
        {QStringLiteral("quantities"), QStringLiteral("quantity")},
        {QStringLiteral("units"), QStringLiteral("unit")},
        {QStringLiteral("preparations"), QStringLiteral("preparation")},
        {QStringLiteral("ingredients"), QStringLiteral("ingredient")}};
    return entries.value(kind);
}

QDomElement rootChild(const QString& name)
{
    // Does nothing when the document is already there, so callers may hold references into the
    // store across this call. After a failed load the null element returned yields null children,
    // which lets lookups be chained without a check.
    if (!ImportConfig::load())
        return {};
    return configStore().document->documentElement().firstChildElement(name);
}

} // namespace

void ImportConfig::setFile(const QString& path)
{
    configStore().file = path;
    // Drops the document read from the former path; the next load then opens the new one.
    unload();
}

void ImportConfig::unload()
{
    ++configStore().generation;
    configStore().document.reset();
    configStore().synonyms.clear();
    configStore().skipTexts.reset();
}

bool ImportConfig::isLoaded()
{
    return configStore().document.has_value();
}

quint64 ImportConfig::generation()
{
    return configStore().generation;
}

QString ImportConfig::configuredFile()
{
    // A path given through setFile wins over the one from the options. Otherwise a templates
    // folder of "C:\Data" becomes "C:/Data/Standard/_importconfig.xml".
    if (!configStore().file.isEmpty())
        return configStore().file;
    TW3Lib::Application* application = state().Application;
    TW3Lib::Options* options = application ? application->Options() : nullptr;
    if (!options)
        return {};
    QString folder = options->Path(TW3Lib::twPathTemplates);
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("Standard/_importconfig.xml");
}

bool ImportConfig::load()
{
    if (isLoaded())
        return true;
    QFile file(configuredFile());
    if (!file.open(QIODevice::ReadOnly)) {
        Platform::MessageSink::show(
            {file.errorString() + QLatin1Char('\n') + file.fileName() + QLatin1Char('\n'),
             QString(), Platform::MessageRequest::Icon::Critical});
        // Nothing is stored on failure, so the next lookup that loads on demand tries the file
        // again and shows the message again.
        return false;
    }
    QDomDocument document;
    QString reason;
    int line = 0;
    int column = 0;
    const bool parsed = document.setContent(file.readAll(), &reason, &line, &column);
    // Well-formed XML is not enough: the root element itself must be named "xml".
    if (!parsed || document.documentElement().tagName() != QLatin1String("xml")) {
        Platform::MessageSink::show({reason + QLatin1Char('\n') + file.fileName() +
                                         QStringLiteral(" (%1:%2)").arg(line).arg(column) +
                                         QLatin1Char('\n'),
                                     QString(), Platform::MessageRequest::Icon::Critical});
        return false;
    }
    // Has to come before the assignment, as it would otherwise discard the new document. It also
    // raises the generation, so results kept from the time without a document are seen as
    // outdated.
    unload();
    configStore().document = document;
    if (!ImportCaches::isLoaded())
        ImportCaches::load();
    return true;
}

QDomElement ImportConfig::formatNode(const QString& format)
{
    // An empty tag name matches any element in Qt, so without this check the first format in the
    // file would be returned.
    if (format.isEmpty())
        return {};
    return rootChild(QStringLiteral("imports")).firstChildElement(format);
}

QDomElement ImportConfig::handlesNode()
{
    return rootChild(QStringLiteral("handles"));
}

QString ImportConfig::synonym(const QString& kind, const QString& text)
{
    if (isLoaded()) {
        QList<std::pair<QString, SynonymTable>>& tables = configStore().synonyms;
        const SynonymTable* table = nullptr;
        for (const auto& [tableKind, entries] : std::as_const(tables)) {
            if (tableKind == kind) {
                table = &entries;
                break;
            }
        }
        if (!table) {
            SynonymTable entries;
            // An unknown kind has no entry name. It gets an empty table, which is kept like the
            // others, and its texts come back unchanged but for the trimming.
            const QString entry = synonymEntry(kind);
            const QDomElement kindNode =
                entry.isEmpty() ? QDomElement()
                                : rootChild(QStringLiteral("synonyms")).firstChildElement(kind);
            for (QDomElement node = kindNode.firstChildElement(entry); !node.isNull();
                 node = node.nextSiblingElement(entry)) {
                // The id is the text to be replaced and the content is its replacement: under
                // "units", a unit with id "tbs" and content "tablespoon" turns "tbs" into
                // "tablespoon".
                const QString id = node.attribute(QStringLiteral("id"));
                entries.emplace(id, node.text()); // the first entry of an id holds
            }
            tables.append({kind, entries});
            // The address is taken after the append, which may move the tables already in the
            // list.
            table = &tables.constLast().second;
        }
        // A literal comparison: the text is never part of a query.
        const auto found = table->find(text);
        // An entry without content counts as no synonym, so the caller gets its own text back, not
        // an empty one.
        if (found != table->end() && !found->second.isEmpty())
            return ImportText::trimSpaces(found->second);
    }
    return ImportText::trimSpaces(text);
}

QStringList ImportConfig::skipTexts()
{
    if (!isLoaded())
        return QStringList();
    std::optional<QStringList>& texts = configStore().skipTexts;
    // The optional tells a list not yet read from an empty one, so a file without skip texts is
    // searched only once.
    if (!texts) {
        texts.emplace();
        for (const QDomElement& node : childElements(rootChild(QStringLiteral("skipwords"))))
            texts->append(node.text());
    }
    return *texts;
}

QList<QDomElement> ImportConfig::childElements(const QDomElement& parent)
{
    QList<QDomElement> children;
    // Steps from element to element, so comments and loose text between them are passed over.
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        children.append(child);
    return children;
}

} // namespace ImpExp
