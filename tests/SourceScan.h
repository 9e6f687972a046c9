#pragma once

#include <QList>
#include <QString>

// Reads one C++ source file the way the house rules need it: the code alone, without its
// comments and literals, and the lines where a rule is broken.
class SourceScan
{
public:
    explicit SourceScan(const QString& text);

    // Lines of catch blocks whose body is empty or holds only comments.
    QList<int> emptyCatches() const;
    // Lines that serve the event loop by calling processEvents themselves.
    QList<int> eventLoopCalls() const;
    // Lines that open a recordset not handed straight to an OpenRows guard.
    QList<int> rawRecordsets() const;
    // Lines of quoted literals that hold SQL: a statement's start ("SELECT …", "UPDATE …"), a
    // list or print view read ("FROM search_…") or a condition ("WHERE id = ").
    QList<int> sqlLiterals() const;

    // The text with every comment and literal blanked out; line breaks stay where they were.
    const QString& code() const { return m_code; }

private:
    int lineAt(qsizetype position) const;
    QList<qsizetype> calls(const QString& name) const;
    bool heldByOpenRows(qsizetype position) const;
    qsizetype matchingClose(qsizetype open) const;
    QString nameBefore(qsizetype position) const;

    QString m_text;
    QString m_code;
};
