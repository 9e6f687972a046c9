#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace Resource {

// The texts of a language resource file: one id-to-text table. The build reads it from a text
// source ("id<TAB>text" lines) and stores it as a compact binary entry "STRINGS" that Helper
// searches in place, without loading the whole table for each text.
class TextTable
{
public:
    struct Problem
    {
        int line = 0;
        QString message;
    };

    // Source rules: one text per line, "id<TAB>text"; the id is a decimal number from 0 to
    // 2147483647 and must be unique; "\n", "\t" and "\\" stand for a line break, a tab and a
    // backslash; lines that are blank or start with "#" are skipped. Every broken line is
    // reported in `problems`; the table then holds only the good lines.
    static TextTable parse(const QByteArray& source, QList<Problem>* problems);

    void insert(qint32 id, const QString& text) { m_texts.insert(id, text); }
    int count() const { return static_cast<int>(m_texts.size()); }
    QByteArray toBinary() const;

    // The text of `id` in a binary table, or nothing when the table has no such text (or is
    // damaged).
    static std::optional<QString> find(QByteArrayView binary, qint32 id);

private:
    QMap<qint32, QString> m_texts;
};

} // namespace Resource
