// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls and their places: the windowless controls
// bottom of the stack first, then the windowed ones in tab order.

#include "MainWindow.h"

#include "CodecProgress.h"
#include "Controls.h"
#include "SettingsCatalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>

#include <limits>

namespace {

// The window's own texts, in the context "MainWindow"; their translations
// are in translations/quellmark_<code>.ts. The setting captions come from the settings
// table, the help texts from MainWindowHelp.cpp, the links' texts from
// MainWindowLinks.cpp.
const char* const kCacheTip = QT_TRANSLATE_NOOP("MainWindow", "Set it to half of your RAM");
const char* const kTerrainTip = QT_TRANSLATE_NOOP("MainWindow", "Less lag when turning the camera. Recommended: 6.0");

// What a windowless control is: how it looks and what it shows.
enum class Look {
    Caption,    // text: the object name of the setting control it names
    Rule,       // an etched line; size: its own
    HelpPanel,  // the welcome text; size: its own, the text wrapped in it and cut below
    Mark,       // a "?" beside the setting it explains
    Heading,    // text: the heading's source text
};

struct Piece {
    Look look;
    const char* name;
    QPoint place;
    const char* text = "";
    QSize size = {};
};

// The windowless controls, bottom of the stack first: each is drawn over
// the ones before it. The links lie among them (MainWindowLinks.cpp).
const Piece kWindowless[] = {
    {Look::Caption, "weaponSkinCaption", {117, 269}, "weaponSkinDetailBox"},
    {Look::Caption, "playerSkinCaption", {212, 268}, "playerSkinDetailBox"},
    {Look::Caption, "terrainTextureCaption", {20, 268}, "terrainDetailBox"},
    {Look::Rule, "saveLinkRule", {20, 439}, "", {505, 9}},  // between the settings and the save link
    {Look::Rule, "miscRule", {67, 66}, "", {302, 9}},       // after the heading "Other"
    {Look::HelpPanel, "helpPanel", {531, 32}, "", {235, 105}},
    {Look::Mark, "cacheSizeHelpMark", {118, 88}},
    {Look::Mark, "mipBiasHelpMark", {118, 136}},
    {Look::Mark, "terrainHelpMark", {118, 176}},
    {Look::Mark, "detailTexturesHelpMark", {248, 90}},
    {Look::Mark, "tripleBufferingHelpMark", {248, 136}},
    {Look::Mark, "trilinearHelpMark", {248, 176}},
    {Look::Mark, "vsyncHelpMark", {247, 218}},
    {Look::Caption, "worldCaption", {299, 268}, "worldDetailBox"},
    {Look::Heading, "textureQualityHeading", {19, 252}, QT_TRANSLATE_NOOP("MainWindow", "Texture quality")},
    {Look::Rule, "textureQualityRule", {127, 262}, "", {297, 9}},
    {Look::Caption, "renderMapCaption", {20, 324}, "renderMapDetailBox"},
    {Look::Caption, "lightmapCaption", {117, 325}, "lightmapDetailBox"},
    {Look::Heading, "windowHeading", {19, 380}, QT_TRANSLATE_NOOP("MainWindow", "Window settings")},
    {Look::Rule, "windowRule", {119, 390}, "", {407, 9}},
    {Look::Heading, "miscHeading", {20, 56}, QT_TRANSLATE_NOOP("MainWindow", "Other")},
};

enum class Windowed { Edit, DetailList, CheckBox };

struct WindowedPlace {
    Windowed kind;
    const char* name;
    QPoint place;
    int width = 0;  // check boxes only
};

// The windowed controls in tab order. Their captions come from the
// settings catalogue.
const WindowedPlace kWindowed[] = {
    {Windowed::Edit, "cacheSizeEdit", {23, 91}},
    {Windowed::Edit, "terrainRangeEdit", {23, 179}},
    {Windowed::DetailList, "terrainDetailBox", {20, 284}},
    {Windowed::DetailList, "weaponSkinDetailBox", {116, 283}},
    {Windowed::DetailList, "playerSkinDetailBox", {212, 283}},
    {Windowed::DetailList, "worldDetailBox", {299, 284}},
    {Windowed::Edit, "mipBiasEdit", {23, 139}},
    {Windowed::CheckBox, "fullscreenBox", {19, 408}, 155},
    {Windowed::CheckBox, "screenFlashesBox", {339, 408}, 155},
    {Windowed::CheckBox, "detailTexturesBox", {152, 93}, 97},
    {Windowed::CheckBox, "tripleBufferingBox", {152, 140}, 97},
    {Windowed::CheckBox, "trilinearBox", {152, 181}, 97},
    {Windowed::CheckBox, "vsyncBox", {152, 222}, 97},
    {Windowed::CheckBox, "windowFrameBox", {187, 408}, 139},
    {Windowed::DetailList, "renderMapDetailBox", {20, 340}},
    {Windowed::DetailList, "lightmapDetailBox", {116, 339}},
};

}  // namespace

