#include "SmtpReply.h"

namespace Mail {

namespace {
constexpr qsizetype kCodeLength = 3;
}

bool SmtpReply::take(QByteArray& buffer)
{
    while (!m_complete) {
        const qsizetype end = buffer.indexOf('\n');
        if (end < 0)
            return false;
        QByteArray line = buffer.left(end);
        buffer.remove(0, end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        bool numeric = false;
        const int code = line.left(kCodeLength).toInt(&numeric);
        m_code = numeric && line.size() >= kCodeLength ? code : 0;
        m_lines << QString::fromUtf8(line.mid(kCodeLength + 1));
        // A line without a code, or with a code and no '-', ends the reply.
        m_complete = m_code == 0 || line.size() <= kCodeLength || line.at(kCodeLength) != '-';
    }
    return true;
}

void SmtpReply::clear()
{
    m_code = 0;
    m_lines.clear();
    m_complete = false;
}

QString SmtpReply::text() const
{
    return QString::number(m_code) + QLatin1Char(' ') + m_lines.join(QLatin1Char(' '));
}

} // namespace Mail
