#pragma once

#include <QHash>
#include <QString>
#include <vector>

namespace Panels {

// How a kept value of a list panel reads and writes: as text; as a flag written "1" or "0"
// and read by its leading number; as a switch written "-1" or "0" and read as a whole number
// (a text that is none makes the value unreadable).
enum class ListSettingKind { Text, Flag, Switch };

// One value a list panel keeps under its settings key; a missing value, or one of blanks
// only, reads as the fallback.
struct ListSetting
{
    QString name;
    ListSettingKind kind = ListSettingKind::Text;
    QString fallback;
};

// The values a list panel keeps, declared as a table: read together, written together, each
// written only when it changed (a hive is written whole at every write).
class ListSettings
{
public:
    explicit ListSettings(std::vector<ListSetting> entries = {});

    void declare(const ListSetting& entry) { m_entries.push_back(entry); }
    void load(const QString& key);
    void save(const QString& key) const;

    // The value as read or set; an undeclared name gives an empty text and false.
    QString text(const QString& name) const;
    // The stored text, without the fallback.
    QString stored(const QString& name) const { return m_stored.value(name); }
    bool flag(const QString& name) const;
    // False for a switch whose stored text is no whole number.
    bool readable(const QString& name) const;
    void setText(const QString& name, const QString& value);
    void setFlag(const QString& name, bool value);

private:
    const ListSetting* entry(const QString& name) const;

    std::vector<ListSetting> m_entries;
    QHash<QString, QString> m_values;
    QHash<QString, QString> m_stored;
};

} // namespace Panels
