#pragma once

#include <QByteArray>
#include <QString>

namespace Resource {

// One resource file opened as data: the Qt resource file is mapped under a root of its own for
// as long as it stays open, and nothing read from it outlives the opening.
class ResourceLibrary
{
public:
    ResourceLibrary() = default;
    ~ResourceLibrary();
    ResourceLibrary(const ResourceLibrary&) = delete;
    ResourceLibrary& operator=(const ResourceLibrary&) = delete;

    // False when the file cannot be read or is no resource file; errorCode() then holds the
    // system error number of the failure.
    bool open(const QString& file);
    void close();
    bool isOpen() const { return !m_root.isEmpty(); }
    int errorCode() const { return m_errorCode; }

    // Text `id` of the text table; empty when the table has none.
    QString text(qint32 id) const;
    // The bytes of the resource "#<id>" of a type ("AVI", "ICON", …); empty when missing.
    QByteArray resource(const QString& type, qint32 id) const;

private:
    QByteArray entry(const QString& path) const;

    QString m_file;
    QString m_root;
    int m_errorCode = 0;
};

} // namespace Resource
