/*
 * Runs Helper against the two small test resource files and checks what it writes into controls.
 * The first tests call Translate directly, for the choice of text, the filling of %1, %2 and %3,
 * and the effect on a tool tip. The later ones build a window, panel, toolbar or report in memory,
 * put text ids into the "tag" property, let TranslateForm, TranslateReport or LoadPictures walk
 * it, and then read the controls back. Except where a test is about an absent language file,
 * configure has to run before the first text is asked for.
 */
#include "FakeControls.h"
#include "Helper.h"
#include "ResourceTestFiles.h"
#include "Variant.h"
#include "VbControls.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

using Resource::Helper;

namespace {

// The parent owns the label, so tests never delete it. An empty tag is still set as a property,
// and it stands for a control without a text id.
QLabel* labelWith(const QString& tag, const QString& caption, QWidget* parent,
                  const QString& toolTip = QString())
{
    auto* label = new QLabel(caption, parent);
    label->setProperty("tag", tag);
    label->setToolTip(toolTip);
    return label;
}

// Tests tell pictures apart by size alone, so a size chosen here must differ from that of the
// picture expected to replace it. A new pixmap has undefined content until it is filled.
QPixmap filled(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::gray);
    return pixmap;
}

// Puts the default locale back at the end of the scope, also when a failed assertion leaves the
// test early, so that later tests in the same process don't inherit it.
class ScopedLocale
{
public:
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(m_previous); }

private:
    // A default-constructed QLocale is the default locale of that moment. Members are initialised
    // before the constructor body runs, so this holds the locale from before setDefault.
    QLocale m_previous;
};

} // namespace

TEST(ResourceTranslate, MissingOrEmptyTextsGivePlaceholderWithoutFilling)
{
    Helper helper;
    ResourceTestFiles::configure(helper);
    EXPECT_EQ(helper.Translate(0), QStringLiteral("Placeholder"));
    EXPECT_EQ(helper.Translate(999), QStringLiteral("Placeholder"));
    EXPECT_EQ(helper.Translate(999, nullptr, QString(), false, 5), QStringLiteral("Placeholder"));
    // Id 0 selects no text from the file, so the given text is used, and its markers are filled
    // just like those of a file text.
    EXPECT_EQ(helper.Translate(0, nullptr, QStringLiteral("Own %1"), false, QStringLiteral("text")),
              QStringLiteral("Own text"));
    // A text id wins over the given text.
    EXPECT_EQ(helper.Translate(1, nullptr, QStringLiteral("Own")), QStringLiteral("OK"));

    Helper withoutFiles;
    // Id 1 exists in the test file, but this helper was never given a file name. The given text
    // then comes before the placeholder.
    EXPECT_EQ(withoutFiles.Translate(1), QStringLiteral("Placeholder"));
    EXPECT_EQ(withoutFiles.Translate(1, nullptr, QStringLiteral("Kept")), QStringLiteral("Kept"));
}

TEST(ResourceTranslate, FillsPlaceholdersInOrderEachOnTheResultOfTheOneBefore)
{
    Helper helper;
    ResourceTestFiles::configure(helper);
    QObject object;
    // Each value is put into the result of the step before. In case 15 the first value is itself
    // "%2", so the second step replaces that one too and B appears twice. A null value leaves its
    // marker standing, while an empty one removes it; an object can't be shown as text and leaves
    // the marker as well.
    const struct
    {
        qint32 id;
        QVariant first;
        QVariant second;
        QString expected;
    } cases[] = {
        {11, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("B of A")},
        {12, QStringLiteral("x"), QVariant(), QStringLiteral("x and x again, %3 stays")},
        {13, 7, QVariant(), QStringLiteral("Value: 70")}, // "%10" is "%1" and a 0
        {15, QStringLiteral("%2"), QStringLiteral("B"), QStringLiteral("B then B")},
        {16, QVariant(), QStringLiteral("B"), QStringLiteral("Parameter %1")}, // Null stays
        {16, Vb::empty(), QVariant(), QStringLiteral("Parameter ")},
        {16, true, QVariant(), QStringLiteral("Parameter True")},
        {16, QVariant::fromValue(&object), QVariant(), QStringLiteral("Parameter %1")},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(helper.Translate(item.id, nullptr, QString(), false, item.first, item.second),
                  item.expected)
            << item.expected.toStdString();
    }
    // The same text as in the second case above, where %3 stayed because no third value was given.
    // Here the third value 3 takes its place.
    EXPECT_EQ(helper.Translate(12, nullptr, QString(), false, 1, 2, 3),
              QStringLiteral("1 and 1 again, 3 stays"));
}

