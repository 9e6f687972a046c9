#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class TabControl;

// One tab of a tab control and the page widget it shows while it is selected.
class TabControlTab : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Key READ Key CONSTANT)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int IconIndex READ IconIndex WRITE setIconIndex)
    Q_PROPERTY(bool Selected READ Selected)

public:
    TabControlTab(TabControl* control, const QString& key, const QString& caption, int iconIndex,
                  QWidget* page);

    QString Key() const { return m_key; }
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int IconIndex() const { return m_iconIndex; }
    void setIconIndex(int index);
    QWidget* Page() const { return m_page; }
    bool Selected() const;

private:
    TabControl* m_control;
    QString m_key;
    QString m_caption;
    int m_iconIndex;
    QPointer<QWidget> m_page;
};
