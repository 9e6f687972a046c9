#pragma once

#include "PanelServices.h"

#include <QString>
#include <QWidget>

namespace Panels {

class LibraryContext;

// What the main window hands every panel and the help pane before it shows one: the edition,
// the business library's Application, the settings key and the resource files. The values
// belong to the widget's library, so every panel and dialog of it sees the last ones given.
// The main window sets them through these members; the properties keep the by-name calls of
// the panel libraries and their tests working.
class PanelBinding : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int EDITION READ edition WRITE setEdition)
    Q_PROPERTY(QString LanguageFile READ languageFile WRITE setLanguageFile)
    Q_PROPERTY(QString ResourceFile READ resourceFile WRITE setResourceFile)
    Q_PROPERTY(QObject* Server READ server WRITE setServer)
    Q_PROPERTY(QString AppKey READ appKey WRITE setAppKey)
    Q_PROPERTY(qint64 hWnd READ hWnd)
    Q_PROPERTY(int ScaleMode READ ScaleMode)

public:
    // Coordinate units of ScaleX and ScaleY.
    enum ScaleUnit {
        vbTwips = 1,
        vbPoints = 2,
        vbPixels = 3,
        vbInches = 5,
        vbMillimeters = 6,
        vbCentimeters = 7,
        vbHimetric = 8
    };

    explicit PanelBinding(LibraryContext& library, QWidget* parent = nullptr);

    LibraryContext& library() const { return m_library; }
    // Texts, messages and the host's menu and images for this widget.
    PanelServices services() const { return PanelServices(m_library, this); }

    int edition() const;
    void setEdition(int edition);
    QString languageFile() const;
    void setLanguageFile(const QString& file);
    QString resourceFile() const;
    void setResourceFile(const QString& file);
    QObject* server() const;
    void setServer(QObject* application);
    QString appKey() const { return m_appKey; }
    void setAppKey(const QString& key);

    qint64 hWnd() const;
    int ScaleMode() const { return vbPixels; }
    Q_INVOKABLE double ScaleX(double width, int fromScale = vbTwips, int toScale = vbPixels) const;
    Q_INVOKABLE double ScaleY(double height, int fromScale = vbTwips, int toScale = vbPixels) const;
    // A length in one unit as another, with pixels at `dotsPerInch`; an unknown unit leaves
    // the value as it is.
    static double convertScale(double value, int fromScale, int toScale, double dotsPerInch);

protected:
    // Runs after the settings key changed, for a widget that reads its settings under it.
    virtual void appKeyChanged() {}

private:
    LibraryContext& m_library;
    QString m_appKey;
};

} // namespace Panels