TEST(ResourceTranslate, NumbersAndDatesTakeTheRegionalFormat)
{
    // Must stand before the calls to Translate, as the values are formatted with the default
    // locale current at that time.
    const ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    Helper helper;
    ResourceTestFiles::configure(helper);
    // The decimal point becomes a comma, but no thousands separator is added: 1234,5 and not
    // 1.234,5.
    EXPECT_EQ(helper.Translate(16, nullptr, QString(), false, 1234.5),
              QStringLiteral("Parameter 1234,5"));
    // The expected date is built with the same default locale instead of being written out,
    // because the short format comes from Qt's locale data and may differ between Qt releases.
    EXPECT_EQ(helper.Translate(16, nullptr, QString(), false, QDate(2008, 2, 29)),
              QStringLiteral("Parameter ") +
                  QLocale().toString(QDate(2008, 2, 29), QLocale::ShortFormat));
}

TEST(ResourceTranslate, AControlGivesItsCurrentTextAndItsToolTipTheNextText)
{
    Helper helper;
    ResourceTestFiles::configure(helper);
    QWidget form;
    // This label has no tool tip, and an empty tool tip is not filled: the next text, 21, is used
    // only where a tip was already set.
    QLabel* plain = labelWith(QString(), QStringLiteral("Old"), &form);
    EXPECT_EQ(helper.Translate(20, plain), QStringLiteral("Name"));
    EXPECT_EQ(plain->text(), QStringLiteral("Old")); // the caller assigns the result
    EXPECT_EQ(plain->toolTip(), QString());

    // With a tip present, id 20 gives the caption and id 21 the new tip. Ids in the language file
    // therefore come in pairs for such controls.
    QLabel* tipped = labelWith(QString(), QStringLiteral("Old"), &form, QStringLiteral("tip"));
    EXPECT_EQ(helper.Translate(20, tipped), QStringLiteral("Name"));
    EXPECT_EQ(tipped->toolTip(), QStringLiteral("The name of the recipe"));
    // Even a missing next text replaces the tool tip.
    helper.Translate(30, tipped);
    EXPECT_EQ(tipped->toolTip(), QString());

    auto* edit = new QLineEdit(QStringLiteral("typed"), &form);
    edit->setToolTip(QStringLiteral("tip"));
    // Unlike the label above, a text box keeps its tip, although the text after 999 is not there
    // either.
    EXPECT_EQ(helper.Translate(999, edit), QStringLiteral("Placeholder"));
    EXPECT_EQ(edit->toolTip(), QStringLiteral("tip"));

    // Without the language file the control's own texts stay.
    Helper withoutFiles;
    QLabel* kept = labelWith(QString(), QStringLiteral("Keep"), &form, QStringLiteral("tip"));
    EXPECT_EQ(withoutFiles.Translate(20, kept), QStringLiteral("Keep"));
    EXPECT_EQ(kept->toolTip(), QStringLiteral("tip"));
}

TEST(ResourceTranslate, CheckingLengthsKeepsAOneCharacterText)
{
    Helper helper;
    ResourceTestFiles::configure(helper);
    QWidget form;
    // With the length check on, only a caption of exactly one character is kept. "Xy" has two and
    // the empty one has none, so both are replaced; with the check off even "X" is.
    const struct
    {
        QString caption;
        bool checkLength;
        QString expected;
    } cases[] = {
        {QStringLiteral("X"), true, QStringLiteral("X")},
        {QStringLiteral("Xy"), true, QStringLiteral("Name")},
        {QString(), true, QStringLiteral("Name")},
        {QStringLiteral("X"), false, QStringLiteral("Name")},
    };
    for (const auto& item : cases) {
        QLabel* label = labelWith(QString(), item.caption, &form);
        EXPECT_EQ(helper.Translate(20, label, QString(), item.checkLength), item.expected)
            << item.caption.toStdString();
    }
}

