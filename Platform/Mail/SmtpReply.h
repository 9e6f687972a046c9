#pragma once

#include <QByteArray>
#include <QStringList>

namespace Mail {

// Collects the lines of one server reply: "250-first", "250-more", "250 last". The reply is
// complete at the line whose code is followed by a blank.
class SmtpReply
{
public:
    // Takes the complete lines from the front of `buffer`; true once the reply is complete.
    bool take(QByteArray& buffer);
    void clear();

    bool complete() const { return m_complete; }
    // The three-digit code; 0 for a reply that did not start with one.
    int code() const { return m_code; }
    // The text of each line after its code.
    const QStringList& lines() const { return m_lines; }
    // The whole reply on one line, for error messages.
    QString text() const;

private:
    int m_code = 0;
    QStringList m_lines;
    bool m_complete = false;
};

} // namespace Mail
