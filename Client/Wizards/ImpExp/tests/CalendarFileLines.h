#pragma once

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

// A calendar file read back as a calendar program reads it.
namespace CalendarFileLines {

// The file's physical lines, each checked to end with CR LF and to hold at most 75 octets;
// then unfolded into its content lines.
inline QStringList contentLines(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QStringList lines;
    for (const QByteArray& physical : bytes.split('\n')) {
        if (physical.isEmpty())
            continue;
        EXPECT_TRUE(physical.endsWith('\r')) << "a bare line feed: " << physical.data();
        const QByteArray line = physical.chopped(1);
        EXPECT_LE(line.size(), 75) << line.data();
        EXPECT_FALSE(line.contains('\r'));
        if (line.startsWith(' ') && !lines.isEmpty())
            lines.last() += QString::fromUtf8(line.mid(1));
        else
            lines << QString::fromUtf8(line);
    }
    return lines;
}

// The content lines of each component of a kind; every component is closed and holds a UID
// and a DTSTAMP of the UTC form.
inline QList<QStringList> components(const QStringList& lines, const QString& kind)
{
    EXPECT_EQ(lines.value(0), QStringLiteral("BEGIN:VCALENDAR"));
    EXPECT_EQ(lines.value(1), QStringLiteral("VERSION:2.0"));
    EXPECT_TRUE(lines.filter(QRegularExpression(QStringLiteral("^PRODID:.+"))).size() == 1);
    EXPECT_EQ(lines.value(lines.size() - 1), QStringLiteral("END:VCALENDAR"));
    QList<QStringList> found;
    QStringList* open = nullptr;
    for (const QString& line : lines) {
        if (line == QStringLiteral("BEGIN:") + kind) {
            found.append(QStringList());
            open = &found.last();
        } else if (line == QStringLiteral("END:") + kind) {
            open = nullptr;
        } else if (open) {
            open->append(line);
        }
    }
    EXPECT_EQ(open, nullptr) << "a component is not closed";
    for (const QStringList& component : found) {
        EXPECT_EQ(component.filter(QRegularExpression(QStringLiteral("^UID:.+@"))).size(), 1);
        EXPECT_EQ(
            component.filter(QRegularExpression(QStringLiteral("^DTSTAMP:\\d{8}T\\d{6}Z$"))).size(),
            1);
    }
    return found;
}

} // namespace CalendarFileLines