TEST(ResourceTranslate, TranslatesTheControlsOfAWindowByTheirTags)
{
    Helper helper;
    ResourceTestFiles::configure(helper);
    QWidget form;
    form.setWindowTitle(QStringLiteral("Old title"));
    form.setProperty("tag", QStringLiteral("30"));

    QLabel* label =
        labelWith(QStringLiteral("20"), QStringLiteral("Old"), &form, QStringLiteral("tip"));
    // The frame has a tag of its own and holds three tagged controls, so the walk has to translate
    // it and also go down into it.
    auto* frame = new QGroupBox(QStringLiteral("Old"), &form);
    frame->setProperty("tag", QStringLiteral("60"));
    auto* button = new QPushButton(QStringLiteral("Old"), frame);
    button->setProperty("tag", QStringLiteral("22"));
    auto* check = new QCheckBox(QStringLiteral("Old"), frame);
    // Blanks around the number are allowed: " 1 " counts as id 1.
    check->setProperty("tag", QStringLiteral(" 1 "));
    auto* option = new QRadioButton(QStringLiteral("Old"), frame);
    option->setProperty("tag", QStringLiteral("2"));
    QLabel* missingText = labelWith(QStringLiteral("999"), QStringLiteral("Old"), &form);
    QLabel* noNumber = labelWith(QStringLiteral("abc"), QStringLiteral("Keep"), &form);
    QLabel* negative = labelWith(QStringLiteral("-3"), QStringLiteral("Keep"), &form);
    auto* edit = new QLineEdit(QStringLiteral("typed"), &form); // text boxes have no caption
    edit->setProperty("tag", QStringLiteral("20"));
    // Setting a text on a QLabel discards its pixmap. The tag 1 names an existing text, so a
    // pixmap that is still 4 by 4 after the walk shows that picture labels are passed over.
    QLabel* image = labelWith(QStringLiteral("1"), QString(), &form);
    image->setPixmap(filled(4));

    auto* menuBar = new QMenuBar(&form);
    QMenu* fileMenu = menuBar->addMenu(QStringLiteral("Old"));
    // The tag of a menu sits on its menuAction(), the action that stands for it in the menu bar,
    // and not on the QMenu itself.
    fileMenu->menuAction()->setProperty("tag", QStringLiteral("22"));
    QAction* entry = fileMenu->addAction(QStringLiteral("Old"));
    entry->setProperty("tag", QStringLiteral("1"));

    helper.TranslateForm(&form);

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Window title"));
    EXPECT_EQ(label->text(), QStringLiteral("Name"));
    EXPECT_EQ(label->toolTip(), QStringLiteral("The name of the recipe"));
    EXPECT_EQ(frame->title(), QStringLiteral("Report heading"));
    EXPECT_EQ(button->text(), QStringLiteral("Open"));
    EXPECT_EQ(check->text(), QStringLiteral("OK"));
    EXPECT_EQ(option->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(missingText->text(), QStringLiteral("Placeholder"));
    EXPECT_EQ(noNumber->text(), QStringLiteral("Keep"));
    EXPECT_EQ(negative->text(), QStringLiteral("Keep"));
    EXPECT_EQ(edit->text(), QStringLiteral("typed"));
    EXPECT_EQ(image->pixmap().size(), QSize(4, 4));
    EXPECT_EQ(fileMenu->title(), QStringLiteral("Open"));
    EXPECT_EQ(entry->text(), QStringLiteral("OK"));
}

TEST(ResourceTranslate, AWalkKeepsTheLanguageFileOpenUntilItEnds)
{
    Helper helper;
    ResourceTestFiles::configure(helper);
    QWidget form;
    // Two probes are used because the file has to stay open from one control to the next. Each
    // expects a single entry of 1: one file open, seen once.
    auto* first = new OpenFilesProbe(QStringLiteral("20"), &form);
    auto* second = new OpenFilesProbe(QStringLiteral("22"), &form);
    helper.TranslateForm(&form);
    EXPECT_EQ(first->caption(), QStringLiteral("Name"));
    EXPECT_EQ(second->caption(), QStringLiteral("Open"));
    EXPECT_EQ(first->openFilesSeen(), QList<int>{1});
    EXPECT_EQ(second->openFilesSeen(), QList<int>{1});
    // The walk must give the file up when it ends, or the file would stay open as long as the
    // helper lives.
    EXPECT_EQ(OpenFilesProbe::openResourceFiles(), 0);

    // Outside a walk every read releases its file.
    QWidget report;
    // The widget in between plays the report section: TranslateReport looks for controls inside
    // the children of the report.
    auto* probe = new OpenFilesProbe(QStringLiteral("60"), new QWidget(&report));
    helper.TranslateReport(&report);
    EXPECT_EQ(probe->caption(), QStringLiteral("Report heading"));
    EXPECT_EQ(probe->openFilesSeen(), QList<int>{0});
}

TEST(ResourceTranslate, TheWindowTagDecidesTheCaption)
{
    Helper helper;
    ResourceTestFiles::configure(helper);
    // An empty or non-numeric tag leaves the caption alone, even an empty one. Tag 0 fills only an
    // empty caption, with the placeholder. A positive tag replaces whatever is there, also a
    // single character while lengths are not checked.
    const struct
    {
        QString tag;
        QString caption;
        QString expected;
    } cases[] = {
        {QString(), QStringLiteral("Mine"), QStringLiteral("Mine")},
        {QStringLiteral("abc"), QString(), QString()},
        {QStringLiteral("0"), QStringLiteral("Mine"), QStringLiteral("Mine")},
        {QStringLiteral("0"), QString(), QStringLiteral("Placeholder")},
        {QStringLiteral("30"), QStringLiteral("X"), QStringLiteral("Window title")},
    };
    for (const auto& item : cases) {
        // A new window for each case, so that no caption or tag is carried over from the case
        // before.
        QWidget form;
        form.setWindowTitle(item.caption);
        form.setProperty("tag", item.tag);
        helper.TranslateForm(&form);
        EXPECT_EQ(form.windowTitle(), item.expected) << item.tag.toStdString();
    }
    // With lengths checked a one-character caption stays.
    QWidget form;
    form.setWindowTitle(QStringLiteral("X"));
    form.setProperty("tag", QStringLiteral("30"));
    helper.TranslateForm(&form, true);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("X"));
}

