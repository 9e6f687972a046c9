#pragma once

#include <QColor>
#include <QTextBrowser>

// The browser of the program's own pages. A page whose body ends with an element of the class
// "frameLeft" is a task column: its first element shows in the task-bar colour. The colour goes
// into the page's text as the page is read, since the browser keeps no element tree of a page.
class PageBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit PageBrowser(QWidget* parent = nullptr);

    QColor taskBarColour() const { return m_taskBarColour; }
    // A shown page loads again when the colour changes, so that it shows the new one.
    void setTaskBarColour(const QColor& colour);

    // "RRGGBB": each component as two upper-case hexadecimal digits, without "#".
    static QString hexColour(const QColor& colour);
    // The page with the task-bar colour on its first element when it is marked; otherwise
    // the page as it is.
    QString coloured(const QString& page) const;

    QVariant loadResource(int type, const QUrl& name) override;

private:
    QColor m_taskBarColour = Qt::white;
};
