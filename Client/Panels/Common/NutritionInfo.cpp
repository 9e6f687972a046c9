#include "NutritionInfo.h"

#include "LibraryContext.h"
#include "basCommon.h"

#include <Application.h>
#include <Component.h>
#include <HtmlDocument.h>
#include <Nutrients.h>
#include <Options.h>
#include <twEnums.h>

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTextBrowser>

PANTRIO_COMPONENT("pnlCommon.NutritionInfo", NutritionInfo);

namespace {

constexpr int kNutritionTitleText = 7146;
const QString kDetailedLabel = QStringLiteral("_d.htm");
const QString kBasicLabel = QStringLiteral("_b.htm");

QString withForwardSlashes(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

NutritionInfo::NutritionInfo(QWidget* parent)
    : SidePane(basCommon::Library(), "NutritionInfo", parent), m_webInfo(new QTextBrowser(this))
{
    m_webInfo->setObjectName(QStringLiteral("webInfo"));
    m_webInfo->setOpenLinks(false);
    m_webInfo->setFrameShape(QFrame::NoFrame);
    // A link of a label leads to the other label of the same folder, filled the same way.
    connect(m_webInfo, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (link.isRelative() && m_location.isLocalFile())
            navigate(m_location.resolved(link));
    });
}

NutritionInfo::~NutritionInfo() = default;

bool NutritionInfo::createContent()
{
    navigate(QUrl(QStringLiteral("about:blank")));
    return true;
}

QString NutritionInfo::templatesFolder() const
{
    TW3Lib::Application* application = library().application();
    TW3Lib::Options* options = application ? application->Options() : nullptr;
    return options ? options->Path(TW3Lib::twPathTemplates) : QString();
}

QString NutritionInfo::noLabelPage() const
{
    TW3Lib::Application* application = library().application();
    TW3Lib::Options* options = application ? application->Options() : nullptr;
    if (!options)
        return QString();
    return options->Path(TW3Lib::twPathUI) + options->ClientLanguage() +
           QStringLiteral("/nut_none.htm");
}

void NutritionInfo::Refresh(QObject* Source)
{
    setPaneTitle(kNutritionTitleText);
    const QString variant =
        m_location.toString().right(6).toLower() == kDetailedLabel ? kDetailedLabel : kBasicLabel;
    QString address = noLabelPage();
    TW3Lib::Nutrients* nutrients = nullptr;
    if (Source) {
        nutrients = qobject_cast<TW3Lib::Nutrients*>(Source);
        if (!nutrients)
            nutrients =
                qobject_cast<TW3Lib::Nutrients*>(Source->property("Nutrients").value<QObject*>());
    }
    setNutrients(nutrients);
    if (nutrients)
        address = templatesFolder() + QStringLiteral("Nutrition\\nut_1033") + variant;
    navigate(QUrl::fromLocalFile(withForwardSlashes(address)));
}

// The page follows the set's changes in place, without being read again.
void NutritionInfo::setNutrients(TW3Lib::Nutrients* nutrients)
{
    disconnect(m_changed);
    m_nutrients = nutrients;
    if (nutrients)
        m_changed = connect(nutrients, &TW3Lib::Nutrients::Changed, this, &NutritionInfo::fillPage);
}

void NutritionInfo::navigate(const QUrl& address)
{
    m_location = address;
    m_document = std::make_unique<Documents::HtmlDocument>();
    if (address.isLocalFile() && !m_document->load(address.toLocalFile()))
        m_document = std::make_unique<Documents::HtmlDocument>();
    m_webInfo->setSearchPaths({QFileInfo(address.toLocalFile()).absolutePath()});
    fillPage();
}

// Reading the set's values may work them out and so report a change: the page being filled
// already shows it.
void NutritionInfo::fillPage()
{
    if (!m_document || m_filling)
        return;
    const QScopedValueRollback filling(m_filling, true);
    if (TW3Lib::Application* application = library().application())
        application->InsertNutrientsHTML(m_document.get(), m_nutrients.data());
    m_webInfo->setHtml(m_document->toHtml());
}

void NutritionInfo::resizeEvent(QResizeEvent* event)
{
    SidePane::resizeEvent(event);
    m_webInfo->setGeometry(8, 8, std::max(0, width() - 16), std::max(0, height() - 15));
}

// Every page is framed by one black pixel, as a border of its body would be.
void NutritionInfo::paintEvent(QPaintEvent* event)
{
    SidePane::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(m_webInfo->geometry().adjusted(-1, -1, 0, 0));
}