TEST(ResourceTranslate, ToolbarButtonsAndTheirDropDownEntriesAreTranslatedThroughTheToolbar)
{
    Helper helper;
    ResourceTestFiles::configure(helper);
    QWidget form;
    auto* toolbar = new FakeToolbar(&form);
    // Tag 50 gives the caption and the following text, 51, the tool tip, as for ordinary controls.
    FakeButton* translated =
        toolbar->addButton(QStringLiteral("50"), QStringLiteral("Old"), QStringLiteral("old tip"));
    // Tag 0 with an empty caption gets the placeholder, yet its tool tip is still looked up one id
    // further on. The next button has the same tag, but its caption is not empty and stays.
    FakeButton* zeroEmpty =
        toolbar->addButton(QStringLiteral("0"), QString(), QStringLiteral("tip"));
    FakeButton* zeroKept =
        toolbar->addButton(QStringLiteral("0"), QStringLiteral("Keep"), QString());
    // A button without a tag keeps its own texts, but its drop-down entries are still visited: the
    // entry tagged 52 must change.
    FakeButton* untagged =
        toolbar->addButton(QString(), QStringLiteral("Same"), QStringLiteral("tip"));
    FakeButtonMenu* entry = untagged->addMenu(QStringLiteral("52"), QStringLiteral("Old"));
    FakeButtonMenu* noNumber = untagged->addMenu(QStringLiteral("x"), QStringLiteral("Keep"));
    FakeButtonMenu* zero = translated->addMenu(QStringLiteral("0"), QString());

    helper.TranslateForm(&form);

    EXPECT_EQ(translated->caption(), QStringLiteral("Button caption"));
    EXPECT_EQ(translated->toolTip(), QStringLiteral("Button tool tip"));
    EXPECT_EQ(zeroEmpty->caption(), QStringLiteral("Placeholder"));
    EXPECT_EQ(zeroEmpty->toolTip(), QStringLiteral("OK")); // text 0 + 1
    EXPECT_EQ(zeroKept->caption(), QStringLiteral("Keep"));
    EXPECT_EQ(untagged->caption(), QStringLiteral("Same"));
    EXPECT_EQ(untagged->toolTip(), QStringLiteral("tip"));
    EXPECT_EQ(entry->text(), QStringLiteral("Drop-down entry"));
    EXPECT_EQ(noNumber->text(), QStringLiteral("Keep"));
    EXPECT_EQ(zero->text(), QStringLiteral("Placeholder"));
}

