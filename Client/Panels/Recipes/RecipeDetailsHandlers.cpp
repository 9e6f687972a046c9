// The recipe details panel's handlers: the bound recipe's events, the lookup boxes with
// add-on-the-fly, the general fields, the task pane, the title and picture links, the picture
// box and the template and web-site buttons.
#include "RecipeDetails.h"

#include "CopyOnlyTextDrag.h"
#include "IngredientLinesGrid.h"
#include "LibraryContext.h"
#include "LocaleAmounts.h"
#include "Parameters.h"
#include "RecipeDetailsSettings.h"
#include "RecipeDetailsSteps.h"
#include "ShellOpen.h"
#include "TypeAheadCombo.h"
#include "basMenu.h"
#include "basPanels.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Dialogs.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <Glass.h>
#include <Hyperlink.h>
#include <LifeGuard.h>
#include <Recipe.h>
#include <ScrollBox.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <cmath>

using RecipeDetailsSteps::ignoringErrors;
using RecipeDetailsSteps::panelLibrary;
using TW3Lib::Recipe;

namespace {

constexpr qint32 kCalculatingStatus = 7267;
constexpr qint32 kCalculationFailed = 9236;
constexpr qint32 kLookupCancelled = 1;

// What a lookup box adds on the fly: the record kind, the form, the bag name of the record
// (none for the category, which the dialog returns as a name and type) and the text shown when
// the new record cannot be saved.
struct LookupSpec
{
    const char* box;
    int kind;
    const char* form;
    const char* recordName;
    qint32 failureText;
};

constexpr LookupSpec kLookups[] = {
    {"cboCategory", TW3Lib::twItemType::Category, "FormAddCategory", nullptr, 2014},
    {"cboGlass", TW3Lib::twItemType::Glass, "FormAddGlass", "Glass", 2026},
    {"cboCuisine", TW3Lib::twItemType::Cuisine, "FormAddCuisine", "Cuisine", 9105},
    {"cboMealType", TW3Lib::twItemType::MealType, "FormAddMealType", "MealType", 9135},
    {"cboCourse", TW3Lib::twItemType::Course, "FormAddCourse", "Course", 9126},
    {"cboWine", TW3Lib::twItemType::Wine, "FormAddWine", "Wine", 45016}};

const LookupSpec* lookupOf(const QComboBox* combo)
{
    for (const LookupSpec& spec : kLookups)
        if (combo->objectName() == QLatin1String(spec.box))
            return &spec;
    return nullptr;
}

qint32 saveLookupRecord(QObject* record)
{
    qint32 status = TW3Lib::twRecordNotInserted;
    if (record)
        QMetaObject::invokeMethod(record, "Save", Qt::DirectConnection,
                                  Q_RETURN_ARG(qint32, status));
    return status;
}

// Only pictures are handed to the desktop: a path from data could name a program.
bool isPictureFile(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() &&
           QMimeDatabase().mimeTypeForFile(file).name().startsWith(QLatin1String("image/"));
}

} // namespace

// ---- Wiring ----------------------------------------------------------------------------------

