// The help panel: the speech bubble's label Label8 shows a welcome text at
// rest and a fixed help text while the pointer moves over one of the seven
// "?" marks or one of the two action links.

#include "Unit1.h"

#include <QLabel>

// One line; Label8 wraps it at its width.
const QString WelcomeText =
    QStringLiteral("Добро пожаловать в программу ")
    + QStringLiteral("\"Quellmark\"")
    + QStringLiteral(" данная программа является оболочкой для более удобного редактирования ини "
                     "файла игры лайн адж. Написал: Tervane Сайт: ")
    + QStringLiteral("www.quellmark.example.org")
    + QStringLiteral(" Предложения и пожелания пишите на: ")
    + QStringLiteral("tervane@example.org");

namespace {

// The texts are the program's own wording, kept exactly as they were written.
const QString LoadLinkHelp = QStringLiteral("Укажите корневую папку игры.");

const QString SaveLinkHelp = QStringLiteral(
    "Перед сохранением, будет выведен диалог с запросом номера кодировки, его можно посмотреть "
    "если просто открыть стандартный ини файл и посмотреть 3 последнии цифры.");

const QString CacheSizeHelp = QStringLiteral(
    "выставляем 1/2 от RAM, будет меньше грузить зоны, в которых уже побывали. Если выставить "
    "больше, линейка вылетит с ошибкой.");

const QString MipBiasHelp = QStringLiteral(
    "(для медленных видюх)в минус - более резкие текстуры на более дальних объектах, больше "
    "тормозов. в плюс - наоборот. ниже -1.5 (было по умолчанию ) ставить нет смысла. больше 1.0 "
    "тоже, уж слишком всё размывается.");

const QString TerrainHelp = QStringLiteral(
    "Я только уменьшил Terrain с 8.0 до 6.0 - уменьшились тормоза при повороте камеры в "
    "горизонт. При этом, визуально вроде бы не уменьшилась дальность (в отл. от пунктов меню в "
    "самой игре).");

const QString DetailTexturesHelp = QStringLiteral(
    "не видел в Lineage2 ничего, стоившего включение этой опции, а ресурсы жрёт, FALSE");

const QString TripleBufferingHelp =
    QStringLiteral("если видеопамяти 128 и более - ускоряет значительно!");

const QString TrilinearHelp = QStringLiteral("для медленных видюх FALSE");

const QString VSyncHelp = QStringLiteral(
    "подробнее о том, что это такое - на форумах, посвящённых видеокартам. Если fps не больше "
    "30 - наоборот, True зрительно снизит тормоза. Если больше - однозначно false");

}  // namespace

void TForm1::setPanelText(const QString& text)
{
    // Hover handlers run on every reported pointer movement; re-setting the
    // same text must not repaint, or the bubble would flicker.
    if (Label8->text() != text)
        Label8->setText(text);
}

void TForm1::Label1MouseMove(QObject*, Qt::KeyboardModifiers, int, int)
{
    setPanelText(LoadLinkHelp);
}

void TForm1::Label9MouseMove(QObject*, Qt::KeyboardModifiers, int, int)
{
    setPanelText(SaveLinkHelp);
}

void TForm1::Label10MouseMove(QObject*, Qt::KeyboardModifiers, int, int)
{
    setPanelText(CacheSizeHelp);
}

void TForm1::Label11MouseMove(QObject*, Qt::KeyboardModifiers, int, int)
{
    setPanelText(MipBiasHelp);
}

void TForm1::Label12MouseMove(QObject*, Qt::KeyboardModifiers, int, int)
{
    setPanelText(TerrainHelp);
}

void TForm1::Label13MouseMove(QObject*, Qt::KeyboardModifiers, int, int)
{
    setPanelText(DetailTexturesHelp);
}

void TForm1::Label14MouseMove(QObject*, Qt::KeyboardModifiers, int, int)
{
    setPanelText(TripleBufferingHelp);
}

void TForm1::Label15MouseMove(QObject*, Qt::KeyboardModifiers, int, int)
{
    setPanelText(TrilinearHelp);
}

void TForm1::Label16MouseMove(QObject*, Qt::KeyboardModifiers, int, int)
{
    setPanelText(VSyncHelp);
}

void TForm1::Label10MouseLeave(QObject*)
{
    setPanelText(WelcomeText);
}
