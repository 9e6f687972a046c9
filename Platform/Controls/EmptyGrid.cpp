/*
 * Shows a linked notice in place of missing list rows and opens a help topic when it is clicked.
 * Both the text and the help viewer come from components created by name, used for one call and
 * released, so neither has to be installed. The host sets the file names and context number before
 * Initialize, which reads the text once; the help file and number are read again at each click.
 */
#include "EmptyGrid.h"

#include "Component.h"
#include "KvError.h"
#include "Swallowed.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

constexpr int HelpContextCommand = 15; // show the topic of a context number

// Creates a component by name for one call and releases it; nullptr when it is not there.
std::unique_ptr<QObject> component(const QString& name)
{
    if (!Platform::Component::canCreate(name))
        return nullptr;
    return std::unique_ptr<QObject>(Platform::Component::create(name));
}

} // namespace

EmptyGrid::EmptyGrid(QWidget* parent) : QFrame(parent), m_label(new QLabel(this))
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    resize(217, 45);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(m_label);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignCenter);
    // The text is always read as HTML, which is why Initialize escapes the notice.
    m_label->setTextFormat(Qt::RichText);
    m_label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The link's address is ignored; a click on it only triggers openHelp.
    connect(m_label, &QLabel::linkActivated, this, [this]() { openHelp(); });
}

void EmptyGrid::placeCentred(int gridWidth, int top)
{
    // A grid 300 wide gives a notice 280 wide at x 10, and one 500 wide gives 320 at x 90. A grid
    // 200 wide still gets 217, so the notice starts at x -8 and overhangs both sides.
    const int width = std::clamp(gridWidth - 20, 217, 320);
    // The height follows from the wrapped text at the chosen width, so the width has to be settled
    // first.
    const int height = hasHeightForWidth() ? heightForWidth(width) : 45;
    setGeometry((gridWidth - width) / 2, top, width, std::max(45, height));
}

void EmptyGrid::Initialize()
{
    QString notice;
    try {
        if (auto helper = component(QStringLiteral("Resource.Helper"))) {
            // Both file names are set before the call, which itself passes only the context
            // number.
            Platform::Component::setProperty(helper.get(), QStringLiteral("DLLName"),
                                             m_languageFile);
            Platform::Component::setProperty(helper.get(), QStringLiteral("PicDLLName"),
                                             m_resourceFile);
            notice = Platform::Component::call(helper.get(), QStringLiteral("LoadStringFromDLL"),
                                               {m_contextId})
                         .toString();
        }
    } catch (const KvError&) {
        notice.clear(); // a missing text leaves the notice empty
    }
    // The plain text is kept apart from the label's markup, so text() returns it without the link.
    // An empty notice gets no link to click.
    m_text = notice;
    m_label->setText(notice.isEmpty()
                         ? QString()
                         : QStringLiteral("<a href=\"help\">%1</a>").arg(notice.toHtmlEscaped()));
}

void EmptyGrid::openHelp()
{
    const auto open = [&] {
        // Without the help component the click does nothing.
        if (auto functions = component(QStringLiteral("kvcmnfnc.Cmn")))
            Platform::Component::call(functions.get(), QStringLiteral("HTMLHelp"),
                                      {0, m_helpFile, HelpContextCommand, m_contextId});
    };
    Platform::guardCommand("open the help for an empty list",
                           "without a help viewer the link does nothing", open);
}
