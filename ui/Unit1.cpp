// The main window: building the controls, wiring Qt events to the handlers,
// the first showing, and the two actions.

#include "Unit1.h"

#include "CodecProgress.h"
#include "CodecTool.h"
#include "Controls.h"
#include "Dialogs.h"
#include "IniFile.h"
#include "LoadAction.h"
#include "ProgramFolder.h"
#include "SaveAction.h"
#include "SettingsCatalogue.h"
#include "WindowPlacement.h"
#include "WineServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScreen>
#include <QWindow>

#include <limits>

TForm1* Form1 = nullptr;
ExchangeSession ExchangeState;

namespace {

const QString kLoadLinkText = QStringLiteral("1.Укажите папку с игрой...");
const QString kSaveLinkText = QStringLiteral("2.Сохранить и закодировать");
const QString kExitLinkText = QStringLiteral("Выход");
const QString kCacheTip = QStringLiteral("Устанавливаем значение равное половине оперативки");
const QString kTerrainTip = QStringLiteral("Уменьшает тормоза при повороте камеры я ставлю 6.0");

// The sixteen setting controls as the settings catalogue sees them: a text
// (edit field or list) or a checked state, found by object name.
class FormSettingControls : public SettingControls {
public:
    explicit FormSettingControls(TForm1* form) : m_form(form) {}

    QString text(const QString& control) const override
    {
        QWidget* widget = find(control);
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            return edit->text();
        if (auto* list = qobject_cast<QComboBox*>(widget))
            return list->currentText();
        return {};
    }

    void setText(const QString& control, const QString& text) override
    {
        QWidget* widget = find(control);
        // A long value shows from its start after every load, also when the
        // field already held that text scrolled to its end.
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (edit->text() != text)
                edit->setText(text);
            edit->setCursorPosition(0);
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            if (list->currentText() != text) {
                // An exact item becomes the selection; any other text is
                // shown as it is, with nothing selected.
                const int item = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
                if (item >= 0) {
                    list->setCurrentIndex(item);
                } else {
                    list->setCurrentIndex(-1);
                    list->setEditText(text);
                }
            }
            list->lineEdit()->setCursorPosition(0);
        }
    }

    bool isChecked(const QString& control) const override
    {
        auto* box = qobject_cast<QCheckBox*>(find(control));
        return box && box->isChecked();
    }

    void setChecked(const QString& control, bool checked) override
    {
        if (auto* box = qobject_cast<QCheckBox*>(find(control)))
            box->setChecked(checked);
    }

private:
    QWidget* find(const QString& name) const
    {
        return m_form->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    }
    TForm1* m_form;
};

// While an action runs, the window takes no input; it still repaints, and
// other windows (the prompts, the error box) work as usual.
// The one exception is the line that shows a long codec run: its stop link
// takes clicks, and Escape anywhere in the window stops the run.
class InputBlocker : public QObject {
public:
    InputBlocker(QWidget* window, QWidget* progress, CodecRunWatch* watch)
        : QObject(window), m_window(window), m_progress(progress), m_watch(watch)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!isInput(event->type()))
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool toWindow = watched == m_window->windowHandle() || (widget && widget->window() == m_window);
        if (!toWindow)
            return false;
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            m_watch->requestStop();
            return true;
        }
        if (m_progress->isVisible() && isMouse(event->type())) {
            const QPointF at = static_cast<QMouseEvent*>(event)->scenePosition();
            if (watched == m_window->windowHandle())
                return !m_progress->geometry().contains(at.toPoint());
            return !(widget == m_progress || m_progress->isAncestorOf(widget));
        }
        return true;
    }

private:
    static bool isMouse(QEvent::Type type)
    {
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
               || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
    }
    static bool isInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }
    QWidget* m_window;
    QWidget* m_progress;
    CodecRunWatch* m_watch;
};

// The busy cursor belongs to the window's wait, not to the prompts and
// messages that an action shows: it is lifted while one of them is open.
class BusyCursorPause {
public:
    BusyCursorPause() { QGuiApplication::restoreOverrideCursor(); }
    ~BusyCursorPause() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    BusyCursorPause(const BusyCursorPause&) = delete;
    BusyCursorPause& operator=(const BusyCursorPause&) = delete;
};

