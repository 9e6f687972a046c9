#pragma once

#include <QPointer>
#include <memory>

namespace TW3Lib {

class Application;

// The record a row names by its id: the one a caller gave (kept, not owned), or else one of the
// row's own, made on first use and loaded while it has no id and the row names one.
template <class T> class HeldRecord
{
public:
    T* get(TW3Lib::Application* application, qint32 id)
    {
        if (!m_held) {
            m_own = std::make_unique<T>();
            m_own->Init(application);
            m_held = m_own.get();
        }
        if (m_held->ID() == 0 && id > 0)
            m_held->Load(id);
        return m_held;
    }
    // The caller keeps the record it gives; giving back the row's own record keeps it.
    void set(T* record)
    {
        if (record != m_own.get())
            m_own.reset();
        m_held = record;
    }
    void clear()
    {
        m_held = nullptr;
        m_own.reset();
    }

private:
    std::unique_ptr<T> m_own;
    QPointer<T> m_held;
};

} // namespace TW3Lib