void MainWindow::buildControls()
{
    m_backgroundPicture = new PictureBox(EmbeddedBackgroundJpeg(), this);
    m_backgroundPicture->setObjectName(QStringLiteral("backgroundPicture"));
    m_backgroundPicture->move(-kBackgroundPictureOffset, -kBackgroundPictureOffset);

    addWindowlessControls();
    addLinks();
    addWindowedControls();
    stackLinks(m_cacheSizeEdit);
    addSaveNote();
    retranslate();
}

void MainWindow::addWindowlessControls()
{
    for (const Piece& piece : kWindowless) {
        switch (piece.look) {
        case Look::HelpPanel:
            m_helpPanel = addLabel(piece.name, piece.place, QString(), FormFont());
            fixHelpPanelSize(piece.size);
            break;
        case Look::Caption:
            addLabel(piece.name, piece.place, QString(), FormFont());
            break;
        case Look::Mark:
            addMark(piece.name, piece.place);
            break;
        case Look::Heading:
            addHeading(piece.name, piece.place);
            break;
        case Look::Rule:
            addRule(piece.name, QRect(piece.place, piece.size));
            break;
        }
    }
}

QLabel* MainWindow::addLabel(const char* name, QPoint place, const QString& text, const QFont& font)
{
    auto* control = new QLabel(text, this);
    control->setObjectName(QLatin1String(name));
    control->setFont(font);
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    control->move(place);
    AutoSize(control);
    return control;
}

QLabel* MainWindow::addMark(const char* name, QPoint place)
{
    QLabel* control = addLabel(name, place, QStringLiteral("?"), MarkFont());
    SetTextColour(control, QColor::fromRgb(kMarkColour));
    return control;
}

QLabel* MainWindow::addHeading(const char* name, QPoint place)
{
    auto* control = new HeadingLabel(QString(), this);
    control->setObjectName(QLatin1String(name));
    control->setFont(HeadingFont());
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    control->move(place);
    AutoSize(control);
    return control;
}

void MainWindow::addRule(const char* name, const QRect& place)
{
    auto* control = new Bevel(this);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(place);
}

// The help panel does not size itself to its text: it keeps the size its
// row gives and wraps its text (the links whose size is fixed say so in
// their table).
void MainWindow::fixHelpPanelSize(QSize size)
{
    m_helpPanel->resize(size);
    m_helpPanel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_helpPanel->setWordWrap(true);
}

// Each labelled edit brings its caption, which joins the top of the
// windowless stack.
void MainWindow::addWindowedControls()
{
    QStyle* formStyle = NewFormStyle(this);
    QList<QWidget*> tabOrder;
    for (const WindowedPlace& control : kWindowed) {
        switch (control.kind) {
        case Windowed::Edit:
            tabOrder.append(addEdit(control.name, control.place));
            break;
        case Windowed::DetailList:
            tabOrder.append(addDetailList(control.name, control.place));
            break;
        case Windowed::CheckBox:
            tabOrder.append(addCheckBox(control.name, control.place, control.width, formStyle));
            break;
        }
    }
    finishWindowedControls(tabOrder, formStyle);
}

QWidget* MainWindow::addEdit(const char* name, QPoint place)
{
    auto* control = new LabeledEdit(QLatin1String(name), QString(), this);
    control->setFont(FormFont());
    control->caption()->setFont(FormFont());
    control->caption()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    control->setBounds(place.x(), place.y(), 89, 21);
    return control;
}