TEST(ResourceTranslate, LinkLabelsTakeTheirTextOnlyFromAPositiveTag)
{
    Helper helper;
    ResourceTestFiles::configure(helper);
    QWidget form;
    // Zero does not occur here; the cases cover a positive id, a negative one, blanks, a word and
    // a positive id without a text. Only the positive ones change the link, and the last of them
    // gives the placeholder.
    const struct
    {
        QString tag;
        QString expected;
    } cases[] = {
        {QStringLiteral("40"), QStringLiteral("Link text")},
        {QStringLiteral("-3"), QStringLiteral("Old")},
        {QStringLiteral("  "), QStringLiteral("Old")},
        {QStringLiteral("link"), QStringLiteral("Old")},
        {QStringLiteral("999"), QStringLiteral("Placeholder")},
    };
    QList<QLabel*> links;
    for (const auto& item : cases) {
        QLabel* link = labelWith(item.tag, QStringLiteral("Old"), &form, QStringLiteral("tip"));
        // The property is what makes this QLabel a link for the walk. Without it the label would
        // count as an ordinary one, and its tool tip would be replaced as well.
        link->setProperty("vbType", QStringLiteral("Hyperlink"));
        links.append(link);
    }
    helper.TranslateForm(&form);
    // The links were appended in the order of the cases, so one index serves both lists.
    for (int index = 0; index < links.size(); ++index) {
        EXPECT_EQ(links[index]->text(), cases[index].expected) << cases[index].tag.toStdString();
        EXPECT_EQ(links[index]->toolTip(), QStringLiteral("tip")); // links keep their tool tip
    }
}

