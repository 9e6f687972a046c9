#pragma once

#include "SidePane.h"

#include <QPointer>
#include <QUrl>
#include <memory>

class QTextBrowser;

namespace Documents {
class HtmlDocument;
}
namespace TW3Lib {
class Nutrients;
}

// The help pane's nutrition facts label: the basic or the detailed label page of the
// templates, filled with one nutrient set and filled again whenever the set changes; the
// page without a label when there is no set. The variant shown is kept from one set to the
// next, and a link of the page leads from one variant to the other.
class NutritionInfo : public Panels::SidePane
{
    Q_OBJECT

public:
    explicit NutritionInfo(QWidget* parent = nullptr);
    ~NutritionInfo() override;

    QTextBrowser* browser() const { return m_webInfo; }
    // The address of the page shown.
    QUrl location() const { return m_location; }

    // A nutrient set, a record that owns one as its "Nutrients", or nothing.
    Q_INVOKABLE void Refresh(QObject* Source);

protected:
    bool createContent() override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setNutrients(TW3Lib::Nutrients* nutrients);
    void navigate(const QUrl& address);
    void fillPage();
    QString templatesFolder() const;
    QString noLabelPage() const;

    QTextBrowser* m_webInfo;
    std::unique_ptr<Documents::HtmlDocument> m_document;
    QPointer<TW3Lib::Nutrients> m_nutrients;
    QMetaObject::Connection m_changed;
    QUrl m_location;
    bool m_filling = false;
};
