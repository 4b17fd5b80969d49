<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CodecProgress</name>
    <message>
        <source>%1 %2…</source>
        <extracomment>%1 names the codec, %2 what it does now (&quot;decodes the settings&quot;)</extracomment>
        <translation>%1 %2…</translation>
    </message>
    <message>
        <source>Runs through wine; its first start can take a minute.</source>
        <translation>Через wine, а его первый запуск может занять минуту.</translation>
    </message>
    <message>
        <source>Stop (Esc)</source>
        <translation>Остановить (Esc)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Choose the Lineage II folder</source>
        <translation>Укажите каталог lineageII</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодирование</translation>
    </message>
    <message>
        <source>Enter the key number</source>
        <translation>Введите номер ключа</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <comment>this language&apos;s own name</comment>
        <translation>Русский</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>1. Choose the game folder...</source>
        <translation>1.Укажите папку с игрой...</translation>
    </message>
    <message>
        <source>2. Save and encode</source>
        <translation>2.Сохранить и закодировать</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Set it to half of your RAM</source>
        <translation>Устанавливаем значение равное половине оперативки</translation>
    </message>
    <message>
        <source>Less lag when turning the camera; I use 6.0</source>
        <translation>Уменьшает тормоза при повороте камеры я ставлю 6.0</translation>
    </message>
    <message>
        <source>Texture quality</source>
        <translation>Качество текстур</translation>
    </message>
    <message>
        <source>Window settings</source>
        <translation>Настройки окна</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Разное</translation>
    </message>
</context>
</TS>
