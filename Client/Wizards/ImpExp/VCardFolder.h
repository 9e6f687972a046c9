#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

namespace ImpExp {

struct VCard;
struct VCardError;

// The contact files (".vcf", ".vcard") directly in a folder, as the supplier import and the
// distribution lists' contact import read them.
class VCardFolder
{
public:
    // Hands every card of the folder's contact files to `onCard`, one at a time; false at the
    // first file that cannot be read or is no contact file, with `damage` saying why and
    // where and `file` naming it. `onCard` returns false to stop (true then).
    static bool forEachCard(const QString& folder, const std::function<bool(const VCard&)>& onCard,
                            VCardError& damage, QString& file);
    // The message of a file that cannot be read, from the language texts `text` gives.
    static QString errorText(const VCardError& error, const QString& file,
                             const std::function<QString(qint32)>& text);
    // Every e-mail address of a card with the name a list member gets: the card's display
    // name ("Name (address)") with the address and "()" taken out, trimmed. A card without an
    // address gives none. An address holding a line break or another control character can
    // never be mailed: it is left out and goes to `refused`, on one line.
    static QList<QPair<QString, QString>> addressesOf(const VCard& card,
                                                      QStringList* refused = nullptr);
};

} // namespace ImpExp