QWidget* MainWindow::addDetailList(const char* name, QPoint place)
{
    auto* control = new QComboBox(this);
    control->setObjectName(QLatin1String(name));
    control->setFont(FormFont());
    control->setEditable(true);
    control->addItems(DetailItems());
    control->setInsertPolicy(QComboBox::NoInsert);  // typed text never becomes an item
    control->setCurrentIndex(-1);                   // empty, nothing selected
    control->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    // Typing completes from the items whatever the letter case and shows
    // the item as the list spells it ("low" gives "Low"); a text that
    // matches no item stays as typed. A value set by a load is never
    // completed, so a stored "normal" stays "normal".
    control->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    control->setGeometry(place.x(), place.y(), 72, 21);
    return control;
}

QWidget* MainWindow::addCheckBox(const char* name, QPoint place, int width, QStyle* style)
{
    auto* control = new QCheckBox(this);
    control->setObjectName(QLatin1String(name));
    control->setFont(FormFont());
    control->setTristate(false);
    control->setStyle(style);  // before the palette: a new style brings its own
    control->setAutoFillBackground(true);
    control->setBackgroundRole(QPalette::Window);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, Qt::white);
    control->setPalette(palette);
    control->setGeometry(place.x(), place.y(), width, 17);
    return control;
}

// The one box in the system's window colour, the stack, the tab order and
// the edits' tips and style.
void MainWindow::finishWindowedControls(const QList<QWidget*>& tabOrder, QStyle* formStyle)
{
    // The DetailTextures box takes the system's window colour rather than
    // plain white.
    auto* detailTexturesBox = findChild<QCheckBox*>(QStringLiteral("detailTexturesBox"), Qt::FindDirectChildrenOnly);
    QPalette windowColoured = detailTexturesBox->palette();
    windowColoured.setColor(QPalette::Window, windowColoured.color(QPalette::Base));
    detailTexturesBox->setPalette(windowColoured);

    for (QWidget* control : tabOrder)
        control->raise();  // windowed controls lie above every windowless one
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    m_cacheSizeEdit = findChild<LabeledEdit*>(QStringLiteral("cacheSizeEdit"), Qt::FindDirectChildrenOnly);
    auto* terrainRangeEdit = findChild<LabeledEdit*>(QStringLiteral("terrainRangeEdit"), Qt::FindDirectChildrenOnly);
    for (LabeledEdit* field : {m_cacheSizeEdit, terrainRangeEdit}) {
        field->setToolTipDuration(kToolTipShowMs);
        field->setStyle(formStyle);
    }
}

void MainWindow::addSaveNote()
{
    m_saveNote = new TransientNote(this);
    m_saveNote->setObjectName(QStringLiteral("saveNote"));
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Every text of the window, from the tables above and the settings table.
// Labels that size themselves to their text are sized again; the save note
// stays just right of the save link.
void MainWindow::retranslate()
{
    const auto setSized = [](QLabel* label, const QString& text) {
        label->setText(text);
        AutoSize(label);
    };
    retranslateLinks();
    showLanguageLinkText();  // its width follows the language's name
    m_saveNote->move(m_saveLink->x() + m_saveLink->width() + 12, m_saveLink->y() - 2);

    for (const Piece& piece : kWindowless) {
        if (piece.look == Look::Caption)
            setSized(findChild<QLabel*>(QLatin1String(piece.name), Qt::FindDirectChildrenOnly),
                     SettingCaption(piece.text));
        else if (piece.look == Look::Heading)
            setSized(findChild<QLabel*>(QLatin1String(piece.name), Qt::FindDirectChildrenOnly), tr(piece.text));
    }
    for (const WindowedPlace& place : kWindowed) {
        if (place.kind == Windowed::Edit)
            setSized(findChild<LabeledEdit*>(QLatin1String(place.name), Qt::FindDirectChildrenOnly)->caption(),
                     SettingCaption(place.name));
        else if (place.kind == Windowed::CheckBox)
            findChild<QCheckBox*>(QLatin1String(place.name), Qt::FindDirectChildrenOnly)
                ->setText(SettingCaption(place.name));
    }
    m_cacheSizeEdit->setToolTip(tr(kCacheTip));
    findChild<LabeledEdit*>(QStringLiteral("terrainRangeEdit"), Qt::FindDirectChildrenOnly)
        ->setToolTip(tr(kTerrainTip));

    updateUndoLink();
    if (m_plainFileNote)  // made after the other controls (MainWindowPlainFile.cpp)
        updatePlainFileNote();

    // The panel keeps showing the same help, or its resting text.
    if (m_hoveredHelpSource)
        showHelpFor(m_hoveredHelpSource);
    else
        showRestingText();
}