void RecipeDetails::connectHandlers()
{
    for (QObject* control : VbControls::controls(this)) {
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
            qobject_cast<QComboBox*>(control) || qobject_cast<QCheckBox*>(control)) {
            if (control->parent() && qobject_cast<QComboBox*>(control->parent()))
                continue; // a combo's own edit field
            Panels::basPanels::TrackDataChanged(control);
            control->installEventFilter(this);
        }
    }
    connectLookup(m_form.cboCategory, m_form.cmdRemoveCategory);
    connectLookup(m_form.cboGlass, m_form.cmdRemoveGlass);
    connectLookup(m_form.cboCuisine, m_form.cmdRemoveCuisine);
    connectLookup(m_form.cboMealType, m_form.cmdRemoveMealType);
    connectLookup(m_form.cboCourse, m_form.cmdRemoveCourse);
    connectLookup(m_form.cboWine, m_form.cmdRemoveWine);
    // Their texts name records: a drop elsewhere takes a copy and leaves the choice as it is.
    for (QLineEdit* field : {m_form.cboCategory->lineEdit(), m_form.cboGlass->lineEdit(),
                             static_cast<QLineEdit*>(m_form.txtCategories)})
        CopyOnlyTextDrag::install(field);
    m_form.imgGlass->installEventFilter(this);
    connect(m_form.txtCategories, &QLineEdit::textChanged, this, [this](const QString& names) {
        m_form.cmdRemoveCategories->setEnabledProperty(!names.trimmed().isEmpty());
    });
    m_form.cmdRemoveCategories->setEnabledProperty(false);
    connect(m_form.cmdSelectCategories, &kvcmctl1::FlatButton::Click, this,
            &RecipeDetails::selectCategories);
    connect(m_form.cmdRemoveCategories, &kvcmctl1::FlatButton::Click, this, [this] {
        m_form.txtCategories->clear();
        m_form.txtCategories->setProperty("Tag", QString());
        m_form.cmdRemoveCategories->setEnabledProperty(false);
    });
    connect(m_form.chkFavorite, &QCheckBox::toggled, this, &RecipeDetails::favouriteClicked);
    connect(m_form.txtWebsite, &QLineEdit::textChanged, this, [this](const QString& address) {
        m_form.cmdSite->setEnabledProperty(Panels::basPanels::IsURL(address));
    });
    connect(m_form.cmdSite, &kvcmctl1::FlatButton::Click, this, &RecipeDetails::openWebSite);
    connect(m_form.cmdTemplate, &kvcmctl1::FlatButton::Click, this, &RecipeDetails::chooseTemplate);
    connect(m_form.expTasks, &vbalExplorerBarCtl::ItemClick, this, &RecipeDetails::taskClicked);
    connect(m_form.lnkTitle, &kvcmctl1::Hyperlink::Click, this, &RecipeDetails::showTitleMenu);
    connect(m_form.lnkPicture, &kvcmctl1::Hyperlink::Click, this, &RecipeDetails::showPictureMenu);
    connect(m_form.sbxPicture, &ScrollBox::DblClick, this, &RecipeDetails::openPicture);
    connect(m_form.sbxPicture, &ScrollBox::Change, this, [this] { markChanged(); });
    connect(m_form.sbxPicture, &ScrollBox::OLEDragDrop, this,
            [this](const QMimeData* data, qint32*, qint16*, qint16*, float*, float*) {
                pictureDropped(data);
            });
    connect(m_form.sbxPicture, &ScrollBox::Click, this,
            [this] { m_form.lblPicture->setVisible(!m_form.sbxPicture->showsPicture()); });
    connect(m_form.cmdOK, &kvcmctl1::FlatButton::Click, this, [this] { saveRecipe(false); });
}

void RecipeDetails::connectLookup(QComboBox* combo, kvcmctl1::FlatButton* remove)
{
    combo->setCompleter(nullptr); // the panel completes by its own rule
    remove->setEnabledProperty(false);
    connect(combo->lineEdit(), &QLineEdit::textEdited, this,
            [this, combo] { completeLookup(combo); });
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { lookupChosen(combo); });
    connect(remove, &kvcmctl1::FlatButton::Click, this, [combo, remove] {
        combo->setCurrentIndex(-1);
        remove->setEnabledProperty(false);
    });
}

// ---- Events of the bound recipe --------------------------------------------------------------

void RecipeDetails::retrieveStarted(qint32 kind)
{
    ignoringErrors([&] {
        if (kind == TW3Lib::twRecipe)
            m_form.lblPicture->hide();
        else if (kind == TW3Lib::twRecipeItems)
            m_lines->BeginRetrieve();
    });
    m_lines->setRowRedraw(false);
}

void RecipeDetails::retrieveEnded(qint32 kind)
{
    ignoringErrors([&] {
        if (kind == TW3Lib::twRecipe)
            m_form.lblPicture->setVisible(!m_form.sbxPicture->showsPicture());
        else if (kind == TW3Lib::twRecipeItems) {
            m_lines->EndRetrieve();
            showPaneView();
        }
    });
    m_lines->setRowRedraw(true);
}