class PausingFolderPrompt : public FolderPrompt {
public:
    explicit PausingFolderPrompt(FolderPrompt& inner) : m_inner(inner) {}
    std::optional<QString> askFolder(const QString& startFolder) override
    {
        BusyCursorPause pause;
        return m_inner.askFolder(startFolder);
    }

private:
    FolderPrompt& m_inner;
};

class PausingNumberPrompt : public NumberPrompt {
public:
    explicit PausingNumberPrompt(NumberPrompt& inner) : m_inner(inner) {}
    std::optional<QString> askNumber(const QString& defaultNumber) override
    {
        BusyCursorPause pause;
        return m_inner.askNumber(defaultNumber);
    }

private:
    NumberPrompt& m_inner;
};

class PausingReporter : public ActionReporter {
public:
    explicit PausingReporter(ActionReporter& inner) : m_inner(inner) {}
    void showError(const QString& message) override
    {
        BusyCursorPause pause;
        m_inner.showError(message);
    }
    void showSuccess(const QString& message) override { m_inner.showSuccess(message); }
    void showStopped(const QString& message) override { m_inner.showStopped(message); }

private:
    ActionReporter& m_inner;
};

} // namespace

// --- Building the window ---

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quellmark"));
    setFixedSize(798, 531);
    setFont(FormFont());

    buildControls();
    wireEvents();

    m_settingControls = std::make_unique<FormSettingControls>(this);
    m_folderPrompt = std::make_unique<RealFolderPrompt>(this);
    m_numberPrompt = std::make_unique<RealNumberPrompt>(this);
    m_reporter = std::make_unique<MessageReporter>(this, SaveNote);
    m_runWatch = new CodecRunWatch(this);
    CodecProgressLine = new CodecProgress(m_runWatch, this);
    m_inputBlocker = new InputBlocker(this, CodecProgressLine, m_runWatch);

    if (!Form1)
        Form1 = this;
}

