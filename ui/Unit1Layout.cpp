// The main window's controls and their places: the windowless controls
// bottom of the stack first, then the windowed ones in tab order.

#include "Unit1.h"

#include "Controls.h"
#include "SettingsCatalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>

#include <limits>

namespace {

const QString kLoadLinkText = QStringLiteral("1.Укажите папку с игрой...");
const QString kSaveLinkText = QStringLiteral("2.Сохранить и закодировать");
const QString kExitLinkText = QStringLiteral("Выход");
const QString kCacheTip = QStringLiteral("Устанавливаем значение равное половине оперативки");
const QString kTerrainTip = QStringLiteral("Уменьшает тормоза при повороте камеры я ставлю 6.0");

} // namespace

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

    Label5 = label("Label5", 117, 269, SettingCaption("ComboBox2"), FormFont());
    Label6 = label("Label6", 212, 268, SettingCaption("ComboBox3"), FormFont());
    Label7 = label("Label7", 20, 268, SettingCaption("ComboBox1"), FormFont());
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

    Label4 = label("Label4", 299, 268, SettingCaption("ComboBox4"), FormFont());
    Label18 = heading("Label18", 19, 252, QStringLiteral("Качество текстур"));
    Bevel3 = bevel("Bevel3", 127, 262, 297, 9);
    Label19 = label("Label19", 20, 324, SettingCaption("ComboBox5"), FormFont());
    Label20 = label("Label20", 117, 325, SettingCaption("ComboBox6"), FormFont());
    Label21 = heading("Label21", 19, 380, QStringLiteral("Настройки окна"));
    Bevel4 = bevel("Bevel4", 119, 390, 407, 9);
    Label22 = heading("Label22", 20, 56, QStringLiteral("Разное"));

    // Windowed controls in tab order. Each labelled edit brings its caption,
    // which joins the top of the windowless stack. The settings' captions
    // come from the settings catalogue.
    const auto edit = [this](const char* name, int left, int top) {
        auto* control = new LabeledEdit(QLatin1String(name), SettingCaption(name), this);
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
    const auto box = [this, formStyle](const char* name, int left, int top, int width) {
        auto* control = new QCheckBox(SettingCaption(name), this);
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

    LabeledEdit1 = edit("LabeledEdit1", 23, 91);
    LabeledEdit2 = edit("LabeledEdit2", 23, 179);
    ComboBox1 = list("ComboBox1", 20, 284);
    ComboBox2 = list("ComboBox2", 116, 283);
    ComboBox3 = list("ComboBox3", 212, 283);
    ComboBox4 = list("ComboBox4", 299, 284);
    LabeledEdit3 = edit("LabeledEdit3", 23, 139);
    CheckBox1 = box("CheckBox1", 19, 408, 155);
    CheckBox2 = box("CheckBox2", 339, 408, 155);
    CheckBox3 = box("CheckBox3", 152, 93, 97);
    CheckBox4 = box("CheckBox4", 152, 140, 97);
    CheckBox5 = box("CheckBox5", 152, 181, 97);
    CheckBox6 = box("CheckBox6", 152, 222, 97);
    CheckBox7 = box("CheckBox7", 187, 408, 139);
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

    m_saveNote = new TransientNote(this);
    m_saveNote->setObjectName(QStringLiteral("SaveNote"));
    m_saveNote->move(Label9->x() + Label9->width() + 12, Label9->y() - 2);
}