// New points from a calculation are shown, after asking while the user wants to be asked.
void RecipeDetails::propertyChanged(const QString& name)
{
    Platform::guardCommand("propertyChanged", "the command ends where it failed", [&] {
        if (name != QLatin1String("FlexPoints"))
            return;
        const Platform::LifeGuard guard(this);
        if (m_settings.pointsWarning()) {
            Parameters* bag = OwnParameters();
            bag->Clear();
            bag->Add(QStringLiteral("Caption"), services().text(7268));
            bag->Add(QStringLiteral("Title"), services().text(7269));
            bag->Add(QStringLiteral("Return"), services().text(7270));
            bag->Add(QStringLiteral("Value"), 1);
            bag->Add(QStringLiteral("Icon"), 32514);
            const bool confirmed = raiseForm(QStringLiteral("FormMsgBoxCheck"));
            if (!guard.alive())
                return;
            if (confirmed)
                m_settings.setPointsWarning(Vb::CLng(bag->valueOr(QStringLiteral("Value"), 0)) ==
                                            0);
            m_settings.setPointsUpdated(confirmed);
        }
        if (m_settings.pointsUpdated() && recipe())
            m_form.txtPoints->setText(QLocale().toString(recipe()->FlexPoints(), 'f', 2));
    });
}

void RecipeDetails::calculateStarted(qint32 kind)
{
    if (kind == TW3Lib::twCalculationNutrients)
        emit Stat(services().text(kCalculatingStatus), -1);
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

void RecipeDetails::calculateEnded(qint32 kind, qint32 status)
{
    QApplication::restoreOverrideCursor();
    Platform::guardCommand("calculateEnded", "the command ends where it failed", [&] {
        emit Stat(QString(), -1);
        if (kind != TW3Lib::twCalculationNutrients)
            return;
        if (status != TW3Lib::twRecordSuccess) {
            tell(kCalculationFailed, true);
            return;
        }
        // Opening the nutrient list after a calculation is the line editor's (ShowNutrients).
        markChanged();
    });
}

// ---- Lookup boxes ----------------------------------------------------------------------------

// Typing completes the text to an entry and selects the part added, so that the next
// character replaces it; text that completes to nothing leaves no entry selected.
void RecipeDetails::completeLookup(QComboBox* combo)
{
    try {
        QLineEdit* edit = combo->lineEdit();
        const QString typed = edit->text();
        if (m_skipAutoComplete) {
            if (combo->currentIndex() >= 0 &&
                combo->itemText(combo->currentIndex()).compare(typed, Qt::CaseInsensitive) != 0)
                deselectKeepingText(combo);
            return;
        }
        combo->setUpdatesEnabled(false);
        const int caret = edit->cursorPosition();
        const int found = TypeAheadCombo::completionOf(combo, typed);
        if (found >= 0) {
            combo->setCurrentIndex(found);
            edit->setText(combo->itemText(found));
            edit->setSelection(edit->text().length(), caret - edit->text().length());
        } else {
            deselectKeepingText(combo);
        }
        combo->setUpdatesEnabled(true);
        lookupChosen(combo);
    } catch (const std::exception&) {
        combo->setUpdatesEnabled(true);
    }
}

void RecipeDetails::deselectKeepingText(QComboBox* combo)
{
    QLineEdit* edit = combo->lineEdit();
    const QString typed = edit->text();
    const int caret = edit->cursorPosition();
    const QSignalBlocker quiet(edit);
    combo->setCurrentIndex(-1);
    edit->setText(typed);
    edit->setCursorPosition(caret);
}

// The Remove button follows the choice; the glass box shows the chosen glass.
void RecipeDetails::lookupChosen(QComboBox* combo)
{
    ignoringErrors([&] {
        const bool chosen = combo->currentIndex() >= 0;
        for (auto [box, remove] : {std::pair{m_form.cboCategory, m_form.cmdRemoveCategory},
                                   {m_form.cboGlass, m_form.cmdRemoveGlass},
                                   {m_form.cboCuisine, m_form.cmdRemoveCuisine},
                                   {m_form.cboMealType, m_form.cmdRemoveMealType},
                                   {m_form.cboCourse, m_form.cmdRemoveCourse},
                                   {m_form.cboWine, m_form.cmdRemoveWine}})
            if (box == combo)
                remove->setEnabledProperty(chosen);
        if (combo != m_form.cboGlass || !chosen || !library().application())
            return;
        std::unique_ptr<QObject> glass(library().application()->GetItem(
            TW3Lib::twItemType::Glass, combo->currentData().toInt()));
        auto* shown = qobject_cast<TW3Lib::Glass*>(glass.get());
        m_form.imgGlass->setPixmap(shown ? QPixmap::fromImage(shown->Picture()) : QPixmap());
    });
}

// Leaving a box: an entry of the typed name (in any letter case) is chosen; a name the list
// lacks is added through the kind's add dialog. False keeps the focus in the box.
bool RecipeDetails::validateLookup(QComboBox* combo)
{
    try {
        const QString typed = combo->currentText().trimmed();
        if (typed.isEmpty() || combo->currentIndex() >= 0)
            return true;
        for (int position = 0; position < combo->count(); ++position) {
            if (combo->itemText(position).compare(typed, Qt::CaseInsensitive) == 0) {
                combo->setCurrentIndex(position);
                return true;
            }
        }
        return addLookupRecord(combo, typed) == TW3Lib::twRecordSuccess;
    } catch (const std::exception&) {
        return true;
    }
}

qint32 RecipeDetails::addLookupRecord(QComboBox* combo, const QString& typed)
{
    const LookupSpec* spec = lookupOf(combo);
    TW3Lib::Application* application = library().application();
    if (!spec || !application)
        return TW3Lib::twRecordNotInserted;
    const Platform::LifeGuard guard(this);
    Parameters* bag = OwnParameters();
    bag->Clear();
    std::unique_ptr<QObject> record;
    if (spec->kind == TW3Lib::twItemType::Category) {
        bag->Add(QStringLiteral("Category"), typed);
        bag->Add(QStringLiteral("Type"), 11);
    } else if (spec->kind == TW3Lib::twItemType::Glass) {
        bag->Add(QStringLiteral("Glass"), QVariant::fromValue<QObject*>(nullptr));
        bag->Add(QStringLiteral("Name"), typed);
    } else {
        record.reset(application->CreateItem(spec->kind));
        if (record)
            record->setProperty("Name", typed);
        bag->Add(QLatin1String(spec->recordName), QVariant::fromValue<QObject*>(record.get()));
    }
    if (!raiseForm(QLatin1String(spec->form), int(0)) || !guard.alive())
        return kLookupCancelled;
    QObject* made = record.get();
    if (spec->kind == TW3Lib::twItemType::Category) {
        record.reset(application->CreateItem(spec->kind));
        made = record.get();
        if (made) {
            made->setProperty("Name", bag->valueOr(QStringLiteral("Category"), typed));
            made->setProperty("CategoryType",
                              int(std::lround(Vb::CDbl(bag->valueOr(QStringLiteral("Type"), 11)))));
        }
    } else if (spec->kind == TW3Lib::twItemType::Glass) {
        made = bag->valueOr(QStringLiteral("Glass")).value<QObject*>();
        if (!made)
            return TW3Lib::twRecordSuccess; // nothing came back: the box keeps its text
        if (!made->parent())
            record.reset(made); // the dialog handed the new glass over
    }
    const qint32 status = saveLookupRecord(made);
    if (!guard.alive())
        return status;
    if (status != TW3Lib::twRecordSuccess) {
        tell(spec->failureText, true);
        return status;
    }
    return addLookupEntry(combo, made);
}

qint32 RecipeDetails::addLookupEntry(QComboBox* combo, QObject* record)
{
    const QString name = record->property("Name").toString();
    const qint32 id = record->property("ID").toInt();
    RecipeDetailsSteps::addEntry(combo, name, id);
    combo->setCurrentIndex(combo->findData(id));
    return TW3Lib::twRecordSuccess;
}

// ---- General fields --------------------------------------------------------------------------

void RecipeDetails::selectCategories()
{
    Platform::guardCommand("selectCategories", "the command ends where it failed", [&] {
        const Platform::LifeGuard guard(this);
        Parameters* bag = OwnParameters();
        bag->Clear();
        bag->Add(QStringLiteral("Category"), RecipeDetailsSteps::selectedData(m_form.cboCategory));
        bag->Add(QStringLiteral("Categories"), m_form.txtCategories->property("Tag").toString());
        bag->Add(QStringLiteral("Caller"), TW3Lib::twRecipe);
        if (!raiseForm(QStringLiteral("FormSelectCategory")) || !guard.alive())
            return;
        m_form.txtCategories->setText(Vb::CStr(bag->valueOr(QStringLiteral("Names"), QString())));
        m_form.txtCategories->setProperty(
            "Tag", Vb::CStr(bag->valueOr(QStringLiteral("Categories"), QString())));
        markChanged();
    });
}

void RecipeDetails::favouriteClicked()
{
    ignoringErrors([this] {
        const QString typed = m_form.txtName->text().trimmed();
        const QString name = typed.isEmpty() ? services().text(7112) : typed;
        emit Stat(services()
                      .text(m_form.chkFavorite->isChecked() ? 7114 : 7115)
                      .replace(QStringLiteral("%1"), name),
                  -1);
    });
}

// Focus rules of the fields: the field is remembered and its text selected; price and cost
// are edited as plain numbers and shown as money otherwise; servings must read as a number.
bool RecipeDetails::fieldFocusEvent(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QWidget*>(watched);
    if (!field)
        return false;
    if (field == m_form.imgGlass) {
        // The glass picture takes no focus; a click still marks it as the field in use.
        if (event->type() == QEvent::MouseButtonPress)
            m_lastFocused = field;
        return false;
    }
    // An editable box's edit field passes its focus and keys to the box.
    auto* box = qobject_cast<QComboBox*>(watched);
    auto* edit = box ? nullptr : qobject_cast<QLineEdit*>(watched);
    const bool lookup = box && lookupOf(box);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (lookup) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Backspace || key->text() == QLatin1String("."))
                m_skipAutoComplete = true;
            else if (!key->text().isEmpty())
                m_skipAutoComplete = false;
        }
        break;
    case QEvent::FocusIn:
        fieldEntered(field, edit);
        break;
    case QEvent::FocusOut:
        fieldLeft(edit);
        if (lookup && !m_inLookupValidation) {
            // The add dialog is modal: it runs once the focus has moved on.
            QPointer<QComboBox> leaving(box);
            QTimer::singleShot(0, this, [this, leaving] {
                if (!leaving || m_inLookupValidation)
                    return;
                m_inLookupValidation = true;
                const bool accepted = validateLookup(leaving);
                m_inLookupValidation = false;
                if (!accepted && leaving)
                    leaving->setFocus();
            });
        }
        break;
    default:
        break;
    }
    return false;
}

