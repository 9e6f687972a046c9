#pragma once

#include "ImportCaches.h"
#include "ImportConfig.h"
#include "ImportText.h"

#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <utility>

namespace ImpExp {

// What an import worked out from a text (a name matched, skip words removed, a preparation
// found), kept while the lists and the configuration it came from stay as they were: a load,
// a clear, an added ingredient or a configuration read again drops everything. At most a
// bounded number are kept at once, so a long file of ever new names cannot grow it for ever.
template <typename Value> class RememberedTexts
{
public:
    // What was kept for the text, nullptr when nothing is.
    const Value* find(const QString& text)
    {
        dropWhenStale();
        const auto found = m_values.find(text);
        return found == m_values.end() ? nullptr : &found->second;
    }

    const Value& remember(const QString& text, Value value)
    {
        dropWhenStale();
        return m_values.insert_or_assign(text, std::move(value)).first->second;
    }

private:
    static constexpr std::size_t mostKept = 50000;

    void dropWhenStale()
    {
        const quint64 config = ImportConfig::generation();
        const quint64 caches = ImportCaches::generation();
        if (config != m_config || caches != m_caches || m_values.size() >= mostKept) {
            m_values.clear();
            m_config = config;
            m_caches = caches;
        }
    }

    ImportText::TextMap<Value> m_values;
    quint64 m_config = 0;
    quint64 m_caches = 0;
};

} // namespace ImpExp