TForm1::~TForm1()
{
    if (m_actionRunning)
        qApp->removeEventFilter(m_inputBlocker);
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::buildControls()
{
    const auto label = [this](const char* name, int left, int top, const QString& text,
                              const QFont& font) {
        auto* control = new QLabel(text, this);
        control->setObjectName(QLatin1String(name));
        control->setFont(font);
        control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        control->move(left, top);
        AutoSize(control);
        return control;
    };
    const auto link = [&](const char* name, int left, int top, const QString& text) {
        QLabel* control = label(name, left, top, text, LinkFont());
        SetTextColour(control, QColor::fromRgb(kLinkColour));
        control->setCursor(Qt::PointingHandCursor);
        return control;
    };
    const auto mark = [&](const char* name, int left, int top) {
        QLabel* control = label(name, left, top, QStringLiteral("?"), MarkFont());
        SetTextColour(control, QColor::fromRgb(kMarkColour));
        return control;
    };
    const auto heading = [this](const char* name, int left, int top, const QString& text) {
        auto* control = new HeadingLabel(text, this);
        control->setObjectName(QLatin1String(name));
        control->setFont(HeadingFont());
        control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        control->move(left, top);
        AutoSize(control);
        return control;
    };
    const auto bevel = [this](const char* name, int left, int top, int width, int height) {
        auto* control = new Bevel(this);
        control->setObjectName(QLatin1String(name));
        control->setGeometry(left, top, width, height);
        return control;
    };

    // Windowless controls, bottom of the stack first: each is drawn over
    // the ones before it.
    Image1 = new PictureBox(EmbeddedBackgroundJpeg(), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(-2, -2);

    Label1 = link("Label1", 16, 24, kLoadLinkText);
    Label1->resize(353, 17);  // fixed: a long folder is cut at the right edge
    Label1->setWordWrap(false);

    Label3 = label("Label3", 16, 40, QString(), FolderFont());
    SetTextColour(Label3, QColor::fromRgb(kFolderColour));

    Label5 = label("Label5", 117, 269, QStringLiteral("WeaponSkin"), FormFont());
    Label6 = label("Label6", 212, 268, QStringLiteral("PlayerSkin"), FormFont());
    Label7 = label("Label7", 20, 268, QStringLiteral("Terrain"), FormFont());
    Bevel1 = bevel("Bevel1", 20, 439, 505, 9);
    Bevel2 = bevel("Bevel2", 67, 66, 302, 9);
    Label9 = link("Label9", 24, 475, kSaveLinkText);

    Label8 = label("Label8", 531, 32, WelcomeText, FormFont());
    Label8->setGeometry(531, 32, 235, 105);  // fixed: text below is cut
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label8->setWordWrap(true);

    Label10 = mark("Label10", 118, 88);
    Label11 = mark("Label11", 118, 136);
    Label12 = mark("Label12", 118, 176);
    Label13 = mark("Label13", 248, 90);
    Label14 = mark("Label14", 248, 136);
    Label15 = mark("Label15", 248, 176);
    Label16 = mark("Label16", 247, 218);

    Label17 = link("Label17", 724, 6, kExitLinkText);
    Label17->resize(73, 19);
    Label17->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label4 = label("Label4", 299, 268, QStringLiteral("World"), FormFont());
    Label18 = heading("Label18", 19, 252, QStringLiteral("Качество текстур"));
    Bevel3 = bevel("Bevel3", 127, 262, 297, 9);
    Label19 = label("Label19", 20, 324, QStringLiteral("RenderMap"), FormFont());
    Label20 = label("Label20", 117, 325, QStringLiteral("Lightmap"), FormFont());
    Label21 = heading("Label21", 19, 380, QStringLiteral("Настройки окна"));
    Bevel4 = bevel("Bevel4", 119, 390, 407, 9);
    Label22 = heading("Label22", 20, 56, QStringLiteral("Разное"));

    // Windowed controls in tab order. Each labelled edit brings its caption,
    // which joins the top of the windowless stack.
    const auto edit = [this](const char* name, const QString& caption, int left, int top) {
        auto* control = new LabeledEdit(QLatin1String(name), caption, this);
        control->setFont(FormFont());
        control->EditLabel->setFont(FormFont());
        control->EditLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        control->setBounds(left, top, 89, 21);
        return control;
    };
    const auto list = [this](const char* name, int left, int top) {
        auto* control = new QComboBox(this);
        control->setObjectName(QLatin1String(name));
        control->setFont(FormFont());
        control->setEditable(true);
        control->addItems(DetailItems());
        control->setInsertPolicy(QComboBox::NoInsert);  // typed text never becomes an item
        control->setCurrentIndex(-1);                    // empty, nothing selected
        control->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
        // Typing completes from the items whatever the letter case and shows
        // the item as the list spells it ("low" gives "Low"); a text that
        // matches no item stays as typed. A value set by a load is never
        // completed, so a stored "normal" stays "normal".
        control->completer()->setCaseSensitivity(Qt::CaseInsensitive);
        control->setGeometry(left, top, 72, 21);
        return control;
    };
    QProxyStyle* formStyle = NewFormStyle(this);
    const auto box = [this, formStyle](const char* name, const QString& text, int left, int top, int width) {
        auto* control = new QCheckBox(text, this);
        control->setObjectName(QLatin1String(name));
        control->setFont(FormFont());
        control->setTristate(false);
        control->setStyle(formStyle);  // before the palette: a new style brings its own
        control->setAutoFillBackground(true);
        control->setBackgroundRole(QPalette::Window);
        QPalette palette = control->palette();
        palette.setColor(QPalette::Window, Qt::white);
        control->setPalette(palette);
        control->setGeometry(left, top, width, 17);
        return control;
    };

    LabeledEdit1 = edit("LabeledEdit1", QStringLiteral("Размер кеша(МБ)"), 23, 91);
    LabeledEdit2 = edit("LabeledEdit2", QStringLiteral("Terrain"), 23, 179);
    ComboBox1 = list("ComboBox1", 20, 284);
    ComboBox2 = list("ComboBox2", 116, 283);
    ComboBox3 = list("ComboBox3", 212, 283);
    ComboBox4 = list("ComboBox4", 299, 284);
    LabeledEdit3 = edit("LabeledEdit3", QStringLiteral("DefaultTexMipBias"), 23, 139);
    CheckBox1 = box("CheckBox1", QStringLiteral("Запускать в полный экран"), 19, 408, 155);
    CheckBox2 = box("CheckBox2", QStringLiteral("Включить флеш окно"), 339, 408, 155);
    CheckBox3 = box("CheckBox3", QStringLiteral("DetailTextures"), 152, 93, 97);
    CheckBox4 = box("CheckBox4", QStringLiteral("TripleBuffering"), 152, 140, 97);
    CheckBox5 = box("CheckBox5", QStringLiteral("UseTrilinear"), 152, 181, 97);
    CheckBox6 = box("CheckBox6", QStringLiteral("UseVSync"), 152, 222, 97);
    CheckBox7 = box("CheckBox7", QStringLiteral("Использовать рамку"), 187, 408, 139);
    ComboBox5 = list("ComboBox5", 20, 340);
    ComboBox6 = list("ComboBox6", 116, 339);

    // CheckBox3 takes the system's window colour rather than plain white.
    QPalette windowColoured = CheckBox3->palette();
    windowColoured.setColor(QPalette::Window, windowColoured.color(QPalette::Base));
    CheckBox3->setPalette(windowColoured);

    QWidget* const tabOrder[] = {LabeledEdit1, LabeledEdit2, ComboBox1, ComboBox2, ComboBox3,
                                 ComboBox4, LabeledEdit3, CheckBox1, CheckBox2, CheckBox3,
                                 CheckBox4, CheckBox5, CheckBox6, CheckBox7, ComboBox5, ComboBox6};
    for (QWidget* control : tabOrder)
        control->raise();  // windowed controls lie above every windowless one
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    for (auto [field, tip] : {std::pair{LabeledEdit1, kCacheTip}, std::pair{LabeledEdit2, kTerrainTip}}) {
        field->setToolTip(tip);
        field->setToolTipDuration(kToolTipShowMs);
        field->setStyle(formStyle);
    }

    SaveNote = new TransientNote(this);
    SaveNote->setObjectName(QStringLiteral("SaveNote"));
    SaveNote->move(Label9->x() + Label9->width() + 12, Label9->y() - 2);
}

// --- Events ---

void TForm1::wireEvents()
{
    for (QLabel* source : {Label1, Label9, Label10, Label11, Label12, Label13, Label14, Label15, Label16}) {
        source->setMouseTracking(true);
        source->installEventFilter(this);
    }
    Label17->installEventFilter(this);
    Image1->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1)
        return pictureEvent(event);
    const bool handledAsLink = linkEvent(watched, event);
    const bool handledAsHover = hoverEvent(watched, event);
    return handledAsLink || handledAsHover || QWidget::eventFilter(watched, event);
}

// A click is a left press and a left release over the same link.
bool TForm1::linkEvent(QObject* watched, QEvent* event)
{
    if (watched != Label1 && watched != Label9 && watched != Label17)
        return false;
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick
        && event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (event->type() != QEvent::MouseButtonRelease) {
        m_pressedLink = watched;
        return true;
    }
    const bool inside = static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
    const bool click = m_pressedLink == watched && inside;
    m_pressedLink = nullptr;
    if (!click)
        return true;
    if (watched == Label1)
        Label1Click(watched);
    else if (watched == Label9)
        Label9Click(watched);
    else
        Label17Click(watched);
    return true;
}

bool TForm1::hoverEvent(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Leave) {
        Label10MouseLeave(watched);
        return false;
    }
    if (event->type() != QEvent::MouseMove)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    const Qt::KeyboardModifiers shift = mouse->modifiers();
    using Handler = void (TForm1::*)(QObject*, Qt::KeyboardModifiers, int, int);
    const std::pair<QLabel*, Handler> sources[] = {
        {Label1, &TForm1::Label1MouseMove},   {Label9, &TForm1::Label9MouseMove},
        {Label10, &TForm1::Label10MouseMove}, {Label11, &TForm1::Label11MouseMove},
        {Label12, &TForm1::Label12MouseMove}, {Label13, &TForm1::Label13MouseMove},
        {Label14, &TForm1::Label14MouseMove}, {Label15, &TForm1::Label15MouseMove},
        {Label16, &TForm1::Label16MouseMove},
    };
    for (const auto& [source, handler] : sources) {
        if (source == watched) {
            (this->*handler)(watched, shift, at.x(), at.y());
            return false;
        }
    }
    return false;
}