void RecipeDetails::fieldEntered(QWidget* field, QLineEdit* edit)
{
    m_lastFocused = field;
    if (!edit)
        return;
    double amount = 0;
    if ((edit == m_form.txtPrice || edit == m_form.txtCost) &&
        LocaleAmounts::readNumber(edit->text(), amount))
        edit->setText(LocaleAmounts::plain(amount));
    if (edit != m_form.txtWebsite && !edit->isReadOnly())
        QTimer::singleShot(0, edit, &QLineEdit::selectAll);
}

void RecipeDetails::fieldLeft(QLineEdit* edit)
{
    if (!edit)
        return;
    double amount = 0;
    if ((edit == m_form.txtPrice || edit == m_form.txtCost) &&
        LocaleAmounts::readNumber(edit->text(), amount))
        edit->setText(LocaleAmounts::currency(amount));
    if (edit == m_form.txtServes && !edit->text().trimmed().isEmpty() &&
        !LocaleAmounts::isNumeric(edit->text())) {
        QApplication::beep();
        QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
    }
}

// ---- Task pane, title and picture menus ------------------------------------------------------

void RecipeDetails::taskClicked(ExplorerBarItem* item)
{
    Platform::guardCommand("taskClicked", "the command ends where it failed", [&] {
        if (TW3Lib::Application* application = library().application())
            application->PlaySound(TW3Lib::twSoundClickTask);
        const QString key = item ? item->Key() : QString();
        if (key == QLatin1String("itmDetails") || key == QLatin1String("itmMeal") ||
            key == QLatin1String("itmIngredients") || key == QLatin1String("itmProcedures") ||
            key == QLatin1String("itmTechniques"))
            showSection(item);
        else if (key == QLatin1String("itmDelete"))
            deleteRecipe();
        else if (key == QLatin1String("itmCook"))
            cookRecipe();
        else if (key == QLatin1String("itmRecipes"))
            emit Task(QStringLiteral("TaskRecipesList"), nullptr);
        else if (key == QLatin1String("itmEmail"))
            emailRecipe();
        else if (key == QLatin1String("itmNutrients") || key == QLatin1String("itmGallery") ||
                 key == QLatin1String("itmProperties") || key == QLatin1String("itmLinks"))
            lineCommand(key);
        else if (key == QLatin1String("itmWork") || key == QLatin1String("itmMore")) {
            vbalCommandBar* menu = services().hostMenu();
            ExplorerBar* other = m_form.expTasks->Bars()->Item(QStringLiteral("barOther"));
            if (!menu || !other)
                return;
            const int y = m_form.expTasks->y() + other->Top() + item->Top() + 18;
            Panels::basMenu::ShowPopupAt(this, menu, m_form.expTasks->width(), y,
                                         key == QLatin1String("itmWork")
                                             ? QStringLiteral("popRecipeDetailsWork")
                                             : QStringLiteral("popRecipeDetailsMoreTasks"));
        }
    });
}