TEST(ResourceTranslate, APanelsControlsAreTranslatedWithoutTouchingAnyCaption)
{
    Helper helper;
    ResourceTestFiles::configure(helper);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Host"));
    window.setProperty("tag", QStringLiteral("30"));
    // The panel carries the same tag as the window around it. It is not a window itself, so its
    // tag must not reach the title of its host.
    auto* panel = new QWidget(&window);
    panel->setProperty("tag", QStringLiteral("30"));
    QLabel* label = labelWith(QStringLiteral("20"), QStringLiteral("Old"), panel);
    QLabel* outside = labelWith(QStringLiteral("22"), QStringLiteral("Outside"), &window);

    // Only controls inside the panel are walked; the label beside it has a valid tag and must stay
    // as it is.
    helper.TranslateForm(panel);
    EXPECT_EQ(label->text(), QStringLiteral("Name"));
    EXPECT_EQ(outside->text(), QStringLiteral("Outside"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Host"));

    // Given a list, the walk takes just the objects in it, and again leaves the window title
    // alone.
    helper.TranslateForm(QList<QObject*>{outside});
    EXPECT_EQ(outside->text(), QStringLiteral("Open"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Host"));
}

TEST(ResourceTranslate, WithoutTheLanguageFileAWalkOnlyFillsEmptyCaptions)
{
    Helper helper;
    // A name is set here, but no such file exists, so each text lookup fails. Controls then keep
    // what they have, and only an empty caption receives the placeholder.
    helper.setDLLName(QStringLiteral("/nonexistent/PantrioUS"));
    QWidget form;
    form.setWindowTitle(QStringLiteral("Title"));
    form.setProperty("tag", QStringLiteral("30"));
    QLabel* kept =
        labelWith(QStringLiteral("20"), QStringLiteral("Keep"), &form, QStringLiteral("tip"));
    QLabel* empty = labelWith(QStringLiteral("20"), QString(), &form);
    helper.TranslateForm(&form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Title"));
    EXPECT_EQ(kept->text(), QStringLiteral("Keep"));
    EXPECT_EQ(kept->toolTip(), QStringLiteral("tip"));
    EXPECT_EQ(empty->text(), QStringLiteral("Placeholder"));
}

TEST(ResourceTranslate, TranslatesTheControlsOfEachReportSection)
{
    Helper helper;
    ResourceTestFiles::configure(helper);
    // Plain objects are enough: the walk goes by parent and child and by properties, with sections
    // directly below the report and controls below the sections.
    QObject report;
    auto* header = new QObject(&report);
    auto* details = new QObject(&report);
    auto* heading = new FakeReportControl(QStringLiteral("Label"), QStringLiteral("60"),
                                          QStringLiteral("Old"), header);
    // As with toolbar buttons, tag 0 does not replace a caption that is already there.
    auto* zero = new FakeReportControl(QStringLiteral("Label"), QStringLiteral("0"),
                                       QStringLiteral("Keep"), header);
    auto* missing = new FakeReportControl(QStringLiteral("Label"), QStringLiteral("999"),
                                          QStringLiteral("Old"), details);
    // The tag of this field is a name and not a number, so it is no text id and the caption stays.
    auto* field = new FakeReportControl(QStringLiteral("Field"), QStringLiteral("name"),
                                        QStringLiteral("Keep"), details);
    // Its tag is a valid id, but there is nothing to write the text to. The walk must pass over it
    // and go on.
    auto* line = new QObject(details); // no caption at all
    line->setProperty("tag", QStringLiteral("1"));

    helper.TranslateReport(&report);
    EXPECT_EQ(heading->caption(), QStringLiteral("Report heading"));
    EXPECT_EQ(zero->caption(), QStringLiteral("Keep"));
    EXPECT_EQ(missing->caption(), QStringLiteral("Placeholder"));
    EXPECT_EQ(field->caption(), QStringLiteral("Keep"));
}

TEST(ResourceTranslate, LoadPicturesSetsImagesFromTheirPictureTags)
{
    Helper helper;
    ResourceTestFiles::configure(helper);
    QWidget form;
    // Each image starts with a 2 by 2 picture. None of the pictures expected from the file has
    // that size, so 2 by 2 afterwards means the image was left alone.
    const auto imageWith = [&form](const QString& tag, const char* type) {
        QLabel* image = labelWith(tag, QString(), &form);
        image->setPixmap(filled(2));
        if (type)
            image->setProperty("vbType", QString::fromLatin1(type));
        return image;
    };
    QLabel* icon = imageWith(QStringLiteral("1,16006"), "Image");
    QLabel* bitmap = imageWith(QStringLiteral("2,65001"), nullptr); // a label with a picture
    QLabel* photo = imageWith(QStringLiteral("4,1001"), "PictureBox");
    // A picture tag is two numbers with a comma between them. With 9 in front the image is
    // emptied, whereas a picture number that isn't found, as in "1,99999", keeps the old picture,
    // and so does a tag without a comma or with a letter for a number.
    QLabel* cleared = imageWith(QStringLiteral("9,100"), "Image");
    QLabel* noComma = imageWith(QStringLiteral("16006"), "Image");
    QLabel* noNumber = imageWith(QStringLiteral("x,16006"), "Image");
    QLabel* missing = imageWith(QStringLiteral("1,99999"), "Image");
    // A label with neither a picture nor the property is no image, even though its tag would fit.
    // Setting a pixmap on it would wipe out its text.
    QLabel* notAnImage = labelWith(QStringLiteral("1,16006"), QStringLiteral("Text"), &form);

    helper.LoadPictures(&form);
    EXPECT_EQ(icon->pixmap().size(), QSize(4, 4));
    EXPECT_EQ(bitmap->pixmap().size(), QSize(3, 2));
    EXPECT_EQ(photo->pixmap().size(), QSize(5, 7));
    EXPECT_TRUE(cleared->pixmap().isNull());
    EXPECT_EQ(noComma->pixmap().size(), QSize(2, 2));
    EXPECT_EQ(noNumber->pixmap().size(), QSize(2, 2));
    EXPECT_EQ(missing->pixmap().size(), QSize(2, 2));
    EXPECT_EQ(notAnImage->text(), QStringLiteral("Text"));
    EXPECT_TRUE(notAnImage->pixmap().isNull());
}