// The picture lies at (-2, -2), so its own coordinates are the client
// coordinates plus 2.
bool TForm1::pictureEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        Image1MouseDown(Image1, mouse->button(), mouse->modifiers(), at.x(), at.y(),
                        mouse->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        Image1MouseMove(Image1, mouse->modifiers(), at.x(), at.y(), mouse->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        Image1MouseUp(Image1, mouse->button(), mouse->modifiers(), at.x(), at.y());
        return true;
    }
    default:
        return false;
    }
}

// --- Showing and closing ---

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormShow();
    }
}

void TForm1::FormShow()
{
    Label3->setText(QDir::toNativeSeparators(ProgramFolder()));
    AutoSize(Label3);  // one line, growing to the right

    // Device-independent pixels throughout, so a scaled display centres the
    // scaled window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(CentredWindowPosition(screen->virtualSize(), size()));

    activateWindow();
    LabeledEdit1->setFocus(Qt::ActiveWindowFocusReason);

    // A Windows codec tool runs through wine here: its server starts now, so
    // the first load does not wait for it.
    StartWineServerEarly(ProgramFile(QString::fromLatin1(kCodecToolName)));
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // An action's wait runs a local event loop; closing the window under it
    // would end the program in the middle of writing the game's file.
    if (m_actionRunning) {
        m_closeRequested = true;
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// --- Actions ---

void TForm1::setFolderPrompt(std::unique_ptr<FolderPrompt> prompt)
{
    m_folderPrompt = std::move(prompt);
}

void TForm1::setNumberPrompt(std::unique_ptr<NumberPrompt> prompt)
{
    m_numberPrompt = std::move(prompt);
}

void TForm1::setActionReporter(std::unique_ptr<ActionReporter> reporter)
{
    m_reporter = std::move(reporter);
}

void TForm1::runAction(const std::function<void(FolderPrompt&, NumberPrompt&, ActionReporter&)>& action)
{
    if (m_actionRunning)
        return;
    m_actionRunning = true;
    m_pressedLink = nullptr;
    qApp->installEventFilter(m_inputBlocker);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);

    m_runWatch->reset();
    ExchangeState.runWatch = m_runWatch;

    PausingFolderPrompt folderPrompt(*m_folderPrompt);
    PausingNumberPrompt numberPrompt(*m_numberPrompt);
    PausingReporter reporter(*m_reporter);
    try {
        action(folderPrompt, numberPrompt, reporter);
    } catch (const std::exception& error) {
        // Qt's event loop carries no exceptions: whatever escaped the
        // action is shown here, and the window stays usable.
        reporter.showError(QString::fromLocal8Bit(error.what()));
    }

    QGuiApplication::restoreOverrideCursor();
    qApp->removeEventFilter(m_inputBlocker);
    m_actionRunning = false;
    if (m_closeRequested) {
        m_closeRequested = false;
        close();
    }
}

void TForm1::Label1Click(QObject*)
{
    CodecProgressLine->setAnchor(Label1);
    runAction([this](FolderPrompt& folderPrompt, NumberPrompt&, ActionReporter& reporter) {
        RunLoadAction(ExchangeState, folderPrompt, reporter, *m_settingControls,
                      [this](const QString& folder) { Label1->setText(QDir::toNativeSeparators(folder)); });
    });
}

void TForm1::Label9Click(QObject*)
{
    CodecProgressLine->setAnchor(Label9);
    runAction([this](FolderPrompt&, NumberPrompt& numberPrompt, ActionReporter& reporter) {
        try {
            RunSaveAction(ExchangeState, numberPrompt, reporter, *m_settingControls);
        } catch (const EIniFileException& error) {
            reporter.showError(error.message() + QLatin1Char('.'));
        }
    });
}