void RecipeDetails::showTitleMenu()
{
    ignoringErrors([this] {
        vbalCommandBar* menu = services().hostMenu();
        if (!menu)
            return;
        if (CommandBarButton* remove =
                menu->Buttons()->Item(QStringLiteral("popRecipeDetailsTitle_Delete")))
            remove->setEnabled(recipe() && recipe()->ID() > 0);
        Panels::basMenu::ShowPopupAt(this, menu, m_form.lnkTitle->x(),
                                     m_form.lnkTitle->y() + m_form.lnkTitle->height(),
                                     QStringLiteral("popRecipeDetailsTitle"));
    });
}

void RecipeDetails::showPictureMenu()
{
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    const bool shown = m_form.sbxPicture->showsPicture();
    for (const char* key : {"popRecipeDetailsPicture_Original", "popRecipeDetailsPicture_Save",
                            "popRecipeDetailsPicture_SaveAs", "popRecipeDetailsPicture_Fit",
                            "popRecipeDetailsPicture_Remove"})
        ignoringErrors([&] {
            if (CommandBarButton* button = menu->Buttons()->Item(QLatin1String(key)))
                button->setEnabled(shown);
        });
    // No scanning library on this system.
    ignoringErrors([&] {
        if (CommandBarButton* scan =
                menu->Buttons()->Item(QStringLiteral("popRecipeDetailsPicture_Scan")))
            scan->setEnabled(false);
    });
    ignoringErrors([&] {
        Panels::basMenu::ShowPopupAt(this, menu, m_form.pbxGeneral->x() + m_form.lnkPicture->x(),
                                     m_form.pbxGeneral->y() + m_form.lnkPicture->y() +
                                         m_form.lnkPicture->height(),
                                     QStringLiteral("popRecipeDetailsPicture"));
    });
}

