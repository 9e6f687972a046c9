#pragma once

#include "basAPI.h"
#include "pcMetrics.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>

class Ticker;

namespace kvcmctl1 {

class PropertyBag;

// The link label: one line of text that takes the link colour while the pointer is over it,
// optionally underlined, with an optional small triangle ("button") and separator in front.
// It sizes itself to its text and raises Click when clicked. Every drawing pass goes to an
// off-screen picture that paintEvent copies in one step.
class Hyperlink : public QWidget
{
    Q_OBJECT
    Q_CLASSINFO("TypeName", "Hyperlink")
    Q_PROPERTY(qint32 Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(bool ShowCursor READ ShowCursor WRITE setShowCursor)
    Q_PROPERTY(int ShowUnderline READ ShowUnderline WRITE setShowUnderline)
    Q_PROPERTY(QFont Font READ Font WRITE setFontProperty)
    Q_PROPERTY(quint32 LinkColor READ LinkColor WRITE setLinkColor)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
    Q_PROPERTY(qint32 ItemData READ ItemData WRITE setItemData)
    Q_PROPERTY(bool ShowButton READ ShowButton WRITE setShowButton)
    Q_PROPERTY(bool ShowSeparator READ ShowSeparator WRITE setShowSeparator)
    Q_PROPERTY(qint32 Width READ Width)
    Q_PROPERTY(qint32 Height READ Height)
    Q_PROPERTY(int ScaleMode READ ScaleMode)

public:
    enum UnderlineEnum { ShowAlways = 0, ShowOnHover = 1, ShowNever = 2 };
    Q_ENUM(UnderlineEnum)

    // BackColor -1: the container's background.
    static constexpr OleColor kContainerBackground = 0xFFFFFFFF;

    explicit Hyperlink(QWidget* parent = nullptr);
    ~Hyperlink() override;

    qint32 Alignment() const { return m_alignment; }
    void setAlignment(qint32 alignment);
    bool ShowCursor() const { return m_showCursor; }
    void setShowCursor(bool show);
    int ShowUnderline() const { return m_showUnderline; }
    void setShowUnderline(int mode);
    // The widget's own font: a write by either name sizes and redraws.
    QFont Font() const { return font(); }
    // Always stores, reports, sizes and redraws, even for the same font.
    void setFontProperty(const QFont& font);
    OleColor LinkColor() const { return m_linkColor; }
    void setLinkColor(OleColor colour);
    OleColor ForeColor() const { return m_foreColor; }
    void setForeColor(OleColor colour);
    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor colour);
    QString Text() const { return m_text; }
    void setText(const QString& text);
    QString Tag() const { return m_tag; }
    void setTag(const QString& tag);
    qint32 ItemData() const { return m_itemData; }
    void setItemData(qint32 itemData);
    bool ShowButton() const { return m_showButton; }
    void setShowButton(bool show);
    bool ShowSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool show);

    qint32 Width() const { return width(); }
    qint32 Height() const { return height(); }
    int ScaleMode() const { return vbPixels; }
    Q_INVOKABLE float ScaleX(float value, int fromScale, int toScale) const;
    Q_INVOKABLE float ScaleY(float value, int fromScale, int toScale) const;

    // The host's property store: every saved property under its name, defaults left out.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    bool isHovered() const { return m_hover; }

Q_SIGNALS:
    void Click();
    // A property write changed a value the host saves.
    void propertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void sizeToText();
    QFont drawingFont() const;
    void draw();
    void drawBackground(QPainter& painter, const QRect& rect) const;
    int drawButtonAndSeparator(QPainter& painter, const QRect& rect) const;
    void onTick();
    void setHover(bool hover);

    qint32 m_alignment = 0;
    bool m_showCursor = true;
    int m_showUnderline = ShowNever;
    OleColor m_linkColor = COLOR_HIGHLIGHT;
    OleColor m_foreColor = COLOR_BTNTEXT;
    OleColor m_backColor = COLOR_BTNFACE;
    QString m_text = QStringLiteral("Hyperlink");
    QString m_tag;
    qint32 m_itemData = 0;
    bool m_showButton = false;
    bool m_showSeparator = false;

    bool m_hover = false;
    pcMetrics m_metrics;
    QFont m_systemFont;
    QPixmap m_surface;
    Ticker* m_timer;
};

} // namespace kvcmctl1
