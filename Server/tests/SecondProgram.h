#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>

// This test program run again as a second program on the same database file: it runs the one
// disabled test `filter` names, told the file through the environment variable `fileVariable`,
// reads its orders one line at a time and answers each on a line that starts with `mark`.
class SecondProgram
{
public:
    SecondProgram(const char* fileVariable, const QString& file, const QString& filter,
                  const char* mark, int answerMilliseconds);
    ~SecondProgram();
    SecondProgram(const SecondProgram&) = delete;
    SecondProgram& operator=(const SecondProgram&) = delete;

    void tell(const QString& line);
    // Its next answer (the words after the mark); empty when it gave none in time.
    QStringList answer();
    // What it printed besides its answers, for a failure to show.
    std::string output() const { return m_output.join(QLatin1Char('\n')).toStdString(); }

private:
    QProcess m_process;
    QStringList m_output;
    QString m_mark;
    int m_answerMilliseconds;
};