// ---- Picture, template and web site ----------------------------------------------------------

void RecipeDetails::choosePicture()
{
    Platform::guardCommand("choosePicture", "the command ends where it failed", [&] {
        kvcmnfnc::Dialogs dialogs;
        dialogs.setInitialDir(RecipeDetailsSettings::userPicturesFolder());
        const QChar nul(0);
        dialogs.setFilter(QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)") + nul +
                          QStringLiteral("*.png;*.jpg;*.jpeg;*.bmp;*.gif") + nul);
        const Platform::LifeGuard guard(this);
        const QString chosen = dialogs.ShowOpen(QVariant::fromValue<QObject*>(this));
        if (!guard.alive() || chosen.isEmpty())
            return;
        const QImage picture(chosen);
        if (picture.isNull()) {
            removePicture();
            return;
        }
        m_form.sbxPicture->setPicture(QVariant::fromValue(picture));
        m_form.sbxPicture->setTag(chosen);
        m_form.sbxPicture->setInfo(chosen);
        m_form.sbxPicture->setItemData(0);
        m_form.lblPicture->hide();
        markChanged();
    });
}

// Only a picture is taken; dropped files are not.
void RecipeDetails::pictureDropped(const QMimeData* data)
{
    if (!data || !data->hasImage() || data->hasUrls())
        return;
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    if (picture.isNull())
        return;
    m_form.sbxPicture->setTag(QString());
    m_form.sbxPicture->setItemData(0);
    m_form.sbxPicture->setPicture(QVariant::fromValue(picture));
    m_form.lblPicture->hide();
    markChanged();
}

