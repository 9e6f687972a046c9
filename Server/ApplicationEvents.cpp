/*
 * Relays events raised by name to typed Qt signals, plays sounds, and answers questions about what
 * this installation offers. Those answers come from trying to create a component by its class
 * name, from looking for a file or program, or from a query on the open database. The mail,
 * calendar and document answers are kept in members with three states: 0 for not yet asked, 1 for
 * yes, -1 for no. Template views are read into a hash that later calls reuse while it has entries.
 */
#include "Application.h"

#include "Component.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "KvError.h"
#include "LibraryState.h"
#include "Namespace.h"
#include "OpenRows.h"
#include "Options.h"
#include "Recordset.h"
#include "Variant.h"
#include "WindowServices.h"
#include "basServer.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <memory>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

using basServer::WriteTrace;

namespace {

// The wizard number is the position in the table, so new names go at the end and the bound of 15
// must grow with them. A number outside 0 to 14 gives null, which HasWizard turns into false.
const char* wizardClass(int wizard)
{
    static const char* const classes[] = {
        "kvtwwbac.Wizard", "kvtwwmnu.Wizard", "kvtwwshp.Wizard", "kvtwwlib.Wizard",
        "kvtwwiex.Wizard", "kvbakres.Wizard", "kvwupgrd.Wizard", "kvptwcbk.Wizard",
        "kvptwwpr.Wizard", "kvtwwovr.Wizard", "kvtwwran.Wizard", "kvtwsitm.Wizard",
        "kvptwrep.Wizard", "kvptwccb.Wizard", "kvtwwddr.Wizard",
    };
    return wizard >= 0 && wizard < 15 ? classes[wizard] : nullptr;
}

// Tests by really building the object, which the unique_ptr deletes again on return. The
// constructor therefore runs on each test, and an exception from it counts as "not available".
bool canCreate(const QString& className)
{
    try {
        std::unique_ptr<QObject> object(Platform::Component::create(className));
        return object != nullptr;
    } catch (...) {
        return false;
    }
}

// Mail goes through the desktop's mail client or through a configured mail server.
bool mailRouteAvailable()
{
    // A mail client on the path settles the question; the options are read only without one.
    // Missing options or a blank server name then mean no route.
    if (!QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty())
        return true;
    TW3Lib::Options* options = library().options;
    return options && !options->MailSMTPServer().trimmed().isEmpty();
}

bool installed(const QString& path)
{
    return !path.trimmed().isEmpty() && basServer::FileExists(path);
}

} // namespace

// Sorts the arguments by type into three parallel arrays, emits the matching signal with pointers
// into them, and copies the arrays back so that the caller sees what the handlers changed. With
// BeforePrint and (5, "Menu", 1, false), the slots used are numbers[0], texts[1], numbers[2] and
// flags[3]; a handler that sets the flag makes Args[3] true.
void Application::EventRaise(const QString& EventName, QVariantList& Args)
{
    try {
        qint32 numbers[6] = {};
        bool flags[6] = {};
        QString texts[6];
        // Arguments after the sixth are neither passed on nor changed. Missing ones reach the
        // signal as 0, false or an empty text.
        const int count = std::min<int>(Args.size(), 6);
        for (int i = 0; i < count; ++i) {
            const QVariant& value = Args.at(i);
            // The stored type picks the array, not the content: the text "5" goes to texts[i], and
            // numbers[i] stays 0.
            if (value.typeId() == QMetaType::QString)
                texts[i] = value.toString();
            else if (value.typeId() == QMetaType::Bool)
                flags[i] = value.toBool();
            else
                numbers[i] = Vb::CLng(value);
        }
        // The pointers lead into local arrays, so handlers must be connected directly; a queued
        // one would run after the arrays are gone. An unknown name emits nothing.
        if (EventName == QLatin1String("BeforePrint"))
            Q_EMIT BeforePrint(numbers[0], &texts[1], numbers[2], &flags[3]);
        else if (EventName == QLatin1String("AskRecipient"))
            Q_EMIT AskRecipient(numbers[0], &texts[1], &texts[2], &texts[3], &flags[4]);
        else if (EventName == QLatin1String("PrintProgress"))
            Q_EMIT PrintProgress(numbers[0], &flags[1]);
        else if (EventName == QLatin1String("AfterPrint"))
            Q_EMIT AfterPrint(numbers[0], texts[1], numbers[2], numbers[3]);
        // Texts and flags keep their type on the way back, while any other value returns as a
        // 32-bit integer.
        for (int i = 0; i < count; ++i) {
            const int type = Args.at(i).typeId();
            if (type == QMetaType::QString)
                Args[i] = texts[i];
            else if (type == QMetaType::Bool)
                Args[i] = flags[i];
            else
                Args[i] = numbers[i];
        }
    } catch (const KvError& error) {
        WriteTrace(-1, QStringLiteral("Application.EventRaise()"), error.number(),
                   error.description());
    }
}

