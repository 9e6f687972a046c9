#pragma once

#include "Helper.h"

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>
#include <ostream>

// The small language and picture files the build makes from tests/data, the build's text
// table tool, and a private temporary folder of the test's own.
namespace ResourceTestFiles {

// The build puts them beside the test program, and its tools one folder up.
inline QString languageFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/ResourceData/TestUS.dll");
}

inline QString pictureFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/ResourceData/TestRes.dll");
}

inline QString textTableTool()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/ResourceTextTable");
}

// A Helper set up with both test files.
inline void configure(Resource::Helper& helper)
{
    helper.setDLLName(languageFile());
    helper.setPicDLLName(pictureFile());
}

// Points the per-user temporary folder at a folder of this object for its lifetime.
class TempRoot
{
public:
    TempRoot() : m_previous(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
    }
    ~TempRoot() { qputenv("XDG_RUNTIME_DIR", m_previous); }
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

} // namespace ResourceTestFiles

// Readable texts in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