// Save writes a bitmap named after the picture, in the user's pictures folder; Save As asks
// for the name first. A name from the recipe's data never chooses the folder.
void RecipeDetails::savePicture(bool ask)
{
    Platform::guardCommand("savePicture", "the command ends where it failed", [&] {
        const QString info = m_form.sbxPicture->Info();
        QString target = info.isEmpty() ? QString()
                                        : QDir(RecipeDetailsSettings::userPicturesFolder())
                                              .filePath(QFileInfo(info).fileName());
        if (!target.isEmpty() && !target.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
            target += QLatin1String(".bmp");
        if (ask) {
            kvcmnfnc::Dialogs dialogs;
            dialogs.setTitle(services().text(7026));
            dialogs.setInitialDir(RecipeDetailsSettings::userPicturesFolder());
            dialogs.setFileName(target);
            const QChar nul(0);
            dialogs.setFilter(QStringLiteral("Bitmaps (*.bmp)") + nul + QStringLiteral("*.bmp") +
                              nul + QStringLiteral("All files (*.*)") + nul + QStringLiteral("*") +
                              nul);
            const Platform::LifeGuard guard(this);
            target = dialogs.ShowSave(QVariant::fromValue<QObject*>(this));
            if (!guard.alive() || target.isEmpty())
                return;
            m_form.sbxPicture->setTag(target);
            m_form.sbxPicture->setInfo(target);
        }
        QImage picture = m_form.sbxPicture->Picture().value<QImage>();
        if (picture.isNull())
            picture = m_form.sbxPicture->Picture().value<QPixmap>().toImage();
        if (picture.isNull() || target.isEmpty())
            return;
        const QFileInfo file(target);
        m_settings.setUserPicturesFolder(file.absolutePath());
        QFile::remove(file.absoluteFilePath());
        picture.save(file.absoluteFilePath(), "BMP");
    });
}

void RecipeDetails::removePicture()
{
    m_form.sbxPicture->setPicture(QVariant());
    m_form.sbxPicture->setTag(QString());
    m_form.sbxPicture->setInfo(QString());
    m_form.sbxPicture->setItemData(0);
    m_form.lblPicture->show();
    markChanged();
}

// A picture file of its own opens in the desktop's viewer; any other picture (from a library,
// dropped or scanned) is written to a private temporary file first.
void RecipeDetails::openPicture()
{
    Platform::guardCommand("openPicture", "the command ends where it failed", [&] {
        if (!m_form.sbxPicture->showsPicture())
            return;
        const QString own = m_form.sbxPicture->Tag();
        if (!own.isEmpty() && m_form.sbxPicture->ItemData() == 0 && isPictureFile(own)) {
            // Its content decides, not its name: a program named like a picture stays shut.
            if (kvcmnfnc::ShellOpen::open(own) == kvcmnfnc::ShellOpen::AccessDenied)
                tell(46660, true, own);
            return;
        }
        QImage picture = m_form.sbxPicture->Picture().value<QImage>();
        if (picture.isNull())
            picture = m_form.sbxPicture->Picture().value<QPixmap>().toImage();
        // Copies live in the panel's own private folder, which goes with the panel.
        if (!m_pictureCopies)
            m_pictureCopies = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                              QStringLiteral("/pantrio-XXXXXX"));
        if (picture.isNull() || !m_pictureCopies->isValid())
            return;
        const QString file =
            m_pictureCopies->filePath(QStringLiteral("picture-%1.png").arg(++m_pictureCopyCount));
        if (picture.save(file, "PNG"))
            kvcmnfnc::ShellOpen::open(file);
    });
}

void RecipeDetails::chooseTemplate()
{
    Platform::guardCommand("chooseTemplate", "the command ends where it failed", [&] {
        kvcmnfnc::Dialogs dialogs;
        dialogs.setInitialDir(m_settings.templateFolder());
        dialogs.setTitle(services().text(7122));
        const QChar nul(0);
        dialogs.setFilter(QStringLiteral("Templates (*.htm *.html)") + nul +
                          QStringLiteral("*.htm;*.html") + nul);
        const Platform::LifeGuard guard(this);
        const QString chosen = dialogs.ShowOpen(QVariant::fromValue<QObject*>(this));
        if (!guard.alive() || chosen.isEmpty())
            return;
        const QFileInfo file(chosen);
        if (!file.isFile()) {
            m_form.txtTemplate->clear();
            return;
        }
        m_form.txtTemplate->setText(file.absoluteFilePath());
        QString folder = file.absolutePath();
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        m_settings.setTemplateFolder(folder);
    });
}

// Only web and mail addresses are opened.
void RecipeDetails::openWebSite()
{
    kvcmnfnc::ShellOpen::openAddress(QUrl(m_form.txtWebsite->text().trimmed()));
}
