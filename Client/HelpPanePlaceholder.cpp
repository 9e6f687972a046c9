/*
 * Shows numbered help topics as local HTML pages in a text browser that does not follow links
 * itself.
 */
#include "HelpPanePlaceholder.h"

#include "Options.h"
#include "basMain.h"
#include "twEnums.h"

#include <QFileInfo>
#include <QUrl>

HelpPanePlaceholder::HelpPanePlaceholder(QWidget* parent) : QTextBrowser(parent)
{
    setFrameShape(QFrame::NoFrame);
    setOpenLinks(false);
}

void HelpPanePlaceholder::ShowHelp(const QString& HelpFile, int TopicID, int InformationType)
{
    Q_UNUSED(HelpFile);
    Q_UNUSED(InformationType);
    // Set before the early return, so shownTopic() gives the topic last asked for even when no
    // page was loaded.
    m_topic = TopicID;
    TW3Lib::Options* settings = basMain::ProgramOptions();
    if (!settings)
        return;
    const QString page =
        settings->Path(TW3Lib::twPathHelp) + QString::number(TopicID) + QStringLiteral(".htm");
    if (QFileInfo(page).isFile())
        setSource(QUrl::fromLocalFile(page));
}