void Application::PlaySound(int Sound)
{
    if (!m_playSounds)
        return;
    // Without a sound device only the beep has a substitute; other sounds stay silent.
    if (basServer::HasSoundDevice())
        basServer::PlaySystemSound(Sound);
    else if (Sound == twSoundBeep)
        Platform::WindowServices::current().beep();
}

bool Application::HasWizard(int WizardType)
{
    const char* className = wizardClass(WizardType);
    return className && canCreate(QString::fromLatin1(className));
}

bool Application::HasModule(int ModuleType)
{
    // For any other module kind the comparison fails first, so no component is created.
    return ModuleType == twModuleAdvisors && canCreate(QStringLiteral("pnlAdvisors.Dialog"));
}

bool Application::HasMailSystem()
{
    // Asked only while the member is 0, so a mail server entered in the options afterwards does
    // not change an answer already kept.
    if (m_hasMailSystem == 0)
        m_hasMailSystem = mailRouteAvailable() ? 1 : -1;
    return m_hasMailSystem == 1;
}

// Calendar entries and tasks are calendar files written by the export library.
bool Application::HasOutlook()
{
    if (m_hasOutlook == 0)
        m_hasOutlook = canCreate(QStringLiteral("kvtwwiex.Export")) ? 1 : -1;
    return m_hasOutlook == 1;
}

bool Application::HasWord()
{
    // Documents are made by the library's own document layer, which is always there.
    if (m_hasWord == 0)
        m_hasWord = 1;
    return m_hasWord == 1;
}

bool Application::IsGlossaryInstalled() const
{
    return installed(library().GlossaryPath);
}

bool Application::IsNutrientsInstalled() const
{
    return installed(library().NutrientPath);
}

bool Application::HasCoupons(int CouponType)
{
    // Asks whether at least one coupon of the kind exists. An unknown kind, a closed database and
    // a failed query all give false, just like having no such coupon.
    try {
        if (!m_session || !m_session->Database() || m_session->Database()->ServerState() != 1)
            return false;
        QString statement;
        switch (CouponType) {
        case 1:
            statement = QStringLiteral("SELECT id FROM suppliers_coupons WHERE flag_yn = TRUE");
            break;
        case 2:
            statement = QStringLiteral("SELECT id FROM suppliers_coupons WHERE used_yn = TRUE");
            break;
        // On 10 March the limit is 11 March, so a coupon dated 10 March 18:00 is already included.
        case 3:
            // Expired on its day: any time today counts, so the test is "before tomorrow".
            statement = QStringLiteral("SELECT id FROM suppliers_coupons WHERE date_expires < ") +
                        basServer::SqlDate(QDate::currentDate().addDays(1)).toString();
            break;
        // In SQL a NULL compared with FALSE is not true, so coupons whose used_yn was never set
        // need the IS NULL test to be found.
        case 4:
            statement = QStringLiteral("SELECT id FROM suppliers_coupons WHERE (used_yn = FALSE OR "
                                       "used_yn IS NULL) AND shopping_id > 0");
            break;
        default:
            return false;
        }
        KvADO::Database* database = m_session->Database();
        OpenRows coupons(database, database->OpenRecordset(statement, 1, 1));
        return coupons && coupons->State() != 0 && !coupons->isEOF();
    } catch (...) {
        return false;
    }
}

const QHash<QString, QString>& Application::TemplateViews()
{
    // Only an empty hash is filled, so a table without rows is read again on the next call.
    // Without a session the hash is returned as it is.
    if (!m_templateViews.isEmpty() || !m_session)
        return m_templateViews;
    KvADO::Database* database = m_session->Database();
    try {
        OpenRows views(database,
                       database->OpenRecordset(QStringLiteral("template_views"), 0, 1, 512));
        while (views && views->State() != 0 && !views->isEOF()) {
            const QString id = Vb::CStr(views->Fields()->Item(QStringLiteral("id"))->Value());
            const QString section =
                Vb::CStr(views->Fields()->Item(QStringLiteral("section"))->Value());
            const QString view = Vb::CStr(views->Fields()->Item(QStringLiteral("view"))->Value());
            // Row 12 with section "A" and view "B" is stored as "T12" with the value "A;B".
            m_templateViews.insert(QStringLiteral("T") + id, section + QLatin1Char(';') + view);
            views->MoveNext();
        }
    } catch (const KvError& error) {
        WriteTrace(-1, QStringLiteral("Application.TemplateViews_Get()"), error.number(),
                   error.description());
    }
    return m_templateViews;
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
