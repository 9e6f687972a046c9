/*
 * Loads a list panel's declared values from a registry key of the current user, answers for them
 * as text or flags, and writes changes back. Loading fills two tables: the values in use, with
 * fallbacks applied, and the raw stored texts. The setters change only the first, and saving
 * compares that one with the registry. The declarations drive both loading and saving, so they
 * have to be in place before either runs.
 */
#include "ListSettings.h"

#include <Registry.h>
#include <Variant.h>

namespace Panels {

namespace {

// Blank text is off yet readable, "-1" or "2" is on, and "abc" or "1.5" is off with `readable`
// false, because toInt fails and gives 0.
bool listSwitchOn(const QString& text, bool* readable)
{
    const QString trimmed = text.trimmed();
    bool read = true;
    const bool on = !trimmed.isEmpty() && trimmed.toInt(&read) != 0;
    if (readable)
        *readable = read;
    return on;
}

} // namespace

ListSettings::ListSettings(std::vector<ListSetting> entries) : m_entries(std::move(entries)) {}

const ListSetting* ListSettings::entry(const QString& name) const
{
    for (const ListSetting& declared : m_entries) {
        if (declared.name == name)
            return &declared;
    }
    return nullptr;
}

void ListSettings::load(const QString& key)
{
    m_values.clear();
    m_stored.clear();
    for (const ListSetting& declared : m_entries) {
        QString value;
        Platform::Registry::read(Platform::Registry::CurrentUser, key, declared.name, value);
        m_stored.insert(declared.name, value);
        // Only a blank text falls back; any other is kept untrimmed.
        m_values.insert(declared.name, value.trimmed().isEmpty() ? declared.fallback : value);
    }
}

void ListSettings::save(const QString& key) const
{
    for (const ListSetting& declared : m_entries) {
        const QString value = m_values.value(declared.name, declared.fallback);
        QString stored;
        const bool found =
            Platform::Registry::read(Platform::Registry::CurrentUser, key, declared.name, stored);
        // Compared with the registry as it stands now, not with m_stored; a missing value is
        // written even when it equals the fallback.
        if (!found || stored != value)
            Platform::Registry::write(Platform::Registry::CurrentUser, key, declared.name, value);
    }
}

QString ListSettings::text(const QString& name) const
{
    const ListSetting* declared = entry(name);
    return declared ? m_values.value(name, declared->fallback) : QString();
}

bool ListSettings::flag(const QString& name) const
{
    const ListSetting* declared = entry(name);
    if (!declared)
        return false;
    const QString value = m_values.value(name, declared->fallback);
    return declared->kind == ListSettingKind::Switch ? listSwitchOn(value, nullptr)
                                                     : Vb::Val(value) != 0;
}

bool ListSettings::readable(const QString& name) const
{
    const ListSetting* declared = entry(name);
    bool read = true;
    if (declared && declared->kind == ListSettingKind::Switch)
        listSwitchOn(m_values.value(name, declared->fallback), &read);
    return read;
}

void ListSettings::setText(const QString& name, const QString& value)
{
    // An undeclared name is kept here, but text() and save() pass over it.
    m_values.insert(name, value);
}

void ListSettings::setFlag(const QString& name, bool value)
{
    const ListSetting* declared = entry(name);
    if (!declared)
        return;
    const bool asSwitch = declared->kind == ListSettingKind::Switch;
    m_values.insert(name, value ? (asSwitch ? QStringLiteral("-1") : QStringLiteral("1"))
                                : QStringLiteral("0"));
}

} // namespace Panels
